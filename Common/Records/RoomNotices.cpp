/*
 * Converts the four notices between fixed 501-byte slots and strings; a slot's position alone
 * identifies its notice.
 */
#include "Common/Records/RoomNotices.h"

TRoomNotices TRoomNotices::Read(corvane::ByteReader& r) {
    TRoomNotices v;
    for (std::string& notice : v.Notices)
        notice = r.FixedText(TextSize);
    return v;
}

void TRoomNotices::Write(corvane::ByteWriter& w) const {
    for (const std::string& notice : Notices)
        w.FixedText(notice, TextSize);
}

#pragma once
// The room's settings and notices as the probe writes and reads them: one
// Name=Value word per field, named after the record's fields (texts quoted
// as in the output), and Notice0 to Notice3 for the notices.

#include <optional>
#include <string>

struct TRoomInfo;
struct TRoomNotices;

// "RoomId=88 RoomName="..." ..." with every field of the record.
std::string DescribeRoomInfo(const TRoomInfo& room);
// "Notice0="..." ... Notice3="..."".
std::string DescribeNotices(const TRoomNotices& notices);
// The names one may set, for the usage text.
std::string SettingNames();

struct TSettingChange {
    bool InfoChanged = false;
    bool NoticesChanged = false;
};
// Applies one Name=Value word; the error text when the name is unknown or
// the value does not fit.
std::optional<std::string> ApplySetting(const std::string& word, TRoomInfo& room, TRoomNotices& notices,
                                        TSettingChange& change);

/*
 * Converts the room settings between their packed wire bytes and a struct. Read fills a fresh
 * record field by field and Write emits the same sequence, so settings that are read, edited and
 * saved keep the bytes nobody interprets.
 */
#include "Common/Records/RoomInfo.h"

#include <span>

TRoomInfo TRoomInfo::Read(corvane::ByteReader& r) {
    TRoomInfo v;
    v.RoomId = r.U32();
    v.RoomName = r.ShortString(50);
    v.OwnerId = r.U32();
    // All four slots are on the wire even when some are 0, which keeps the next field at 59 + 16 =
    // 75.
    for (std::uint32_t& id : v.ViceOwnerIds)
        id = r.U32();
    v.HasPassword = r.U8();
    v.RoomPassword = r.ShortString(33);
    r.Bytes(v.Unused110.data(), v.Unused110.size());
    v.GiftIntervalMs = r.U32();
    r.Bytes(v.Unused120.data(), v.Unused120.size());
    // Nine one-byte switches at offsets 121 to 129; only their order tells them apart, so Write
    // must repeat it exactly.
    v.AllowDice = r.U8();
    v.FreePublicMic = r.U8();
    v.FreePrivateMic = r.U8();
    v.RoomClosed = r.U8();
    v.AllowColorWords = r.U8();
    v.PublicChatOn = r.U8();
    v.PrivateChatOn = r.U8();
    v.TempNoticeOn = r.U8();
    v.ShowEnterLeave = r.U8();
    r.Bytes(v.Unused130.data(), v.Unused130.size());
    return v;
}

void TRoomInfo::Write(corvane::ByteWriter& w) const {
    w.U32(RoomId);
    w.ShortString(RoomName, 50);
    w.U32(OwnerId);
    for (std::uint32_t id : ViceOwnerIds)
        w.U32(id);
    w.U8(HasPassword);
    w.ShortString(RoomPassword, 33);
    w.Bytes(std::span<const std::uint8_t>(Unused110));
    w.U32(GiftIntervalMs);
    w.Bytes(std::span<const std::uint8_t>(Unused120));
    w.U8(AllowDice);
    w.U8(FreePublicMic);
    w.U8(FreePrivateMic);
    w.U8(RoomClosed);
    w.U8(AllowColorWords);
    w.U8(PublicChatOn);
    w.U8(PrivateChatOn);
    w.U8(TempNoticeOn);
    w.U8(ShowEnterLeave);
    w.Bytes(std::span<const std::uint8_t>(Unused130));
}

/*
 * Converts one room user between packed wire bytes and a struct, with Read and Write keeping to
 * one field order.
 */
#include "Common/Records/RoomUserInfo.h"

#include <span>

TRoomUserInfo TRoomUserInfo::Read(corvane::ByteReader& r) {
    TRoomUserInfo v;
    v.UserId = r.U32();
    v.Nickname = r.ShortString(31);
    v.FaceIndex = r.U16();
    r.Bytes(v.Unused38.data(), v.Unused38.size());
    // Signed, unlike the neighbouring fields, because -1 means no microphone.
    v.MicKind = r.I16();
    v.Role = r.U16();
    v.Level = r.U16();
    v.StarTitle = r.U16();
    v.HasCamera = r.U8();
    v.Hidden = r.U8();
    v.ChatBanned = r.U8();
    // The signed 32-bit field closes the record: 51 + 4 = 55 bytes.
    v.SealId = r.I32();
    return v;
}

void TRoomUserInfo::Write(corvane::ByteWriter& w) const {
    w.U32(UserId);
    w.ShortString(Nickname, 31);
    w.U16(FaceIndex);
    w.Bytes(std::span<const std::uint8_t>(Unused38));
    w.I16(MicKind);
    w.U16(Role);
    w.U16(Level);
    w.U16(StarTitle);
    w.U8(HasCamera);
    w.U8(Hidden);
    w.U8(ChatBanned);
    w.I32(SealId);
}

/*
 * Converts the logged-in user's block between its packed wire bytes and a struct. Nothing marks
 * where a field starts, so Read and Write must name the same fields with the same widths in the
 * same order.
 */
#include "Common/Records/MyselfInfo.h"

#include <span>

TMyselfInfo TMyselfInfo::Read(corvane::ByteReader& r) {
    TMyselfInfo v;
    v.UserId = r.I32();
    v.Nickname = r.ShortString(31);
    // A length byte plus 33 text bytes: 36 + 34 gives offset 70 for the next field.
    v.EnterKey = r.ShortString(33);
    r.Bytes(v.Unused70.data(), v.Unused70.size());
    v.FaceIndex = r.U16();
    v.Score = r.I32();
    v.Gold = r.I32();
    v.Role = r.U16();
    v.Level = r.U16();
    r.Bytes(v.Unused118.data(), v.Unused118.size());
    v.SessionA = r.U32();
    v.SessionB = r.U16();
    r.Bytes(v.Unused126.data(), v.Unused126.size());
    v.MediaIp1 = r.U32();
    v.MediaIp2 = r.U32();
    v.MediaPort = r.U16();
    // Read as signed, so that the -1 for no microphone survives the trip.
    v.MicKind = r.I16();
    v.MicIndex = r.I16();
    r.Bytes(v.Unused146.data(), v.Unused146.size());
    v.ChatBanned = r.U8();
    // The last 20 bytes, offsets 148 to 167. A caller that replaces its whole record with the
    // result also replaces its session and ticks.
    v.Session = r.U32();
    v.KeepaliveSentTick = r.U32();
    v.KeepaliveAnswerTick = r.U32();
    v.LoginTick = r.U32();
    v.GiftTick = r.U32();
    return v;
}

void TMyselfInfo::Write(corvane::ByteWriter& w) const {
    w.I32(UserId);
    w.ShortString(Nickname, 31);
    w.ShortString(EnterKey, 33);
    w.Bytes(std::span<const std::uint8_t>(Unused70));
    w.U16(FaceIndex);
    w.I32(Score);
    w.I32(Gold);
    w.U16(Role);
    w.U16(Level);
    w.Bytes(std::span<const std::uint8_t>(Unused118));
    w.U32(SessionA);
    w.U16(SessionB);
    w.Bytes(std::span<const std::uint8_t>(Unused126));
    w.U32(MediaIp1);
    w.U32(MediaIp2);
    w.U16(MediaPort);
    w.I16(MicKind);
    w.I16(MicIndex);
    w.Bytes(std::span<const std::uint8_t>(Unused146));
    w.U8(ChatBanned);
    w.U32(Session);
    w.U32(KeepaliveSentTick);
    w.U32(KeepaliveAnswerTick);
    w.U32(LoginTick);
    w.U32(GiftTick);
}

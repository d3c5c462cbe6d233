/*
 * Converts one microphone record between its packed wire bytes and a struct; Read and Write walk
 * the same fields in the same order, so a change to one needs the same change in the other.
 */
#include "Common/Records/MicInfo.h"

#include <span>

TMicInfo TMicInfo::Read(corvane::ByteReader& r) {
    TMicInfo v;
    v.UserId = r.U32();
    // A length byte plus 31 text bytes: 4 + 32 puts the next field at offset 36.
    v.Nickname = r.ShortString(31);
    r.Bytes(v.Unused36.data(), v.Unused36.size());
    v.MicKind = r.U16();
    r.Bytes(v.Unused40.data(), v.Unused40.size());
    v.MicIndex = r.U16();
    v.MediaIp1 = r.U32();
    v.MediaIp2 = r.U32();
    v.MediaPort = r.U16();
    r.Bytes(v.Unused54.data(), v.Unused54.size());
    return v;
}

void TMicInfo::Write(corvane::ByteWriter& w) const {
    w.U32(UserId);
    w.ShortString(Nickname, 31);
    w.Bytes(std::span<const std::uint8_t>(Unused36));
    w.U16(MicKind);
    w.Bytes(std::span<const std::uint8_t>(Unused40));
    w.U16(MicIndex);
    w.U32(MediaIp1);
    w.U32(MediaIp2);
    w.U16(MediaPort);
    w.Bytes(std::span<const std::uint8_t>(Unused54));
}

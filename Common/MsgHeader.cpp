/*
 * Reads and writes the 20-byte packet header, and peeks at the command id of packets that may be
 * shorter. Fields are read first and the reader is asked once at the end whether the bytes
 * sufficed.
 */
#include "Common/MsgHeader.h"

void TMsgHeader::Write(corvane::ByteWriter& w) const {
    w.U32(Marker).U32(Cmd).U32(SessionA).U16(SessionB).Zeros(6);
}

TMsgHeader TMsgHeader::Read(corvane::ByteReader& r) {
    TMsgHeader h;
    // The marker is stored but not compared, so Parse accepts other markers too; PeekMarkedCmd is
    // the strict one.
    h.Marker = r.U32();
    h.Cmd = r.U32();
    h.SessionA = r.U32();
    h.SessionB = r.U16();
    r.Skip(6);
    return h;
}

std::optional<TMsgHeader> TMsgHeader::Parse(std::span<const std::uint8_t> packet) {
    corvane::ByteReader r(packet);
    TMsgHeader h = Read(r);
    if (!r.Ok())
        return std::nullopt;
    return h;
}

std::optional<std::uint32_t> TMsgHeader::PeekMarkedCmd(std::span<const std::uint8_t> packet) {
    corvane::ByteReader r(packet);
    const std::uint32_t marker = r.U32();
    const std::uint32_t cmd = r.U32();
    if (!r.Ok() || marker != PACKET_MARKER)
        return std::nullopt;
    return cmd;
}

std::optional<std::uint32_t> TMsgHeader::PeekCmd(std::span<const std::uint8_t> packet) {
    corvane::ByteReader r(packet);
    r.Skip(4);
    const std::uint32_t cmd = r.U32();
    if (!r.Ok())
        return std::nullopt;
    return cmd;
}

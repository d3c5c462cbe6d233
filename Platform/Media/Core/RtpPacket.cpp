/*
 * Tells RTP from RTCP by the first two bytes, and reads and writes RTP packets. DecodeRtp goes
 * through the header in wire order, steps over the optional parts and trims the padding, so that
 * what is left is the payload.
 */
#include "Platform/Media/Core/RtpPacket.h"

#include "Platform/Media/Core/NetBytes.h"

namespace corvane::media {

namespace {
constexpr std::size_t FixedHeader = 12;
}

bool IsRtpVersion(std::span<const std::uint8_t> bytes) {
    return !bytes.empty() && (bytes[0] >> 6) == 2;
}

bool IsRtcp(std::span<const std::uint8_t> bytes) {
    // RTCP's type fills the whole byte, where RTP has the marker bit and a 7-bit type. RTP types
    // 72 to 78 with the marker set would therefore be taken for RTCP.
    return bytes.size() >= 2 && IsRtpVersion(bytes) && bytes[1] >= 200 && bytes[1] <= 206;
}

std::optional<TRtpPacket> DecodeRtp(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < FixedHeader || !IsRtpVersion(bytes) || IsRtcp(bytes))
        return std::nullopt;
    NetReader r(bytes);
    const std::uint8_t first = r.U8();
    const std::uint8_t second = r.U8();
    TRtpPacket packet;
    packet.Header.Marker = (second & 0x80) != 0;
    packet.Header.PayloadType = second & 0x7F;
    packet.Header.Sequence = r.U16();
    packet.Header.Timestamp = r.U32();
    packet.Header.Ssrc = r.U32();
    r.Skip(4u * (first & 0x0F));
    if (first & 0x10) {
        // The extension's own identifier is passed over; the length after it counts 32-bit words
        // beyond these four bytes.
        r.U16();
        r.Skip(4u * r.U16());
    }
    std::span<const std::uint8_t> payload = r.Rest();
    if (!r.Ok())
        return std::nullopt;
    if (first & 0x20) {
        // The last byte counts the padding, itself included: 20 bytes ending in 4 leave 16.
        const std::size_t padding = payload.empty() ? 0 : payload.back();
        if (padding == 0 || padding > payload.size())
            return std::nullopt;
        payload = payload.first(payload.size() - padding);
    }
    packet.Payload = payload;
    return packet;
}

std::vector<std::uint8_t> EncodeRtp(const TRtpHeader& header, std::span<const std::uint8_t> payload) {
    NetWriter w;
    w.U8(0x80)
        .U8(static_cast<std::uint8_t>((header.Marker ? 0x80 : 0) | (header.PayloadType & 0x7F)))
        .U16(header.Sequence)
        .U32(header.Timestamp)
        .U32(header.Ssrc)
        .Bytes(payload);
    return w.Take();
}

}  // namespace corvane::media

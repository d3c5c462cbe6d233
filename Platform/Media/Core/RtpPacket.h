#pragma once
// RTP packets (version 2): the fixed header, contributing sources, a header
// extension and padding are understood on reading; we write the fixed header
// only. The payload is a view into the received bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace corvane::media {

// Our dynamic payload types: VP8 video and Opus audio.
inline constexpr std::uint8_t Vp8PayloadType = 96;
inline constexpr std::uint8_t OpusPayloadType = 111;
inline constexpr std::uint32_t VideoClockRate = 90000;
inline constexpr std::uint32_t AudioClockRate = 48000;

struct TRtpHeader {
    bool Marker = false;
    std::uint8_t PayloadType = 0;
    std::uint16_t Sequence = 0;
    std::uint32_t Timestamp = 0;
    std::uint32_t Ssrc = 0;
};

struct TRtpPacket {
    TRtpHeader Header;
    std::span<const std::uint8_t> Payload;
};

// True when the bytes look like RTP or RTCP (version 2), the media packets
// that share a port with our control packets.
bool IsRtpVersion(std::span<const std::uint8_t> bytes);
// True for RTCP (payload types 200 to 206 in the second byte).
bool IsRtcp(std::span<const std::uint8_t> bytes);

// Nothing for anything that is not a whole RTP packet.
std::optional<TRtpPacket> DecodeRtp(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodeRtp(const TRtpHeader& header, std::span<const std::uint8_t> payload);

}  // namespace corvane::media

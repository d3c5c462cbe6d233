#pragma once
// The small control packets between an engine and the media relay, on the
// same port as the media. They start with a byte whose top bits are not RTP's
// version, so one look tells them apart:
//
//   0  'M'   1 kind   2 u16 reason   4 u32 user id   8 u32 session   12 u16 short session
//
// all in network order, 14 bytes. Publish, Subscribe, Leave and KeepAlive go
// to the relay; Accepted and Refused come back (Refused carries the reason).
//
// A viewer's address is taken only once it has shown that it receives there:
// the relay answers a Subscribe with a Check, and the viewer sends the Check's
// token back in a CheckAnswer from the same address. These two carry the
// token after the values, 22 bytes:
//
//   14 u64 token

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace corvane::media {

enum class EMediaControl : std::uint8_t {
    Publish = 1,
    Subscribe = 2,
    Leave = 3,
    KeepAlive = 4,
    Accepted = 5,
    Refused = 6,
    Check = 7,
    CheckAnswer = 8,
};

enum class ERefusal : std::uint16_t {
    None = 0,
    NotMember = 1,
    NotHolder = 2,
    NotVip = 3,
    NoConsent = 4,
    NoStream = 5,
};

struct TMediaControl {
    EMediaControl Kind = EMediaControl::KeepAlive;
    ERefusal Reason = ERefusal::None;
    std::uint32_t UserId = 0;
    std::uint32_t Session = 0;
    std::uint16_t SessionShort = 0;
    // Check and CheckAnswer only.
    std::uint64_t Token = 0;

    bool operator==(const TMediaControl&) const = default;
};

inline constexpr std::size_t MediaControlSize = 14;
inline constexpr std::size_t MediaCheckSize = 22;
inline constexpr std::uint8_t MediaControlMarker = 'M';
// Peers send a keep-alive this often and are dropped after this much silence.
inline constexpr std::uint32_t KeepAliveIntervalMs = 2000;
inline constexpr std::uint32_t PeerSilenceLimitMs = 10000;

bool IsMediaControl(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodeMediaControl(const TMediaControl& control);
// Whether the kind carries a token.
bool CarriesToken(EMediaControl kind);
// Nothing for a short packet or an unknown kind; extra bytes are ignored.
std::optional<TMediaControl> DecodeMediaControl(std::span<const std::uint8_t> bytes);

}  // namespace corvane::media

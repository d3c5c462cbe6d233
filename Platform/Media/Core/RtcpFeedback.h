#pragma once
// Picture loss indication: the RTCP payload-specific feedback message a viewer
// sends when it needs a key picture. A compound packet may carry other RTCP
// packets before or after it; the reader looks through all of them.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace corvane::media {

struct TPictureLossRequest {
    std::uint32_t SenderSsrc = 0;
    std::uint32_t MediaSsrc = 0;
};

std::vector<std::uint8_t> EncodePictureLoss(const TPictureLossRequest& request);
// The first picture loss indication in a (compound) RTCP packet.
std::optional<TPictureLossRequest> DecodePictureLoss(std::span<const std::uint8_t> bytes);

}  // namespace corvane::media

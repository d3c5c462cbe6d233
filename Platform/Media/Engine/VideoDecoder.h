#pragma once
// VP8 decoding through libvpx, one whole coded picture at a time.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "Platform/Media/Engine/YuvPicture.h"

namespace corvane::media {

class TVideoDecoder {
public:
    TVideoDecoder();
    ~TVideoDecoder();
    TVideoDecoder(const TVideoDecoder&) = delete;
    TVideoDecoder& operator=(const TVideoDecoder&) = delete;

    // Nothing when the data is not a picture the decoder can use.
    std::optional<TYuvPicture> Decode(std::span<const std::uint8_t> coded);

private:
    struct TCodec;
    std::unique_ptr<TCodec> codec_;
};

}  // namespace corvane::media

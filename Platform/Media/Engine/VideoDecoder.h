#pragma once
// VP8 decoding through libvpx, one whole coded picture at a time, within a
// bound: a key picture that declares a larger size never reaches libvpx, so
// a sender cannot make a viewer hold pictures of any size he likes.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "Platform/Media/Core/Vp8PictureSize.h"
#include "Platform/Media/Engine/MediaSettings.h"
#include "Platform/Media/Engine/YuvPicture.h"

namespace corvane::media {

class TVideoDecoder {
public:
    explicit TVideoDecoder(TPictureSize largest = {LargestPictureWidth, LargestPictureHeight});
    ~TVideoDecoder();
    TVideoDecoder(const TVideoDecoder&) = delete;
    TVideoDecoder& operator=(const TVideoDecoder&) = delete;

    // Nothing when the data is not a picture the decoder can use or is larger
    // than the bound.
    std::optional<TYuvPicture> Decode(std::span<const std::uint8_t> coded);
    // Whether Decode would take the picture's size (see Vp8PictureFits).
    bool Fits(std::span<const std::uint8_t> coded) const { return Vp8PictureFits(coded, largest_); }

private:
    struct TCodec;
    std::unique_ptr<TCodec> codec_;
    TPictureSize largest_;
};

}  // namespace corvane::media

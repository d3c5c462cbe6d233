#pragma once
// The size of a coded VP8 picture, read from its own header before the
// decoder sees it. Only a key picture carries a size; the pictures after it
// keep that size. A key picture starts:
//
//   0..2  frame tag (bit 0 of byte 0: 0 = key picture)
//   3..5  start code 9D 01 2A
//   6..7  width  (little-endian, low 14 bits; the top 2 bits are a scale)
//   8..9  height (likewise)

#include <cstdint>
#include <optional>
#include <span>

namespace corvane::media {

struct TPictureSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const TPictureSize&) const = default;
};

// The size a key picture declares; nothing for a picture that is not key or
// whose header is cut short or has no start code.
std::optional<TPictureSize> Vp8KeyPictureSize(std::span<const std::uint8_t> coded);

// Whether a coded picture may go to the decoder under a bound: a key picture
// must declare a size within it; any other picture keeps the size of the key
// picture the decoder took before it, so it passes.
bool Vp8PictureFits(std::span<const std::uint8_t> coded, TPictureSize largest);

}  // namespace corvane::media

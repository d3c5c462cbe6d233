/*
 * Reads the size from a key picture's header so an oversized picture can be refused before
 * decoding.
 */
#include "Platform/Media/Core/Vp8PictureSize.h"

namespace corvane::media {

namespace {
constexpr std::size_t KeyHeaderSize = 10;
constexpr std::uint8_t StartCode[] = {0x9D, 0x01, 0x2A};

bool IsKey(std::span<const std::uint8_t> coded) {
    return !coded.empty() && (coded[0] & 0x01) == 0;
}

// Masking drops the scale bits: bytes 80 42 make 0x4280, which becomes 0x0280, or 640.
int Dimension(std::uint8_t low, std::uint8_t high) {
    return (low | (high << 8)) & 0x3FFF;
}
}  // namespace

std::optional<TPictureSize> Vp8KeyPictureSize(std::span<const std::uint8_t> coded) {
    // The length test must come before the start code bytes are read.
    if (!IsKey(coded) || coded.size() < KeyHeaderSize || coded[3] != StartCode[0] ||
        coded[4] != StartCode[1] || coded[5] != StartCode[2])
        return std::nullopt;
    return TPictureSize{Dimension(coded[6], coded[7]), Dimension(coded[8], coded[9])};
}

bool Vp8PictureFits(std::span<const std::uint8_t> coded, TPictureSize largest) {
    if (!IsKey(coded))
        return true;
    const auto size = Vp8KeyPictureSize(coded);
    // A key picture without a readable size is refused.
    return size && size->Width <= largest.Width && size->Height <= largest.Height;
}

}  // namespace corvane::media

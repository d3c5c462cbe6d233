/*
 * Decodes PNG bytes into 32-bit pixels, draws them with alpha blending and fades them on request.
 * Loading brings the pixels to four bytes each, the layout the later alpha loops step through, and
 * keeps the declared colour type beside them. That type then chooses between replacing and scaling
 * alpha in ApplyAlphaLevel, which rewrites the stored pixels, so a caller wanting the original
 * must fade a copy.
 */
#include "Skin/Tabs/PngImage.h"

#include <algorithm>
#include <array>

#include "Platform/Gui/Bitmap.h"

namespace corvane {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// Signature, chunk length, "IHDR", width, height, bit depth: the colour type follows.
constexpr std::size_t kColorTypeOffset = 25;

// These are the values of TskPngColorType, so the cast in LoadFromBytes yields a named one.
bool KnownColorType(std::uint8_t value) {
    return value == 0 || value == 2 || value == 3 || value == 4 || value == 6;
}

TPixelImage ToStraight32(const TPixelImage& source) {
    if (source.BitsPerPixel() == 32)
        return source;
    TPixelImage out(source.Width(), source.Height(), 32);
    for (int y = 0; y < source.Height(); ++y) {
        const std::uint8_t* from = source.ScanLine(y);
        std::uint8_t* to = out.ScanLine(y);
        for (int x = 0; x < source.Width(); ++x) {
            // The first three bytes of each source pixel are taken as its colour, whatever the
            // pixel's width.
            std::copy_n(from + x * source.BytesPerPixel(), 3, to + x * 4);
            to[x * 4 + 3] = 0xFF;
        }
    }
    return out;
}

void MakeOpaque(TPixelImage& image) {
    for (int y = 0; y < image.Height(); ++y) {
        std::uint8_t* row = image.ScanLine(y);
        for (int x = 0; x < image.Width(); ++x)
            row[x * 4 + 3] = 0xFF;
    }
}

}  // namespace

std::uint8_t ScaledAlpha(std::uint8_t alpha, int level) {
    // Level 255 multiplies by 256 and so leaves alpha as it is. At level 127, alpha 3 gives 384,
    // which is 1 remainder 128: an exact half, and 1 is odd, so the result is 2.
    const int product = alpha * (std::clamp(level, 0, 255) + 1);
    int q = product / 256;
    const int r = product % 256;
    if (r > 128 || (r == 128 && (q & 1)))
        ++q;
    return static_cast<std::uint8_t>(std::min(q, 255));
}

TskPngImage::TskPngImage(const TPixelImage& pixels, TskPngColorType type)
    : pixels_(ToStraight32(pixels)), type_(type) {}

bool TskPngImage::LoadFromBytes(const std::vector<std::uint8_t>& bytes) {
    // The offset is 8 + 4 + 4 + 4 + 4 + 1 = 25, so at least 26 bytes are needed before the colour
    // type can be read.
    if (bytes.size() <= kColorTypeOffset ||
        !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()))
        return false;
    const std::uint8_t type = bytes[kColorTypeOffset];
    if (!KnownColorType(type))
        return false;
    TBitmap decoded;
    if (!decoded.LoadFromBytes(bytes))
        return false;
    const bool hasAlpha = decoded.AlphaFormat() != afIgnored;
    TPixelImage pixels = ToStraight32(decoded.Image());
    // Without an alpha format the fourth byte carries no coverage, so it is set to opaque before
    // Draw blends with it.
    if (!hasAlpha)
        MakeOpaque(pixels);
    // The members change only here, after the last step that can fail.
    pixels_ = std::move(pixels);
    type_ = static_cast<TskPngColorType>(type);
    return true;
}

void TskPngImage::Draw(TCanvas& canvas, const TRect& r) const {
    if (Empty())
        return;
    canvas.DrawPixels(r, pixels_, Bounds(0, 0, Width(), Height()), TCanvas::TPixelBlend::Alpha);
}

// Keyed pictures (grey and palette) become fully transparent at their key and
// take `level` everywhere else; pictures with an alpha channel (RGB gets an
// opaque one first) have each alpha scaled, which keeps a keyed pixel at 0.
void TskPngImage::ApplyAlphaLevel(int level) {
    const bool keyedOnly = type_ == TskPngColorType::Greyscale || type_ == TskPngColorType::Palette;
    for (int y = 0; y < Height(); ++y) {
        std::uint8_t* row = pixels_.ScanLine(y);
        for (int x = 0; x < Width(); ++x) {
            std::uint8_t& alpha = row[x * 4 + 3];
            if (keyedOnly)
                alpha = alpha == 0 ? 0 : static_cast<std::uint8_t>(std::clamp(level, 0, 255));
            else
                alpha = ScaledAlpha(alpha, level);
        }
    }
    // The alpha now varies by pixel, so a later call must scale it and not replace it: a grey
    // picture faded twice at 127 goes from 127 to 64.
    type_ = type_ == TskPngColorType::GreyscaleAlpha ? type_ : TskPngColorType::RGBAlpha;
}

}  // namespace corvane

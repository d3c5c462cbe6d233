#include "Skin/Engine/Graphics/SkFBitmap.h"

#include <cstring>

namespace corvane::skin {

TskFBitmap::TskFBitmap(const corvane::TPixelImage& source) : image_(source.Width(), source.Height(), 24) {
    const int bpp = source.BytesPerPixel();
    for (int y = 0; y < image_.Height(); ++y) {
        const std::uint8_t* s = source.ScanLine(y);
        std::uint8_t* d = image_.ScanLine(y);
        for (int x = 0; x < image_.Width(); ++x)
            std::memcpy(d + 3 * x, s + bpp * x, 3);
    }
    BuildRows();
}

void TskFBitmap::BuildRows() {
    rows_.resize(static_cast<std::size_t>(Height()));
    for (int i = 0; i < Height(); ++i)
        rows_[static_cast<std::size_t>(i)] = Bits() + static_cast<std::size_t>(i) * RowLength();
}

}  // namespace corvane::skin

/*
 * Converts the source to 24 bits once, then caches one address per row; these point into image_,
 * so its storage must stay put.
 */
#include "Skin/Engine/Graphics/SkFBitmap.h"

#include "Skin/Engine/Graphics/ImagePieces.h"

namespace corvane::skin {

TskFBitmap::TskFBitmap(const corvane::TPixelImage& source)
    : image_(ConvertedImage(source, source.Width(), source.Height(), 24)) {
    BuildRows();
}

void TskFBitmap::BuildRows() {
    rows_.resize(static_cast<std::size_t>(Height()));
    for (int i = 0; i < Height(); ++i)
        rows_[static_cast<std::size_t>(i)] = Bits() + static_cast<std::size_t>(i) * RowLength();
}

}  // namespace corvane::skin

#pragma once
// A small 24-bit copy of a picture with a table of row addresses, used to
// scan mask pictures.

#include <cstdint>
#include <vector>

#include "Platform/Base/PixelImage.h"

namespace corvane::skin {

class TskFBitmap {
public:
    // Copies Source's colours (24- or 32-bit) into 24-bit rows of RowLength bytes.
    explicit TskFBitmap(const corvane::TPixelImage& source);
    TskFBitmap(const TskFBitmap&) = delete;
    TskFBitmap& operator=(const TskFBitmap&) = delete;

    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }
    int RowGap() const { return Width() % 4; }
    int RowLength() const { return Width() * 3 + RowGap(); }
    std::size_t Size() const { return static_cast<std::size_t>(RowLength()) * Height(); }
    const std::uint8_t* Bits() const { return image_.Data(); }
    // Row I at Bits + I*RowLength.
    const std::uint8_t* Row(int i) const { return rows_[static_cast<std::size_t>(i)]; }
    // A pixel of the mask's shape: red, green and blue all 0.
    bool IsBlack(int x, int y) const {
        const std::uint8_t* p = Row(y) + 3 * x;
        return (p[0] | p[1] | p[2]) == 0;
    }

private:
    void BuildRows();

    corvane::TPixelImage image_;
    std::vector<const std::uint8_t*> rows_;
};

}  // namespace corvane::skin

/*
 * Stores equally sized 32-bit cells cut from strips of images, or made on demand by a callback.
 * cells_ and later_ run in parallel: an entry in later_ with a maker marks a cell not built yet,
 * and Cell() builds it on first use. Drawing, comparing and copying all go through Cell(), so they
 * never see an unbuilt one. Every operation that adds or removes cells must change both lists
 * together and then call Changed().
 */
#include "Platform/Gui/ImageList.h"

#include <algorithm>
#include <cstring>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"

namespace corvane {

TCustomImageList::TCustomImageList(TComponent* owner) : TComponent(owner) {}

void TCustomImageList::SetSize(int width, int height) {
    if (width == width_ && height == height_)
        return;
    // Sizes below 1 become 1, which also keeps CellCount from dividing by zero. The old cells are
    // dropped because they have the old size.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    Clear();
}

TPixelImage TCustomImageList::CutCell(const TPixelImage& image, const std::vector<bool>& transparent,
                                      int column) const {
    TPixelImage cell(width_, height_, 32);
    for (int y = 0; y < std::min(height_, image.Height()); ++y)
        for (int x = 0; x < width_; ++x) {
            // With cells 16 wide, column 2 starts at x 32. Where the image ends before the cell
            // does, the rest of the cell is not written.
            int sx = column * width_ + x;
            if (sx >= image.Width())
                break;
            std::uint32_t rgb = image.Pixel(sx, y) & 0xFFFFFF;
            // An empty vector means that nothing is transparent; otherwise it holds one flag per
            // pixel of the whole image, row by row. The image's own alpha is ignored: a pixel
            // becomes either fully clear or fully opaque.
            bool clear =
                !transparent.empty() && transparent[static_cast<std::size_t>(y * image.Width() + sx)];
            cell.SetPixel(x, y, clear ? 0 : (rgb | 0xFF000000u));
        }
    return cell;
}

int TCustomImageList::CellCount(const TPixelImage& image) const {
    // A strip 50 wide with cells of 16 gives 3 cells and the last 2 columns are left out. An image
    // narrower than a cell still gives one.
    return image.Empty() ? 0 : std::max(1, image.Width() / width_);
}

int TCustomImageList::AddCells(const TPixelImage& image, const std::vector<bool>& transparent) {
    if (image.Empty())
        return -1;
    int count = CellCount(image);
    int first = Count();
    for (int c = 0; c < count; ++c) {
        cells_.push_back(CutCell(image, transparent, c));
        // A blank entry marks the cell as already made and keeps the lists the same length.
        later_.emplace_back();
    }
    Changed();
    return first;
}

int TCustomImageList::AddLater(int count, TCellMaker make) {
    if (count <= 0 || !make)
        return -1;
    const int first = Count();
    // All the new cells share one maker, and each remembers its place in this batch, not in the
    // list. Adding 3 to a list of 5 makes cells 5 to 7, which ask the maker for 0 to 2.
    auto shared = std::make_shared<const TCellMaker>(std::move(make));
    for (int i = 0; i < count; ++i) {
        cells_.emplace_back();
        later_.push_back({shared, i});
    }
    Changed();
    return first;
}

bool TCustomImageList::CellMade(int index) const {
    return index >= 0 && index < Count() && !later_[static_cast<std::size_t>(index)].make;
}

int TCustomImageList::Add(const TBitmap& image, const TBitmap* mask) {
    const TPixelImage& px = image.Image();
    std::vector<bool> transparent(static_cast<std::size_t>(px.Width() * px.Height()), false);
    // White mask pixels are transparent. Without a mask the flags stay false and every pixel is
    // opaque.
    if (mask && !mask->Empty())
        for (int y = 0; y < px.Height(); ++y)
            for (int x = 0; x < px.Width(); ++x)
                transparent[static_cast<std::size_t>(y * px.Width() + x)] =
                    (mask->Image().Pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    return AddCells(px, transparent);
}

std::vector<bool> TCustomImageList::KeyedOut(const TPixelImage& px, TColor transparentColor) {
    // For clDefault the key is the pixel at x 0 in the last row. That read needs a non-empty
    // image, which both callers check first.
    std::uint32_t key = transparentColor == clDefault ? (px.Pixel(0, px.Height() - 1) & 0xFFFFFF)
                                                      : ColorToRGB(transparentColor);
    std::vector<bool> transparent(static_cast<std::size_t>(px.Width() * px.Height()), false);
    for (int y = 0; y < px.Height(); ++y)
        for (int x = 0; x < px.Width(); ++x)
            transparent[static_cast<std::size_t>(y * px.Width() + x)] = (px.Pixel(x, y) & 0xFFFFFF) == key;
    return transparent;
}

int TCustomImageList::AddMasked(const TBitmap& image, TColor transparentColor) {
    const TPixelImage& px = image.Image();
    if (px.Empty())
        return -1;
    return AddCells(px, KeyedOut(px, transparentColor));
}

TPixelImage TCustomImageList::MaskedCell(const TPixelImage& image, TColor transparentColor) const {
    // An empty image gives a cell of the right size, not a failure.
    if (image.Empty())
        return TPixelImage(width_, height_, 32);
    return CutCell(image, KeyedOut(image, transparentColor), 0);
}

TPixelImage TCustomImageList::OpaqueCell(const TPixelImage& image, int column) const {
    return CutCell(image, {}, column);
}
void TCustomImageList::Delete(int index) {
    if (index < 0 || index >= Count())
        return;
    cells_.erase(cells_.begin() + index);
    // Later cells move down by one, but an unbuilt cell keeps its own maker index and still
    // becomes the same picture.
    later_.erase(later_.begin() + index);
    Changed();
}

void TCustomImageList::Clear() {
    if (cells_.empty())
        return;
    cells_.clear();
    later_.clear();
    Changed();
}

const TPixelImage* TCustomImageList::Cell(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    const auto at = static_cast<std::size_t>(index);
    // The method is const but fills in the cell, so later calls return it without running the
    // maker again. The pointer leads into cells_ and should not be kept across changes to the
    // list.
    if (TLaterCell& later = later_[at]; later.make) {
        TPixelImage made = (*later.make)(later.index);
        // Every cell is the list's size and depth, whatever the maker gave.
        cells_[at] = made.Width() == width_ && made.Height() == height_ && made.BitsPerPixel() == 32
                         ? std::move(made)
                         : TPixelImage(width_, height_, 32);
        // Cleared last, so if the maker throws, the cell stays unbuilt and is tried again next
        // time. It also drops this cell's share of the maker.
        later = {};
    }
    return &cells_[at];
}

bool TCustomImageList::SameCells(int a, int b) const {
    // Equal indices are answered without building the cell.
    if (a == b)
        return true;
    const TPixelImage* one = Cell(a);
    const TPixelImage* other = Cell(b);
    // Sizes are compared first so that memcmp never reads past the shorter buffer.
    return one && other && one->Width() == other->Width() && one->Height() == other->Height() &&
           one->BitsPerPixel() == other->BitsPerPixel() && one->ByteSize() == other->ByteSize() &&
           std::memcmp(one->Data(), other->Data(), one->ByteSize()) == 0;
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const {
    const TPixelImage* cell = Cell(index);
    if (!cell)
        return;
    TRect all = Bounds(0, 0, width_, height_);
    if (enabled) {
        canvas.DrawPixels(Bounds(x, y, width_, height_), *cell, all, TCanvas::TPixelBlend::Alpha);
        return;
    }
    // Disabled: the shape embossed, highlight one pixel down-right and shadow
    // on top, from the pixels that are dark enough to show.
    auto shape = [&](TColor color) {
        TPixelImage out(width_, height_, 32);
        std::uint32_t rgb = ColorToRGB(color);
        for (int yy = 0; yy < height_; ++yy)
            for (int xx = 0; xx < width_; ++xx) {
                std::uint32_t p = cell->Pixel(xx, yy);
                int lum = (GetRValue(p) * 30 + GetGValue(p) * 59 + GetBValue(p) * 11) / 100;
                // Keeps pixels at least half opaque and darker than 192. An opaque grey of 100 is
                // part of the shape, a grey of 200 is not.
                if ((p >> 24) >= 128 && lum < 192)
                    out.SetPixel(xx, yy, rgb | 0xFF000000u);
            }
        return out;
    };
    canvas.DrawPixels(Bounds(x + 1, y + 1, width_, height_), shape(clBtnHighlight), all,
                      TCanvas::TPixelBlend::Alpha);
    canvas.DrawPixels(Bounds(x, y, width_, height_), shape(clBtnShadow), all, TCanvas::TPixelBlend::Alpha);
}

bool TCustomImageList::GetBitmap(int index, TBitmap& bitmap) const {
    const TPixelImage* cell = Cell(index);
    if (!cell)
        return false;
    bitmap.SetImage(*cell);
    // Cells carry their transparency in the alpha channel, so the bitmap is marked as having one.
    bitmap.SetAlphaFormat(afDefined);
    return true;
}

}  // namespace corvane

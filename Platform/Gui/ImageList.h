#pragma once
// Pictures of one size kept as cells (32-bit, masked pixels fully
// transparent), drawn enabled or in the platform's embossed disabled look.
// Cells added with AddLater are made only when first asked for: a list of
// many pictures of which the windows show a few keeps only those.

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Component.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TBitmap;
class TCanvas;

class TCustomImageList : public TComponent {
public:
    explicit TCustomImageList(TComponent* owner);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Changing the size clears the list, as the platform does.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, height_); }
    void SetHeight(int height) { SetSize(width_, height); }
    int Count() const { return static_cast<int>(cells_.size()); }

    // Adds the image cut into cells of the list's width (a strip adds several);
    // white pixels of the mask are transparent. Returns the first new index,
    // -1 when nothing was added.
    int Add(const TBitmap& image, const TBitmap* mask);
    // Pixels of `transparent` (clDefault: the bottom-left pixel) are left out.
    int AddMasked(const TBitmap& image, TColor transparent);
    // Makes the i-th of the cells added by one AddLater call: a picture of
    // the list's size, 32-bit as AddMasked keeps it; an empty picture (its
    // source gone) is a clear cell.
    using TCellMaker = std::function<TPixelImage(int)>;
    // Adds `count` cells that `make` makes when each is first asked for.
    // Returns the first new index, -1 when nothing was added.
    int AddLater(int count, TCellMaker make);
    // Whether cell `index` is made (false out of range).
    bool CellMade(int index) const;
    // The first cell of `image` as AddMasked keeps it: pixels of
    // `transparent` (clDefault: the bottom-left pixel) clear, the others opaque.
    TPixelImage MaskedCell(const TPixelImage& image, TColor transparent) const;
    // Cell `column` of `image` as Add without a mask keeps it (opaque).
    TPixelImage OpaqueCell(const TPixelImage& image, int column) const;
    // The cells Add and AddMasked cut `image` into.
    int CellCount(const TPixelImage& image) const;
    void Delete(int index);
    void Clear();
    // Virtual so that lists keeping their pictures elsewhere (PNG lists) draw them.
    virtual void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true) const;
    // Copies cell `index` into `bitmap` (32-bit, straight alpha).
    bool GetBitmap(int index, TBitmap& bitmap) const;
    const TPixelImage* Cell(int index) const;
    // Whether cells `a` and `b` draw the same pixels (a cell out of range is
    // like no other).
    bool SameCells(int a, int b) const;

    TNotifyEvent OnChange;

private:
    // A cell still to be made: its maker (shared by the cells of one
    // AddLater call) and its place among them.
    struct TLaterCell {
        std::shared_ptr<const TCellMaker> make;
        int index = 0;
    };

    int AddCells(const TPixelImage& image, const std::vector<bool>& transparent);
    // Cell `column` of `image`; pixels `transparent` marks (none when it is empty) clear.
    TPixelImage CutCell(const TPixelImage& image, const std::vector<bool>& transparent, int column) const;
    static std::vector<bool> KeyedOut(const TPixelImage& image, TColor transparent);
    void Changed() {
        if (OnChange)
            OnChange(this);
    }

    int width_ = 16;
    int height_ = 16;
    // Made on first use, from a const Cell() too.
    mutable std::vector<TPixelImage> cells_;
    mutable std::vector<TLaterCell> later_;  // one per cell; no maker once made
};

class TImageList : public TCustomImageList {
public:
    using TCustomImageList::TCustomImageList;
};

}  // namespace corvane

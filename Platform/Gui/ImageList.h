#pragma once
// Pictures of one size kept as cells (32-bit, masked pixels fully
// transparent), drawn enabled or in the platform's embossed disabled look.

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
    void Delete(int index);
    void Clear();
    // Virtual so that lists keeping their pictures elsewhere (PNG lists) draw them.
    virtual void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true) const;
    // Copies cell `index` into `bitmap` (32-bit, straight alpha).
    bool GetBitmap(int index, TBitmap& bitmap) const;
    const TPixelImage* Cell(int index) const;

    TNotifyEvent OnChange;

private:
    int AddCells(const TPixelImage& image, const std::vector<bool>& transparent);
    void Changed() {
        if (OnChange)
            OnChange(this);
    }

    int width_ = 16;
    int height_ = 16;
    std::vector<TPixelImage> cells_;
};

class TImageList : public TCustomImageList {
public:
    using TCustomImageList::TCustomImageList;
};

}  // namespace corvane

#pragma once
// An image list whose pictures are PNG items drawn with their alpha channel,
// half transparent when drawn disabled. Every PNG item holds a placeholder
// cell in the underlying list, so the list's Count is the number of items.

#include <memory>

#include "Platform/Gui/ImageList.h"
#include "Skin/Tabs/PngImageItem.h"

namespace corvane {

class TskPngImageList;

class TskPngImageItem : public TskPngItem {
public:
    using TskPngItem::TskPngItem;
    ~TskPngImageItem() override;
    void Inserted() override;

    std::string ClassName() const override { return "TskPngImageItem"; }

private:
    TskPngImageList* List() const;
};

using TskPngImageItems = TskPngItems<TskPngImageItem, TskPngImageList>;

class TskPngImageList : public TCustomImageList {
public:
    explicit TskPngImageList(TComponent* owner);
    ~TskPngImageList() override;

    TskPngImageItems& PngImages() { return *pngImages_; }
    const TskPngImageItems& PngImages() const { return *pngImages_; }
    void SetPngImages(const TskPngImageItems& value) { pngImages_->Assign(value); }
    int PngWidth() const { return Width(); }
    int PngHeight() const { return Height(); }
    // A new size empties the list; at run time it also deletes every item.
    void SetPngWidth(int value);
    void SetPngHeight(int value);

    // Item `index` into (x, y, x + Width, y + Height); nothing for an index
    // outside the items.
    void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true) const override;

    // The level a disabled picture is drawn at.
    static constexpr int kDisabledAlphaLevel = 127;

private:
    void Resize(int width, int height);

    std::unique_ptr<TskPngImageItems> pngImages_;
};

}  // namespace corvane

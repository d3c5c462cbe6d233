/*
 * Draws PNG items while keeping one blank cell in the underlying image list for each of them. An
 * item adds its cell when inserted and removes one when destroyed, reaching the list through its
 * collection's owner. Drawing reads the items and not the cells.
 */
#include "Skin/Tabs/PngImageList.h"

#include "Platform/Gui/Bitmap.h"

namespace corvane {

TskPngImageList* TskPngImageItem::List() const {
    auto* items = static_cast<TskPngImageItems*>(Collection());
    return items ? items->Owner() : nullptr;
}

// Placeholders are all alike, so one added at the end stands for this item's
// place as well as one inserted there would.
void TskPngImageItem::Inserted() {
    TskPngItem::Inserted();
    if (TskPngImageList* list = List()) {
        TBitmap placeholder(list->Width(), list->Height());
        list->Add(placeholder, nullptr);
    }
}

TskPngImageItem::~TskPngImageItem() {
    TskPngImageList* list = List();
    // The last cell will do, as all are alike; the count is checked because a new size may already
    // have emptied the list.
    if (list && !list->IsDestroying() && list->Count() > 0)
        list->Delete(list->Count() - 1);
}

TskPngImageList::TskPngImageList(TComponent* owner)
    : TCustomImageList(owner), pngImages_(std::make_unique<TskPngImageItems>(this)) {}

TskPngImageList::~TskPngImageList() {
    pngImages_.reset();
}

void TskPngImageList::Resize(int width, int height) {
    // Setting the current size again must not cost the items.
    if (width == Width() && height == Height())
        return;
    SetSize(width, height);
    // During loading the items are kept, so the size may arrive after them.
    if (!IsLoading())
        pngImages_->Clear();
}

void TskPngImageList::SetPngWidth(int value) {
    Resize(value, Height());
}

void TskPngImageList::SetPngHeight(int value) {
    Resize(Width(), value);
}

void TskPngImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const {
    if (index < 0 || index >= pngImages_->Count())
        return;
    const TRect r(x, y, x + Width(), y + Height());
    const TskPngImage& png = pngImages_->Items(index)->PngImage();
    if (enabled) {
        png.Draw(canvas, r);
        return;
    }
    // Fading rewrites pixels, so it works on a copy and the item keeps its full alpha.
    TskPngImage faded = png;
    faded.ApplyAlphaLevel(kDisabledAlphaLevel);
    faded.Draw(canvas, r);
}

}  // namespace corvane

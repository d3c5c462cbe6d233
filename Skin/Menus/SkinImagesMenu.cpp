/*
 * Owns the item list, the chosen index and the life of the grid window. An opening drops any
 * earlier grid, fires OnMenuPopup and, when there is something to lay out, shows a new window.
 * That window reports back through GridClosed, which parks it and then fires the close, click and
 * change events in that order.
 */
#include "Skin/Menus/SkinImagesMenu.h"

#include "Platform/Gui/ImageList.h"
#include "Skin/Menus/SkinImagesMenuPopupWindow.h"

namespace corvane {

TskSkinImagesMenu::TskSkinImagesMenu(TComponent* owner)
    : TComponent(owner), defaultFont_(std::make_unique<TFont>()) {
    defaultFont_->SetName("Arial");
    defaultFont_->SetHeight(14);
    defaultFont_->SetStyle({});
}

TskSkinImagesMenu::~TskSkinImagesMenu() {
    // Freed without its close events.
    gridWindow_.reset();
    closedWindow_.reset();
    SetImages(nullptr);
}

void TskSkinImagesMenu::SetImages(TCustomImageList* images) {
    if (images_)
        images_->RemoveFreeNotification(this);
    images_ = images;
    if (images)
        images->FreeNotification(this);
}

void TskSkinImagesMenu::SetColumnsCount(int value) {
    if (value >= 1 && value <= 50)
        columnsCount_ = value;
}

void TskSkinImagesMenu::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == images_)
        images_ = nullptr;
}

TskImagesMenuItem* TskSkinImagesMenu::GetSelectedItem() const {
    if (ItemIndex < 0 || ItemIndex >= items_.Count())
        return nullptr;
    return items_.Items(ItemIndex);
}

void TskSkinImagesMenu::PopupFromRect(const TRect& r) {
    // Hide ends in GridClosed, which moves the old grid into closedWindow_; the reset below then
    // frees it.
    if (gridWindow_)
        gridWindow_->Hide(false);
    closedWindow_.reset();
    if (OnMenuPopup)
        OnMenuPopup(this);
    // Without images (or without items) there is nothing to lay out.
    if (!images_ || images_->Count() == 0 || items_.Count() == 0)
        return;
    // Kept for GridClosed to compare with, because the window writes ItemIndex before it reports
    // the close.
    prevItemIndex_ = ItemIndex;
    gridWindow_.reset(new TskSkinImagesMenuPopupWindow(this));
    gridWindow_->Show(r);
}

void TskSkinImagesMenu::GridClosed(bool chosen) {
    closedWindow_ = std::move(gridWindow_);
    if (OnInternalMenuClose)
        OnInternalMenuClose(this);
    if (OnMenuClose)
        OnMenuClose(this);
    TskImagesMenuItem* item = GetSelectedItem();
    if (!chosen || !item)
        return;
    if (item->OnClick)
        item->OnClick(this);
    if (OnItemClick)
        OnItemClick(this);
    // Picking the same cell again still counts as a click but not as a change: with ItemIndex 2
    // before and after, the handlers below stay silent.
    if (ItemIndex == prevItemIndex_)
        return;
    if (OnInternalChange)
        OnInternalChange(this);
    if (OnChange)
        OnChange(this);
}

}  // namespace corvane

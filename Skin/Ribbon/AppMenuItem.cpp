/*
 * Holds the entries of the application menu and reports their changes, so that the menu is
 * redrawn. An entry's setters call Changed, and the list's Update invalidates the menu. Setters
 * given the present value return early and cause no redraw.
 */
#include "Skin/Ribbon/AppMenuItem.h"

#include <memory>

#include "Skin/Ribbon/AppMenuPage.h"
#include "Skin/Ribbon/SkinAppMenu.h"

namespace corvane {

TskAppMenuItem::TskAppMenuItem(TCollection* collection)
    : TCollectionItem(collection),
      caption_("TskAppMenuItem" + std::to_string(collection ? collection->Count() : 0)) {}

void TskAppMenuItem::SetPage(TskAppMenuPage* value) {
    // The entry only points at the page. A null page, or one without a menu, is stored and no
    // active page changes.
    page_ = value;
    if (value && value->Menu())
        value->Menu()->SetActivePage(value);
}

void TskAppMenuItem::SetVisible(bool value) {
    if (visible_ == value)
        return;
    visible_ = value;
    Changed();
}

void TskAppMenuItem::SetEnabled(bool value) {
    if (enabled_ == value)
        return;
    enabled_ = value;
    Changed();
}

void TskAppMenuItem::SetImageIndex(int value) {
    if (imageIndex_ == value)
        return;
    imageIndex_ = value;
    Changed();
}

void TskAppMenuItem::SetCaption(const std::string& value) {
    if (caption_ == value)
        return;
    caption_ = value;
    Changed();
}

void TskAppMenuItem::Assign(const TskAppMenuItem& source) {
    // Copies the fields directly rather than through the setters, so there is one notice and the
    // menu's active page stays as it is. Both entries then point at the same page.
    page_ = source.page_;
    caption_ = source.caption_;
    imageIndex_ = source.imageIndex_;
    visible_ = source.visible_;
    enabled_ = source.enabled_;
    Changed();
}

TskAppMenuItems::TskAppMenuItems(TskAppMenu* menu)
    : TCollection([](TCollection* c) { return std::make_unique<TskAppMenuItem>(c); }), menu_(menu) {}

void TskAppMenuItems::Assign(const TskAppMenuItems& source) {
    BeginUpdate();
    // The list is emptied before copying, so the source must be a different list.
    Clear();
    for (int i = 0; i < source.Count(); ++i)
        Add()->Assign(*source.Items(i));
    EndUpdate();
}

void TskAppMenuItems::Update(TCollectionItem* item) {
    TCollection::Update(item);
    if (menu_)
        menu_->Invalidate();
}

}  // namespace corvane

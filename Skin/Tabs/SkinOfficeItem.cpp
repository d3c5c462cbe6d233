/*
 * Stores what a list item shows and reports changes to it. The setters end in Changed without
 * comparing old and new values, and the collection's Update passes a change on to the list box's
 * ItemsChanged, which repaints.
 */
#include "Skin/Tabs/SkinOfficeItem.h"

#include "Skin/Tabs/SkinOfficeListBox.h"

namespace corvane {

void TskSkinOfficeItem::SetImageIndex(int v) {
    imageIndex_ = v;
    Changed();
}
void TskSkinOfficeItem::SetTitle(const std::string& v) {
    title_ = v;
    Changed();
}
void TskSkinOfficeItem::SetCaption(const std::string& v) {
    caption_ = v;
    Changed();
}
void TskSkinOfficeItem::SetEnabled(bool v) {
    enabled_ = v;
    Changed();
}
void TskSkinOfficeItem::SetHeader(bool v) {
    header_ = v;
    Changed();
}
void TskSkinOfficeItem::SetChecked(bool v) {
    checked_ = v;
    Changed();
}

// Copies the fields directly rather than through the setters, so six copied values end in a single
// Changed.
void TskSkinOfficeItem::Assign(const TskSkinOfficeItem& source) {
    imageIndex_ = source.imageIndex_;
    caption_ = source.caption_;
    title_ = source.title_;
    enabled_ = source.enabled_;
    checked_ = source.checked_;
    header_ = source.header_;
    Changed();
}

TskSkinOfficeItems::TskSkinOfficeItems(TskSkinOfficeListBox* owner)
    : TCollection([](TCollection* c) { return std::make_unique<TskSkinOfficeItem>(c); }), owner_(owner) {}

TskSkinOfficeItem* TskSkinOfficeItems::Add() {
    auto* item = static_cast<TskSkinOfficeItem*>(TCollection::Add());
    // Keeps the mark in step with the list's ItemIndex, because ItemsChanged later finds the
    // selection by its mark.
    item->Active = item->Index() == owner_->ItemIndex();
    return item;
}

void TskSkinOfficeItems::Update(TCollectionItem* item) {
    TCollection::Update(item);
    owner_->ItemsChanged();
}

}  // namespace corvane

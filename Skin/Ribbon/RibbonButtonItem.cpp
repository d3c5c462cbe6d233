/*
 * Holds the small buttons of the ribbon's strip and has the ribbon redraw when one changes.
 * Setters call Changed, even for an equal value, and the list's Update invalidates the ribbon.
 */
#include "Skin/Ribbon/RibbonButtonItem.h"

#include <memory>

#include "Skin/Ribbon/SkinRibbon.h"

namespace corvane {

void TskRibbonButtonItem::SetImageIndex(int value) {
    imageIndex_ = value;
    Changed();
}

void TskRibbonButtonItem::SetEnabled(bool value) {
    enabled_ = value;
    Changed();
}

void TskRibbonButtonItem::SetVisible(bool value) {
    visible_ = value;
    Changed();
}

void TskRibbonButtonItem::Assign(const TskRibbonButtonItem& source) {
    // Writes the fields directly, so the copy gives one notice rather than one for each setter.
    imageIndex_ = source.imageIndex_;
    Hint = source.Hint;
    enabled_ = source.enabled_;
    visible_ = source.visible_;
    Changed();
}

TskRibbonButtonItems::TskRibbonButtonItems(TskRibbon* ribbon)
    : TCollection([](TCollection* c) { return std::make_unique<TskRibbonButtonItem>(c); }), ribbon_(ribbon) {}

void TskRibbonButtonItems::Assign(const TskRibbonButtonItems& source) {
    BeginUpdate();
    // Emptying comes first, so the source must not be this same list.
    Clear();
    for (int i = 0; i < source.Count(); ++i)
        Add()->Assign(*source.Items(i));
    EndUpdate();
}

void TskRibbonButtonItems::Update(TCollectionItem* item) {
    TCollection::Update(item);
    if (ribbon_)
        ribbon_->Invalidate();
}

}  // namespace corvane

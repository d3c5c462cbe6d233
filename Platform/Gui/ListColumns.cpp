/*
 * Column setters store a value and call Changed only when it really differs; the collection's
 * Update then hands the change to the owning list view through ColumnsChanged.
 */
#include "Platform/Gui/ListColumns.h"

#include <algorithm>

#include "Platform/Gui/ListView.h"

namespace corvane {

void TListColumn::SetCaption(const std::string& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    Changed();
}

void TListColumn::SetWidth(int width) {
    // Clamped before the comparison, so -5 on a column already 0 wide counts as no change and lays
    // nothing out.
    width = std::max(width, 0);
    if (width == width_)
        return;
    width_ = width;
    Changed();
}

void TListColumn::SetAlignment(TAlignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    Changed();
}

void TListColumn::SetImageIndex(int index) {
    if (index == imageIndex_)
        return;
    imageIndex_ = index;
    Changed();
}

TListColumns::TListColumns(TCustomListView* owner)
    : TCollection([](TCollection* c) { return std::make_unique<TListColumn>(c); }), owner_(owner) {}

void TListColumns::Update(TCollectionItem* item) {
    TCollection::Update(item);
    owner_->ColumnsChanged();
}

}  // namespace corvane

/*
 * Keeps an ordered list of owned items and reports changes to it. Items store no index but search
 * the list for themselves, so an index follows every move. Changes to the list or an item go
 * through TCollection::Changed, which stays silent between BeginUpdate and EndUpdate and otherwise
 * calls Update, whose base version raises OnUpdate.
 */
#include "Platform/Gui/Collection.h"

#include <algorithm>

#include "Platform/Gui/Component.h"

namespace corvane {

int TCollectionItem::Index() const {
    if (!collection_)
        return -1;
    auto& items = collection_->items_;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void TCollectionItem::SetIndex(int index) {
    int current = Index();
    if (current < 0 || index < 0 || index >= collection_->Count() || index == current)
        return;
    auto& items = collection_->items_;
    auto item = std::move(items[static_cast<std::size_t>(current)]);
    // The target counts positions after the removal: moving A in A B C D to index 2 leaves B C D,
    // then gives B C A D.
    items.erase(items.begin() + current);
    items.insert(items.begin() + index, std::move(item));
    collection_->Changed(nullptr);
}

void TCollectionItem::Changed() {
    if (collection_)
        collection_->Changed(this);
}

TCollection::TCollection(TItemFactory factory) : factory_(std::move(factory)) {}

TCollection::~TCollection() = default;

TCollectionItem* TCollection::Add() {
    return Insert(Count());
}

TCollectionItem* TCollection::Insert(int index) {
    index = std::clamp(index, 0, Count());
    auto item = factory_ ? factory_(this) : std::make_unique<TCollectionItem>(this);
    item->collection_ = this;
    // Ids only count up, so deleting an item never frees its id for another, unlike its index.
    item->id_ = nextId_++;
    TCollectionItem* raw = item.get();
    items_.insert(items_.begin() + index, std::move(item));
    Changed(nullptr);
    return raw;
}

TCollectionItem* TCollection::Items(int index) const {
    CheckListIndex(index, Count());
    return items_[static_cast<std::size_t>(index)].get();
}

void TCollection::Delete(int index) {
    CheckListIndex(index, Count());
    items_.erase(items_.begin() + index);
    Changed(nullptr);
}

void TCollection::Clear() {
    if (items_.empty())
        return;
    items_.clear();
    Changed(nullptr);
}

TCollectionItem* TCollection::FindItemID(int id) const {
    for (auto& item : items_)
        if (item->id_ == id)
            return item.get();
    return nullptr;
}

void TCollection::EndUpdate() {
    // Nested updates report once, when the outermost ends, and an EndUpdate without a BeginUpdate
    // is ignored.
    if (updateCount_ > 0 && --updateCount_ == 0)
        Changed(nullptr);
}

void TCollection::Changed(TCollectionItem* item) {
    if (updateCount_ == 0)
        Update(item);
}

void TCollection::Update(TCollectionItem* item) {
    if (OnUpdate)
        OnUpdate(this, item);
}

}  // namespace corvane

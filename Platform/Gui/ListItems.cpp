#include "Platform/Gui/ListItems.h"

#include <algorithm>

#include "Platform/Gui/Component.h"
#include "Platform/Gui/ListView.h"

namespace corvane {

TListItems::~TListItems() {
    // The view is going too: nothing is told.
    for (auto& item : items_)
        item->owner_ = nullptr;
}

TListItem* TListItems::Item(int index) const {
    CheckListIndex(index, Count());
    return items_[static_cast<std::size_t>(index)].get();
}

int TListItems::IndexOf(const TListItem* item) const {
    // From the end: an item being filled in was mostly just added there.
    auto it = std::find_if(items_.rbegin(), items_.rend(), [item](const auto& p) { return p.get() == item; });
    return it == items_.rend() ? -1 : static_cast<int>(items_.rend() - it) - 1;
}

TListItem* TListItems::Insert(int index) {
    index = std::clamp(index, 0, Count());
    auto item = std::make_unique<TListItem>(this);
    TListItem* raw = item.get();
    items_.insert(items_.begin() + index, std::move(item));
    Changed();
    return raw;
}

void TListItems::Delete(int index) {
    CheckListIndex(index, Count());
    TListItem* item = items_[static_cast<std::size_t>(index)].get();
    // Deselected first, so the view forgets its focus on it and tells.
    if (item->Selected() || item->Focused())
        owner_->SetItemState(item, 0, LVIS_SELECTED | LVIS_FOCUSED);
    items_.erase(items_.begin() + index);
    Changed();
}

void TListItems::DeleteIf(const std::function<bool(const TListItem& item)>& drop) {
    const auto firstDropped =
        std::find_if(items_.begin(), items_.end(),
                     [&drop](const std::unique_ptr<TListItem>& item) { return drop(*item); });
    if (firstDropped == items_.end())
        return;
    for (auto it = firstDropped; it != items_.end(); ++it) {
        TListItem* item = it->get();
        // Deselected first, so the view forgets its focus on it and tells.
        if (drop(*item) && (item->Selected() || item->Focused()))
            owner_->SetItemState(item, 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
    items_.erase(std::remove_if(firstDropped, items_.end(),
                                [&drop](const std::unique_ptr<TListItem>& item) { return drop(*item); }),
                 items_.end());
    Changed();
}

void TListItems::Clear() {
    if (items_.empty())
        return;
    items_.clear();
    Changed();
}

void TListItems::EndUpdate() {
    if (updateCount_ > 0 && --updateCount_ == 0)
        Changed();
}

void TListItems::Changed() {
    if (!Updating())
        owner_->ItemsChanged();
}

}  // namespace corvane

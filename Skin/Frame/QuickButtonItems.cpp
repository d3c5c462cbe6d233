/*
 * Owns the quick buttons and passes each change to Update, which redraws the frame unless its
 * component state has the loading or designing flag.
 */
#include "Skin/Frame/QuickButtonItems.h"

#include <algorithm>

#include "Skin/Frame/QuickButtonItem.h"
#include "Skin/Frame/SkinFrame.h"

namespace corvane {

TskQuickButtonItems::TskQuickButtonItems(TskSkinFrame& owner) : owner_(owner) {}

TskQuickButtonItems::~TskQuickButtonItems() = default;

int TskQuickButtonItems::VisibleCount() const {
    return static_cast<int>(
        std::count_if(items_.begin(), items_.end(), [](auto& i) { return i->Visible(); }));
}

TskQuickButtonItem& TskQuickButtonItems::Add() {
    items_.push_back(std::make_unique<TskQuickButtonItem>(*this));
    Update();
    return *items_.back();
}

// An index outside the list is ignored, without a redraw.
void TskQuickButtonItems::Delete(int index) {
    if (index < 0 || index >= Count())
        return;
    items_.erase(items_.begin() + index);
    Update();
}

void TskQuickButtonItems::Clear() {
    items_.clear();
    Update();
}

// Assigning a list to itself must return early, because clearing it would destroy the items to be
// copied.
void TskQuickButtonItems::Assign(const TskQuickButtonItems& source) {
    if (&source == this)
        return;
    items_.clear();
    for (auto& s : source.items_) {
        // New items are bound to this collection, so later changes redraw this frame.
        items_.push_back(std::make_unique<TskQuickButtonItem>(*this));
        items_.back()->Assign(*s);
    }
    Update();
}

void TskQuickButtonItems::Update() {
    if (!(owner_.ComponentState() & (csLoading | csDesigning)))
        owner_.RedrawFrame();
}

}  // namespace corvane

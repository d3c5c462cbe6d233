#pragma once
// The items of a list view, in display order. Adding, inserting or deleting
// items lays the view out again (scroll information included) unless an
// update is open (BeginUpdate), in which case EndUpdate does it once.

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Gui/ListItem.h"

namespace corvane {

class TListItems : public TObject {
public:
    explicit TListItems(TCustomListView* owner) : owner_(owner) {}
    ~TListItems() override;

    TCustomListView* Owner() const { return owner_; }
    int Count() const { return static_cast<int>(items_.size()); }
    TListItem* Item(int index) const;
    TListItem* operator[](int index) const { return Item(index); }
    int IndexOf(const TListItem* item) const;

    TListItem* Add() { return Insert(Count()); }
    TListItem* Insert(int index);
    void Delete(int index);
    // Deletes every item `drop` picks, in one pass and one layout.
    void DeleteIf(const std::function<bool(const TListItem& item)>& drop);
    void Clear();
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    bool Updating() const { return updateCount_ > 0; }

private:
    void Changed();

    TCustomListView* owner_;
    std::vector<std::unique_ptr<TListItem>> items_;
    int updateCount_ = 0;
};

}  // namespace corvane

#pragma once
// A named PNG picture in a collection. A new item is named "PngImage<n>" after
// its index when it is inserted; the name stays when other items go.

#include <string>

#include "Platform/Gui/Collection.h"
#include "Skin/Tabs/PngImage.h"

namespace corvane {

class TskPngItem : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    const TskPngImage& PngImage() const { return png_; }
    // The picture copies `value`; the collection hears of the change.
    void SetPngImage(const TskPngImage& value);
    // Picture and name of `source`.
    void Assign(const TskPngItem& source);
    // The name, or the class name while the name is empty.
    std::string DisplayName() const;

    // Runs once the item has its place in the collection.
    virtual void Inserted();

private:
    std::string name_;
    TskPngImage png_;
};

// The items of a collection owned by `TOwner`, typed.
template <class TItem, class TOwner>
class TskPngItems : public TCollection {
public:
    explicit TskPngItems(TOwner* owner)
        : TCollection([](TCollection* c) { return std::make_unique<TItem>(c); }), owner_(owner) {}

    TOwner* Owner() const { return owner_; }
    TItem* Items(int index) const { return static_cast<TItem*>(TCollection::Items(index)); }
    TItem* Add() { return Insert(Count()); }
    TItem* Insert(int index) {
        auto* item = static_cast<TItem*>(TCollection::Insert(index));
        item->Inserted();
        return item;
    }
    // Replaces every item with a copy of `source`'s items.
    void Assign(const TskPngItems& source) {
        BeginUpdate();
        Clear();
        for (int i = 0; i < source.Count(); ++i)
            Add()->Assign(*source.Items(i));
        EndUpdate();
    }

private:
    TOwner* owner_;
};

}  // namespace corvane

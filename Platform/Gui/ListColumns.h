#pragma once
// The columns of a list view in report view: caption, width, alignment and
// an image of the small image list. Any change reaches the list view, which
// passes the columns on to its header window and lays its rows out again.

#include <string>

#include "Platform/Gui/Collection.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TCustomListView;

class TListColumn : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int Width() const { return width_; }
    void SetWidth(int width);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);

private:
    friend class TCustomListView;
    // The header moved a divider: the width changes without a round trip.
    void StoreWidth(int width) { width_ = width; }

    std::string caption_;
    int width_ = 50;
    TAlignment alignment_ = taLeftJustify;
    int imageIndex_ = -1;
};

class TListColumns : public TCollection {
public:
    explicit TListColumns(TCustomListView* owner);

    TListColumn* Add() { return static_cast<TListColumn*>(TCollection::Add()); }
    TListColumn* Items(int index) const { return static_cast<TListColumn*>(TCollection::Items(index)); }
    TListColumn* operator[](int index) const { return Items(index); }
    TCustomListView* Owner() const { return owner_; }

protected:
    void Update(TCollectionItem* item) override;

private:
    TCustomListView* owner_;
};

}  // namespace corvane

#pragma once
// A small button at the right end of the ribbon's strip: a quick-access
// button with a glyph from the ribbon's image list, or one of the three
// system buttons of a maximised MDI child. And the ribbon's lists of them.

#include <string>

#include "Platform/Gui/Collection.h"
#include "Platform/Gui/Control.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TskRibbon;

// The system buttons' kinds.
enum TskMDIButtonKind { mbkNone = 0, mbkClose = 1, mbkRestore = 2, mbkMinimize = 3 };

class TskRibbonButtonItem : public TCollectionItem {
public:
    explicit TskRibbonButtonItem(TCollection* collection) : TCollectionItem(collection) {}

    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    void Assign(const TskRibbonButtonItem& source);

    std::string Hint;
    TNotifyEvent OnClick;
    // Layout results and pointer state, written by the ribbon.
    TRect ItemRect;
    bool MouseIn = false;
    bool Down = false;
    int Kind = mbkNone;

private:
    int imageIndex_ = -1;
    bool enabled_ = true;
    bool visible_ = true;
};

class TskRibbonButtonItems : public TCollection {
public:
    explicit TskRibbonButtonItems(TskRibbon* ribbon);
    TskRibbonButtonItem* Items(int index) const {
        return static_cast<TskRibbonButtonItem*>(TCollection::Items(index));
    }
    TskRibbonButtonItem* Add() { return static_cast<TskRibbonButtonItem*>(TCollection::Add()); }
    void Assign(const TskRibbonButtonItems& source);

protected:
    void Update(TCollectionItem* item) override;

private:
    TskRibbon* ribbon_;
};

}  // namespace corvane

#pragma once
// One entry of the application menu's list, and the menu's list of them: a
// command (its OnClick runs when chosen, and the menu closes) or the owner
// of a page shown beside the list while the entry is selected.

#include <string>

#include "Platform/Gui/Collection.h"
#include "Platform/Gui/Control.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TskAppMenu;
class TskAppMenuPage;

class TskAppMenuItem : public TCollectionItem {
public:
    explicit TskAppMenuItem(TCollection* collection);

    TskAppMenuPage* Page() const { return page_; }
    // When the page belongs to a menu, it becomes that menu's active page.
    void SetPage(TskAppMenuPage* value);
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value);
    void Assign(const TskAppMenuItem& source);

    // Run by the ribbon when the item is chosen; the sender is the ribbon.
    TNotifyEvent OnClick;
    // Layout result (menu coordinates) and pointer state.
    bool MouseIn = false;
    TRect ItemRect;

private:
    TskAppMenuPage* page_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    int imageIndex_ = -1;
    std::string caption_;
};

class TskAppMenuItems : public TCollection {
public:
    explicit TskAppMenuItems(TskAppMenu* menu);
    TskAppMenu* Menu() const { return menu_; }
    TskAppMenuItem* Items(int index) const { return static_cast<TskAppMenuItem*>(TCollection::Items(index)); }
    TskAppMenuItem* Add() { return static_cast<TskAppMenuItem*>(TCollection::Add()); }
    void Assign(const TskAppMenuItems& source);

protected:
    void Update(TCollectionItem* item) override;

private:
    TskAppMenu* menu_;
};

}  // namespace corvane

#pragma once
// One tab of the ribbon and the ribbon's list of them. A tab shows the
// caption of its page; selecting it shows that page.

#include "Platform/Gui/Collection.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TskRibbon;
class TskRibbonPage;

class TskRibbonTab : public TCollectionItem {
public:
    explicit TskRibbonTab(TCollection* collection) : TCollectionItem(collection) {}

    TskRibbonPage* Page() const { return page_; }
    // When the page already belongs to a ribbon, that ribbon selects this
    // tab; a page of no ribbon joins this tab's, hidden unless selected.
    void SetPage(TskRibbonPage* value);
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    // Makes the tab visible without the setter's consequences (the ribbon
    // selecting a hidden tab).
    void ShowQuietly() { visible_ = true; }
    void Assign(const TskRibbonTab& source) { SetPage(source.Page()); }
    // The caption its page gives, or empty for a tab without a page.
    std::string Caption() const;

    // Layout results and pointer state, written by the ribbon.
    bool MouseIn = false;
    TRect ItemRect;
    int Width = 0;

private:
    TskRibbon* Ribbon() const;
    TskRibbonPage* page_ = nullptr;
    bool visible_ = true;
};

class TskRibbonTabs : public TCollection {
public:
    explicit TskRibbonTabs(TskRibbon* ribbon);
    TskRibbon* Ribbon() const { return ribbon_; }
    TskRibbonTab* Items(int index) const { return static_cast<TskRibbonTab*>(TCollection::Items(index)); }
    TskRibbonTab* Add() { return static_cast<TskRibbonTab*>(TCollection::Add()); }
    // Frees the tab's page first (the page belongs to the tab), then the tab.
    void Delete(int index);
    // Copies another list: the same pages in the same order.
    void Assign(const TskRibbonTabs& source);

protected:
    void Update(TCollectionItem* item) override;

private:
    TskRibbon* ribbon_;
};

}  // namespace corvane

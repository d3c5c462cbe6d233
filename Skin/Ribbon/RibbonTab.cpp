/*
 * Ties each tab to its page and tells the ribbon when tabs change. A tab finds its ribbon through
 * the list that holds it, so a tab outside a list has none and skips those calls. Setting a page
 * either selects the tab in the page's ribbon or lets the page join this one.
 */
#include "Skin/Ribbon/RibbonTab.h"

#include <memory>

#include "Skin/Ribbon/RibbonPage.h"
#include "Skin/Ribbon/SkinRibbon.h"

namespace corvane {

TskRibbon* TskRibbonTab::Ribbon() const {
    auto* tabs = static_cast<TskRibbonTabs*>(Collection());
    return tabs ? tabs->Ribbon() : nullptr;
}

void TskRibbonTab::SetPage(TskRibbonPage* value) {
    page_ = value;
    if (!value)
        return;
    if (value->Ribbon()) {
        value->Ribbon()->SetTabIndex(Index());
        return;
    }
    // A page built in code joins this tab's ribbon, hidden until selected.
    if (TskRibbon* ribbon = Ribbon()) {
        value->SetRibbon(ribbon);
        if (Index() != ribbon->TabIndex())
            value->Hide();
    }
}

std::string TskRibbonTab::Caption() const {
    return page_ ? page_->Caption() : std::string();
}

void TskRibbonTab::SetVisible(bool value) {
    visible_ = value;
    if (TskRibbon* ribbon = Ribbon())
        ribbon->TabVisibilityChanged(this);
}

TskRibbonTabs::TskRibbonTabs(TskRibbon* ribbon)
    : TCollection([](TCollection* c) { return std::make_unique<TskRibbonTab>(c); }), ribbon_(ribbon) {}

void TskRibbonTabs::Delete(int index) {
    if (index < 0 || index >= Count())
        return;
    TskRibbonTab* tab = Items(index);
    if (TskRibbonPage* page = tab->Page()) {
        // Both links are cut before the page is deleted, so neither the tab nor the ribbon is
        // reachable through them while its destructor runs.
        tab->SetPage(nullptr);
        page->SetRibbon(nullptr);
        delete page;
    }
    TCollection::Delete(index);
}

void TskRibbonTabs::Assign(const TskRibbonTabs& source) {
    // The update bracket spans the clearing and all the additions.
    BeginUpdate();
    Clear();
    for (int i = 0; i < source.Count(); ++i)
        Add()->Assign(*source.Items(i));
    EndUpdate();
}

void TskRibbonTabs::Update(TCollectionItem* item) {
    TCollection::Update(item);
    if (ribbon_)
        ribbon_->Invalidate();
}

}  // namespace corvane

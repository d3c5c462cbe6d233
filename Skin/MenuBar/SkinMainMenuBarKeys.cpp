// The main menu bar's keyboard operations, which the frame calls.
#include <algorithm>
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Data/SkinDataObject.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/VectorGlyphs.h"
#include "Skin/Frame/MDIFrames.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/MenuBar/SkinMainMenuBar.h"
#include "Skin/MenuBar/SkinMainMenuBarButton.h"
#include "Skin/MenuBar/SkinMainMenuBarItem.h"
#include "Skin/Menus/SkinMenu.h"

namespace corvane {

// --- keyboard ------------------------------------------------------------------------------------

std::vector<TskSkinMainMenuBarItem*> TskSkinMainMenuBar::KeyItems() const {
    // Order follows objects_, so it is also the order in which the arrow keys walk. Objects of
    // another kind fail the cast and drop out, as do disabled and hidden items. The pointers are
    // borrowed from objects_ and hold only as long as it keeps those objects.
    std::vector<TskSkinMainMenuBarItem*> items;
    for (const auto& o : objects_)
        if (auto* item = dynamic_cast<TskSkinMainMenuBarItem*>(o.get());
            item && item->Enabled && item->ItemVisible)
            items.push_back(item);
    return items;
}

void TskSkinMainMenuBar::EnterItem(TskSkinMainMenuBarItem* item) {
    // The pointer's object stays the active one: were the keyboard's item
    // made active, the hover poll would see the still pointer's item as a
    // change and take the menu back to it.
    item->MouseEnter();
}

void TskSkinMainMenuBar::EnterMainMenu() {
    Layout();
    StickyItem = true;
    TskSkinMainMenuBarItem* target = nullptr;
    // An item that is already active keeps its place; only without one does the keyboard start at
    // the first usable item.
    for (const auto& o : objects_)
        if (auto* item = dynamic_cast<TskSkinMainMenuBarItem*>(o.get()); item && item->Active) {
            target = item;
            break;
        }
    if (!target) {
        const std::vector<TskSkinMainMenuBarItem*> items = KeyItems();
        target = items.empty() ? nullptr : items.front();
    }
    // A bar with nothing to show has no keyboard mode: it would only
    // swallow keys unseen.
    if (!target) {
        StickyItem = false;
        return;
    }
    // From here on there is a target, so the frame is hooked and OnMainMenuEnter raised only when
    // keyboard mode has really begun.
    EnterItem(target);
    if (skinFrame_) {
        skinFrame_->HookApp();
        if (skinFrame_->OnMainMenuEnter)
            skinFrame_->OnMainMenuEnter(this);
    }
}

void TskSkinMainMenuBar::NextMainMenuItem() {
    const std::vector<TskSkinMainMenuBarItem*> items = KeyItems();
    if (items.empty())
        return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Down counts as well as Active, so the walk also goes on from an item whose menu is open.
        // The remainder wraps at the end: with 3 items, i = 2 gives 3 % 3 = 0, the first.
        if (items[i]->Active || items[i]->Down) {
            items[i]->MouseLeave();
            EnterItem(items[(i + 1) % items.size()]);
            return;
        }
    }
    EnterItem(items.front());
}

void TskSkinMainMenuBar::PriorMainMenuItem() {
    const std::vector<TskSkinMainMenuBarItem*> items = KeyItems();
    if (items.empty())
        return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->Active || items[i]->Down) {
            items[i]->MouseLeave();
            // The size is added before 1 is taken away because the index is unsigned and would
            // wrap below zero: with 3 items, i = 0 gives (0 + 3 - 1) % 3 = 2, the last.
            EnterItem(items[(i + items.size() - 1) % items.size()]);
            return;
        }
    }
    EnterItem(items.back());
}

bool TskSkinMainMenuBar::PressActiveItem() {
    if (!skinFrame_)
        return false;
    for (const auto& o : objects_) {
        auto* item = dynamic_cast<TskSkinMainMenuBarItem*>(o.get());
        if (!item)
            continue;
        // Two cases count as a press: a down item without a submenu, and an active item while no
        // menu is open. The result tells the caller whether an item took the press.
        if ((item->Down && !item->HasSubItems()) || (item->Active && !skinFrame_->MenuActive())) {
            item->Active = false;
            item->MouseDown(0, 0, mbLeft);
            return true;
        }
    }
    return false;
}

bool TskSkinMainMenuBar::FindHotKeyItem(int key) {
    if (!skinFrame_ || !skinFrame_->Form().Visible())
        return false;
    Layout();
    for (TskSkinMainMenuBarItem* item : KeyItems()) {
        // The first usable item with this accelerator wins; hidden and disabled items never
        // answer, since KeyItems leaves them out.
        if (item->AcceleratorKey() != key)
            continue;
        if (!item->Active && !item->Down)
            EnterItem(item);
        // With a menu already open, an item that has a submenu is only entered, not pressed. The
        // key still counts as handled.
        if (!(skinFrame_->MenuActive() && item->HasSubItems()))
            item->MouseDown(0, 0, mbLeft);
        return true;
    }
    return false;
}

void TskSkinMainMenuBar::DownItemToActive() {
    if (TskSkinMainMenuBarItem* item = DownItem()) {
        // Trading Down for Active keeps this item the current one, so NextMainMenuItem and
        // PriorMainMenuItem carry on from it.
        item->Down = false;
        item->Active = true;
        item->ReDraw();
    }
}

void TskSkinMainMenuBar::ResetMainMenuItems() {
    StickyItem = false;
    for (const auto& o : objects_) {
        auto* item = dynamic_cast<TskSkinMainMenuBarItem*>(o.get());
        if (item && (item->Down || item->Active)) {
            // Only an item that was down had its menu open, so only that one is remembered, with
            // the serial of the current press, for MenuClosedByThisPress.
            if (item->Down) {
                closedItem_ = item;
                closedAtPress_ = TWindowSystem::Instance().PressSerial();
            }
            item->Active = item->MouseIn = item->Down = false;
            item->ResetAnimation();
            item->ReDraw();
            break;
        }
    }
    // Both indices go back to -1 together, so neither still names the item just reset.
    activeObject_ = oldActiveObject_ = -1;
}

bool TskSkinMainMenuBar::MenuClosedByThisPress(const TskSkinMainMenuBarItem* item) const {
    // A serial of 0 means no closing has been noted. An item closed at press 7 gives true until
    // the serial moves on to 8.
    return item == closedItem_ && closedAtPress_ != 0 &&
           closedAtPress_ == TWindowSystem::Instance().PressSerial();
}

bool TskSkinMainMenuBar::ActiveItemHasSubItems() const {
    for (const auto& o : objects_)
        if (auto* item = dynamic_cast<TskSkinMainMenuBarItem*>(o.get()); item && (item->Active || item->Down))
            return item->HasSubItems();
    return false;
}

}  // namespace corvane

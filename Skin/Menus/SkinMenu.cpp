/*
 * Runs a menu as a chain of pop-up windows, levels_, from the first list to the deepest open
 * submenu. The Popup functions close the chain that is open, record the dropping control and the
 * skin, and open the first level. CheckItem then extends or trims the chain as items are hovered
 * or executed, with a single timer delaying submenus under the mouse. CloseLevels takes windows
 * down and, once the whole chain is gone, tells the control and the one-time OnMenuClose handler.
 */
#include "Skin/Menus/SkinMenu.h"

#include <algorithm>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Control.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/WinControl.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Graphics/SkinBindings.h"
#include "Skin/Menus/SkinMenuItem.h"
#include "Skin/Menus/SkinPopupWindow.h"

namespace corvane {

TskSkinMenu::TskSkinMenu(TComponent* owner, TCustomForm* form)
    : TComponent(owner), defMenuItemFont_(std::make_unique<TFont>()), ownerForm_(form) {
    defMenuItemFont_->SetName("Arial");
    defMenuItemFont_->SetHeight(14);
    defMenuItemFont_->SetStyle({});
    subMenuTimer_.reset(new TTimer(nullptr));
    subMenuTimer_->SetEnabled(false);
    subMenuTimer_->SetInterval(500);
    subMenuTimer_->OnTimer = [this](TObject*) { SubMenuTimerFired(); };
}

TskSkinMenu::~TskSkinMenu() {
    subMenuItem_ = nullptr;
    subMenuTimer_->SetEnabled(false);
    // Closing from level 0 also sends the closed message to the drop control and fires
    // OnMenuClose, so both can still run during destruction.
    CloseLevels(0);
}

void TskSkinMenu::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == dropControl_)
        dropControl_ = nullptr;
    if (component == commandControl_)
        commandControl_ = nullptr;
}

void TskSkinMenu::SetDropControl(TControl* control) {
    // One control can be both the drop and the command control. Its free notification then serves
    // both pointers and has to stay, or commandControl_ could be left pointing at a freed control.
    if (dropControl_ && dropControl_ != commandControl_)
        dropControl_->RemoveFreeNotification(this);
    dropControl_ = control;
    if (control)
        control->FreeNotification(this);
}

void TskSkinMenu::BeginPopup(TControl* dropControl, TskSkinData* skin) {
    // Read before CloseLevels(0), which clears menuVisible_; afterwards a switch from one open
    // menu to another would look like a first opening.
    firstLevelOpening_ = !menuVisible_;
    // The open chain belongs to the control that dropped it: it is told of
    // the close before the new control is recorded.
    CloseLevels(0);
    SetDropControl(dropControl);
    monitorWorkArea_ = GetWorkArea();
    skinData_ = skin;
}

void TskSkinMenu::Popup(TControl* dropControl, TskSkinData* skin, int startIndex, const TRect& r,
                        TMenuItem* items, bool popupUp) {
    BeginPopup(dropControl, skin);
    rootItems_ = items;
    // With no entry at startIndex nothing opens, but BeginPopup has already closed the earlier
    // chain.
    if (items && items->Count() > 0 && startIndex < items->Count()) {
        menuVisible_ = true;
        OpenLevel(r, items, startIndex, false, popupUp);
    }
    firstLevelOpening_ = false;
}

void TskSkinMenu::PopupMerged(TControl* dropControl, TskSkinData* skin, int startIndex, const TRect& r,
                              TMenuItem* items, TMenuItem* secondItems, bool popupUp) {
    const int first = items ? items->Count() : 0;
    const int second = secondItems ? secondItems->Count() : 0;
    std::vector<TMenuItem*> entries;
    // startIndex counts through both lists as if they were one. With 3 items in the first and
    // startIndex 4, the first loop adds nothing and the second starts at index 1.
    if (first > 0 && startIndex < first + second) {
        for (int i = std::max(startIndex, 0); i < first; ++i)
            entries.push_back(items->Items(i));
        for (int i = std::max(startIndex - first, 0); i < second; ++i)
            entries.push_back(secondItems->Items(i));
    }
    PopupList(dropControl, skin, r, entries, popupUp);
}

void TskSkinMenu::PopupList(TControl* dropControl, TskSkinData* skin, const TRect& r,
                            const std::vector<TMenuItem*>& entries, bool popupUp) {
    BeginPopup(dropControl, skin);
    // A mixed list has no single parent item, so ClosedByThisClick never matches a menu opened
    // this way.
    rootItems_ = nullptr;
    if (!entries.empty()) {
        menuVisible_ = true;
        OpenLevel(r, entries, false, popupUp);
    }
    firstLevelOpening_ = false;
}

TRect TskSkinMenu::GetWorkArea() const {
    TRect r = Screen ? Screen->WorkAreaRect() : TRect{};
    if (ownerForm_ && ownerForm_->IsWindowed())
        skin::GetMonitorRect(static_cast<TWinControl*>(ownerForm_)->Handle(), true, r);
    else
        skin::GetPrimaryMonitorRect(true, r);
    return r;
}

void TskSkinMenu::OpenLevel(const TRect& r, TMenuItem* items, int startIndex, bool subMenu, bool popupUp) {
    std::vector<TMenuItem*> entries;
    for (int i = std::max(startIndex, 0); i < items->Count(); ++i)
        entries.push_back(items->Items(i));
    OpenLevel(r, entries, subMenu, popupUp);
}

void TskSkinMenu::OpenLevel(const TRect& r, const std::vector<TMenuItem*>& entries, bool subMenu,
                            bool popupUp) {
    const TskDataSkinPopupWindow* description =
        (skinData_ && !skinData_->Empty()) ? &skinData_->PopupWindow() : nullptr;
    // The level joins the chain before it is shown, so IndexOfLevel already finds it while Show
    // runs.
    levels_.emplace_back(new TskSkinPopupWindow(this, description));
    levels_.back()->Show(r, entries, subMenu, popupUp);
}

int TskSkinMenu::IndexOfLevel(const TskSkinPopupWindow* level) const {
    for (std::size_t i = 0; i < levels_.size(); ++i)
        if (levels_[i].get() == level)
            return static_cast<int>(i);
    return -1;
}

void TskSkinMenu::ForgetSubMenuItem(const TskSkinMenuItem* item) {
    // The timer must not fire with an item that is going away, because SubMenuTimerFired
    // dereferences it.
    if (item && subMenuItem_ == item)
        StopSubMenuTimer();
}

void TskSkinMenu::StopSubMenuTimer() {
    subMenuTimer_->SetEnabled(false);
    subMenuItem_ = nullptr;
}

// Closes the levels from fromLevel on, deepest first. In a chain of three, CloseLevels(1) keeps
// the first window and sends no notices; only 0 ends the menu as a whole.
void TskSkinMenu::CloseLevels(int fromLevel) {
    fromLevel = std::max(fromLevel, 0);
    while (static_cast<int>(levels_.size()) > fromLevel) {
        // A pending submenu belongs to an item of this window, so the delay is cancelled before
        // the window goes.
        if (subMenuItem_ && subMenuItem_->Window() == levels_.back().get())
            StopSubMenuTimer();
        levels_.pop_back();
    }
    if (fromLevel != 0)
        return;
    menuVisible_ = false;
    StopSubMenuTimer();
    if (commandControl_ && commandControl_ != dropControl_)
        commandControl_->RemoveFreeNotification(this);
    // The control is remembered past the close, because CheckItem sends it WM_SKINMENU_COMMAND
    // after the chosen item's Click.
    commandControl_ = dropControl_;
    if (TControl* control = dropControl_) {
        // Cleared before the message goes out, so a handler that closes the menu again does not
        // cause a second notice.
        dropControl_ = nullptr;
        SendToControl(control, WM_SKINMENU_CLOSED);
    }
    // The handler is taken out before it is called. It therefore runs once, and may set a new
    // OnMenuClose for the next menu without losing it.
    if (TNotifyEvent handler = std::move(OnMenuClose)) {
        OnMenuClose = nullptr;
        handler(this);
    }
}

void TskSkinMenu::CloseMenu() {
    if (menuVisible_) {
        // Notes which list was closed and during which mouse press, for ClosedByThisClick. An
        // already closed menu leaves the earlier record alone.
        closedItems_ = rootItems_;
        closedAtPress_ = TWindowSystem::Instance().PressSerial();
    }
    CloseLevels(0);
    StopSubMenuTimer();
    if (ownerForm_)
        SendToControl(ownerForm_, WM_SKINMENU_CLOSED);
    if (dropControl_) {
        TControl* control = dropControl_;
        SetDropControl(nullptr);
        SendToControl(control, WM_SKINMENU_CLOSED);
    }
}

void TskSkinMenu::SendToControl(TControl* control, UINT msg) {
    // A control without a window has no handle to send to, so its message is delivered directly.
    if (control->IsWindowed())
        SendMessage(static_cast<TWinControl*>(control)->Handle(), msg, 0, 0);
    else
        control->Perform(msg, 0, 0);
}

// Handles both hovering (execute false) and choosing. Hovering trims the chain to the item's level
// and may start the submenu delay; choosing either opens the submenu or closes the menu and runs
// the command.
void TskSkinMenu::CheckItem(TskSkinPopupWindow* level, TskSkinMenuItem* item, bool execute, bool byKey) {
    TMenuItem* source = item->SourceItem();
    const bool children = source->Count() > 0;
    // Reaching a submenu's parent by key changes nothing in the chain; the submenu waits for an
    // explicit execute.
    if (children && !execute && byKey)
        return;
    if (!execute) {
        StopSubMenuTimer();
        // Moving back to a shallower level closes what lies beyond it: an item on level 0 of three
        // leaves that level alone open.
        if (level != LastLevel())
            CloseLevels(IndexOfLevel(level) + 1);
        if (children) {
            subMenuItem_ = item;
            // Since the timer was stopped above, this restarts the full delay, so sweeping quickly
            // over several parents opens none of them.
            subMenuTimer_->SetEnabled(true);
        }
        return;
    }
    if (!children) {
        StopSubMenuTimer();
        // The menu is gone before the command runs, so a command that opens a dialog does not find
        // it still on screen. The pop-up windows are dropped here, which is why source was fetched
        // at the top.
        CloseMenu();
        source->Click();
        if (TControl* control = commandControl_) {
            commandControl_ = nullptr;
            control->RemoveFreeNotification(this);
            SendToControl(control, WM_SKINMENU_COMMAND);
        }
        return;
    }
    source->Click();
    StopSubMenuTimer();
    if (level != LastLevel())
        CloseLevels(IndexOfLevel(level) + 1);
    item->SubMenuOpen = true;
    // ItemRect is relative to its window, while OpenLevel wants screen coordinates: an item at 20
    // in a window at 300 becomes 320.
    TRect r = item->ItemRect;
    r.Offset(level->Left(), level->Top());
    OpenLevel(r, source, 0, true, false);
}

void TskSkinMenu::SubMenuTimerFired() {
    // Disabled first, as the timer would otherwise repeat; one hover opens one submenu.
    subMenuTimer_->SetEnabled(false);
    TskSkinMenuItem* item = subMenuItem_;
    if (item)
        CheckItem(item->Window(), item, true, false);
}

// Tells whether the left press now being handled is the one that closed the menu of these items,
// so the click that shut a menu need not reopen it. If it closed at press 7, this holds while the
// serial is still 7 and fails from press 8 on.
bool TskSkinMenu::ClosedByThisClick(const TMenuItem* items) const {
    const auto& ws = TWindowSystem::Instance();
    return items && items == closedItems_ && closedAtPress_ != 0 && closedAtPress_ == ws.PressSerial() &&
           ws.PressMessage() == WM_LBUTTONDOWN;
}

// Lists the messages that end an open menu: moves, sizing, activation and focus changes, and mouse
// presses. The images grid uses the same list but judges WM_LBUTTONDOWN itself, so an addition
// here affects both.
bool IsMenuCloseMessage(UINT msg) {
    switch (msg) {
        case WM_MOVE:
        case WM_SIZE:
        case WM_ACTIVATE:
        case WM_KILLFOCUS:
        case WM_CANCELMODE:
        case WM_MOUSEACTIVATE:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_PARENTNOTIFY:
            return true;
        default:
            return false;
    }
}

}  // namespace corvane

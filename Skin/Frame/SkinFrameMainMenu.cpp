// The frame's side of the main menu bar: Alt (pressed and released alone)
// enters the bar's keyboard mode, where the arrows move the hot item,
// Return or Down opens it, letters pick items by their accelerators and
// Escape leaves; Alt+letter opens an item at once. While one of the bar's
// menus is open, Left and Right at its first level move to the neighbouring
// item's menu and Escape closes it back to the hot item.
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Frame/MainMenuBarLink.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinMenuItem.h"
#include "Skin/Menus/SkinPopupWindow.h"

namespace corvane {
namespace {

bool IsKeyDown(UINT msg) {
    return msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN;
}

bool IsKeyUp(UINT msg) {
    return msg == WM_KEYUP || msg == WM_SYSKEYUP;
}

bool IsAltKey(WPARAM key) {
    return key == VK_MENU;
}

}  // namespace

void TskSkinFrame::SetMainMenuBar(IskMainMenuBar* value) {
    if (value == mainMenuBar_)
        return;
    if (mainMenuActive_)
        SkinMainMenuClose();
    mainMenuBar_ = value;
    mainMenuHook_.Reset();
    if (value && Application)
        mainMenuHook_ = Application->AddMessageHook([this](HWND wnd, TMessage& m) {
            return GetParentForm(FindControl(wnd)) == &form_ && MainMenuHookFilter(m);
        });
}

void TskSkinFrame::HookApp() {
    mainMenuActive_ = true;
}

void TskSkinFrame::SkinMainMenuClose() {
    mainMenuActive_ = false;
    if (mainMenuBar_)
        mainMenuBar_->ResetMainMenuItems();
}

void TskSkinFrame::MainMenuClosed() {
    if (!mainMenuBar_)
        return;
    if (keepKeyboardMode_) {
        keepKeyboardMode_ = false;
        mainMenuBar_->DownItemToActive();
        mainMenuActive_ = true;
        return;
    }
    SkinMainMenuClose();
}

bool TskSkinFrame::MainMenuHookFilter(TMessage& m) {
    if (!mainMenuBar_ || !form_.Visible() || !form_.Active())
        return false;
    const bool menuOpen = skinMenu_ && skinMenu_->MenuVisible();
    if (IsKeyDown(m.Msg)) {
        if (IsAltKey(m.WParam)) {
            altPending_ = !menuOpen;
            return false;
        }
        altPending_ = false;
    } else if (IsKeyUp(m.Msg) && IsAltKey(m.WParam)) {
        const bool enter = altPending_;
        altPending_ = false;
        if (enter) {
            form_.Perform(WM_SYSCOMMAND, SC_KEYMENU, 0);
            return true;
        }
        return false;
    }
    const int key = static_cast<int>(m.WParam);
    if (menuOpen) {
        if (!mainMenuActive_ || !IsKeyDown(m.Msg) || skinMenu_->LevelCount() != 1)
            return false;
        TskSkinPopupWindow* level = skinMenu_->LastLevel();
        const bool hotHasChildren =
            level && level->ItemIndex() != -1 && level->Items(level->ItemIndex())->HasChildren();
        switch (key) {
            case VK_LEFT:
                mainMenuBar_->PriorMainMenuItem();
                return true;
            case VK_RIGHT:
                if (hotHasChildren)
                    return false;
                mainMenuBar_->NextMainMenuItem();
                return true;
            case VK_ESCAPE:
                keepKeyboardMode_ = true;
                MenuKeyDown(key);
                keepKeyboardMode_ = false;
                return true;
            default:
                return false;
        }
    }
    if (m.Msg == WM_SYSKEYDOWN && key >= '0' && key <= 'Z')
        return mainMenuBar_->FindHotKeyItem(key);
    if (!mainMenuActive_)
        return false;
    if (IsKeyDown(m.Msg)) {
        switch (key) {
            case VK_LEFT:
                mainMenuBar_->PriorMainMenuItem();
                break;
            case VK_RIGHT:
                mainMenuBar_->NextMainMenuItem();
                break;
            case VK_RETURN:
            case VK_DOWN:
                mainMenuBar_->PressActiveItem();
                break;
            case VK_ESCAPE:
                SkinMainMenuClose();
                break;
            default:
                mainMenuBar_->FindHotKeyItem(key);
                break;
        }
        return true;
    }
    // The keyboard mode keeps every key from the focused control.
    return IsKeyUp(m.Msg) || m.Msg == WM_CHAR || m.Msg == WM_SYSCHAR;
}

}  // namespace corvane

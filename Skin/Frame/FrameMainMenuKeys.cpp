/*
 * Turns the keyboard messages caught by an application message hook into calls on the frame's main
 * menu bar. The hook takes only messages for controls on the frame's own form. Each is first
 * tested for the system menu key, which goes to the form as WM_SYSCOMMAND with SC_KEYMENU; the
 * rest goes to one branch while a menu is open and to another while the bar has the keyboard.
 * SetActive and MenuClosed can raise active_, the mark of that mode, and Leave drops it.
 */
#include "Skin/Frame/FrameMainMenuKeys.h"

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

TskFrameMainMenuKeys::TskFrameMainMenuKeys(TskSkinFrame& frame) : frame_(frame) {}

TskFrameMainMenuKeys::~TskFrameMainMenuKeys() = default;

void TskFrameMainMenuKeys::SetBar(IskMainMenuBar* value) {
    if (value == bar_)
        return;
    // Leave works through bar_, so it must run while that still points to the old bar.
    if (active_)
        Leave();
    bar_ = value;
    Install();
}

void TskFrameMainMenuKeys::SetRibbonLinked(bool value) {
    if (value == ribbonLinked_)
        return;
    ribbonLinked_ = value;
    Install();
}

void TskFrameMainMenuKeys::Install() {
    // Dropping the old registration first keeps it at one hook at most, and at none without a bar
    // or a ribbon.
    hook_.Reset();
    if ((bar_ || ribbonLinked_) && Application)
        hook_ = Application->AddMessageHook([this](HWND wnd, TMessage& m) {
            return GetParentForm(FindControl(wnd)) == &frame_.Form() && HookFilter(m);
        });
}

void TskFrameMainMenuKeys::Leave() {
    active_ = false;
    if (bar_)
        bar_->ResetMainMenuItems();
}

void TskFrameMainMenuKeys::MenuClosed() {
    if (!bar_)
        return;
    // The flag is up only while HookFilter passes Escape to the menu, so a close at another time
    // ends the keyboard mode.
    if (keepKeyboardMode_) {
        keepKeyboardMode_ = false;
        bar_->DownItemToActive();
        active_ = true;
        return;
    }
    Leave();
}

// Alt pressed and released alone, or F10: the system menu key.
bool TskFrameMainMenuKeys::SystemMenuKey(TMessage& m, bool menuOpen) {
    if (IsKeyDown(m.Msg)) {
        if (IsAltKey(m.WParam)) {
            altPending_ = !menuOpen;
            return false;
        }
        // Another key spoils the lone Alt: in Alt down, F down, Alt up the release finds
        // altPending_ false and enters nothing.
        altPending_ = false;
        if (m.WParam == VK_F10 && !menuOpen) {
            frame_.Form().Perform(WM_SYSCOMMAND, SC_KEYMENU, 0);
            return true;
        }
    } else if (IsKeyUp(m.Msg) && IsAltKey(m.WParam)) {
        const bool enter = altPending_;
        altPending_ = false;
        if (enter) {
            frame_.Form().Perform(WM_SYSCOMMAND, SC_KEYMENU, 0);
            return true;
        }
    }
    return false;
}

bool TskFrameMainMenuKeys::HookFilter(TMessage& m) {
    TCustomForm& form = frame_.Form();
    if (!form.Visible() || !form.Active())
        return false;
    TskSkinMenu* engine = frame_.SkinMenu();
    const bool menuOpen = engine && engine->MenuVisible();
    if (SystemMenuKey(m, menuOpen))
        return true;
    if (!bar_ || ((IsKeyDown(m.Msg) || IsKeyUp(m.Msg)) && IsAltKey(m.WParam)))
        return false;
    const int key = static_cast<int>(m.WParam);
    if (menuOpen) {
        // Only the first level is steered from here; with a submenu open LevelCount is above 1 and
        // the key passes on.
        if (!active_ || !IsKeyDown(m.Msg) || engine->LevelCount() != 1)
            return false;
        TskSkinPopupWindow* level = engine->LastLevel();
        const bool hotHasChildren =
            level && level->ItemIndex() != -1 && level->Items(level->ItemIndex())->HasChildren();
        switch (key) {
            case VK_LEFT:
                bar_->PriorMainMenuItem();
                return true;
            case VK_RIGHT:
                if (hotHasChildren)
                    return false;
                bar_->NextMainMenuItem();
                return true;
            case VK_ESCAPE:
                // The flag must be up before the call, as the close it causes may reach MenuClosed
                // inside it; it is lowered afterwards in case no menu closed.
                keepKeyboardMode_ = true;
                frame_.MenuKeyDown(key);
                keepKeyboardMode_ = false;
                return true;
            default:
                return false;
        }
    }
    // For Alt with a letter or digit the bar's own answer decides whether the message is
    // swallowed.
    if (m.Msg == WM_SYSKEYDOWN && key >= '0' && key <= 'Z')
        return bar_->FindHotKeyItem(key);
    if (!active_)
        return false;
    if (IsKeyDown(m.Msg)) {
        switch (key) {
            case VK_LEFT:
                bar_->PriorMainMenuItem();
                break;
            case VK_RIGHT:
                bar_->NextMainMenuItem();
                break;
            case VK_RETURN:
            case VK_DOWN:
                bar_->PressActiveItem();
                break;
            case VK_ESCAPE:
                Leave();
                break;
            default:
                bar_->FindHotKeyItem(key);
                break;
        }
        return true;
    }
    // The keyboard mode keeps every key from the focused control.
    return IsKeyUp(m.Msg) || m.Msg == WM_CHAR || m.Msg == WM_SYSCHAR;
}

}  // namespace corvane

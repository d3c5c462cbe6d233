#pragma once
// The frame's side of the main menu bar: Alt (pressed and released alone)
// enters the bar's keyboard mode, where the arrows move the hot item,
// Return or Down opens it, letters pick items by their accelerators and
// Escape leaves; Alt+letter opens an item at once. While one of the bar's
// menus is open, Left and Right at its first level move to the neighbouring
// item's menu and Escape closes it back to the hot item.

#include "Platform/Base/Messages.h"
#include "Platform/Gui/Application.h"

namespace corvane {

class IskMainMenuBar;
class TskSkinFrame;

class TskFrameMainMenuKeys {
public:
    explicit TskFrameMainMenuKeys(TskSkinFrame& frame);
    ~TskFrameMainMenuKeys();
    TskFrameMainMenuKeys(const TskFrameMainMenuKeys&) = delete;
    TskFrameMainMenuKeys& operator=(const TskFrameMainMenuKeys&) = delete;

    IskMainMenuBar* Bar() const { return bar_; }
    void SetBar(IskMainMenuBar* value);
    // A form with a ribbon gets the system menu key (Alt alone, F10) also
    // without a bar: the frame closes the ribbon's menu and focuses it.
    void SetRibbonLinked(bool value);
    // The bar's keyboard mode or one of its menus is running.
    bool Active() const { return active_; }
    void SetActive(bool value) { active_ = value; }
    // Leaves the keyboard mode: the bar's items come up.
    void Leave();
    // A menu of the frame closed: Escape out of a bar's menu keeps the keyboard mode.
    void MenuClosed();

private:
    bool HookFilter(TMessage& m);
    bool SystemMenuKey(TMessage& m, bool menuOpen);
    void Install();

    TskSkinFrame& frame_;
    IskMainMenuBar* bar_ = nullptr;
    bool ribbonLinked_ = false;
    bool active_ = false;
    bool altPending_ = false;
    bool keepKeyboardMode_ = false;
    THookRegistration hook_;
};

}  // namespace corvane

#pragma once
// What a form's frame asks of the main menu bar linked to it. The bar lives
// in a library above the frame's, so the frame sees it only through this.

namespace corvane {

class IskMainMenuBar {
public:
    virtual ~IskMainMenuBar() = default;
    // The maximised MDI child's buttons appear at the bar's ends, or go
    // (or follow the child's icons while a child stays maximised).
    virtual void ShowMDIButtons() = 0;
    virtual void HideMDIButtons() = 0;
    // Keyboard mode: entered by Alt, moved by the arrows.
    virtual void EnterMainMenu() = 0;
    virtual void NextMainMenuItem() = 0;
    virtual void PriorMainMenuItem() = 0;
    // Return or Down on the hot item: true when it acted.
    virtual bool PressActiveItem() = 0;
    // An item whose caption marks `key` ("&F") takes it: true when one did.
    virtual bool FindHotKeyItem(int key) = 0;
    // Escape closed the last menu level: its item stays hot.
    virtual void DownItemToActive() = 0;
    // The menu closed: no item stays hot or pressed.
    virtual void ResetMainMenuItems() = 0;
    // The hot item's menu item has sub-items (its menu may open).
    virtual bool ActiveItemHasSubItems() const = 0;
    // The bar shows an MDI child's menu or buttons: rebuilt when the active
    // child changes.
    virtual bool ShowsChildMenu() const = 0;
    virtual void UpdateItems() = 0;
};

}  // namespace corvane

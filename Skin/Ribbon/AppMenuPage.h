#pragma once
// A page of the application menu: an upright-scrolling container shown to
// the right of the item list while its item is selected. Its checks are held
// while the menu is closed.

#include "Skin/Ribbon/ScrollPage.h"

namespace corvane {

class TskAppMenu;

class TskAppMenuPage : public TskScrollPage {
public:
    explicit TskAppMenuPage(TComponent* owner);
    ~TskAppMenuPage() override;

    TskAppMenu* Menu() const { return menu_; }
    void SetMenu(TskAppMenu* value) { menu_ = value; }
    int DefaultWidth() const { return defaultWidth_; }
    void SetDefaultWidth(int value);
    // The control that takes the focus when Enter or Tab opens the page.
    TWinControl* FirstActiveControl = nullptr;
    bool HoldCheck() const { return holdCheck_; }
    void SetHoldCheck(bool value) { holdCheck_ = value; }
    // With a parent and a menu the page takes the menu's page area (see
    // the placement rule in the .cpp).
    void SetBounds(int left, int top, int width, int height) override;
    void Replace() { SetBounds(Left(), Top(), Width(), Height()); }

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void WMEraseBkgnd(TMessage& m) override;
    void WMSize(TMessage& m) override;
    bool CheckHeld() const override { return holdCheck_; }
    const TskSkinData* ArrowSkin() const override;

private:
    TskAppMenu* menu_ = nullptr;
    int defaultWidth_ = 0;
    bool holdCheck_ = true;
};

}  // namespace corvane

#pragma once
// A skinned button that drops a skinned pop-up menu or an images menu: the
// whole button, or in track mode only the strip at its right edge (or the
// skin's track rectangle), opens the menu; the rest is an ordinary button.
// It stays down until the menu reports itself closed, and drops the menu
// from the keyboard too.

#include "Skin/Menus/MenuButtonCore.h"

namespace corvane {

class TskSkinMenuButton : public TskMenuButtonCore<TskSkinButton> {
public:
    explicit TskSkinMenuButton(TComponent* owner);
    ~TskSkinMenuButton() override;

    bool TrackActive() const { return TrackMenuOpen(); }
    // Drops the menu as a press in the track area would (keyboard menu mode).
    void DropDownFromKey();

protected:
    void WndProc(TMessage& m) override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void MenuClosed() override;
    bool HotAfterMenu() const override;

private:
    // The keys and accelerator of a focusable button with a pop-up menu; true: handled.
    bool MenuKey(TMessage& m);
};

}  // namespace corvane

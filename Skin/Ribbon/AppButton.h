#pragma once
// The ribbon's application button, its first child: the whole button opens
// the application menu when the ribbon has one, else the button's pop-up
// menu drops as from any menu button. A second press closes the menu.

#include "Skin/Menus/SkinMenuButton.h"

namespace corvane {

class TskRibbon;

class TskAppButton : public TskSkinMenuButton {
public:
    explicit TskAppButton(TComponent* owner) : TskSkinMenuButton(owner) {}

    TskRibbon* Ribbon() const { return ribbon_; }
    void SetRibbon(TskRibbon* value) { ribbon_ = value; }
    bool PointInTrackArea(int x, int y) const override;
    void ShowTrackMenu() override;
    // The application menu closed: the button comes up.
    void EndTrack();

protected:
    void WndProc(TMessage& m) override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    TskRibbon* ribbon_ = nullptr;
};

}  // namespace corvane

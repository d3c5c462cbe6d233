#pragma once
// A free button of the caption: pressed and disabled looks, and an optional
// menu that drops from it while it stays down.

#include "Skin/Frame/ActiveSkinObject.h"

namespace corvane {

class TMenuItem;

class TskSkinButtonObject : public TskActiveSkinObject {
public:
    TskSkinButtonObject(TskSkinFrame& parent, const TskDataSkinObject* description);

    bool IsMorphRunning() const override;
    void Draw(TCanvas& canvas, bool update) override;
    void MouseDown(int x, int y, TMouseButton button) override;
    void MouseUp(int x, int y, TMouseButton button) override;
    void MouseEnter() override;
    void MouseLeave() override;

    void SetDown(bool value);
    // Opens MenuItem's items below the button.
    void TrackMenu();

    bool Down = false;
    bool PopupUp = false;
    TRect DisabledSkinRect;
    TRect DownSkinRect;
    TMenuItem* MenuItem = nullptr;

protected:
    // Objects with a menu glow in the second layer.
    int GlowLayer() const override { return MenuItem ? 1 : 0; }
    bool DownWithMenu() const { return Down && MenuItem; }
    // The base class's enter and leave, for subclasses that skip this one's.
    void EnterAsBase() { TskActiveSkinObject::MouseEnter(); }
};

}  // namespace corvane

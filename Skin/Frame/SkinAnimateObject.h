#pragma once
// An animated caption ornament: frames side by side in its picture, played
// forward while hot and back when left (ButtonStyle), in steps of the
// frame's 25 ms animation timer; it may carry a command like a caption
// button.

#include "Skin/Frame/ActiveSkinObject.h"

namespace corvane {

class TMenuItem;

class TskSkinAnimateObject : public TskActiveSkinObject {
public:
    TskSkinAnimateObject(TskSkinFrame& parent, const TskDataSkinObject* description);

    void Draw(TCanvas& canvas, bool update) override;
    void DblClick() override;
    void MouseDown(int x, int y, TMouseButton button) override;
    void MouseUp(int x, int y, TMouseButton button) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void ResetState() override;

    // One tick of the frame's animation timer.
    void AnimationStep();
    void SetFrame(int n);
    void DoCommand();
    void TrackMenu();
    // Takes part in the animation tick.
    bool Animating() const { return Active && (!Down || DownSkinRect.IsEmpty()); }

    int CurrentFrame = 1;
    int FrameTime = 25;
    int TimerInterval = 50;
    TMenuItem* MenuItem = nullptr;
    bool PopupUp = false;
    bool Down = false;
    bool MenuTracking = false;
    int CountFrames = 1;
    bool Cycle = false;
    bool ButtonStyle = false;
    bool Increment = true;
    int Command = 4;
    TRect DownSkinRect, RestoreRect, RestoreActiveRect, RestoreInActiveRect, RestoreDownRect;
    std::string RestoreHint, NormalHint;

protected:
    // Objects with a menu glow in the second layer.
    int GlowLayer() const override { return MenuItem ? 1 : 0; }

private:
    bool InRestoreState() const;
    // Frame `n` (1-based) of the strip that starts with `first`.
    TRect FrameRect(const TRect& first, int n) const;
    void Refresh();
};

}  // namespace corvane

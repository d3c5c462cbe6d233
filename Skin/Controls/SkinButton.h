#pragma once
// The skinned push button: a "button" element with normal, mouse-over,
// pressed, focused and disabled pictures, a cross-fade between the normal and
// mouse-over looks (morph), an optional frame-by-frame hover animation and a
// glow frame in a layered window around it. It toggles (Down, GroupIndex,
// AllowAllUp, CheckedMode), repeats while held (RepeatMode) and answers the
// dialog keys (Default, Cancel, ModalResult).

#include <memory>

#include "Skin/Controls/ButtonCore.h"

namespace corvane {

class TskLayerManager;

class TskSkinButton : public TskButtonCore<TskSkinCustomControl> {
public:
    explicit TskSkinButton(TComponent* owner);
    ~TskSkinButton() override;

    void ChangeSkinData() override;
    void BeforeChangeSkinData() override;
    // The button's click: the form's ModalResult (when it can take the focus), then OnClick.
    void ButtonClick() override;

    // A grouped button takes no focus.
    void SetGroupIndex(int value) override;
    bool CanFocused() const { return canFocused_; }
    void SetCanFocused(bool value);
    bool Default() const { return default_; }
    void SetDefault(bool value);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int value) { modalResult_ = value; }
    bool ActiveDefault() const { return activeDefault_; }
    bool AlwaysShowLayeredFrame() const { return alwaysShowLayeredFrame_; }
    void SetAlwaysShowLayeredFrame(bool value) { alwaysShowLayeredFrame_ = value; }
    bool ForcedDown() const { return forcedDown_; }
    void SetForcedDown(bool value);

    // Set while the button has the focus: the next glow step jumps to the
    // focused look instead of fading.
    bool SkipFocusMorph = false;

    bool GlowShown() const;
    TskLayerManager* GlowLayer() const { return glowLayer_.get(); }

protected:
    void Paint() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void WndProc(TMessage& m) override;
    void Dispatch(TMessage& m) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void CMMouseEnter(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;
    void WMSetFocus(TMessage& m) override;
    void WMKillFocus(TMessage& m) override;
    void WMEraseBkgnd(TMessage& m) override;
    void ElementRead() override;
    void DrawFaceMarks(TCanvas& canvas, const TRect& textRect) override;
    void UpdateMorph() override;
    bool MorphTowardsHot() const override;

    bool FocusedNow() const;

    bool keysEnabled_ = true;

private:
    void ShowGlowFrame();
    void HideGlowFrame(bool force);
    void WatchForm(bool on);
    bool DialogKey(TMessage& m);
    bool DialogChar(TMessage& m);
    void FocusChanged(TMessage& m);

    bool forcedDown_ = false;
    bool alwaysShowLayeredFrame_ = false;
    std::unique_ptr<TskLayerManager> glowLayer_;
    int formHook_ = 0;
    bool activeDefault_ = false;
    bool default_ = false;
    bool cancel_ = false;
    int modalResult_ = 0;
    bool focusingByMouse_ = false;
    bool canFocused_ = true;
};

}  // namespace corvane

#pragma once
// The skinned push button: a "button" element with normal, mouse-over,
// pressed, focused and disabled pictures, a cross-fade between the normal and
// mouse-over looks (morph), an optional frame-by-frame hover animation and a
// glow frame in a layered window around it. It toggles (Down, GroupIndex,
// AllowAllUp, CheckedMode), repeats while held (RepeatMode) and answers the
// dialog keys (Default, Cancel, ModalResult).

#include <memory>

#include "Platform/Gui/Timer.h"
#include "Skin/Controls/ButtonAnimation.h"
#include "Skin/Controls/ButtonFace.h"
#include "Skin/Controls/ButtonPainting.h"
#include "Skin/Controls/ButtonRepeat.h"
#include "Skin/Controls/ButtonToggle.h"
#include "Skin/Controls/SkinCustomControl.h"

namespace corvane {

class TskLayerManager;

class TskSkinButton : public TskSkinCustomControl {
public:
    explicit TskSkinButton(TComponent* owner);
    ~TskSkinButton() override;

    void ChangeSkinData() override;
    void BeforeChangeSkinData() override;
    // The button's click: the form's ModalResult (when it can take the focus), then OnClick.
    virtual void ButtonClick();

    bool Down() const { return down_; }
    void SetDown(bool value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int value);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool value) { allowAllUp_ = value; }
    bool CheckedMode() const { return checkedMode_; }
    void SetCheckedMode(bool value);
    bool RepeatMode() const { return repeatMode_; }
    void SetRepeatMode(bool value) { repeatMode_ = value; }
    int RepeatInterval() const { return repeatInterval_; }
    void SetRepeatInterval(int value) { repeatInterval_ = value; }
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
    bool UseSkinSize() const { return useSkinSize_; }
    void SetUseSkinSize(bool value) { useSkinSize_ = value; }
    bool UseSkinFontColor() const { return useSkinFontColor_; }
    void SetUseSkinFontColor(bool value) { useSkinFontColor_ = value; }
    bool ForcedDown() const { return forcedDown_; }
    void SetForcedDown(bool value);
    TBitmap& Glyph() { return *glyph_; }
    void SetGlyph(const TBitmap& value);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int value);
    int Margin() const { return margin_; }
    void SetMargin(int value);
    int Spacing() const { return spacing_; }
    void SetSpacing(int value);
    int Layout() const { return layout_; }
    void SetLayout(int value);
    TCustomImageList* ImageList() const { return imageList_; }
    void SetImageList(TCustomImageList* value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value);

    // Set while the button has the focus: the next glow step jumps to the
    // focused look instead of fading.
    bool SkipFocusMorph = false;

    bool Hot() const { return hot_; }
    double MorphKf() const { return morphKf_; }
    int AnimateFrame() const { return animation_.Frame(); }
    bool GlowShown() const;
    TskLayerManager* GlowLayer() const { return glowLayer_.get(); }

    TNotifyEvent OnClick;
    TskButtonPaintEvent OnPaint;

    // The spacing a button starts with (also what a stored form that omits it reads back).
    static constexpr int kDefaultSpacing = 1;

protected:
    void Paint() override;
    void FetchSkinParams() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& /*bitmap*/) override {}
    void CalcSkinSize(int& width, int& height) override;
    void WndProc(TMessage& m) override;
    void Dispatch(TMessage& m) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void CMMouseEnter(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;
    void CMEnabledChanged(TMessage& m) override;
    void CMTextChanged(TMessage& m) override;
    void WMSetFocus(TMessage& m) override;
    void WMKillFocus(TMessage& m) override;
    void WMEraseBkgnd(TMessage& m) override;
    virtual void DrawSkinButton(TBitmap& bitmap, const skin::TRect& r, bool down, bool mouseIn);
    // The caption and image the face shows (a menu button may show its images menu's choice).
    virtual TskButtonContent ButtonContent() const;

    bool MorphEnabled() const;
    bool AnimationAvailable() const;
    // The hover flag alone, without morph, animation or glow (a button whose
    // menu is open follows the pointer only this way).
    void SetHotOnly(bool value) { hot_ = value; }
    void StopHoverAnimation() { StopAnimation(); }
    bool FocusedNow() const;

    TskButtonElement element_;
    bool keysEnabled_ = true;

private:
    void DrawContent(TCanvas& canvas, const TRect& r, bool down, bool mouseIn);
    void UpdateMorph();
    void MorphTick();
    void StopMorph();
    void StartAnimation(bool forward);
    void StopAnimation();
    void StartRepeat();
    void StopRepeat();
    void ShowGlowFrame();
    void HideGlowFrame(bool force);
    void WatchForm(bool on);
    bool DialogKey(TMessage& m);
    bool DialogChar(TMessage& m);
    void FocusChanged(TMessage& m);
    TskToggleMode ToggleMode() const;
    TskToggleActions ToggleActions();

    bool checkedMode_ = false;
    TskButtonToggle toggle_;
    bool forcedDown_ = false;
    bool alwaysShowLayeredFrame_ = false;
    std::unique_ptr<TskLayerManager> glowLayer_;
    bool glowByAlways_ = false;
    int formHook_ = 0;
    TskButtonAnimation animation_{[this] { Repaint(); }};
    bool useSkinFontColor_ = true;
    bool useSkinSize_ = true;
    TskButtonRepeat repeat_{[this] { ButtonClick(); }};
    bool repeatMode_ = false;
    int repeatInterval_ = 100;
    bool activeDefault_ = false;
    bool allowAllUp_ = false;
    bool default_ = false;
    bool cancel_ = false;
    int modalResult_ = 0;
    bool focusingByMouse_ = false;
    bool canFocused_ = true;
    bool down_ = false;
    bool hot_ = false;
    bool mouseHeld_ = false;
    int groupIndex_ = 0;
    std::unique_ptr<TBitmap> glyph_;
    int numGlyphs_ = 1;
    int margin_ = -1;
    int spacing_ = kDefaultSpacing;
    int layout_ = 0;
    std::unique_ptr<TTimer> morphTimer_;
    double morphKf_ = 0;
    TCustomImageList* imageList_ = nullptr;
    int imageIndex_ = -1;
};

}  // namespace corvane

#pragma once
// The windowless tool button: a caption and an image (glyph strip or image
// list), down alone or in a group, toggling (CheckedMode), repeating while
// held (RepeatMode), flat and transparent until the mouse comes over it.
// Skinned, it is drawn from a button element (default "toolbutton") with a
// picture per state, a morph between the normal and hot looks and an
// optional frame animation.

#include <memory>

#include "Platform/Gui/Timer.h"
#include "Skin/Controls/ButtonAnimation.h"
#include "Skin/Controls/ButtonFace.h"
#include "Skin/Controls/ButtonRepeat.h"
#include "Skin/Controls/ButtonToggle.h"
#include "Skin/Controls/GraphicSkinCustomControl.h"
#include "Skin/Controls/SkinButton.h"

namespace corvane {

class TskSkinSpeedButton : public TskGraphicSkinCustomControl {
public:
    explicit TskSkinSpeedButton(TComponent* owner);
    ~TskSkinSpeedButton() override;

    void ChangeSkinData() override;
    virtual void ButtonClick();

    bool Down() const { return down_; }
    void SetDown(bool value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int value) { groupIndex_ = value; }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool value) { allowAllUp_ = value; }
    bool CheckedMode() const { return checkedMode_; }
    void SetCheckedMode(bool value);
    bool RepeatMode() const { return repeatMode_; }
    void SetRepeatMode(bool value) { repeatMode_ = value; }
    int RepeatInterval() const { return repeatInterval_; }
    void SetRepeatInterval(int value) { repeatInterval_ = value; }
    bool Flat() const { return flat_; }
    void SetFlat(bool value);
    bool Transparent() const { return (ControlStyle() & csOpaque) == 0; }
    void SetTransparent(bool value);
    bool UseSkinSize() const { return useSkinSize_; }
    void SetUseSkinSize(bool value) { useSkinSize_ = value; }
    bool UseSkinFontColor() const { return useSkinFontColor_; }
    void SetUseSkinFontColor(bool value) { useSkinFontColor_ = value; }
    bool ShowCaption() const { return showCaption_; }
    void SetShowCaption(bool value);
    int WidthWithCaption = 0;
    int WidthWithoutCaption = 0;
    TBitmap& Glyph() { return *glyph_; }
    void SetGlyph(const TBitmap& value);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int value);
    TCustomImageList* ImageList() const { return imageList_; }
    void SetImageList(TCustomImageList* value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value);
    int Margin() const { return margin_; }
    void SetMargin(int value);
    int Spacing() const { return spacing_; }
    void SetSpacing(int value);
    int ButtonLayout() const { return layout_; }
    void SetButtonLayout(int value);
    bool MouseIn() const { return mouseIn_; }
    double MorphKf() const { return morphKf_; }

    TNotifyEvent OnClick;
    TskButtonPaintEvent OnPaint;

protected:
    void Paint() override;
    void FetchSkinParams() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& /*bitmap*/) override {}
    void CalcSkinSize(int& width, int& height) override;
    void Dispatch(TMessage& m) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void CMMouseEnter(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;
    void CMEnabledChanged(TMessage& m) override;
    void CMTextChanged(TMessage& m) override;
    virtual void SetTransparentNoRepaint(bool value);
    virtual void DrawSkinButton(TBitmap& bitmap, const skin::TRect& r, bool down, bool mouseIn);
    // The caption and image the face shows (a menu speed button may show its images menu's choice).
    virtual TskButtonContent ButtonContent() const;

    // Only a menu speed button sets it: it forces the down look.
    bool trackMenuOpen_ = false;
    const TskButtonElement& ButtonElement() const { return element_; }
    // The pointer flag alone, without morph or animation.
    void SetMouseInOnly(bool value) { mouseIn_ = value; }

private:
    bool MorphPossible() const;
    bool EffectsOn() const { return SkinEffectsOn(); }
    bool SkinEffectsOn() const;
    bool Interactive() const;
    void DrawContent(TCanvas& canvas, const TRect& r, bool down, bool mouseIn);
    void StartMorph();
    void StopMorph();
    void MorphTick();
    void StartAnimation(bool forward);
    void StopAnimation();
    void StartRepeat();
    void StopRepeat();
    TskToggleMode ToggleMode() const;
    TskToggleActions ToggleActions();

    TskButtonElement element_;
    bool down_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool checkedMode_ = false;
    bool repeatMode_ = false;
    int repeatInterval_ = 100;
    bool flat_ = false;
    bool useSkinSize_ = true;
    bool useSkinFontColor_ = true;
    bool showCaption_ = true;
    std::unique_ptr<TBitmap> glyph_;
    int numGlyphs_ = 1;
    TCustomImageList* imageList_ = nullptr;
    int imageIndex_ = 0;
    int margin_ = -1;
    // One value for the start and for stored forms.
    int spacing_ = TskSkinButton::kDefaultSpacing;
    int layout_ = 0;
    bool mouseIn_ = false;
    TskButtonToggle toggle_;
    bool noRepaintInTransparent_ = false;
    TskButtonAnimation animation_{[this] { Repaint(); }};
    TskButtonRepeat repeat_{[this] { ButtonClick(); }};
    std::unique_ptr<TTimer> morphTimer_;
    double morphKf_ = 0;
};

}  // namespace corvane

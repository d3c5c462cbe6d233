#pragma once
// What the skinned push button and the windowless tool button are alike:
// the "button" element's face by state with a cross-fade between the normal
// and hot looks (morph) and the hover animation, the caption and image drawn
// on it, the press-and-release rules (Down, GroupIndex, AllowAllUp,
// CheckedMode, RepeatMode) and the pointer crossing the edge while the
// button is held. TBase is the windowed or windowless framed control; each
// button adds its own look per state, focus and keys.

#include <memory>

#include "Platform/Gui/Timer.h"
#include "Skin/Controls/ButtonAnimation.h"
#include "Skin/Controls/ButtonFace.h"
#include "Skin/Controls/ButtonPainting.h"
#include "Skin/Controls/ButtonRepeat.h"
#include "Skin/Controls/ButtonToggle.h"
#include "Skin/Controls/GraphicSkinCustomControl.h"
#include "Skin/Controls/SkinCustomControl.h"

namespace corvane {

template <class TBase>
class TskButtonCore : public TBase {
public:
    explicit TskButtonCore(TComponent* owner);
    ~TskButtonCore() override;

    // Morph and animation stop; the skin's button element is read anew.
    void ChangeSkinData() override;
    virtual void ButtonClick();

    bool Down() const { return down_; }
    void SetDown(bool value);
    int GroupIndex() const { return groupIndex_; }
    virtual void SetGroupIndex(int value) { groupIndex_ = value; }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool value) { allowAllUp_ = value; }
    bool CheckedMode() const { return checkedMode_; }
    void SetCheckedMode(bool value);
    bool RepeatMode() const { return repeatMode_; }
    void SetRepeatMode(bool value) { repeatMode_ = value; }
    int RepeatInterval() const { return repeatInterval_; }
    void SetRepeatInterval(int value) { repeatInterval_ = value; }
    bool UseSkinSize() const { return useSkinSize_; }
    void SetUseSkinSize(bool value) { useSkinSize_ = value; }
    bool UseSkinFontColor() const { return useSkinFontColor_; }
    void SetUseSkinFontColor(bool value) { useSkinFontColor_ = value; }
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
    int Layout() const { return layout_; }
    void SetLayout(int value);

    // The pointer is over the button (or counts as being there).
    bool Hot() const { return hot_; }
    double MorphKf() const { return morphKf_; }
    int AnimateFrame() const { return animation_.Frame(); }

    TNotifyEvent OnClick;
    TskButtonPaintEvent OnPaint;

    // The spacing a button starts with (also what a stored form that omits it reads back).
    static constexpr int kDefaultSpacing = 1;

protected:
    void FetchSkinParams() override;
    void DrawSkinImage(TBitmap& /*bitmap*/) override {}
    void CalcSkinSize(int& width, int& height) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void CMEnabledChanged(TMessage& m) override;
    void CMTextChanged(TMessage& m) override;
    virtual void DrawSkinButton(TBitmap& bitmap, const skin::TRect& r, bool down, bool mouseIn);
    // The skinned face from picture part `r` onto the canvas, through one bitmap of the button's size.
    void PaintSkinFace(const skin::TRect& r, bool down, bool mouseIn);
    // The caption and image the face shows (a menu button may show its images menu's choice).
    virtual TskButtonContent ButtonContent() const;

    // The element was read from the skin (before the animation frame is applied).
    virtual void ElementRead() {}
    // Drawn on a skinned face between its font and its content.
    virtual void DrawFaceMarks(TCanvas& /*canvas*/, const TRect& /*textRect*/) {}
    // Down changed; the button repaints next.
    virtual void DownChanged(bool /*down*/) {}
    // The press holds the pointer: its crossing the edge counts as entering or leaving.
    virtual bool HoldsPointer() const { return pressHeld_; }
    // The morph goes on towards the current look.
    virtual void UpdateMorph() { StartMorph(); }
    // Where the morph heads: the hot look (1) or the normal one (0).
    virtual bool MorphTowardsHot() const { return hot_; }

    bool MorphEnabled() const;
    bool AnimationAvailable() const;
    // The hover flag alone, without morph or animation (a button whose menu
    // is open follows the pointer only this way).
    void SetHotOnly(bool value) { hot_ = value; }
    // The morph's in-between face when one is due and `shown`; false when nothing was painted.
    bool PaintMorphFrame(bool shown);
    void DrawContent(TCanvas& canvas, const TRect& r, bool down, bool mouseIn);
    // The content in the plain look: the default font, grey when disabled.
    void DrawPlainContent(TCanvas& canvas, const TRect& r, bool down, bool mouseIn);
    void StartMorph();
    void StopMorph();
    void StartAnimation(bool forward);
    void StopAnimation();
    void StartRepeat();
    void StopRepeat();
    // A held button repeats only while the pointer is over it (`over`).
    void FollowRepeat(bool over);
    // The pointer came back over a held button: the hot look at once, no morph.
    void ShowHeldHot();
    // A left release, `over` the button or not.
    void ReleasePress(bool over);

    TskButtonElement element_;
    bool down_ = false;
    bool hot_ = false;
    bool pressHeld_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool checkedMode_ = false;
    bool repeatMode_ = false;
    int repeatInterval_ = 100;
    bool useSkinSize_ = true;
    bool useSkinFontColor_ = true;
    std::unique_ptr<TBitmap> glyph_;
    int numGlyphs_ = 1;
    TCustomImageList* imageList_ = nullptr;
    int imageIndex_ = -1;
    int margin_ = -1;
    int spacing_ = kDefaultSpacing;
    int layout_ = 0;
    double morphKf_ = 0;
    // Only a menu button sets it: its menu is open.
    bool menuOpen_ = false;
    TskButtonAnimation animation_{[this] { this->Repaint(); }};

private:
    void MorphTick();
    TskToggleMode ToggleMode() const;
    TskToggleActions ToggleActions();

    TskButtonToggle toggle_;
    TskButtonRepeat repeat_{[this] { ButtonClick(); }};
    std::unique_ptr<TTimer> morphTimer_;
};

extern template class TskButtonCore<TskSkinCustomControl>;
extern template class TskButtonCore<TskGraphicSkinCustomControl>;

}  // namespace corvane

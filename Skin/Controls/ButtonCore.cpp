/*
 * Turns pointer input and skin data into the state a button face is drawn from. MouseDown and
 * ReleasePress hand the press to toggle_, which acts back through ToggleActions, so its changes of
 * Down go through SetDown with its group and morph rules. The morph timer moves morphKf_ between 0
 * and 1 and repaints; PaintMorphFrame shows the values in between. The hover animation works
 * through FetchSkinParams instead, which puts the current frame in place of one of the element's
 * rectangles.
 */
#include "Skin/Controls/ButtonCore.h"

#include "Skin/Controls/SkinPaintTools.h"

namespace corvane {

template <class TBase>
TskButtonCore<TBase>::TskButtonCore(TComponent* owner) : TBase(owner), glyph_(std::make_unique<TBitmap>()) {}

template <class TBase>
TskButtonCore<TBase>::~TskButtonCore() = default;

// Needs both the skin's effects and the element's own flag; while it is false, morphKf_ is left
// alone by the state changes below.
template <class TBase>
bool TskButtonCore<TBase>::MorphEnabled() const {
    return SkinEffectsEnabled(this->SkinData()) && element_.Morphing;
}

template <class TBase>
bool TskButtonCore<TBase>::AnimationAvailable() const {
    return this->Skinned() && SkinEffectsEnabled(this->SkinData()) &&
           !skin::IsNullRect(element_.AnimateSkinRect);
}

// --- properties ---------------------------------------------------------------

template <class TBase>
void TskButtonCore<TBase>::SetDown(bool value) {
    // down_ is set first because UpdateMorph, DownChanged and the repaint may all read it.
    down_ = value;
    if (MorphEnabled()) {
        // A press shows its face at once, so the morph halts at the hot end; a release starts from
        // that end and fades from 1 towards whatever MorphTowardsHot then says.
        morphKf_ = 1;
        if (value)
            StopMorph();
        else
            UpdateMorph();
    }
    DownChanged(value);
    this->Repaint();
    // Going down in a group releases the sibling that was down. The nested SetDown(false) fails
    // the `value` test here, so the calls do not go round in circles. The cast matches only
    // siblings with the same TBase.
    if (groupIndex_ > 0 && value && !allowAllUp_ && this->Parent()) {
        TWinControl* parent = this->Parent();
        for (int i = 0; i < parent->ControlCount(); ++i) {
            auto* other = dynamic_cast<TskButtonCore*>(parent->Controls(i));
            if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_)
                other->SetDown(false);
        }
    }
}

// Checked mode is marked by group index -1, which also keeps FollowRepeat from repeating, as that
// asks for 0. Leaving the mode resets only the -1: a group 3 set meanwhile stays 3.
template <class TBase>
void TskButtonCore<TBase>::SetCheckedMode(bool value) {
    if (value == checkedMode_)
        return;
    checkedMode_ = value;
    if (value)
        groupIndex_ = -1;
    else if (groupIndex_ == -1)
        groupIndex_ = 0;
}

template <class TBase>
void TskButtonCore<TBase>::SetGlyph(const TBitmap& value) {
    glyph_->Assign(value);
    this->Repaint();
}

template <class TBase>
void TskButtonCore<TBase>::SetNumGlyphs(int value) {
    numGlyphs_ = value;
    this->Repaint();
}

// Only the pointer is kept and the button never deletes the list, so the list must outlive its use
// here.
template <class TBase>
void TskButtonCore<TBase>::SetImageList(TCustomImageList* value) {
    imageList_ = value;
    this->Repaint();
}

template <class TBase>
void TskButtonCore<TBase>::SetImageIndex(int value) {
    if (value == imageIndex_)
        return;
    imageIndex_ = value;
    this->Repaint();
}

template <class TBase>
void TskButtonCore<TBase>::SetMargin(int value) {
    // -1 is the lowest value taken and also the default; anything lower is ignored and the old
    // margin stays.
    if (value < -1)
        return;
    margin_ = value;
    this->Repaint();
}

template <class TBase>
void TskButtonCore<TBase>::SetSpacing(int value) {
    if (value == spacing_)
        return;
    spacing_ = value;
    this->Repaint();
}

template <class TBase>
void TskButtonCore<TBase>::SetLayout(int value) {
    if (value == layout_)
        return;
    layout_ = value;
    this->Repaint();
}

template <class TBase>
void TskButtonCore<TBase>::ButtonClick() {
    if (OnClick)
        OnClick(this);
}

// --- skin ----------------------------------------------------------------------

template <class TBase>
void TskButtonCore<TBase>::FetchSkinParams() {
    TBase::FetchSkinParams();
    if (!this->Skinned()) {
        // Emptying the animation rectangle and the morph flag makes AnimationAvailable and
        // MorphEnabled false without a skin.
        element_.ActiveSkinRect = {};
        element_.AnimateSkinRect = {};
        element_.Morphing = false;
        return;
    }
    const auto* e = dynamic_cast<const TskDataSkinButtonControl*>(this->Element());
    if (!e)
        return;
    element_ = ReadButtonElement(*e);
    ElementRead();
    // Comes after ElementRead, so a derived button sees the element's own rectangles and not the
    // running frame. As element_ is read anew each time, a frame put into it never outlasts the
    // next read.
    if (SkinEffectsEnabled(this->SkinData()) && animation_.Running())
        ApplyAnimationFrame(element_, this->geometry_.SkinRect, animation_.Frame(), animation_.Forward());
}

template <class TBase>
void TskButtonCore<TBase>::CalcSkinSize(int& width, int& height) {
    if (useSkinSize_ || this->elementKind_ == ekNinePart) {
        TBase::CalcSkinSize(width, height);
        return;
    }
    // A button that keeps its own size: only the text area follows it.
    TskElementLayout& layout = this->elementLayout_;
    const TskElementGeometry& g = this->geometry_;
    // The client area keeps its distance from the right and bottom edges. With a SkinRect 60 wide,
    // a client right of 55 and a button 100 wide, the right edge becomes 55 + 40 = 95, still 5
    // from the border.
    layout.NewClientRect = g.SkinClientRect;
    layout.NewClientRect.Right += width - skin::RectWidth(g.SkinRect);
    layout.NewClientRect.Bottom += height - skin::RectHeight(g.SkinRect);
}

template <class TBase>
void TskButtonCore<TBase>::ChangeSkinData() {
    // Both stop before the new skin is read: animation_ holds the frame count it was started with,
    // which need not fit the new element.
    StopMorph();
    StopAnimation();
    TBase::ChangeSkinData();
}

// --- painting ------------------------------------------------------------------

template <class TBase>
bool TskButtonCore<TBase>::PaintMorphFrame(bool shown) {
    // At 0 or 1 one look shows alone, so false leaves the caller to paint the ordinary face.
    if (!shown || !MorphEnabled() || morphKf_ <= 0 || morphKf_ >= 1)
        return false;
    const int w = this->Width();
    const int h = this->Height();
    TBitmap normal(w, h, pf32bit);
    TBitmap hot(w, h, pf32bit);
    // Both faces are drawn complete with caption and image, so these fade along with the
    // background. At morphKf_ 0.4 the fade from normal to hot is two steps of 0.2 in.
    DrawSkinButton(normal, this->geometry_.SkinRect, false, false);
    DrawSkinButton(hot, element_.ActiveSkinRect, false, true);
    const TPixelImage mixed = MorphFaces(normal.Image(), hot.Image(), element_.MorphKind, morphKf_);
    this->Canvas().DrawPixels(Rect(0, 0, mixed.Width(), mixed.Height()), mixed,
                              Rect(0, 0, mixed.Width(), mixed.Height()));
    return true;
}

template <class TBase>
void TskButtonCore<TBase>::DrawSkinButton(TBitmap& bitmap, const skin::TRect& r, bool down, bool mouseIn) {
    TRect textRect;
    // The same condition as in CalcSkinSize: a button that keeps its own size stretches the
    // picture itself, any other draws by the computed layout. Either way textRect is the area left
    // for marks and content.
    if (!useSkinSize_ && this->elementKind_ != ekNinePart) {
        textRect = DrawResizedButtonFace(bitmap, this->skinPicture_, r, this->elementKind_,
                                         this->geometry_.SkinClientRect);
    } else {
        this->CreateSkinControlImage(bitmap, this->skinPicture_, r);
        const skin::TRect& n = this->elementLayout_.NewClientRect;
        textRect = Rect(n.Left, n.Top, n.Right, n.Bottom);
    }
    TCanvas& c = bitmap.Canvas();
    // The font is set before the marks and content, which draw with whatever the canvas then
    // holds.
    ApplyButtonFont(c, element_, this->UseSkinFont(), useSkinFontColor_, this->SkinData(),
                    this->DefaultFont(), this->Enabled(), down, mouseIn);
    DrawFaceMarks(c, textRect);
    DrawContent(c, textRect, down, mouseIn);
}

template <class TBase>
void TskButtonCore<TBase>::PaintSkinFace(const skin::TRect& r, bool down, bool mouseIn) {
    TBitmap bitmap(this->Width(), this->Height(), pf32bit);
    DrawSkinButton(bitmap, r, down, mouseIn);
    this->Canvas().Draw(0, 0, bitmap);
}

template <class TBase>
TskButtonContent TskButtonCore<TBase>::ButtonContent() const {
    // The final true prefers the image list; the glyph shows when there is no list or the index is
    // outside it.
    return {this->Caption(), glyph_.get(), numGlyphs_, imageList_, imageIndex_,
            margin_,         spacing_,     layout_,    true};
}

template <class TBase>
void TskButtonCore<TBase>::DrawContent(TCanvas& c, const TRect& r, bool down, bool mouseIn) {
    DrawButtonContent(this, OnPaint, c, r, ButtonContent(), this->Enabled(), down, mouseIn);
}

template <class TBase>
void TskButtonCore<TBase>::DrawPlainContent(TCanvas& c, const TRect& r, bool down, bool mouseIn) {
    c.Font().Assign(this->DefaultFont());
    // Assign replaces the whole font, so the charset and the grey must follow it.
    c.Font().SetCharset(SkinCharset(this->SkinData(), this->DefaultFont()));
    if (!this->Enabled())
        c.Font().SetColor(clBtnShadow);
    DrawContent(c, r, down, mouseIn);
}

// --- timers ----------------------------------------------------------------------

template <class TBase>
void TskButtonCore<TBase>::StartMorph() {
    StartMorphTimer(morphTimer_, [this] { MorphTick(); });
}

// Halts the timer but leaves morphKf_ where it is; a caller that wants a definite look sets the
// value itself.
template <class TBase>
void TskButtonCore<TBase>::StopMorph() {
    if (morphTimer_)
        morphTimer_->SetEnabled(false);
}

template <class TBase>
void TskButtonCore<TBase>::MorphTick() {
    // The direction is asked for on each tick, so a pointer that leaves halfway turns the fade
    // round from the current value without a jump.
    const bool towardsHot = MorphTowardsHot();
    if (!this->Skinned() || !MorphEnabled()) {
        // With morphing gone the value jumps to its end, so no half-mixed face is left for later.
        morphKf_ = towardsHot ? 1 : 0;
        StopMorph();
        return;
    }
    if (!StepMorph(morphKf_, towardsHot))
        StopMorph();
    this->Repaint();
}

template <class TBase>
void TskButtonCore<TBase>::StartAnimation(bool forward) {
    animation_.Start(forward, element_.FrameCount, element_.AnimateInterval);
}

template <class TBase>
void TskButtonCore<TBase>::StopAnimation() {
    animation_.Stop();
}

template <class TBase>
void TskButtonCore<TBase>::StartRepeat() {
    repeat_.Start(repeatInterval_);
}

template <class TBase>
void TskButtonCore<TBase>::StopRepeat() {
    repeat_.Stop();
}

template <class TBase>
void TskButtonCore<TBase>::FollowRepeat(bool over) {
    // Only a plain button that is down repeats; a group or checked button keeps its state between
    // clicks.
    if (!down_ || !repeatMode_ || groupIndex_ != 0)
        return;
    if (over)
        StartRepeat();
    else
        StopRepeat();
}

template <class TBase>
void TskButtonCore<TBase>::ShowHeldHot() {
    // At 1 PaintMorphFrame declines, so the repaint shows the full face.
    if (MorphEnabled())
        morphKf_ = 1;
    this->Repaint();
}

// --- input ------------------------------------------------------------------------

template <class TBase>
TskToggleMode TskButtonCore<TBase>::ToggleMode() const {
    return {groupIndex_, checkedMode_, repeatMode_, allowAllUp_};
}

template <class TBase>
TskToggleActions TskButtonCore<TBase>::ToggleActions() {
    return {[this] {
                // hot_ is set before SetDown, which repaints at once and would otherwise draw the
                // press as if the pointer were elsewhere.
                hot_ = true;
                SetDown(true);
            },
            [this](bool value) { SetDown(value); },
            [this] { ButtonClick(); },
            [this] { StartRepeat(); },
            [this] { StopRepeat(); },
            [this] { this->Repaint(); }};
}

template <class TBase>
void TskButtonCore<TBase>::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TBase::MouseDown(button, shift, x, y);
    if (button != mbLeft)
        return;
    StopAnimation();
    // Set before Press, since the actions run from there can reach user code through ButtonClick.
    pressHeld_ = true;
    toggle_.Press(down_, ToggleMode(), ToggleActions());
}

template <class TBase>
void TskButtonCore<TBase>::ReleasePress(bool over) {
    // Cleared before Release for the same reason: a click handler run from there no longer finds
    // the pointer held.
    pressHeld_ = false;
    toggle_.Release(down_, over, ToggleMode(), ToggleActions());
}

// While the button holds the pointer, its crossing the edge counts as
// leaving and entering, whether or not the window system reports it.
template <class TBase>
void TskButtonCore<TBase>::MouseMove(TShiftState shift, int x, int y) {
    TBase::MouseMove(shift, x, y);
    if (!HoldsPointer())
        return;
    // Comparing with hot_ sends a message only on a crossing. On a button 100 wide, a held and hot
    // pointer moving from x = 98 to 101 gives one CM_MOUSELEAVE, provided its handler clears hot_.
    const bool over = this->ClientRect().Contains({x, y});
    if (over && !hot_)
        this->Perform(CM_MOUSEENTER, 0, 0);
    else if (!over && hot_)
        this->Perform(CM_MOUSELEAVE, 0, 0);
}

template <class TBase>
void TskButtonCore<TBase>::CMEnabledChanged(TMessage& m) {
    TBase::CMEnabledChanged(m);
    // The fade is dropped and not played out, so the next paint shows the new state directly.
    if (MorphEnabled()) {
        StopMorph();
        morphKf_ = 0;
    }
    hot_ = false;
    this->Repaint();
}

template <class TBase>
void TskButtonCore<TBase>::CMTextChanged(TMessage& m) {
    TBase::CMTextChanged(m);
    this->Repaint();
}

// The member bodies live only in this source and the header declares both instances extern, so a
// further TBase needs its own line here and there.
template class TskButtonCore<TskSkinCustomControl>;
template class TskButtonCore<TskGraphicSkinCustomControl>;

}  // namespace corvane

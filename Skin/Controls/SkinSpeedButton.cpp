#include "Skin/Controls/SkinSpeedButton.h"

#include "Platform/Gui/Button.h"
#include "Platform/Gui/WinControl.h"
#include "Skin/Controls/ButtonPainting.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Graphics/ImagePieces.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/ImageAndText.h"

namespace corvane {

TskSkinSpeedButton::TskSkinSpeedButton(TComponent* owner)
    : TskGraphicSkinCustomControl(owner), glyph_(std::make_unique<TBitmap>()) {
    SetSkinDataName("toolbutton");
    SetControlStyle(csCaptureMouse | csOpaque | csDoubleClicks);
    SetBounds(0, 0, 25, 25);
}

TskSkinSpeedButton::~TskSkinSpeedButton() = default;

bool TskSkinSpeedButton::SkinEffectsOn() const {
    return SkinEffectsEnabled(SkinData());
}

bool TskSkinSpeedButton::MorphPossible() const {
    return element_.Morphing && SkinEffectsOn();
}

bool TskSkinSpeedButton::Interactive() const {
    return Enabled() && (groupIndex_ == 0 || !down_);
}

// --- properties ---------------------------------------------------------------------

void TskSkinSpeedButton::SetDown(bool value) {
    down_ = value;
    if (MorphPossible()) {
        morphKf_ = 1;
        if (value)
            StopMorph();
        else
            StartMorph();
    }
    if (!mouseIn_ && flat_ && !Transparent() && !value)
        SetTransparentNoRepaint(true);
    Repaint();
    if (groupIndex_ > 0 && value && !allowAllUp_ && Parent()) {
        for (int i = 0; i < Parent()->ControlCount(); ++i) {
            auto* other = dynamic_cast<TskSkinSpeedButton*>(Parent()->Controls(i));
            if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_)
                other->SetDown(false);
        }
    }
}

void TskSkinSpeedButton::SetCheckedMode(bool value) {
    if (value == checkedMode_)
        return;
    checkedMode_ = value;
    if (value)
        groupIndex_ = -1;
    else if (groupIndex_ == -1)
        groupIndex_ = 0;
}

void TskSkinSpeedButton::SetFlat(bool value) {
    flat_ = value;
    SetTransparent(value);
    Repaint();
}

void TskSkinSpeedButton::SetTransparent(bool value) {
    SetControlStyle(value ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
    if (!noRepaintInTransparent_)
        Repaint();
}

void TskSkinSpeedButton::SetTransparentNoRepaint(bool value) {
    noRepaintInTransparent_ = true;
    SetTransparent(value);
    noRepaintInTransparent_ = false;
}

void TskSkinSpeedButton::SetShowCaption(bool value) {
    if (value == showCaption_)
        return;
    showCaption_ = value;
    if (WidthWithCaption > 0 && WidthWithoutCaption > 0)
        SetWidth(value ? WidthWithCaption : WidthWithoutCaption);
    else
        Repaint();
}

void TskSkinSpeedButton::SetGlyph(const TBitmap& value) {
    glyph_->Assign(value);
    Repaint();
}

void TskSkinSpeedButton::SetNumGlyphs(int value) {
    numGlyphs_ = value;
    Repaint();
}

void TskSkinSpeedButton::SetImageList(TCustomImageList* value) {
    imageList_ = value;
    Repaint();
}

void TskSkinSpeedButton::SetImageIndex(int value) {
    if (value == imageIndex_)
        return;
    imageIndex_ = value;
    Repaint();
}

void TskSkinSpeedButton::SetMargin(int value) {
    if (value < -1)
        return;
    margin_ = value;
    Repaint();
}

void TskSkinSpeedButton::SetSpacing(int value) {
    if (value == spacing_)
        return;
    spacing_ = value;
    Repaint();
}

void TskSkinSpeedButton::SetButtonLayout(int value) {
    if (value == layout_)
        return;
    layout_ = value;
    Repaint();
}

void TskSkinSpeedButton::ButtonClick() {
    if (OnClick)
        OnClick(this);
}

// --- skin ----------------------------------------------------------------------------

void TskSkinSpeedButton::FetchSkinParams() {
    TskGraphicSkinCustomControl::FetchSkinParams();
    if (!Skinned()) {
        element_.ActiveSkinRect = {};
        element_.AnimateSkinRect = {};
        element_.Morphing = false;
        return;
    }
    if (const auto* e = dynamic_cast<const TskDataSkinButtonControl*>(Element()))
        element_ = ReadButtonElement(*e);
    if (Transparent())
        element_.Morphing = false;
    if (SkinEffectsOn() && animation_.Running())
        ApplyAnimationFrame(element_, geometry_.SkinRect, animation_.Frame(), animation_.Forward());
}

void TskSkinSpeedButton::CalcSkinSize(int& width, int& height) {
    if (useSkinSize_ || elementKind_ == ekNinePart) {
        TskGraphicSkinCustomControl::CalcSkinSize(width, height);
        return;
    }
    elementLayout_.NewClientRect = geometry_.SkinClientRect;
    elementLayout_.NewClientRect.Right += width - skin::RectWidth(geometry_.SkinRect);
    elementLayout_.NewClientRect.Bottom += height - skin::RectHeight(geometry_.SkinRect);
}

void TskSkinSpeedButton::ChangeSkinData() {
    StopAnimation();
    StopMorph();
    TskGraphicSkinCustomControl::ChangeSkinData();
    if (MorphPossible() && Skinned() && mouseIn_ && !Transparent())
        morphKf_ = 1;
}

// --- painting -------------------------------------------------------------------------

void TskSkinSpeedButton::Paint() {
    if (Width() <= 0 || Height() <= 0)
        return;
    FetchSkinParams();
    const bool downLook = trackMenuOpen_ || (down_ && ((mouseIn_ && groupIndex_ == 0) || groupIndex_ != 0));
    if (!Skinned()) {
        if (Transparent() && !mouseIn_ && !(down_ && groupIndex_ != 0)) {
            TCanvas& c = Canvas();
            c.Font().Assign(DefaultFont());
            if (!Enabled())
                c.Font().SetColor(clBtnShadow);
            DrawContent(c, ClientRect(), false, false);
            return;
        }
        TskGraphicSkinControl::Paint();
        return;
    }
    if (MorphPossible() && morphKf_ > 0 && morphKf_ < 1 && !Transparent()) {
        TBitmap normal(Width(), Height(), pf32bit), hot(Width(), Height(), pf32bit);
        DrawSkinButton(normal, geometry_.SkinRect, false, false);
        DrawSkinButton(hot, element_.ActiveSkinRect, false, true);
        const TPixelImage mixed = MorphFaces(normal.Image(), hot.Image(), element_.MorphKind, morphKf_);
        Canvas().DrawPixels(Rect(0, 0, mixed.Width(), mixed.Height()), mixed,
                            Rect(0, 0, mixed.Width(), mixed.Height()));
        return;
    }
    TBitmap bitmap(Width(), Height(), pf32bit);
    if (downLook) {
        DrawSkinButton(bitmap, element_.DownSkinRect, true, true);
    } else if (mouseIn_ || (MorphPossible() && morphKf_ == 1)) {
        DrawSkinButton(bitmap, element_.ActiveSkinRect, false, true);
    } else if (Transparent()) {
        TCanvas& c = Canvas();
        if (UseSkinFont())
            ApplyElementFont(c.Font(), element_.FontName, element_.FontHeight, element_.FontStyle, clBlack,
                             SkinData(), DefaultFont());
        else
            c.Font().Assign(DefaultFont());
        const TskButtonColors colors = ButtonColors(SkinData());
        c.Font().SetColor(!Enabled()          ? colors.Shadow
                          : useSkinFontColor_ ? colors.Text
                                              : DefaultFont().Color());
        const skin::TRect& n = elementLayout_.NewClientRect;
        DrawContent(c, Rect(n.Left, n.Top, n.Right, n.Bottom), false, false);
        return;
    } else {
        const skin::TRect normal = (!Enabled() && !skin::IsNullRect(element_.DisabledSkinRect))
                                       ? element_.DisabledSkinRect
                                       : geometry_.SkinRect;
        DrawSkinButton(bitmap, normal, false, false);
    }
    Canvas().Draw(0, 0, bitmap);
}

void TskSkinSpeedButton::DrawSkinButton(TBitmap& bitmap, const skin::TRect& r, bool down, bool mouseIn) {
    TRect textRect;
    if (!useSkinSize_ && elementKind_ != ekNinePart) {
        textRect = DrawResizedButtonFace(bitmap, skinPicture_, r, elementKind_, geometry_.SkinClientRect);
    } else {
        CreateSkinControlImage(bitmap, skinPicture_, r);
        const skin::TRect& n = elementLayout_.NewClientRect;
        textRect = Rect(n.Left, n.Top, n.Right, n.Bottom);
    }
    TCanvas& c = bitmap.Canvas();
    ApplyButtonFont(c, element_, UseSkinFont(), useSkinFontColor_, SkinData(), DefaultFont(), Enabled(), down,
                    mouseIn);
    DrawContent(c, textRect, down, mouseIn);
}

TskButtonContent TskSkinSpeedButton::ButtonContent() const {
    // A glyph of its own wins over the image list.
    return {showCaption_ ? Caption() : std::string(),
            glyph_.get(),
            numGlyphs_,
            imageList_,
            imageIndex_,
            margin_,
            spacing_,
            layout_,
            glyph_->Width() == 0};
}

void TskSkinSpeedButton::DrawContent(TCanvas& c, const TRect& r, bool down, bool mouseIn) {
    DrawButtonContent(this, OnPaint, c, r, ButtonContent(), Enabled(), down, mouseIn);
}

void TskSkinSpeedButton::DrawDefaultImage(TBitmap& bitmap) {
    TCanvas& c = bitmap.Canvas();
    const TRect r = Rect(0, 0, bitmap.Width(), bitmap.Height());
    const bool downLook = down_ && ((mouseIn_ && groupIndex_ == 0) || groupIndex_ != 0);
    if (downLook) {
        c.Brush().SetColor(0xB59385);
        c.FillRect(r);
        c.Brush().SetColor(0x800000);
        c.FrameRect(r);
    } else if (mouseIn_) {
        c.Brush().SetColor(0xD2BDB6);
        c.FillRect(r);
        c.Brush().SetColor(0x800000);
        c.FrameRect(r);
    } else if (!flat_) {
        c.Brush().SetColor(clBtnFace);
        c.FillRect(r);
        c.Brush().SetColor(clBtnShadow);
        c.FrameRect(r);
    } else if (!Transparent()) {
        c.Brush().SetColor(clBtnFace);
        c.FillRect(r);
    }
    c.Font().Assign(DefaultFont());
    c.Font().SetCharset(SkinCharset(SkinData(), DefaultFont()));
    if (!Enabled())
        c.Font().SetColor(clBtnShadow);
    DrawContent(c, r, down_, mouseIn_);
}

// --- timers --------------------------------------------------------------------------------

void TskSkinSpeedButton::StartMorph() {
    StartMorphTimer(morphTimer_, [this] { MorphTick(); });
}

void TskSkinSpeedButton::StopMorph() {
    if (morphTimer_)
        morphTimer_->SetEnabled(false);
}

void TskSkinSpeedButton::MorphTick() {
    if (!Skinned() || !MorphPossible()) {
        morphKf_ = mouseIn_ ? 1 : 0;
        StopMorph();
        return;
    }
    if (!StepMorph(morphKf_, mouseIn_))
        StopMorph();
    Repaint();
}

void TskSkinSpeedButton::StartAnimation(bool forward) {
    if (flat_)
        return;
    animation_.Start(forward, element_.FrameCount, element_.AnimateInterval);
}

void TskSkinSpeedButton::StopAnimation() {
    animation_.Stop();
}

void TskSkinSpeedButton::StartRepeat() {
    repeat_.Start(repeatInterval_);
}

void TskSkinSpeedButton::StopRepeat() {
    repeat_.Stop();
}

// --- input ------------------------------------------------------------------------------------

void TskSkinSpeedButton::Dispatch(TMessage& m) {
    if (m.Msg == CM_DIALOGCHAR && Enabled() && Visible() && Parent() && Parent()->Showing() &&
        IsAccel(static_cast<char16_t>(m.WParam), Caption())) {
        ButtonClick();
        m.Result = 1;
        return;
    }
    TskGraphicSkinCustomControl::Dispatch(m);
}

TskToggleMode TskSkinSpeedButton::ToggleMode() const {
    return {groupIndex_, checkedMode_, repeatMode_, allowAllUp_};
}

TskToggleActions TskSkinSpeedButton::ToggleActions() {
    return {[this] {
                mouseIn_ = true;
                SetDown(true);
            },
            [this](bool value) { SetDown(value); },
            [this] { ButtonClick(); },
            [this] { StartRepeat(); },
            [this] { StopRepeat(); },
            [this] { Repaint(); }};
}

void TskSkinSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TskGraphicSkinCustomControl::MouseDown(button, shift, x, y);
    if (button != mbLeft)
        return;
    if (Skinned() && SkinEffectsOn() && !skin::IsNullRect(element_.AnimateSkinRect))
        StopAnimation();
    toggle_.Press(down_, ToggleMode(), ToggleActions());
}

void TskSkinSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TskGraphicSkinCustomControl::MouseUp(button, shift, x, y);
    if (button != mbLeft)
        return;
    toggle_.Release(down_, ClientRect().Contains({x, y}), ToggleMode(), ToggleActions());
}

// While the button holds the mouse its parent reports no enter or leave:
// the pointer crossing the edge is one all the same.
void TskSkinSpeedButton::MouseMove(TShiftState shift, int x, int y) {
    TskGraphicSkinCustomControl::MouseMove(shift, x, y);
    if (!MouseCapture())
        return;
    const bool over = ClientRect().Contains({x, y});
    if (over && !mouseIn_)
        Perform(CM_MOUSEENTER, 0, 0);
    else if (!over && mouseIn_)
        Perform(CM_MOUSELEAVE, 0, 0);
}

void TskSkinSpeedButton::CMMouseEnter(TMessage& m) {
    if (flat_ && Interactive())
        SetTransparentNoRepaint(false);
    TskGraphicSkinCustomControl::CMMouseEnter(m);
    if (!Enabled())
        return;
    mouseIn_ = true;
    if (Interactive()) {
        if (down_) {
            if (MorphPossible())
                morphKf_ = 1;
            Repaint();
        } else {
            if (Skinned() && SkinEffectsOn() && !skin::IsNullRect(element_.AnimateSkinRect))
                StartAnimation(true);
            if (MorphPossible() && Skinned() && !Transparent() && !flat_)
                StartMorph();
            else
                Repaint();
        }
    }
    if (down_ && repeatMode_ && groupIndex_ == 0)
        StartRepeat();
}

void TskSkinSpeedButton::CMMouseLeave(TMessage& m) {
    if (flat_ && Interactive() && !down_)
        SetTransparentNoRepaint(true);
    TskGraphicSkinCustomControl::CMMouseLeave(m);
    mouseIn_ = false;
    if (Interactive()) {
        if (Skinned() && SkinEffectsOn() && !skin::IsNullRect(element_.AnimateSkinRect))
            StartAnimation(false);
        if (MorphPossible() && Skinned() && !Transparent() && !flat_)
            StartMorph();
        else
            Repaint();
    }
    if (down_ && repeatMode_ && groupIndex_ == 0)
        StopRepeat();
}

void TskSkinSpeedButton::CMEnabledChanged(TMessage& m) {
    TskGraphicSkinCustomControl::CMEnabledChanged(m);
    if (MorphPossible()) {
        StopMorph();
        morphKf_ = 0;
    }
    mouseIn_ = false;
    Repaint();
}

void TskSkinSpeedButton::CMTextChanged(TMessage& m) {
    TskGraphicSkinCustomControl::CMTextChanged(m);
    Repaint();
}

}  // namespace corvane

/*
 * Draws a windowless tool button and turns pointer and accelerator input into its looks and
 * clicks. Entering and leaving set hot_, which together with down_, groupIndex_ and the skin
 * decides which face Paint picks. A flat button rests transparent and turns opaque while the
 * pointer is over it; that state lives in the csOpaque style bit, not in a field. Hover code
 * therefore switches the bit silently first and repaints or morphs once afterwards.
 */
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
    : TskButtonCore<TskGraphicSkinCustomControl>(owner) {
    imageIndex_ = 0;
    SetSkinDataName("toolbutton");
    // This replaces the whole style set instead of adding to it, and csOpaque makes the button
    // start out not transparent.
    SetControlStyle(csCaptureMouse | csOpaque | csDoubleClicks);
    SetBounds(0, 0, 25, 25);
}

TskSkinSpeedButton::~TskSkinSpeedButton() = default;

// A grouped button that is already down does not react to the pointer, while an ungrouped one does
// even when down.
bool TskSkinSpeedButton::Interactive() const {
    return Enabled() && (groupIndex_ == 0 || !down_);
}

// --- properties ---------------------------------------------------------------------

void TskSkinSpeedButton::DownChanged(bool down) {
    // CMMouseLeave leaves a flat button opaque while it is down. When it comes up with the pointer
    // elsewhere, this makes it transparent again.
    if (!hot_ && flat_ && !Transparent() && !down)
        SetTransparentNoRepaint(true);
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

// For callers that repaint themselves afterwards. The flag is up only during the call, so a direct
// SetTransparent still repaints.
void TskSkinSpeedButton::SetTransparentNoRepaint(bool value) {
    noRepaintInTransparent_ = true;
    SetTransparent(value);
    noRepaintInTransparent_ = false;
}

void TskSkinSpeedButton::SetShowCaption(bool value) {
    if (value == showCaption_)
        return;
    showCaption_ = value;
    // The width switches only when both widths are set; with either at zero the button keeps its
    // size and is just redrawn.
    if (WidthWithCaption > 0 && WidthWithoutCaption > 0)
        SetWidth(value ? WidthWithCaption : WidthWithoutCaption);
    else
        Repaint();
}

// --- skin ----------------------------------------------------------------------------

void TskSkinSpeedButton::ElementRead() {
    if (Transparent())
        element_.Morphing = false;
}

void TskSkinSpeedButton::ChangeSkinData() {
    TskButtonCore<TskGraphicSkinCustomControl>::ChangeSkinData();
    // A button under the pointer goes straight to the hot end of the morph, the value at which
    // Paint draws the active picture, instead of starting from the normal look.
    if (MorphEnabled() && Skinned() && hot_ && !Transparent())
        morphKf_ = 1;
}

// --- painting -------------------------------------------------------------------------

void TskSkinSpeedButton::Paint() {
    if (Width() <= 0 || Height() <= 0)
        return;
    FetchSkinParams();
    // An open menu forces the down look.
    const bool downLook = menuOpen_ || (down_ && ((hot_ && groupIndex_ == 0) || groupIndex_ != 0));
    if (!Skinned()) {
        // A transparent button at rest draws only its content straight onto the canvas, leaving
        // the parent visible behind it.
        if (Transparent() && !hot_ && !(down_ && groupIndex_ != 0)) {
            TCanvas& c = Canvas();
            c.Font().Assign(DefaultFont());
            if (!Enabled())
                c.Font().SetColor(clBtnShadow);
            DrawContent(c, ClientRect(), false, false);
            return;
        }
        TskGraphicSkinCustomControl::Paint();
        return;
    }
    // A true result means the morph has already drawn this frame. Otherwise the faces below are
    // tried in order: down, hot, transparent at rest, then normal.
    if (PaintMorphFrame(!Transparent()))
        return;
    if (downLook) {
        PaintSkinFace(element_.DownSkinRect, true, true);
    } else if (hot_ || (MorphEnabled() && morphKf_ == 1)) {
        PaintSkinFace(element_.ActiveSkinRect, false, true);
    } else if (Transparent()) {
        TCanvas& c = Canvas();
        if (UseSkinFont())
            ApplyElementFont(c.Font(), element_.FontName, element_.FontHeight, element_.FontStyle, clBlack,
                             SkinData(), DefaultFont());
        else
            c.Font().Assign(DefaultFont());
        const TskButtonColors colors = ButtonColors(SkinData());
        // Disabled wins over the other colours; after that the skin's text colour applies only if
        // useSkinFontColor_ is set.
        c.Font().SetColor(!Enabled()          ? colors.Shadow
                          : useSkinFontColor_ ? colors.Text
                                              : DefaultFont().Color());
        const skin::TRect& n = elementLayout_.NewClientRect;
        DrawContent(c, Rect(n.Left, n.Top, n.Right, n.Bottom), false, false);
    } else {
        // Without a disabled picture in the element, a disabled button falls back to the normal
        // one.
        const skin::TRect normal = (!Enabled() && !skin::IsNullRect(element_.DisabledSkinRect))
                                       ? element_.DisabledSkinRect
                                       : geometry_.SkinRect;
        PaintSkinFace(normal, false, false);
    }
}

// glyph_ must not be null, since its width is read to tell whether it holds a picture. A hidden
// caption is passed as an empty string.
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

void TskSkinSpeedButton::DrawDefaultImage(TBitmap& bitmap) {
    TCanvas& c = bitmap.Canvas();
    const TRect r = Rect(0, 0, bitmap.Width(), bitmap.Height());
    const bool downLook = down_ && ((hot_ && groupIndex_ == 0) || groupIndex_ != 0);
    // A flat transparent button at rest shows only its content on the parent.
    if (downLook || hot_ || !flat_ || !Transparent())
        PaintButtonPart(c, r,
                        downLook ? TskPartLook::Pressed
                        : hot_   ? TskPartLook::Hot
                        : flat_  ? TskPartLook::Flat
                                 : TskPartLook::Plain);
    DrawPlainContent(c, r, down_, hot_);
}

// --- input ------------------------------------------------------------------------------------

void TskSkinSpeedButton::Dispatch(TMessage& m) {
    // The accelerator clicks the button directly, without a press, and the result of 1 marks the
    // key as handled. A disabled or hidden button, or one whose parent is not showing, leaves the
    // message to the base class.
    if (m.Msg == CM_DIALOGCHAR && Enabled() && Visible() && Parent() && Parent()->Showing() &&
        IsAccel(static_cast<char16_t>(m.WParam), Caption())) {
        ButtonClick();
        m.Result = 1;
        return;
    }
    TskButtonCore<TskGraphicSkinCustomControl>::Dispatch(m);
}

void TskSkinSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TskButtonCore<TskGraphicSkinCustomControl>::MouseUp(button, shift, x, y);
    // The mouse is captured during a press, so the release can arrive from outside; ReleasePress
    // is told which it was.
    if (button == mbLeft)
        ReleasePress(ClientRect().Contains({x, y}));
}

void TskSkinSpeedButton::HoverChanged(bool in) {
    if (!flat_ && AnimationAvailable())
        StartAnimation(in);
    // The repaint branch also brings out the opacity change that the enter and leave handlers made
    // silently for a flat button.
    if (MorphEnabled() && Skinned() && !Transparent() && !flat_)
        StartMorph();
    else
        Repaint();
}

void TskSkinSpeedButton::CMMouseEnter(TMessage& m) {
    if (flat_ && Interactive())
        SetTransparentNoRepaint(false);
    TskButtonCore<TskGraphicSkinCustomControl>::CMMouseEnter(m);
    if (!Enabled())
        return;
    hot_ = true;
    // Interactive and down together mean an ungrouped button, since a grouped one that is down is
    // not interactive. Such a grouped button gets hot_ but no hover effect.
    if (Interactive() && down_)
        ShowHeldHot();
    else if (Interactive())
        HoverChanged(true);
    FollowRepeat(true);
}

void TskSkinSpeedButton::CMMouseLeave(TMessage& m) {
    // A button that is down keeps its face when the pointer leaves; DownChanged restores
    // transparency once it comes up.
    if (flat_ && Interactive() && !down_)
        SetTransparentNoRepaint(true);
    TskButtonCore<TskGraphicSkinCustomControl>::CMMouseLeave(m);
    hot_ = false;
    if (Interactive())
        HoverChanged(false);
    FollowRepeat(false);
}

}  // namespace corvane

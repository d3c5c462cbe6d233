/*
 * Holds the drawing and timing steps of a button that need no button object: the state comes in as
 * arguments and goes back through references or results. A skinned face is built in order:
 * DrawResizedButtonFace yields the text area, ApplyButtonFont readies the canvas, and
 * DrawButtonContent draws with both. StepMorph and StepAnimation advance one tick each and tell
 * the caller when to stop its timer.
 */
#include "Skin/Controls/ButtonPainting.h"

#include <algorithm>

#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Graphics/ImagePieces.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/ImageAndText.h"

namespace corvane {

void PaintButtonPart(TCanvas& canvas, const TRect& r, TskPartLook look) {
    TColor fill = clBtnFace;
    // A flat part is framed in its fill colour, so its border does not show.
    TColor frame = look == TskPartLook::Flat ? clBtnFace : clBtnShadow;
    if (look == TskPartLook::Pressed || look == TskPartLook::Hot) {
        fill = look == TskPartLook::Pressed ? kPlainPressedFill : kPlainHotFill;
        frame = kPlainHotFrame;
    }
    canvas.Brush().SetColor(fill);
    canvas.FillRect(r);
    // The frame follows the fill, which covers the whole of `r` and would paint over it.
    canvas.Brush().SetColor(frame);
    canvas.FrameRect(r);
}

TRect DrawResizedButtonFace(TBitmap& bitmap, const TPixelImage* picture, const skin::TRect& r,
                            TskElementKind kind, const skin::TRect& skinClientRect) {
    TPixelImage image(bitmap.Width(), bitmap.Height(), 32);
    // Without a picture the new image goes out as it was made, and the text area is still worked
    // out.
    if (picture) {
        if (kind == ekPlain)
            skin::CopyPiece(image, skin::Rect(0, 0, image.Width(), image.Height()), *picture, r);
        else
            skin::CreateStretchSkinImage(image, *picture, r, skinClientRect, true);
    }
    bitmap.SetImage(std::move(image));
    const skin::TRect& cl = skinClientRect;
    // Sizes come from the bitmap, as `image` has been moved from. With `r` 60 wide, a client right
    // of 55 and a bitmap 100 wide, the text area's right edge is 55 + 100 - 60 = 95.
    return Rect(cl.Left, cl.Top, cl.Right + bitmap.Width() - skin::RectWidth(r),
                cl.Bottom + bitmap.Height() - skin::RectHeight(r));
}

void ApplyButtonFont(TCanvas& c, const TskButtonElement& e, bool useSkinFont, bool useSkinFontColor,
                     const TskSkinData* skin, const TFont& defaultFont, bool enabled, bool down,
                     bool mouseIn) {
    // The clBlack is only a filler: the last statement sets the colour for either font.
    if (useSkinFont)
        ApplyElementFont(c.Font(), e.FontName, e.FontHeight, e.FontStyle, clBlack, skin, defaultFont);
    else
        c.Font().Assign(defaultFont);
    c.Font().SetCharset(SkinCharset(skin, defaultFont));
    // Only an enabled button can use the default font's colour; a disabled one takes the element's
    // disabled colour whatever useSkinFontColor says.
    c.Font().SetColor(enabled && !useSkinFontColor ? defaultFont.Color()
                                                   : ButtonTextColor(e, enabled, down, mouseIn));
}

void DrawButtonContent(TObject* sender, const TskButtonPaintEvent& onPaint, TCanvas& c, const TRect& r,
                       const TskButtonContent& content, bool enabled, bool down, bool mouseIn) {
    bool drawDefault = true;
    // The handler may draw everything itself by clearing drawDefault, or draw underneath and leave
    // it set.
    if (onPaint)
        onPaint(sender, c, r, down, mouseIn, drawDefault);
    if (!drawDefault)
        return;
    // A clear brush keeps the text from filling its background over the face.
    c.Brush().SetStyle(bsClear);
    const TskButtonContent& k = content;
    if (k.ImageListFirst && k.ImageList && k.ImageIndex >= 0 && k.ImageIndex < k.ImageList->Count())
        DrawImageAndText(c, r, k.Margin, k.Spacing, k.Layout, k.Caption, k.ImageIndex, k.ImageList, false,
                         enabled);
    else
        DrawGlyphAndText(c, r, k.Margin, k.Spacing, k.Layout, k.Caption, k.Glyph, k.NumGlyphs,
                         ButtonGlyphNumber(down, mouseIn, enabled, k.NumGlyphs), false);
}

void ApplyAnimationFrame(TskButtonElement& e, skin::TRect& skinRect, int frame, bool forward) {
    // The last forward step ends one past FrameCount and the last backward one at 0, so both leave
    // the rectangles alone and the ordinary look returns.
    if (frame <= 0 || frame > e.FrameCount)
        return;
    const skin::TRect r = AnimationFrameRect(e.AnimateSkinRect, skinRect, e.FrameCount, frame);
    // Playing forward, the pointer is over the button and the active face is drawn, so the frame
    // goes there; playing back, the normal face is drawn and takes it.
    if (forward)
        e.ActiveSkinRect = r;
    else
        skinRect = r;
}

void StartMorphTimer(std::unique_ptr<TTimer>& timer, const std::function<void()>& onTick) {
    // `onTick` is copied into the timer once; on later calls the argument is ignored and the first
    // handler runs again.
    if (!timer) {
        timer = std::make_unique<TTimer>(nullptr);
        timer->SetInterval(20);
        timer->SetOnTimer([onTick](TObject*) { onTick(); });
    }
    timer->SetEnabled(true);
}

// The step that reaches an end still returns true, and only the next call returns false. From 0
// towards hot that is five steps of 0.2, then one call that settles the value at exactly 1.
bool StepMorph(double& kf, bool towardsHot) {
    if (towardsHot && kf < 1) {
        kf = std::min(1.0, kf + 0.2);
    } else if (!towardsHot && kf > 0) {
        kf = std::max(0.0, kf - 0.2);
    } else {
        kf = towardsHot ? 1 : 0;
        return false;
    }
    return true;
}

// With 3 frames, forward goes 1, 2, 3, 4 and back goes 3, 2, 1, 0. The last step has Changed set
// and Running clear, so the caller repaints once more without a frame before it stops.
TskAnimationStep StepAnimation(int& frame, bool forward, int frameCount) {
    TskAnimationStep step;
    if (forward) {
        if (frame <= frameCount) {
            ++frame;
            step.Changed = true;
        }
        step.Running = frame <= frameCount;
    } else {
        if (frame >= 0) {
            --frame;
            step.Changed = true;
        }
        step.Running = frame > 0;
    }
    return step;
}

}  // namespace corvane

/*
 * Gives a frame object its looks, its hover morph and its default mouse handling. The constructor
 * copies the skin's description and borrows picture pointers from the skin data, so those pictures
 * must outlive any drawing. Mouse enter and leave flip Active and call StartMorph, which either
 * starts the parent's fade timer or has the parent redraw at once; MorphStep moves MorphKf one
 * step and asks for another redraw. Draw picks the look from Active, MorphKf and the form's
 * activation.
 */
#include "Skin/Frame/ActiveSkinObject.h"

#include <algorithm>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Frame/SkinFrameGlowLayers.h"

namespace corvane {

TskActiveSkinObject::TskActiveSkinObject(TskSkinFrame& parent, const TskDataSkinObject* d)
    : Parent(parent), SkinData(parent.SkinData()) {
    // A null description is allowed: the members keep their defaults, so the object has no name,
    // no hot look and no glow.
    if (d) {
        IDName = d->IDName;
        Hint = d->Hint;
        SkinRectInAPicture = d->SkinRectInAPicture;
        SkinRect = d->SkinRect;
        ActiveSkinRect = d->ActiveSkinRect;
        InActiveSkinRect = d->InActiveSkinRect;
        Morphing = d->Morphing;
        MorphKind = static_cast<int>(d->MorphKind);
        if (SkinData) {
            ActivePicture = SkinData->ActivePicture(d->ActivePictureIndex);
            ActiveMaskPicture = SkinData->ActivePicture(d->ActiveMaskPictureIndex);
        }
        GlowLayerPictureIndex = d->GlowLayerPictureIndex;
        GlowLayerMaskPictureIndex = d->GlowLayerMaskPictureIndex;
        GlowLayerOffsetX = d->GlowLayerOffsetX;
        GlowLayerOffsetY = d->GlowLayerOffsetY;
        GlowLayerAlphaBlendValue = d->GlowLayerAlphaBlendValue;
    }
    // Without a picture of its own the object has no hot look to morph to.
    if (!ActivePicture)
        ActiveSkinRect = {};
    if (ActiveSkinRect.IsEmpty())
        Morphing = false;
    ObjectRect = SkinRect;
    if (SkinData)
        Picture = &SkinData->Picture();
}

bool TskActiveSkinObject::HasSkin() const {
    return SkinData && !SkinData->Empty();
}

bool TskActiveSkinObject::PointInObject(int x, int y) const {
    // Without a mask any point counts, so the caller must already have tested the rectangle. The
    // mask is read unscaled, and its top byte is ignored when looking for black.
    if (!HasSkin() || !ActiveMaskPicture)
        return true;
    if (x < 0 || y < 0 || x >= ActiveMaskPicture->Width() || y >= ActiveMaskPicture->Height())
        return false;
    return (ActiveMaskPicture->Pixel(x, y) & 0xFFFFFFu) == 0;
}

bool TskActiveSkinObject::IsMorphRunning() const {
    return (Active && MorphKf < 1) || (!Active && MorphKf > 0);
}

// Gives the same answer as IsMorphRunning while MorphKf stays within 0 to 1, but is not virtual,
// so Draw's choice of look does not change with an override.
bool TskActiveSkinObject::MorphUnderWay() const {
    return (Active && MorphKf != 1) || (!Active && MorphKf != 0);
}

bool TskActiveSkinObject::CanMorph() const {
    // A shown full layered border draws the objects into its own image.
    return Morphing && HasSkin() && SkinData->EnableSkinEffects && !Parent.LayeredFullBorderShowing();
}

void TskActiveSkinObject::StartMorph() {
    if (CanMorph())
        Parent.StartFadeTimer();
    else
        Parent.DrawSkinObject(*this);
}

void TskActiveSkinObject::MorphStep() {
    // Entering runs 0, 0.2, 0.4 and so on up to 1, leaving runs back down. The clamp absorbs
    // rounding remainders, so the ends are exactly 0 and 1, the values the morph tests compare
    // against.
    MorphKf = std::clamp(MorphKf + (Active ? 0.2 : -0.2), 0.0, 1.0);
    Parent.DrawSkinObject(*this);
}

void TskActiveSkinObject::ResetState() {
    Active = false;
    MouseIn = false;
    // Left above 0 with Active off, this would count as a morph still running.
    MorphKf = 0;
}

void TskActiveSkinObject::DrawPart(TCanvas& canvas, const TPixelImage* picture, const TRect& src) const {
    if (!picture || picture->Empty() || src.IsEmpty() || ObjectRect.IsEmpty())
        return;
    canvas.DrawPixels(ObjectRect, *picture, src);
}

namespace {

TPixelImage StretchedPart(const TPixelImage& picture, const TRect& src, int width, int height) {
    TBitmap b(width, height, pf32bit);
    b.Canvas().DrawPixels(Rect(0, 0, width, height), picture, src);
    return b.Image();
}

}  // namespace

void TskActiveSkinObject::DrawMorphed(TCanvas& canvas, const TPixelImage* fromPicture, const TRect& from,
                                      const TRect& to) const {
    if (!fromPicture || !ActivePicture || ObjectRect.IsEmpty())
        return;
    // Both looks are stretched to the object's size first, so that MorphFaces gets two images of
    // equal size whatever their sizes in the skin.
    const int w = ObjectRect.Width(), h = ObjectRect.Height();
    TPixelImage a = StretchedPart(*fromPicture, from, w, h);
    TPixelImage b = StretchedPart(*ActivePicture, to, w, h);
    TPixelImage m = MorphFaces(a, b, MorphKind, MorphKf);
    canvas.DrawPixels(ObjectRect, m, Rect(0, 0, w, h));
}

void TskActiveSkinObject::Draw(TCanvas& canvas, bool update) {
    if (!HasSkin())
        return;
    // The inactive look comes before the morph and the hot look, so an object still hot when the
    // form loses activation is not drawn hot. Disabled objects skip it.
    if (Enabled && !Parent.GetFormActive() && !InActiveSkinRect.IsEmpty()) {
        DrawPart(canvas, ActivePicture, InActiveSkinRect);
        return;
    }
    if (CanMorph() && MorphUnderWay()) {
        DrawMorphed(canvas, NormalPicture(), SkinRect, ActiveSkinRect);
        return;
    }
    // Reached when no morph is under way. With update false, a normal look taken from the skin's
    // main picture is not drawn; one from the object's own picture is.
    if (Active && !ActiveSkinRect.IsEmpty())
        DrawPart(canvas, ActivePicture, ActiveSkinRect);
    else if (update || SkinRectInAPicture)
        DrawPart(canvas, NormalPicture(), SkinRect);
}

void TskActiveSkinObject::ShowGlow() {
    if (!HasSkin() || GlowLayerPictureIndex == -1 || !SkinData->ShowCaptionButtonGlowFrames)
        return;
    Parent.GlowLayers().Show(GlowLayer(), *this, Parent.ObjectScreenRect(ObjectRect).TopLeft());
}

void TskActiveSkinObject::HideGlow() {
    Parent.GlowLayers().Hide(GlowLayer());
}

void TskActiveSkinObject::MouseDown(int x, int y, TMouseButton button) {
    Parent.DoObjectMouseDown(IDName, x, y, ObjectRect, button);
}

void TskActiveSkinObject::MouseUp(int x, int y, TMouseButton button) {
    // A press that is released outside the object fires no mouse-up event.
    if (MouseIn)
        Parent.DoObjectMouseUp(IDName, x, y, ObjectRect, button);
}

void TskActiveSkinObject::MouseMove(int x, int y) {
    Parent.DoObjectMouseMove(IDName, x, y, ObjectRect);
}

void TskActiveSkinObject::MouseEnter() {
    MouseIn = true;
    // Set before StartMorph, since both the morph's direction and an immediate redraw depend on
    // it.
    Active = true;
    if (!ActiveSkinRect.IsEmpty())
        StartMorph();
    Parent.DoObjectMouseEnter(IDName);
    ShowGlow();
}

void TskActiveSkinObject::MouseLeave() {
    MouseIn = false;
    // MorphKf is kept, so leaving early turns the morph round from where it stands: at 0.4 it goes
    // to 0.2 and then 0.
    Active = false;
    if (!ActiveSkinRect.IsEmpty())
        StartMorph();
    Parent.DoObjectMouseLeave(IDName);
    HideGlow();
}

}  // namespace corvane

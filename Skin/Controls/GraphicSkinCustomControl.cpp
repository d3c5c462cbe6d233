/*
 * Keeps a windowless control's size and face in step with its skin element. FetchSkinParams reads
 * the geometry, picture and kind; CalcSkinSize uses them to adjust a size, and the drawing methods
 * compose the face from them. The stored default sizes and the button-face fill serve while no
 * skin applies.
 */
#include "Skin/Controls/GraphicSkinCustomControl.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"

namespace corvane {

TskGraphicSkinCustomControl::TskGraphicSkinCustomControl(TComponent* owner)
    : TskGraphicSkinControl(owner), defaultFont_(std::make_unique<TFont>()) {
    SetDefaultElementFont(*defaultFont_);
    // Hooked up after the font has its initial values, so setting those does not call
    // DefaultFontChanged during construction.
    defaultFont_->OnChange = [this](TObject*) {
        DefaultFontChanged();
        if (!Skinned())
            Repaint();
    };
}

void TskGraphicSkinCustomControl::SetDefaultWidth(int value) {
    // Stored even while skinned, because ChangeSkinData applies it once the skin is gone; zero or
    // less means no default.
    defaultWidth_ = value;
    if (!Skinned() && value > 0)
        SetWidth(value);
}

void TskGraphicSkinCustomControl::SetDefaultHeight(int value) {
    defaultHeight_ = value;
    if (!Skinned() && value > 0)
        SetHeight(value);
}

void TskGraphicSkinCustomControl::SetDefaultFont(const TFont& value) {
    defaultFont_->Assign(value);
    DefaultFontChanged();
}

void TskGraphicSkinCustomControl::FetchSkinParams() {
    TskGraphicSkinControl::FetchSkinParams();
    if (!Skinned())
        return;
    ReadFramedElement(Element(), *SkinData(), geometry_, skinPicture_, elementKind_);
}

void TskGraphicSkinCustomControl::CalcSkinSize(int& width, int& height) {
    if (!Skinned())
        return;
    CalcElementSize(geometry_, elementKind_, width, height, elementLayout_);
}

void TskGraphicSkinCustomControl::SetBounds(int left, int top, int width, int height) {
    // The element is read again before any sizing, so the size rule below works on the current
    // skin.
    FetchSkinParams();
    // Compared with the requested size before the element adjusts it; a pure move therefore skips
    // both the sizing and the repaint.
    const bool changed = Skinned() && (width != Width() || height != Height());
    if (changed) {
        CalcSkinSize(width, height);
        if (elementKind_ == ekPlain)
            elementLayout_.NewClientRect = geometry_.SkinClientRect;
    }
    TskGraphicSkinControl::SetBounds(left, top, width, height);
    if (changed)
        Repaint();
}

void TskGraphicSkinCustomControl::ChangeSkinData() {
    FetchSkinParams();
    if (!Skinned()) {
        if (defaultWidth_ > 0)
            SetWidth(defaultWidth_);
        if (defaultHeight_ > 0)
            SetHeight(defaultHeight_);
        Repaint();
        return;
    }
    int w = Width();
    int h = Height();
    CalcSkinSize(w, h);
    // SetBounds repaints by itself when the size differs, so Repaint is called here only when the
    // size stays.
    if (w != Width() || h != Height())
        SetBounds(Left(), Top(), w, h);
    else
        Repaint();
}

void TskGraphicSkinCustomControl::CreateSkinControlImage(TBitmap& bitmap, const TPixelImage* picture,
                                                         const skin::TRect& r) {
    if (!picture || elementKind_ == ekEmpty)
        return;
    // `w` and `h` are not used afterwards: the call is made for elementLayout_, which it passes on
    // and which composing the image then needs.
    int w = Width();
    int h = Height();
    CalcSkinSize(w, h);
    TPixelImage image;
    ComposeElementImage(geometry_, elementKind_, elementLayout_, image, *picture, r, Width(), Height());
    bitmap.SetImage(ScreenImage(std::move(image)));
}

void TskGraphicSkinCustomControl::DrawDefaultImage(TBitmap& bitmap) {
    TCanvas& c = bitmap.Canvas();
    c.Brush().SetColor(clBtnFace);
    c.FillRect(Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

void TskGraphicSkinCustomControl::DrawSkinImage(TBitmap& bitmap) {
    CreateSkinControlImage(bitmap, skinPicture_, geometry_.SkinRect);
}

}  // namespace corvane

/*
 * Keeps a control's size, picture and shape in step with the skin element it is drawn from.
 * FetchSkinParams copies the element's geometry, picture and kind into the members, CalcSkinSize
 * fits a size to them and fills elementLayout_, and CreateSkinControlImage composes the face from
 * all of these. That order matters, since each step reads what the one before it stored. A size or
 * skin change runs the first two steps again and then updates the region and repaints.
 */
#include "Skin/Controls/SkinFramed.h"

#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Graphics/ImagePieces.h"

namespace corvane {

template <class TBase>
TskSkinFramed<TBase>::TskSkinFramed(TComponent* owner)
    : TBase(owner), defaultFont_(std::make_unique<TFont>()) {
    SetDefaultElementFont(*defaultFont_);
    // Set after the first font setup, so that setup does not reach the virtual hook or repaint a
    // control still under construction.
    defaultFont_->OnChange = [this](TObject*) {
        DefaultFontChanged();
        if (!this->Skinned())
            this->Repaint();
    };
}

// The value is kept for the next loss of the skin and applied at once only without one. Zero or
// less leaves the current width alone.
template <class TBase>
void TskSkinFramed<TBase>::SetDefaultWidth(int value) {
    defaultWidth_ = value;
    if (!this->Skinned() && value > 0)
        this->SetWidth(value);
}

template <class TBase>
void TskSkinFramed<TBase>::SetDefaultHeight(int value) {
    defaultHeight_ = value;
    if (!this->Skinned() && value > 0)
        this->SetHeight(value);
}

template <class TBase>
void TskSkinFramed<TBase>::SetDefaultFont(const TFont& value) {
    defaultFont_->Assign(value);
    DefaultFontChanged();
}

// Without a skin the members keep their earlier values, so users of them have to ask Skinned()
// first.
template <class TBase>
void TskSkinFramed<TBase>::FetchSkinParams() {
    TBase::FetchSkinParams();
    if (!this->Skinned())
        return;
    ReadFramedElement(this->Element(), *this->SkinData(), geometry_, skinPicture_, elementKind_);
}

template <class TBase>
void TskSkinFramed<TBase>::CalcSkinSize(int& width, int& height) {
    if (!this->Skinned())
        return;
    CalcElementSize(geometry_, elementKind_, width, height, elementLayout_);
}

template <class TBase>
void TskSkinFramed<TBase>::SetBounds(int left, int top, int width, int height) {
    FetchSkinParams();
    // Compares the size asked for, before the element adjusts it, so a refused size still
    // refreshes the region and the face. A plain move does neither.
    const bool changed = this->Skinned() && (width != this->Width() || height != this->Height());
    if (changed) {
        CalcSkinSize(width, height);
        if (elementKind_ == ekPlain)
            elementLayout_.NewClientRect = geometry_.SkinClientRect;
    }
    TBase::SetBounds(left, top, width, height);
    if (changed) {
        UpdateSkinRegion();
        this->Repaint();
    }
}

template <class TBase>
void TskSkinFramed<TBase>::BeforeChangeSkinData() {
    // The face is stored under a key that holds the picture's address. Clearing it before the skin
    // goes keeps a later picture at the same address from matching the old face.
    composedFace_.Clear();
    TBase::BeforeChangeSkinData();
}

template <class TBase>
void TskSkinFramed<TBase>::ChangeSkinData() {
    composedFace_.Clear();
    FetchSkinParams();
    if (!this->Skinned()) {
        if (defaultWidth_ > 0)
            this->SetWidth(defaultWidth_);
        if (defaultHeight_ > 0)
            this->SetHeight(defaultHeight_);
        UpdateSkinRegion();
        this->Repaint();
        return;
    }
    int w = this->Width();
    int h = this->Height();
    CalcSkinSize(w, h);
    // SetBounds updates the region and repaints on its own when the size differs, hence the
    // return.
    if (w != this->Width() || h != this->Height()) {
        this->SetBounds(this->Left(), this->Top(), w, h);
        return;
    }
    UpdateSkinRegion();
    this->Repaint();
}

template <class TBase>
void TskSkinFramed<TBase>::CreateSkinControlImage(TBitmap& bitmap, const TPixelImage* picture,
                                                  const skin::TRect& r) {
    if (!picture || elementKind_ == ekEmpty || !ComposesWholeFace())
        return;
    // Brings the element's layout to the control's size first.
    int w = this->Width();
    int h = this->Height();
    CalcSkinSize(w, h);
    const TPixelImage& image =
        composedFace_.Get({picture, r, this->Width(), this->Height(), elementKind_}, [&](TPixelImage& out) {
            ComposeElementImage(geometry_, elementKind_, elementLayout_, out, *picture, r, this->Width(),
                                this->Height());
        });
    // The direct copy needs a bitmap of the same size and 32 bits per pixel; otherwise the
    // bitmap's image is replaced.
    if (bitmap.Width() == image.Width() && bitmap.Height() == image.Height() &&
        bitmap.Image().BitsPerPixel() == 32) {
        // Into the paint's own bitmap: no second picture of the whole control
        // beside it while it paints.
        const skin::TRect all = skin::ImageBounds(image);
        skin::CopyPiece(bitmap.Image(), all, image, all);
        return;
    }
    bitmap.SetImage(ScreenImage(image));
}

template <class TBase>
skin::TRect TskSkinFramed<TBase>::TranslateSkinRect(const skin::TRect& r) const {
    return corvane::TranslateSkinRect(geometry_, elementKind_, r, this->Width(), this->Height());
}

template <class TBase>
void TskSkinFramed<TBase>::DrawDefaultImage(TBitmap& bitmap) {
    TCanvas& c = bitmap.Canvas();
    c.Brush().SetColor(clBtnFace);
    c.FillRect(Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

template <class TBase>
void TskSkinFramed<TBase>::DrawSkinImage(TBitmap& bitmap) {
    CreateSkinControlImage(bitmap, skinPicture_, geometry_.SkinRect);
}

// The template bodies are in a source file, so each base class in use needs its line here,
// matching the extern declarations in the header.
template class TskSkinFramed<TskSkinControl>;
template class TskSkinFramed<TskGraphicSkinControl>;

}  // namespace corvane

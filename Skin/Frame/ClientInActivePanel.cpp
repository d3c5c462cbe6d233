/*
 * Lays a still picture of a control's client area over that control. ShowSnapshot makes the panel
 * a child of the control, prints the content into a bitmap, blurs or washes it, and only then
 * shows the panel. Both paint overrides draw that same bitmap, so the panel looks alike with and
 * without a skin, and HideSnapshot frees it.
 */
#include "Skin/Frame/ClientInActivePanel.h"

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Graphics/BitmapFilters.h"

namespace corvane {

namespace {

constexpr int kBlurRadius = 3;
// How strongly the background washes over the content.
constexpr std::uint8_t kWashAlpha = 170;

void Blur(TBitmap& bitmap) {
    // The filter works on the skin library's bitmap type, so the pixels are copied over and back.
    skin::TskBitmap b;
    b.SetSize(bitmap.Width(), bitmap.Height());
    b.Image() = bitmap.Image();
    skin::StackBlur(b, kBlurRadius);
    bitmap.SetImage(b.Image());
}

// The control's own background, laid over the content at the wash alpha.
void Wash(TBitmap& bitmap, TWinControl& control) {
    const int w = bitmap.Width(), h = bitmap.Height();
    TBitmap background(w, h);
    // The erase message carries the bitmap's device context, so the control paints its background
    // there and not on screen. At 170 of 255 the result is about two thirds background.
    control.Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(background.Canvas().Handle()), 0);
    bitmap.Canvas().DrawPixels(Rect(0, 0, w, h), background.Image(), Rect(0, 0, w, h),
                               TCanvas::TPixelBlend::Opaque, kWashAlpha);
}

}  // namespace

TskClientInActivePanel::TskClientInActivePanel(TComponent* owner) : TskSkinPaintPanel(owner) {
    SetVisible(false);
}

TskClientInActivePanel::~TskClientInActivePanel() = default;

void TskClientInActivePanel::ShowSnapshot(TWinControl* control, TskClientInActiveEffect effect) {
    if (!control || !control->Visible() || control->ClientWidth() == 0 || control->ClientHeight() == 0)
        return;
    // Hidden first, as the panel may still cover this control from an earlier call and should not
    // be part of the new picture.
    SetVisible(false);
    SetParent(control);
    const int w = control->ClientWidth(), h = control->ClientHeight();
    SetBounds(0, 0, w, h);
    // The content is rendered afresh: a paint context taken outside a paint
    // would hold nothing.
    snapshot_ = std::make_unique<TBitmap>(w, h, pf32bit);
    PrintClient(control->Handle(), snapshot_->Canvas().Handle());
    if (effect == skieBlur)
        Blur(*snapshot_);
    else
        Wash(*snapshot_, *control);
    SetVisible(true);
}

void TskClientInActivePanel::HideSnapshot() {
    SetVisible(false);
    snapshot_.reset();
}

void TskClientInActivePanel::DrawSnapshot(TBitmap& bitmap) const {
    if (snapshot_)
        bitmap.Canvas().Draw(0, 0, *snapshot_);
}

void TskClientInActivePanel::DrawDefaultImage(TBitmap& bitmap) {
    DrawSnapshot(bitmap);
}

void TskClientInActivePanel::DrawSkinImage(TBitmap& bitmap) {
    DrawSnapshot(bitmap);
}

}  // namespace corvane

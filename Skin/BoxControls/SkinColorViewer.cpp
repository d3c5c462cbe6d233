/*
 * Shows one colour as a framed rectangle, drawn into an off-screen bitmap and copied over in one
 * step, so a half-drawn state never shows.
 */
#include "Skin/BoxControls/SkinColorViewer.h"

#include "Platform/Gui/Bitmap.h"

namespace corvane {

TskColorViewer::TskColorViewer(TComponent* owner) : TGraphicControl(owner) {
    // Paint covers the whole area, so the background need not be erased first.
    SetControlStyle(ControlStyle() | csOpaque);
}

void TskColorViewer::SetColorValue(TColor value) {
    if (value == colorValue_)
        return;
    colorValue_ = value;
    Repaint();
}

void TskColorViewer::Paint() {
    if (Width() <= 0 || Height() <= 0)
        return;
    TBitmap bitmap(Width(), Height(), pf32bit);
    TCanvas& c = bitmap.Canvas();
    c.Pen().SetColor(clBlack);
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(colorValue_);
    c.Rectangle(0, 0, Width(), Height());
    Canvas().Draw(0, 0, bitmap);
}

}  // namespace corvane

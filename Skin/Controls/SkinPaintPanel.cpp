/*
 * Runs the owner's paint handler on the bitmap after the inherited plain or skinned look is drawn
 * there, so its output lies on top.
 */
#include "Skin/Controls/SkinPaintPanel.h"

namespace corvane {

TskSkinPaintPanel::TskSkinPaintPanel(TComponent* owner) : TskSkinPanel(owner) {
    // Direct painting of the plain look would bypass DrawDefaultImage, and with it the handler.
    SetDirectClientPaint(false);
}

void TskSkinPaintPanel::DrawContent(TCanvas& canvas) {
    if (OnPanelPaint)
        OnPanelPaint(canvas, PanelClientRect());
}

void TskSkinPaintPanel::DrawDefaultImage(TBitmap& bitmap) {
    TskSkinPanel::DrawDefaultImage(bitmap);
    DrawContent(bitmap.Canvas());
}

void TskSkinPaintPanel::DrawSkinImage(TBitmap& bitmap) {
    TskSkinPanel::DrawSkinImage(bitmap);
    DrawContent(bitmap.Canvas());
}

void TskSkinPaintPanel::WMEraseBkgnd(TMessage& m) {
    // A result of 1 tells Windows that the background needs no further erasing.
    m.Result = 1;
    if (!InPaintMessage() && m.WParam)
        PaintToDC(reinterpret_cast<HDC>(m.WParam));
}

}  // namespace corvane

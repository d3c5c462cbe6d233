/*
 * Paints a panel of colour swatches and turns a mouse press into the index of the swatch under it.
 * Drawing and hit testing both take a fresh Layout() from the current client rectangle and counts,
 * so a press lands on the swatch seen there even after a resize. The derived grid supplies each
 * cell's colour and selected state and decides what a press does.
 */
#include "Skin/BoxControls/ColorSwatchGrid.h"

#include "Skin/BoxControls/BoxButtonPainting.h"

namespace corvane {

namespace {

// A negative `d` grows the rectangle; DrawCells uses that for the selection mark.
TRect Inset(const TRect& r, int d) {
    return Rect(r.Left + d, r.Top + d, r.Right - d, r.Bottom - d);
}

}  // namespace

TskColorSwatchGrid::TskColorSwatchGrid(TComponent* owner, int cols, int rows, const char* caption)
    : TskSkinPanel(owner), colCount_(cols), rowCount_(rows) {
    SetControlStyle(ControlStyle() & ~csAcceptsControls);
    // The swatches are drawn over the panel's face, so the whole face goes through one bitmap.
    SetDirectClientPaint(false);
    SetCaptionMode(true);
    SetCaption(caption);
    SetBorderStyle(TskSkinBorderStyle::bvFrame);
    SetBounds(Left(), Top(), 280, 115);
}

void TskColorSwatchGrid::SetColCount(int value) {
    if (value < 1)
        return;
    colCount_ = value;
    Repaint();
}

void TskColorSwatchGrid::SetRowCount(int value) {
    // The layout divides by the row count.
    if (value < 1)
        return;
    rowCount_ = value;
    Repaint();
}

TColorGridLayout TskColorSwatchGrid::Layout() const {
    return TColorGridLayout(PanelClientRect(), colCount_, rowCount_, TableSize());
}

void TskColorSwatchGrid::DrawDefaultImage(TBitmap& bitmap) {
    // The panel's face has to come first, since it would otherwise cover the swatches.
    TskSkinPanel::DrawDefaultImage(bitmap);
    DrawCells(bitmap.Canvas());
}

void TskColorSwatchGrid::DrawSkinImage(TBitmap& bitmap) {
    TskSkinPanel::DrawSkinImage(bitmap);
    DrawCells(bitmap.Canvas());
}

void TskColorSwatchGrid::DrawContent(TCanvas& canvas) {
    DrawCells(canvas);
}

void TskColorSwatchGrid::DrawCells(TCanvas& canvas) {
    const TColorGridLayout layout = Layout();
    for (int k = 0; k < layout.CellCount(); ++k) {
        const TRect cell = layout.CellRect(k);
        const bool selected = CellSelected(k);
        // The mark goes down before the colour, which then covers its middle and leaves a rim.
        if (selected)
            DrawSelectionMark(canvas, Inset(cell, -1));
        canvas.Brush().SetStyle(bsSolid);
        canvas.Brush().SetColor(CellColor(k));
        // A cell 20 pixels wide shows 14 pixels of colour, or 12 inside a mark 22 wide when
        // selected.
        canvas.FillRect(Inset(cell, selected ? 4 : 3));
    }
}

void TskColorSwatchGrid::DrawSelectionMark(TCanvas& canvas, const TRect& r) {
    if (Skinned()) {
        DrawBoxButtonElement(canvas, SkinData(), "resizebutton", r, true, true, 0);
        return;
    }
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(RGB(133, 147, 181));
    canvas.Pen().SetColor(RGB(0, 0, 128));
    canvas.Rectangle(r);
}

void TskColorSwatchGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinPanel::MouseDown(button, shift, x, y);
    // A negative index means that no swatch was hit.
    const int k = Layout().CellAt({x, y});
    if (k >= 0)
        CellPressed(k);
}

}  // namespace corvane

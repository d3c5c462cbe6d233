/*
 * Paints a list view through one canvas shared by the default drawing and the view's custom-draw
 * handlers. Paint binds the canvas to a device context, asks the handlers at each stage and draws
 * what they leave to it, item by item and column by column, with grid lines after the items.
 * Colours travel in the canvas itself: ResetCanvas sets the view's own, a handler may change them,
 * and the drawing methods save and restore them around each cell. Positions come from the layout
 * given at construction. The drawing methods rely on the handle that Paint sets and clears.
 */
#include "Platform/Gui/ListViewPainter.h"

#include <algorithm>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/ListView.h"

namespace corvane {

namespace {

// DT_NOPREFIX keeps an ampersand in a caption as a plain character instead of an underline mark.
constexpr UINT kCellText = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

// A null list or an index outside the list draws nothing, so callers pass an item's image index as
// it is.
void DrawImage(TCanvas& canvas, const TCustomImageList* images, int index, int x, int y) {
    if (images && index >= 0 && index < images->Count())
        images->Draw(canvas, x, y, index);
}

}  // namespace

TListViewPainter::TListViewPainter(TCustomListView& view, TListViewLayout layout)
    : view_(view), layout_(std::move(layout)), canvas_(view.Canvas()) {}

void TListViewPainter::ResetCanvas() {
    canvas_.Font().Assign(view_.Font());
    canvas_.Brush().SetStyle(bsSolid);
    canvas_.Brush().SetColor(view_.Color());
    canvas_.Pen().SetColor(clBlack);
}

TListViewPainter::TColors TListViewPainter::CanvasColors() const {
    return {canvas_.Font().Color(), canvas_.Brush().Color()};
}

// Text drawing leaves the brush at bsClear, so the solid style comes back with the colours before
// the next cell is filled.
void TListViewPainter::SetCanvasColors(TColors colors) {
    canvas_.Font().SetColor(colors.text);
    canvas_.Brush().SetStyle(bsSolid);
    canvas_.Brush().SetColor(colors.back);
}

void TListViewPainter::Paint(HDC dc) {
    canvas_.SetHandle(dc);
    ResetCanvas();
    TRect client = view_.ClientRect();
    // When the handler stage answers false, the items, the grid lines and the post-paint stage are
    // all skipped.
    if (view_.CustomDraw(client, cdPrePaint)) {
        for (int i = 0; i < view_.Items().Count(); ++i)
            if (Visible(i))
                PaintItem(i);
        if (layout_.Report() && view_.GridLines())
            DrawGridLines();
        if (view_.OnAdvancedCustomDraw) {
            // The items and grid lines have left their own colours on the canvas; the post-paint
            // handler starts from the view's.
            ResetCanvas();
            view_.CustomDraw(client, cdPostPaint);
        }
    }
    canvas_.SetHandle(nullptr);
}

// Both edges are strict: with a header 20 high, an item whose bottom is at 20 lies wholly under it
// and is skipped, one ending at 21 is painted.
bool TListViewPainter::Visible(int index) const {
    TRect r = layout_.ItemRect(index, LVIR_BOUNDS);
    int top = layout_.Geometry().headerHeight;
    return r.Bottom > top && r.Top < layout_.Geometry().client.cy && r.Right > 0 &&
           r.Left < layout_.Geometry().client.cx;
}

bool TListViewPainter::ShowsSelected(const TListItem& item) const {
    return item.Selected() && (view_.Focused() || !view_.HideSelection());
}

// A handler is told of the selection even when HideSelection keeps it from showing, while the
// focused state also needs the focus to be in the view.
TCustomDrawState TListViewPainter::StateOf(const TListItem& item) const {
    return (item.Selected() ? cdsSelected : 0) | (item.Focused() && view_.Focused() ? cdsFocused : 0) |
           (item.Checked() ? cdsChecked : 0);
}

void TListViewPainter::PaintItem(int index) {
    TListItem* item = view_.Items().Item(index);
    TCustomDrawState state = StateOf(*item);
    ResetCanvas();
    if (view_.CustomDrawItem(item, state, cdPrePaint)) {
        // With a sub-item handler in report view the columns are walked here, so that each can be
        // asked for; otherwise DrawItem walks them without asking.
        bool bySubItem = layout_.Report() && (view_.OnCustomDrawSubItem || view_.OnAdvancedCustomDrawSubItem);
        if (bySubItem) {
            // Each sub-item starts from the colours the item's handler left.
            TColors itemColors = CanvasColors();
            for (int s = 0; s < view_.Columns().Count(); ++s) {
                SetCanvasColors(itemColors);
                // A false answer leaves out the default drawing of this one cell; the other
                // columns and the focus frame still follow.
                if (view_.CustomDrawSubItem(item, s, state, cdPrePaint))
                    s == 0 ? DrawFirstColumn(index) : DrawSubItem(index, s);
            }
            DrawFocus(index);
        } else {
            DrawItem(index);
        }
    }
    // This stage runs even when the pre-paint handler took over the whole item.
    if (view_.OnAdvancedCustomDrawItem) {
        ResetCanvas();
        view_.CustomDrawItem(item, state, cdPostPaint);
    }
}

void TListViewPainter::DrawItem(int index) {
    if (!layout_.Report()) {
        DrawIconItem(index);
    } else {
        // FillLabel may leave highlight colours on the canvas. Restoring the item's colours before
        // each column keeps the first column's highlight out of the others.
        TColors colors = CanvasColors();
        for (int s = 0; s < view_.Columns().Count(); ++s) {
            SetCanvasColors(colors);
            s == 0 ? DrawFirstColumn(index) : DrawSubItem(index, s);
        }
    }
    DrawFocus(index);
}

// The changed colours stay on the canvas after the return, so that the text drawn next matches the
// fill. A selection shown without focus is grey rather than highlighted.
void TListViewPainter::FillLabel(const TListItem& item, const TRect& r, bool highlight) {
    if (highlight && ShowsSelected(item)) {
        bool focused = view_.Focused();
        canvas_.Brush().SetColor(focused ? clHighlight : clBtnFace);
        canvas_.Font().SetColor(focused ? clHighlightText : clBtnText);
    }
    canvas_.FillRect(r);
}

void TListViewPainter::DrawFirstColumn(int index) {
    const TListItem& item = *view_.Items().Item(index);
    TRect bounds = layout_.ItemRect(index, LVIR_BOUNDS);
    TRect label = layout_.ItemRect(index, LVIR_LABEL);
    TRect icon = layout_.ItemRect(index, LVIR_ICON);
    // In report view the item's bounds span the whole row, so the first cell ends where the label
    // does.
    TRect cell = Rect(bounds.Left, bounds.Top, label.Right, bounds.Bottom);
    TColors colors = CanvasColors();
    // The part left of the label is filled in the item's colours first. With RowSelect the
    // highlight then covers it from the icon on, which leaves the state image's side plain.
    canvas_.FillRect(Rect(cell.Left, cell.Top, label.Left, cell.Bottom));
    FillLabel(item, view_.RowSelect() ? Rect(icon.Left, cell.Top, cell.Right, cell.Bottom) : label, true);
    // The label's colours are set aside while the state and small images are drawn in the item's,
    // since the check box also changes the brush; the caption needs them back.
    TColors labelColors = CanvasColors();
    SetCanvasColors(colors);
    DrawStateImage(index, layout_.StateRect(index));
    if (const TCustomImageList* images = view_.SmallImages())
        DrawImage(canvas_, images, item.ImageIndex(), icon.Left,
                  icon.Top + (icon.Height() - images->Height()) / 2);
    SetCanvasColors(labelColors);
    // A clear brush lets the caption go over the fill without painting a background of its own.
    canvas_.Brush().SetStyle(bsClear);
    TRect text = Rect(label.Left + 2, label.Top, label.Right - 2, label.Bottom);
    canvas_.DrawText(item.Caption(), text, kCellText);
}

void TListViewPainter::DrawSubItem(int index, int subItem) {
    const TListItem& item = *view_.Items().Item(index);
    TRect cell = layout_.SubItemRect(index, subItem, LVIR_BOUNDS);
    FillLabel(item, cell, view_.RowSelect());
    TRect text = Rect(cell.Left + 6, cell.Top, cell.Right - 6, cell.Bottom);
    const TCustomImageList* images = view_.SmallImages();
    // Column 0 is the caption, so column 1 uses sub-item 0. An image 16 wide moves the text from 6
    // to 2 + 16 + 3 = 21 pixels into the cell.
    if (images && item.SubItemImages(subItem - 1) >= 0) {
        DrawImage(canvas_, images, item.SubItemImages(subItem - 1), cell.Left + 2,
                  cell.Top + (cell.Height() - images->Height()) / 2);
        text.Left = cell.Left + 2 + images->Width() + 3;
    }
    // An item may hold fewer texts than there are columns: the cell still has its fill and image
    // by now.
    if (subItem - 1 >= item.SubItems().Count())
        return;
    canvas_.Brush().SetStyle(bsClear);
    TAlignment alignment = view_.Columns().Items(subItem)->Alignment();
    canvas_.DrawText(item.SubItems()[subItem - 1], text, kCellText | AlignmentTextFlag(alignment));
}

void TListViewPainter::DrawIconItem(int index) {
    const TListItem& item = *view_.Items().Item(index);
    TRect icon = layout_.ItemRect(index, LVIR_ICON);
    TRect label = layout_.ItemRect(index, LVIR_LABEL);
    if (const TCustomImageList* images = view_.LargeImages())
        DrawImage(canvas_, images, item.ImageIndex(), icon.Left + (icon.Width() - images->Width()) / 2,
                  icon.Top + 2);
    DrawStateImage(index, layout_.StateRect(index));
    // The caption wraps under the image, centred; its own extent is what a
    // selection highlights.
    TRect text = Rect(label.Left + 2, label.Top + 1, label.Right - 2, label.Top + 1);
    // DT_CALCRECT draws nothing; it sizes the rectangle to the wrapped caption, which is needed
    // before the fill behind it.
    canvas_.DrawText(item.Caption(), text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    // In a label 80 wide, a caption measured at 50 keeps that width and starts 15 from the left;
    // one measured wider is held to 76.
    int width = std::min(text.Width(), label.Width() - 4);
    text.Left = label.Left + (label.Width() - width) / 2;
    text.Right = text.Left + width;
    text.Bottom = std::min(text.Bottom, label.Bottom);
    TRect back = text;
    back.Inflate(1, 1);
    FillLabel(item, back, true);
    canvas_.Brush().SetStyle(bsClear);
    canvas_.DrawText(item.Caption(), text, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void TListViewPainter::DrawStateImage(int index, const TRect& area) {
    const TListItem& item = *view_.Items().Item(index);
    // Check boxes take the place of state images: with both set up, only the boxes are drawn.
    if (view_.Checkboxes()) {
        DrawCheckBox(area, item.Checked());
    } else if (const TCustomImageList* images = view_.StateImages()) {
        DrawImage(canvas_, images, item.StateIndex(), area.Left,
                  area.Top + (area.Height() - images->Height()) / 2);
    }
}

void TListViewPainter::DrawCheckBox(const TRect& area, bool checked) {
    constexpr int kBox = 13;
    // An area too small for the whole box, an empty one included, gets none. In one 21 by 17 the
    // box starts 4 across and 2 down.
    if (area.Width() < kBox || area.Height() < kBox)
        return;
    TRect box =
        Bounds(area.Left + (area.Width() - kBox) / 2, area.Top + (area.Height() - kBox) / 2, kBox, kBox);
    canvas_.Brush().SetStyle(bsSolid);
    canvas_.Brush().SetColor(clWindow);
    canvas_.FillRect(box);
    canvas_.Brush().SetColor(clBtnShadow);
    canvas_.FrameRect(box);
    if (!checked)
        return;
    canvas_.Pen().SetColor(clWindowText);
    // Three strokes, each a pixel lower, give the tick its thickness: from (3, 5) down to (5, 7)
    // and up towards (10, 2) inside the box.
    for (int dy = 0; dy < 3; ++dy) {
        canvas_.MoveTo(box.Left + 3, box.Top + 5 + dy);
        canvas_.LineTo(box.Left + 5, box.Top + 7 + dy);
        canvas_.LineTo(box.Left + 10, box.Top + 2 + dy);
    }
}

void TListViewPainter::DrawFocus(int index) {
    const TListItem& item = *view_.Items().Item(index);
    if (!item.Focused() || !view_.Focused())
        return;
    // The frame follows the highlight: the label alone in report view without RowSelect, otherwise
    // the item's bounds.
    TRect r = layout_.Report() && !view_.RowSelect() ? layout_.ItemRect(index, LVIR_LABEL)
                                                     : layout_.ItemRect(index, LVIR_BOUNDS);
    canvas_.DrawFocusRect(r);
}

void TListViewPainter::DrawGridLines() {
    const TListViewGeometry& g = layout_.Geometry();
    canvas_.Pen().SetColor(clBtnFace);
    // The left of the column after the last is the right edge of them all, so row lines stop there
    // or at the client's edge.
    int right = std::min(g.client.cx, layout_.ColumnLeft(static_cast<int>(g.columnWidths.size())));
    for (int c = 1; c <= static_cast<int>(g.columnWidths.size()); ++c) {
        int x = layout_.ColumnLeft(c) - 1;
        canvas_.MoveTo(x, g.headerHeight);
        canvas_.LineTo(x, g.client.cy);
    }
    // Lines lie on the last pixel of each row: a header of 24 and rows of 20 give 43, 63 and so
    // on, down past the last item. The row height must be above zero for the loop to end.
    for (int y = g.headerHeight + layout_.RowHeight() - 1; y < g.client.cy; y += layout_.RowHeight()) {
        canvas_.MoveTo(0, y);
        canvas_.LineTo(right, y);
    }
}

}  // namespace corvane

#pragma once
// Paints a list view the way the platform's list view does: the custom-draw
// events at each stage (see ListView.h), and for what they leave to it, the
// default look: check box or state image, small image and caption in the
// first column, sub-items with their images in the others (report view),
// large image over a wrapped caption (icon view), highlight colours for
// selected items (the first column's label, or the whole row with RowSelect),
// the focus frame and the grid lines.

#include "Platform/Gui/ListRecords.h"
#include "Platform/Gui/ListViewLayout.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TCanvas;
class TCustomListView;
class TListItem;

class TListViewPainter {
public:
    TListViewPainter(TCustomListView& view, TListViewLayout layout);
    void Paint(HDC dc);

private:
    struct TColors {
        TColor text;
        TColor back;
    };
    void ResetCanvas();
    TColors CanvasColors() const;
    void SetCanvasColors(TColors colors);
    bool Visible(int index) const;
    void PaintItem(int index);
    TCustomDrawState StateOf(const TListItem& item) const;
    // Selected items look selected only while the view shows its selection.
    bool ShowsSelected(const TListItem& item) const;
    void DrawItem(int index);
    void DrawFirstColumn(int index);
    void DrawSubItem(int index, int subItem);
    void DrawIconItem(int index);
    void DrawStateImage(int index, const TRect& area);
    void DrawCheckBox(const TRect& area, bool checked);
    void DrawFocus(int index);
    void DrawGridLines();
    // Fills `r` in the selection colours and sets the text colour, when the
    // item shows selected; otherwise keeps the canvas colours.
    void FillLabel(const TListItem& item, const TRect& r, bool highlight);

    TCustomListView& view_;
    TListViewLayout layout_;
    TCanvas& canvas_;
};

}  // namespace corvane

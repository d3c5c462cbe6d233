#pragma once
// What the two colour grids of the colour dialog share: a captioned skinned
// panel showing Cols x Rows swatches, the selected one marked, and a press on
// a swatch handed to the grid. Neither count goes below 1; places beyond
// the grid's colour table stay empty.

#include "Platform/Base/Colors.h"
#include "Skin/BoxControls/ColorGridLayout.h"
#include "Skin/Controls/SkinPanel.h"

namespace corvane {

class TskColorSwatchGrid : public TskSkinPanel {
public:
    int ColCount() const { return colCount_; }
    void SetColCount(int value);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int value);
    TColor ColorValue() const { return colorValue_; }
    TColorGridLayout Layout() const;

    TNotifyEvent OnChange;

protected:
    TskColorSwatchGrid(TComponent* owner, int cols, int rows, const char* caption);

    virtual int TableSize() const = 0;
    virtual TColor CellColor(int index) const = 0;
    virtual bool CellSelected(int index) const = 0;
    virtual void CellPressed(int index) = 0;

    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    void DrawContent(TCanvas& canvas) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

    TColor colorValue_ = 0;

private:
    void DrawCells(TCanvas& canvas);
    void DrawSelectionMark(TCanvas& canvas, const TRect& r);

    int colCount_;
    int rowCount_;
};

}  // namespace corvane

#pragma once
// The colour dialog's grid of the 48 basic colours; the swatch whose colour
// is ColorValue is marked.

#include "Skin/BoxControls/ColorSwatchGrid.h"

namespace corvane {

class TskSkinColorGrid : public TskColorSwatchGrid {
public:
    explicit TskSkinColorGrid(TComponent* owner);

    // A basic colour raises OnChange and repaints; any other colour is stored
    // silently (no swatch is marked from the next paint on).
    void SetColorValue(TColor value);

protected:
    int TableSize() const override;
    TColor CellColor(int index) const override;
    bool CellSelected(int index) const override;
    void CellPressed(int index) override;
};

}  // namespace corvane

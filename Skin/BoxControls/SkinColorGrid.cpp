/*
 * Supplies the basic colour table to the swatch grid base. A pressed cell goes through the same
 * setter that code uses, so both raise OnChange before the repaint.
 */
#include "Skin/BoxControls/SkinColorGrid.h"

#include <algorithm>

#include "Skin/BoxControls/BasicColors.h"

namespace corvane {

TskSkinColorGrid::TskSkinColorGrid(TComponent* owner) : TskColorSwatchGrid(owner, 12, 4, "Basic colors") {}

void TskSkinColorGrid::SetColorValue(TColor value) {
    colorValue_ = value;
    if (std::find(BasicColors.begin(), BasicColors.end(), value) == BasicColors.end())
        return;
    // The value is not compared with the old one, so pressing the marked swatch again still raises
    // OnChange.
    if (OnChange)
        OnChange(this);
    Repaint();
}

int TskSkinColorGrid::TableSize() const {
    return static_cast<int>(BasicColors.size());
}

TColor TskSkinColorGrid::CellColor(int index) const {
    return BasicColors[static_cast<std::size_t>(index)];
}

bool TskSkinColorGrid::CellSelected(int index) const {
    return CellColor(index) == colorValue_;
}

void TskSkinColorGrid::CellPressed(int index) {
    SetColorValue(CellColor(index));
}

}  // namespace corvane

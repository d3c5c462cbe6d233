/*
 * Keeps the user colours in a fixed array, with a count that names the slot filled last; changes
 * after construction end in a repaint.
 */
#include "Skin/BoxControls/SkinCustomColorGrid.h"

namespace corvane {

TskSkinCustomColorGrid::TskSkinCustomColorGrid(TComponent* owner)
    : TskColorSwatchGrid(owner, 6, 2, "Custom colors") {
    slots_.fill(clWhite);
}

void TskSkinCustomColorGrid::AddColor(TColor color) {
    // With 12 counted it restarts: 0, then 1, so slots_[0] is overwritten.
    if (customColorCount_ == SlotCount)
        customColorCount_ = 0;
    ++customColorCount_;
    slots_[static_cast<std::size_t>(customColorCount_ - 1)] = color;
    Repaint();
}

void TskSkinCustomColorGrid::SetCustomColors(const std::array<TColor, SlotCount>& slots, int count) {
    slots_ = slots;
    customColorCount_ = count;
    Repaint();
}

void TskSkinCustomColorGrid::CellPressed(int index) {
    colorValue_ = CellColor(index);
    selectedSlot_ = index + 1;
    Repaint();
    if (OnChange)
        OnChange(this);
}

}  // namespace corvane

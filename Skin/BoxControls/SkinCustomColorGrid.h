#pragma once
// The colour dialog's grid of 12 user colours (white at first). Added
// colours fill slots 1, 2, ... and wrap, so the 13th overwrites slot 1; a
// press on a swatch selects its slot and makes its colour ColorValue.

#include <array>

#include "Skin/BoxControls/ColorSwatchGrid.h"

namespace corvane {

class TskSkinCustomColorGrid : public TskColorSwatchGrid {
public:
    static constexpr int SlotCount = 12;

    explicit TskSkinCustomColorGrid(TComponent* owner);

    void AddColor(TColor color);
    // Slot 1..12.
    TColor SlotColor(int slot) const { return slots_[static_cast<std::size_t>(slot - 1)]; }
    int CustomColorCount() const { return customColorCount_; }
    const std::array<TColor, SlotCount>& Slots() const { return slots_; }
    // The colour dialog hands its remembered colours in and takes them back.
    void SetCustomColors(const std::array<TColor, SlotCount>& slots, int count);
    // 0 for none.
    int SelectedSlot() const { return selectedSlot_; }

protected:
    int TableSize() const override { return SlotCount; }
    TColor CellColor(int index) const override { return SlotColor(index + 1); }
    bool CellSelected(int index) const override { return index + 1 == selectedSlot_; }
    void CellPressed(int index) override;

private:
    std::array<TColor, SlotCount> slots_;
    int customColorCount_ = 0;
    int selectedSlot_ = 0;
};

}  // namespace corvane

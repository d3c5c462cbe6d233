#pragma once
// A combo box of named colours, each item with a swatch: the standard,
// extended and system groups of the platform's colour names, optionally
// clNone and clDefault, and optionally a first entry holding a custom colour
// that the user picks in the colour dialog.
//
// Selected reads $FF000000 when nothing is selected (the value callers
// compare with); HasSelection tells that apart from a colour of that value.

#include <cstdint>
#include <vector>

#include "Skin/BoxControls/SkinComboBox.h"

namespace corvane {

enum TskColorBoxStyles : unsigned {
    skcbStandardColors = 1,
    skcbExtendedColors = 2,
    skcbSystemColors = 4,
    skcbIncludeNone = 8,
    skcbIncludeDefault = 16,
    skcbCustomColor = 32,
    skcbPrettyNames = 64,
};
using TskColorBoxStyle = unsigned;

class TskSkinColorComboBox : public TskSkinCustomComboBox {
public:
    static constexpr TColor NoSelection = static_cast<TColor>(0xFF000000u);

    explicit TskSkinColorComboBox(TComponent* owner);

    TskColorBoxStyle ExStyle() const { return exStyle_; }
    void SetExStyle(TskColorBoxStyle value);
    TColor Selected() const;
    void SetSelected(TColor value);
    bool HasSelection() const { return ItemIndex() >= 0; }
    bool ShowNames() const { return showNames_; }
    void SetShowNames(bool value);
    // The colour shown by item `index`.
    TColor ItemColor(int index) const { return colors_[static_cast<std::size_t>(index)]; }

protected:
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    // Lets the user pick the custom entry's colour; runs when the list closes
    // on that entry and on Enter while it is selected.
    virtual void PickCustomColor();
    // Opens the colour dialog on `color`; false when cancelled.
    virtual bool ExecuteColorDialog(TColor& color);

private:
    void PopulateList();
    void AddColor(const char* name, TColor value);
    void RemoveRange(int from, int to);
    void RemoveColor(TColor value);
    bool CustomSelected() const;
    void DrawColorItem(TCanvas& c, int index, TRect& text);

    TskColorBoxStyle exStyle_ = skcbStandardColors | skcbExtendedColors | skcbSystemColors;
    TColor selectedColor_ = clBlack;
    bool showNames_ = true;
    // The colours of Items, index by index (the items are only ever filled here).
    std::vector<TColor> colors_;
};

}  // namespace corvane

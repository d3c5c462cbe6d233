/*
 * Fills a combo box with named colours and keeps colors_ parallel to Items, so that one index
 * gives both name and colour. A style change rebuilds both from ColorNameTable: everything is
 * added, then the unwanted groups are removed. With the custom style on, entry 0 is the custom
 * colour, and closing the list on it or pressing Enter opens the colour dialog. Code that adds or
 * removes an item must do the same to colors_, or swatches and Selected go wrong.
 */
#include "Skin/BoxControls/SkinColorComboBox.h"

#include <algorithm>

#include "Skin/BoxControls/ColorNameTable.h"
#include "Skin/BoxControls/ListItemText.h"
#include "Skin/BoxControls/SkinColorDialog.h"
#include "Skin/BoxControls/SkinPopupListBox.h"
#include "Skin/Engine/Data/ResourceStrData.h"

namespace corvane {

namespace {

constexpr const char* kCustomCaption = "Custom...";

}  // namespace

TskSkinColorComboBox::TskSkinColorComboBox(TComponent* owner) : TskSkinCustomComboBox(owner) {
    // One drawing routine serves both the closed box and the dropped list, so an item looks the
    // same in each.
    auto draw = [this](TCanvas& c, int index, int, int, TRect& text, TOwnerDrawState) {
        DrawColorItem(c, index, text);
    };
    OnComboBoxDrawItem = draw;
    ListBox().OnDrawItem = draw;
    OnCloseUp = [this](TObject*) {
        if (CustomSelected())
            PickCustomColor();
    };
    PopulateList();
}

void TskSkinColorComboBox::SetExStyle(TskColorBoxStyle value) {
    exStyle_ = value;
    // The box is enabled only if some group or the custom entry can supply items; the include and
    // pretty-name flags do not count.
    SetEnabled((value & (skcbStandardColors | skcbExtendedColors | skcbSystemColors | skcbCustomColor)) != 0);
    PopulateList();
    // If the rebuild could not select the former colour again, the first item is selected, so a
    // filled list does not end up without a selection.
    if (Items().Count() > 0 && ItemIndex() < 0)
        SetItemIndex(0);
}

void TskSkinColorComboBox::SetShowNames(bool value) {
    if (showNames_ == value)
        return;
    showNames_ = value;
    Invalidate();
}

void TskSkinColorComboBox::AddColor(const char* name, TColor value) {
    Items().Add((exStyle_ & skcbPrettyNames) ? PrettyColorName(name) : std::string(name));
    colors_.push_back(value);
}

void TskSkinColorComboBox::RemoveRange(int from, int to) {
    // Runs from the back so that a deletion does not shift the indexes still to come. `to` is cut
    // to the last item, and a range with `from` above it removes nothing.
    for (int i = std::min(to, Items().Count() - 1); i >= from; --i) {
        Items().Delete(i);
        colors_.erase(colors_.begin() + i);
    }
}

void TskSkinColorComboBox::RemoveColor(TColor value) {
    const auto it = std::find(colors_.begin(), colors_.end(), value);
    if (it != colors_.end()) {
        const int i = static_cast<int>(it - colors_.begin());
        RemoveRange(i, i);
    }
}

void TskSkinColorComboBox::PopulateList() {
    // Read before the lists are cleared, because the custom colour is stored nowhere but in the
    // front slot. With no colours yet it starts as 0.
    const TColor custom = (exStyle_ & skcbCustomColor) && !colors_.empty() ? colors_.front() : 0;
    Items().Clear();
    colors_.clear();
    for (const TNamedColor& c : ColorNameTable)
        AddColor(c.name, c.value);
    if (!(exStyle_ & skcbIncludeNone))
        RemoveColor(clNone);
    if (!(exStyle_ & skcbIncludeDefault))
        RemoveColor(clDefault);
    // The groups go from the back to the front, so the start positions of the earlier ones still
    // hold. These positions count table entries, which is why the custom entry is inserted only
    // after the removals.
    constexpr int systemStart = StandardColorCount + ExtendedColorCount;
    if (!(exStyle_ & skcbSystemColors))
        RemoveRange(systemStart, Items().Count() - 1);
    if (!(exStyle_ & skcbExtendedColors))
        RemoveRange(StandardColorCount, systemStart - 1);
    if (!(exStyle_ & skcbStandardColors))
        RemoveRange(0, StandardColorCount - 1);
    if (exStyle_ & skcbCustomColor) {
        Items().Insert(
            0, ResStrOr(SkinData() ? SkinData()->ResourceStrData() : nullptr, "CUSTOMCOLOR", kCustomCaption));
        colors_.insert(colors_.begin(), custom);
    }
    SetSelected(selectedColor_);
}

TColor TskSkinColorComboBox::Selected() const {
    const int index = ItemIndex();
    return index < 0 ? NoSelection : ItemColor(index);
}

// A colour missing from the list goes into the custom slot if there is one; otherwise nothing is
// selected. selectedColor_ keeps the value even then, so a later PopulateList can select it once
// its group is back.
void TskSkinColorComboBox::SetSelected(TColor value) {
    const auto it = std::find(colors_.begin(), colors_.end(), value);
    int index = it == colors_.end() ? -1 : static_cast<int>(it - colors_.begin());
    if (index < 0 && (exStyle_ & skcbCustomColor) && value != NoSelection && !colors_.empty()) {
        colors_.front() = value;
        index = 0;
    }
    SetItemIndex(index);
    selectedColor_ = value;
}

bool TskSkinColorComboBox::CustomSelected() const {
    return (exStyle_ & skcbCustomColor) && ItemIndex() == 0;
}

void TskSkinColorComboBox::KeyDown(std::uint16_t& key, TShiftState shift) {
    if (key == VK_RETURN && CustomSelected()) {
        key = 0;
        PickCustomColor();
        return;
    }
    TskSkinCustomComboBox::KeyDown(key, shift);
}

void TskSkinColorComboBox::PickCustomColor() {
    // ColorToRGB turns a system colour into its actual RGB value before the dialog splits it into
    // components. On cancel the slot stays unchanged and no event is raised.
    TColor color = static_cast<TColor>(ColorToRGB(colors_.front()));
    if (!ExecuteColorDialog(color))
        return;
    colors_.front() = color;
    Invalidate();
    if (OnClick)
        OnClick(this);
    if (OnChange)
        OnChange(this);
}

bool TskSkinColorComboBox::ExecuteColorDialog(TColor& color) {
    TskSkinColorDialog dialog(nullptr);
    dialog.SetSkinData(SkinData());
    dialog.SetCtrlSkinData(SkinData());
    dialog.SetColor(color);
    if (!dialog.Execute())
        return false;
    color = dialog.Color();
    return true;
}

void TskSkinColorComboBox::DrawColorItem(TCanvas& c, int index, TRect& text) {
    // Index -1, a box with nothing selected, draws nothing.
    if (index < 0 || index >= static_cast<int>(colors_.size()))
        return;
    // With names the swatch is a square at the left: a text area of 100 by 16 at the origin gives
    // 2,2 to 14,14, and the name begins at 0 + 12 + 5 = 17. Without names it fills the width.
    const TRect swatch =
        showNames_ ? Rect(text.Left + 2, text.Top + 2, text.Left + text.Height() - 2, text.Bottom - 2)
                   : Rect(text.Left + 2, text.Top + 2, text.Right - 2, text.Bottom - 2);
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(ItemColor(index));
    c.FillRect(swatch);
    c.Brush().SetStyle(bsClear);
    if (showNames_)
        DrawClippedTextOffset(c, Items().Get(index),
                              Rect(text.Left + swatch.Width() + 5, text.Top, text.Right - 2, text.Bottom), 0);
}

}  // namespace corvane

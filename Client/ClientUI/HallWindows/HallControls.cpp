/*
 * Creates skinned labels and panels for the hall's windows; the owner and the parent are given
 * separately.
 */
#include "Client/ClientUI/HallWindows/HallControls.h"

#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinStdLabel.h"

using namespace corvane;

namespace {

// Labels made here get this size whatever their text: one at x = 10 ends at 100.
constexpr int kLabelWidth = 90;
constexpr int kLabelHeight = 16;

}  // namespace

TskSkinStdLabel* AddSkinLabel(TComponent* owner, TWinControl* parent, TskSkinData* skin,
                              const std::string& text, int x, int y) {
    auto* label = new TskSkinStdLabel(owner);
    label->SetParent(parent);
    label->SetSkinData(skin);
    label->SetBounds(x, y, kLabelWidth, kLabelHeight);
    label->SetCaption(text);
    return label;
}

TskSkinPanel* AddSkinPanel(TComponent* owner, TWinControl* parent, TskSkinData* skin,
                           const std::string& element, TAlign align, int size) {
    auto* panel = new TskSkinPanel(owner);
    panel->SetParent(parent);
    panel->SetSkinDataName(element);
    panel->SetAlign(align);
    // Alignment settles the other dimension from the parent, so just the free one is set. Any
    // alignment but top and bottom takes `size` as a width.
    if (align == alTop || align == alBottom)
        panel->SetHeight(size);
    else
        panel->SetWidth(size);
    panel->SetSkinData(skin);
    return panel;
}

#pragma once
// Building blocks of the hall's windows: skinned labels and panels made,
// placed and bound to the window's skin in one call.

#include <string>

#include "Platform/Gui/Types.h"

namespace corvane {
class TComponent;
class TskSkinData;
class TskSkinPanel;
class TskSkinStdLabel;
class TWinControl;
}  // namespace corvane

// A label owned by `owner` on `parent` at (x, y).
corvane::TskSkinStdLabel* AddSkinLabel(corvane::TComponent* owner, corvane::TWinControl* parent,
                                       corvane::TskSkinData* skin, const std::string& text, int x, int y);

// A panel of the skin element `element` aligned on `parent`; `size` is its
// height for alTop and alBottom, its width for alLeft and alRight.
corvane::TskSkinPanel* AddSkinPanel(corvane::TComponent* owner, corvane::TWinControl* parent,
                                    corvane::TskSkinData* skin, const std::string& element,
                                    corvane::TAlign align, int size);

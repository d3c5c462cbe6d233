#pragma once
// The skinned edit as forms place it (see SkinCustomEdit.h).

#include "Skin/BoxControls/SkinCustomEdit.h"

namespace corvane {

class TskSkinEdit : public TskSkinCustomEdit {
public:
    using TskSkinCustomEdit::TskSkinCustomEdit;
};

}  // namespace corvane

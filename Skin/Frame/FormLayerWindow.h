#pragma once
// One strip window of a layered form border: a layer window like a glow's
// that never takes the activation, but one that takes the mouse (the
// border's strips are where the form is sized from).

#include "Skin/Engine/Window/SkLayerWindow.h"

namespace corvane {

class TskFormLayerWindow : public TskLayerWindow {
public:
    enum TSide { sdLeft, sdTop, sdRight, sdBottom };

    TskFormLayerWindow(TComponent* owner, TSide side) : TskLayerWindow(owner), Side(side) {}

    const TSide Side;

protected:
    void CreateParams(TCreateParams& params) override;
};

}  // namespace corvane

#pragma once
// The track edit's drop-down: a skinned track bar in a top-level tool window
// that never takes the activation or the focus, so the edit keeps typing
// while the bar is dragged.

#include "Skin/Controls/SkinTrackBar.h"

namespace corvane {

class TskSkinPopupTrackBar : public TskSkinTrackBar {
public:
    explicit TskSkinPopupTrackBar(TComponent* owner);

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& m) override;
};

}  // namespace corvane

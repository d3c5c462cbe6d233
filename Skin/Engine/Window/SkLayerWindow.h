#pragma once
// The top-level window of a glow layer: a pop-up tool window that the mouse
// passes through, kept off the task bar, that never takes the activation or
// the focus (a press answers "do not activate").

#include "Platform/Gui/CustomControl.h"

namespace corvane {

class TskLayerWindow : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
};

}  // namespace corvane

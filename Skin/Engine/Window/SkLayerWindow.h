#pragma once
// The top-level window of a glow layer: a frameless tool window off the task
// bar that never takes the activation when clicked. On the window layer
// every top-level window is a form.

#include "Platform/Gui/Form.h"

namespace corvane {

class TskLayerWindow : public TCustomForm {
public:
    explicit TskLayerWindow(TComponent* owner);

protected:
    void WndProc(TMessage& message) override;
};

}  // namespace corvane

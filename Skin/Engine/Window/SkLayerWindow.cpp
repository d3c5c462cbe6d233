/*
 * Sets the window styles of the glow layer and answers mouse activation itself, leaving other
 * messages to the base class.
 */
#include "Skin/Engine/Window/SkLayerWindow.h"

namespace corvane {

void TskLayerWindow::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    // Replaces the base class's style instead of adding to it.
    params.Style = WS_POPUP;
    params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT;
    params.WindowClass.style |= CS_SAVEBITS;
}

void TskLayerWindow::WndProc(TMessage& message) {
    if (message.Msg == WM_MOUSEACTIVATE) {
        message.Result = MA_NOACTIVATE;
        return;
    }
    TCustomControl::WndProc(message);
}

}  // namespace corvane

#include "Skin/Engine/Window/SkLayerWindow.h"

namespace corvane {

TskLayerWindow::TskLayerWindow(TComponent* owner) : TCustomForm(owner) {
    SetBorderStyle(bsNone);
    SetShowInTaskBar(false);
}

void TskLayerWindow::WndProc(TMessage& message) {
    if (message.Msg == WM_MOUSEACTIVATE) {
        message.Result = MA_NOACTIVATE;
        return;
    }
    TCustomForm::WndProc(message);
}

}  // namespace corvane

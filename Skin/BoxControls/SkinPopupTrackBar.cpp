/*
 * Makes the skinned track bar a top-level pop-up: the base's window styles are replaced outright
 * while the class style is only extended, and a mouse click is delivered without activating the
 * window.
 */
#include "Skin/BoxControls/SkinPopupTrackBar.h"

namespace corvane {

TskSkinPopupTrackBar::TskSkinPopupTrackBar(TComponent* owner) : TskSkinTrackBar(owner) {
    SetSkinDataName("htrackbar");
}

void TskSkinPopupTrackBar::CreateParams(TCreateParams& params) {
    TskSkinTrackBar::CreateParams(params);
    params.Style = WS_POPUP;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    params.WindowClass.style |= CS_SAVEBITS | CS_DROPSHADOW;
}

void TskSkinPopupTrackBar::WndProc(TMessage& m) {
    if (m.Msg == WM_MOUSEACTIVATE) {
        m.Result = MA_NOACTIVATE;
        return;
    }
    TskSkinTrackBar::WndProc(m);
}

}  // namespace corvane

#include "Skin/BoxControls/SkinPopupListBox.h"

#include "Skin/BoxControls/SkinComboBox.h"

namespace corvane {

TskPopupListBox::TskPopupListBox(TComponent* owner) : TskSkinListBox(owner) {
    SetVisible(false);
}

void TskPopupListBox::CreateParams(TCreateParams& params) {
    TskSkinListBox::CreateParams(params);
    params.Style = WS_POPUP | WS_CLIPCHILDREN;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    params.WindowClass.style |= CS_SAVEBITS | CS_DROPSHADOW;
}

void TskPopupListBox::WndProc(TMessage& m) {
    if (m.Msg == WM_MOUSEACTIVATE) {
        m.Result = MA_NOACTIVATE;
        return;
    }
    TskSkinListBox::WndProc(m);
}

void TskPopupListBox::ShowAt(TPoint screen) {
    SetBounds(screen.X, screen.Y, Width(), Height());
    SetVisible(true);
}

void TskPopupListBox::ListBoxMouseMove(TShiftState shift, int x, int y) {
    TskSkinListBox::ListBoxMouseMove(shift, x, y);
    if (listOwner_)
        listOwner_->ListMouseMove(x, y);
}

void TskPopupListBox::ListBoxWProc(TMessage& m, bool& passOn) {
    TskSkinListBox::ListBoxWProc(m, passOn);
    if (listOwner_)
        passOn = listOwner_->ListMessage(m);
}

}  // namespace corvane

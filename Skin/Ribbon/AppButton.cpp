/*
 * Lets the ribbon's application button open either the application menu or an ordinary pop-up
 * menu. With an application menu, ShowTrackMenu presses the button and hands over to the ribbon,
 * and EndTrack brings it up again through the base class's menu-closed message. Without one, the
 * base class does the work.
 */
#include "Skin/Ribbon/AppButton.h"

#include "Skin/Ribbon/SkinRibbon.h"

namespace corvane {

bool TskAppButton::PointInTrackArea(int x, int y) const {
    if (ribbon_ && ribbon_->AppMenu())
        return true;
    return TskSkinMenuButton::PointInTrackArea(x, y);
}

void TskAppButton::ShowTrackMenu() {
    if (!ribbon_ || !ribbon_->AppMenu()) {
        TskSkinMenuButton::ShowTrackMenu();
        return;
    }
    if (!Down())
        SetDown(true);
    ribbon_->ShowAppMenu();
}

void TskAppButton::EndTrack() {
    Perform(WM_SKINMENU_CLOSED, 0, 0);
}

void TskAppButton::WndProc(TMessage& m) {
    if (m.Msg == WM_GETDLGCODE) {
        // Asks for the arrow keys, which dialog navigation would otherwise take before KeyDown
        // sees them.
        m.Result = DLGC_WANTARROWS;
        return;
    }
    TskSkinMenuButton::WndProc(m);
    if (m.Msg == CM_MOUSEENTER && ribbon_)
        ribbon_->PointerOnChild();
    // Enter opens the menu on release, unlike Down and Space, which open it on the press.
    if (m.Msg == WM_KEYUP && m.WParam == VK_RETURN && !TrackActive())
        DropDownFromKey();
}

void TskAppButton::KeyDown(std::uint16_t& key, TShiftState shift) {
    TskSkinMenuButton::KeyDown(key, shift);
    switch (key) {
        case VK_DOWN:
        case VK_SPACE:
            if (!TrackActive())
                DropDownFromKey();
            break;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
            // Left, Right and Up hand the focus to the ribbon.
            if (ribbon_ && ribbon_->CanFocus())
                ribbon_->SetFocus();
            break;
        default:
            break;
    }
}

void TskAppButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // A second press on the open menu's button closes it.
    if (button == mbLeft && ribbon_ && ribbon_->AppMenuShown()) {
        // The base class does not see this press, so it cannot open the menu again.
        ribbon_->HideAppMenu(nullptr);
        return;
    }
    TskSkinMenuButton::MouseDown(button, shift, x, y);
}

}  // namespace corvane

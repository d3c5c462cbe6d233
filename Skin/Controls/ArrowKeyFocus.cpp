/*
 * Messages other than left presses, and controls already focused or unable to take focus, pass at
 * once; otherwise Focused() after SetFocus decides.
 */
#include "Skin/Controls/ArrowKeyFocus.h"

namespace corvane {

bool FocusBeforePress(TWinControl& control, const TMessage& m) {
    if (m.Msg != WM_LBUTTONDOWN && m.Msg != WM_LBUTTONDBLCLK)
        return true;
    if (control.Focused() || !control.CanFocus())
        return true;
    control.SetFocus();
    return control.Focused();
}

bool IsArrowKey(WPARAM key) {
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

}  // namespace corvane

#pragma once
// What the focusable range controls (scroll bar, track bar) share about
// focus and arrow keys.

#include "Platform/Gui/WinControl.h"

namespace corvane {

// A left press or double click on an unfocused control first takes the
// focus; false when the press is to be dropped because the focus did not
// come (a handler of the focus change refused it).
bool FocusBeforePress(TWinControl& control, const TMessage& m);

// The four arrow keys, which such a control keeps from the form's focus movement.
bool IsArrowKey(WPARAM key);

}  // namespace corvane

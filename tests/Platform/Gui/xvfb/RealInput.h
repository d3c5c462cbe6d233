#pragma once
// Real pointer input through the X server (xdotool drives the XTest
// extension): the events reach the program as a user's would, through the
// window manager's grabs and stacking. Each call returns once the server has
// the input; the program sees it when its event loop next runs.

#include <string>
#include <vector>

#include "Platform/Gui/Types.h"

namespace corvane {

class TRealInput {
public:
    // False (and a failed expectation) when xdotool fails.
    static bool MoveTo(TPoint screen);
    static bool Press(int button = 1);
    static bool Release(int button = 1);
    // Two clicks where the pointer is, sent at once: the second one follows
    // the first within the double-click time however busy the machine is.
    static bool DoubleClick(int button = 1);
    // Types the text as key presses to the window holding the input focus.
    static bool Type(const std::string& text);
    // Presses and releases keys by their X names ("alt", "Right", "Escape").
    static bool Key(const std::vector<std::string>& keys);

private:
    static bool Run(const std::vector<std::string>& args);
};

}  // namespace corvane

/*
 * Picks the caller's actions for a press and its release, carrying two flags from one to the
 * other; checked mode is tested first and so outranks grouping and repeat.
 */
#include "Skin/Controls/ButtonToggle.h"

namespace corvane {

void TskButtonToggle::Press(bool down, const TskToggleMode& mode, const TskToggleActions& act) {
    if (!down) {
        act.GoDown();
        if (mode.CheckedMode) {
            clickedOnPress_ = true;
            act.Click();
        } else if (mode.RepeatMode && mode.GroupIndex == 0) {
            act.StartRepeat();
        } else if (mode.GroupIndex != 0) {
            act.Click();
        }
        pressedWhileDown_ = false;
    } else if (mode.GroupIndex != 0) {
        pressedWhileDown_ = true;
    }
}

void TskButtonToggle::Release(bool& down, bool over, const TskToggleMode& mode, const TskToggleActions& act) {
    if (mode.CheckedMode) {
        // The press that lowered the button has already clicked, so its release only clears the
        // flag.
        if (clickedOnPress_) {
            clickedOnPress_ = false;
        } else {
            act.SetDown(false);
            act.Click();
        }
    } else if (mode.GroupIndex == 0) {
        if (over) {
            // Read before SetDown, because `down` refers to the button's own state, which that
            // call may change.
            const bool wasDown = down;
            act.SetDown(false);
            act.StopRepeat();
            if (wasDown)
                act.Click();
        } else {
            down = false;
            act.StopRepeat();
            act.Repaint();
        }
    } else if (down && mode.AllowAllUp && pressedWhileDown_ && over) {
        act.SetDown(false);
        act.Click();
    }
}

}  // namespace corvane

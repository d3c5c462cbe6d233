#pragma once
// The press-and-release rules the skinned button and the speed button share:
// a plain button clicks on a release over it (or repeats while held), a
// grouped one clicks as it goes down and comes up again only with AllowAllUp,
// a checked-mode one toggles with a click on each change.

#include <functional>

namespace corvane {

struct TskToggleMode {
    int GroupIndex = 0;
    bool CheckedMode = false;
    bool RepeatMode = false;
    bool AllowAllUp = false;
};

// What the button does at the rules' bidding.
struct TskToggleActions {
    std::function<void()> GoDown;  // marks the mouse in and sets Down
    std::function<void(bool)> SetDown;
    std::function<void()> Click;
    std::function<void()> StartRepeat;
    std::function<void()> StopRepeat;
    std::function<void()> Repaint;
};

class TskButtonToggle {
public:
    // A left press on a button that is `down` or not.
    void Press(bool down, const TskToggleMode& mode, const TskToggleActions& act);
    // A left release, `over` the button or not; `down` is the button's own
    // state, dropped directly when a plain button is released outside.
    void Release(bool& down, bool over, const TskToggleMode& mode, const TskToggleActions& act);

private:
    bool clickedOnPress_ = false;
    bool pressedWhileDown_ = false;
};

}  // namespace corvane

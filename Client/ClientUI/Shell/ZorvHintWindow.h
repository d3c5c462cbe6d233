#pragma once
// The program's hover-hint window (emotion picker, gift panel, gift
// dialogs): a pop-up that never takes the activation and has no owner
// window, so showing it from any window neither raises nor reorders that
// window. Hidden again by hiding it without activation.

#include <string>

#include "Platform/Gui/CustomControl.h"

class TZorv_HintWindow : public corvane::TCustomControl {
public:
    explicit TZorv_HintWindow(corvane::TComponent* owner);

    // The program's hint look: 宋体 9 points (GB2312) on the application's
    // hint colour.
    void UseProgramFont();
    // The rectangle (at 0, 0) the hint needs for `hint` wrapped at `maxWidth`,
    // measured in the font the window paints with.
    corvane::TRect CalcHintRect(int maxWidth, const std::string& hint);
    // Shows `hint` just below the mouse pointer, wrapped at the screen width.
    void ShowBelowCursor(const std::string& hint);
    // Shows `hint` at `rect` (screen coordinates, 4 pixels higher), kept on
    // the monitor nearest the rectangle's top-left corner.
    void ActivateHint(const corvane::TRect& rect, const std::string& hint);
    bool Activating() const { return activating_; }

protected:
    void CreateParams(corvane::TCreateParams& params) override;
    void Paint() override;

private:
    void DropOwner();

    bool activating_ = false;
};

// `bounds` no bigger than `monitor`, moved up and left so that its
// bottom-right corner stays on it, and its top-left not above or left of it.
corvane::TRect FitToMonitor(corvane::TRect bounds, const corvane::TRect& monitor);

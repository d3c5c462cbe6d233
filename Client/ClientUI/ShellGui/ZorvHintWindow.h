#pragma once
// The program's hover-hint window (emotion picker, gift panel, gift
// dialogs, user list): the platform's hint window, which has no owner window
// and never takes the activation, so showing it from any window neither
// raises nor reorders that window. Hidden again by hiding it without
// activation.

#include <string>

#include "Platform/Gui/HintWindow.h"

class TZorv_HintWindow : public corvane::THintWindow {
public:
    explicit TZorv_HintWindow(corvane::TComponent* owner);

    // The program's hint look: 宋体 9 points (GB2312) on the application's
    // hint colour.
    void UseProgramFont();
    // Shows `hint` just below the mouse pointer, wrapped at the screen width.
    void ShowBelowCursor(const std::string& hint);
};

#pragma once
// The platform's hint window: a pop-up that never takes the activation and
// has no owner window, so showing it from any window neither raises nor
// reorders that window. The application shows its hints through one of the
// class it is given (THintWindowClass); programs derive their own.

#include <functional>
#include <string>

#include "Platform/Gui/CustomControl.h"

namespace corvane {

class THintWindow : public TCustomControl {
public:
    explicit THintWindow(TComponent* owner);

    // The rectangle (at 0, 0) the hint needs for `hint` wrapped at
    // `maxWidth`, measured in the font the window paints with.
    virtual TRect CalcHintRect(int maxWidth, const std::string& hint);
    // Shows `hint` at `rect` (screen coordinates, made 4 pixels higher),
    // kept on the monitor nearest the rectangle's top-left corner, topmost,
    // without activation and without an owner window.
    virtual void ActivateHint(const TRect& rect, const std::string& hint);
    // Hidden without activation.
    void ReleaseHint();
    bool Activating() const { return activating_; }

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    void Paint() override;
    // Showing gives a pop-up its form as owner; a hint has none.
    void DropOwner();

private:
    bool activating_ = false;
};

// Makes the hint window the application shows hints through.
using THintWindowClass = std::function<THintWindow*(TComponent* owner)>;

// `bounds` no bigger than `monitor`, moved up and left so that its
// bottom-right corner stays on it, and its top-left not above or left of it.
TRect FitToMonitor(TRect bounds, const TRect& monitor);

}  // namespace corvane

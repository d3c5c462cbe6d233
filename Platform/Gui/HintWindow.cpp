/*
 * Measures, places, shows and paints a hint in a pop-up window. CalcHintRect gives a size for the
 * text, ActivateHint enlarges the rectangle, keeps it on the monitor and shows the window, and
 * Paint draws the frame and text. The margins in CalcHintRect and Paint must agree, or the text
 * may wrap differently from how it was measured.
 */
#include "Platform/Gui/HintWindow.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "Platform/Base/TextFlags.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Screen.h"

namespace corvane {

namespace {

constexpr int kTextMarginX = 2;
constexpr int kTextMarginY = 2;
// The rectangle a hint is shown at grows by this much downwards.
constexpr int kExtraHeight = 4;

}  // namespace

THintWindow::THintWindow(TComponent* owner) : TCustomControl(owner) {
    SetVisible(false);
    SetColor(clInfoBk);
    Canvas().Font().SetColor(clInfoText);
}

void THintWindow::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    // The inherited styles are replaced, not added to, so the inherited call has to come first.
    params.Style = WS_POPUP;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    params.WndParent = nullptr;
}

void THintWindow::WndProc(TMessage& message) {
    // Answered here without the inherited handling, so clicking the hint does not activate it.
    if (message.Msg == WM_MOUSEACTIVATE) {
        message.Result = MA_NOACTIVATE;
        return;
    }
    TCustomControl::WndProc(message);
}

TRect THintWindow::CalcHintRect(int maxWidth, const std::string& hint) {
    // Outside a paint the canvas keeps whatever font it had last.
    Canvas().Font().Assign(Font());
    TRect r{0, 0, maxWidth, 0};
    Canvas().DrawText(hint, r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    // Text of 80 by 14 gives 86 by 16, and ActivateHint makes that 20 high. Paint then has 82
    // pixels for the text, enough for the measured lines.
    return TRect{0, 0, r.Right + 2 * kTextMarginX + 2, r.Bottom + 2};
}

void THintWindow::ActivateHint(const TRect& rect, const std::string& hint) {
    // Activating() is true only while this method runs; the catch block clears the flag as well,
    // so a failure cannot leave it set.
    activating_ = true;
    try {
        SetText(hint);
        TRect bounds = rect;
        bounds.Bottom += kExtraHeight;
        if (Screen)
            bounds = FitToMonitor(bounds, Screen->MonitorFromPoint({rect.Left, rect.Top}).BoundsRect);
        SetBoundsRect(bounds);
        SetTopmost(true);
        // The platform has no window animation routine: the hint appears at once.
        ShowWindow(true, false);
        // Must follow ShowWindow, which would otherwise set the owner again.
        DropOwner();
        Invalidate();
    } catch (...) {
        activating_ = false;
        throw;
    }
    activating_ = false;
}

void THintWindow::ReleaseHint() {
    if (Visible())
        ShowWindow(false, false);
}

void THintWindow::DropOwner() {
    QWidget* widget = Widget();
    // Asking for the id makes Qt create the native window; before that windowHandle() can be null.
    widget->winId();
    if (QWindow* native = widget->windowHandle())
        native->setTransientParent(nullptr);
}

void THintWindow::Paint() {
    TCanvas& canvas = Canvas();
    TRect r = ClientRect();
    canvas.Brush().SetColor(Color());
    canvas.FillRect(r);
    canvas.Brush().SetColor(clWindowFrame);
    canvas.FrameRect(r);
    canvas.Brush().SetColor(Color());
    r = TRect{r.Left + kTextMarginX, r.Top + kTextMarginY, r.Right - kTextMarginX, r.Bottom};
    canvas.DrawText(Text(), r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

TRect FitToMonitor(TRect bounds, const TRect& monitor) {
    const int width = std::min(bounds.Width(), monitor.Width());
    const int height = std::min(bounds.Height(), monitor.Height());
    // The outer max has the last word, so the left edge never falls before the monitor's. On a
    // monitor from 0 to 1920, a hint 86 wide at 1900 moves to 1834.
    const int left = std::max(monitor.Left, std::min(bounds.Left, monitor.Right - width));
    const int top = std::max(monitor.Top, std::min(bounds.Top, monitor.Bottom - height));
    return TRect{left, top, left + width, top + height};
}

}  // namespace corvane

/*
 * Measures, places and paints a pop-up hint. ShowBelowCursor sizes the text with CalcHintRect,
 * moves the rectangle to the pointer and passes it to ActivateHint, which fits it to the monitor
 * and shows the window; Paint then draws the stored text. CalcHintRect measures in the control's
 * font, so UseProgramFont has to be called before it.
 */
#include "Client/ClientUI/Shell/ZorvHintWindow.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "Client/ClientUI/Shell/ShellRoutines.h"
#include "Platform/Base/TextFlags.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Windows.h"

using namespace corvane;

namespace {

constexpr int kTextMarginX = 2;
constexpr int kTextMarginY = 2;

}  // namespace

TZorv_HintWindow::TZorv_HintWindow(TComponent* owner) : TCustomControl(owner) {
    SetVisible(false);
    Canvas().Font().SetColor(clInfoText);
}

void TZorv_HintWindow::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    // Replaces the styles set by the base class instead of adding to them.
    params.Style = WS_POPUP;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    params.WndParent = nullptr;
}

void TZorv_HintWindow::UseProgramFont() {
    Font().SetName("宋体");
    Font().SetCharset(GB2312_CHARSET);
    Font().SetSize(9);
    SetColor(Application ? Application->HintColor() : clInfoBk);
}

TRect TZorv_HintWindow::CalcHintRect(int maxWidth, const std::string& hint) {
    // Outside a paint the canvas keeps whatever font it had last.
    Canvas().Font().Assign(Font());
    TRect r{0, 0, maxWidth, 0};
    Canvas().DrawText(hint, r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    // Paint takes a margin off the left, right and top, so the size must include them: text of 100
    // by 12 gives 106 by 14, and ActivateHint adds 4 more below.
    return TRect{0, 0, r.Right + 2 * kTextMarginX + 2, r.Bottom + 2};
}

void TZorv_HintWindow::ActivateHint(const TRect& rect, const std::string& hint) {
    // Lets Activating report true while the calls below run; it is cleared on an exception too, or
    // it would stay set.
    activating_ = true;
    try {
        SetText(hint);
        TRect bounds = rect;
        bounds.Bottom += 4;
        if (Screen)
            bounds = FitToMonitor(bounds, Screen->MonitorFromPoint({rect.Left, rect.Top}).BoundsRect);
        SetBoundsRect(bounds);
        SetTopmost(true);
        // The platform has no window animation routine: the hint appears at once.
        ShowWindow(true, false);
        // Showing gives a pop-up its form as owner; a hint has none.
        DropOwner();
        // Needed when the hint is already up and only its text changes.
        Invalidate();
    } catch (...) {
        activating_ = false;
        throw;
    }
    activating_ = false;
}

void TZorv_HintWindow::ShowBelowCursor(const std::string& hint) {
    TRect rect = CalcHintRect(Screen ? Screen->Width() : 0, hint);
    const TPoint cursor = GetCursorPos();
    rect.Offset(cursor.X, cursor.Y + GetCursorHeight());
    ActivateHint(rect, hint);
}

void TZorv_HintWindow::DropOwner() {
    QWidget* widget = Widget();
    // Called for its side effect: it makes Qt create the native window, without which windowHandle
    // may return null.
    widget->winId();
    if (QWindow* native = widget->windowHandle())
        native->setTransientParent(nullptr);
}

void TZorv_HintWindow::Paint() {
    TCanvas& canvas = Canvas();
    TRect r = ClientRect();
    canvas.Brush().SetColor(clInfoBk);
    canvas.FillRect(r);
    // FrameRect takes its colour from the brush, so the brush changes for the frame and back
    // before the text.
    canvas.Brush().SetColor(clWindowFrame);
    canvas.FrameRect(r);
    canvas.Brush().SetColor(clInfoBk);
    r = TRect{r.Left + kTextMarginX, r.Top + kTextMarginY, r.Right - kTextMarginX, r.Bottom};
    canvas.DrawText(Text(), r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

TRect FitToMonitor(TRect bounds, const TRect& monitor) {
    // Size is limited first, so that a position inside the monitor exists. On a monitor from 0 to
    // 1920, a hint at 1900 and 200 wide moves to 1720.
    const int width = std::min(bounds.Width(), monitor.Width());
    const int height = std::min(bounds.Height(), monitor.Height());
    const int left = std::max(monitor.Left, std::min(bounds.Left, monitor.Right - width));
    const int top = std::max(monitor.Top, std::min(bounds.Top, monitor.Bottom - height));
    return TRect{left, top, left + width, top + height};
}

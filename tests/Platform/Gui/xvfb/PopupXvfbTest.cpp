#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <string>
#include <vector>

#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/Edit.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Windows.h"
#include "RealInput.h"
#include "WindowManagerState.h"
#include "XvfbFixture.h"

namespace corvane {
namespace {

// A menu level as the library makes one: a top-most tool pop-up that answers
// every press with "do not activate me".
class TMenuLikePopup : public TCustomControl {
public:
    // It keeps a capture it was given across its own clicks, as a menu does.
    explicit TMenuLikePopup(TComponent* owner) : TCustomControl(owner) {
        SetControlStyle(ControlStyle() & ~csCaptureMouse);
    }
    std::vector<std::string> log;

protected:
    void CreateParams(TCreateParams& params) override {
        TCustomControl::CreateParams(params);
        params.Style = WS_POPUP | WS_CLIPCHILDREN;
        params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
        params.WindowClass.style |= CS_SAVEBITS;
    }
    void WndProc(TMessage& m) override {
        switch (m.Msg) {
            case WM_MOUSEACTIVATE:
                log.push_back("activate?");
                m.Result = MA_NOACTIVATE;
                return;
            case WM_LBUTTONDOWN:
            case WM_LBUTTONUP:
                log.push_back(std::string(m.Msg == WM_LBUTTONDOWN ? "down " : "up ") +
                              std::to_string(GetXLParam(m.LParam)) + "," +
                              std::to_string(GetYLParam(m.LParam)));
                break;
            default:
                break;
        }
        TCustomControl::WndProc(m);
    }
    void Paint() override {
        Canvas().Brush().SetColor(clNavy);
        Canvas().FillRect(ClientRect());
        Canvas().Brush().SetColor(clYellow);
        Canvas().FillRect(Rect(10, 10, Width() - 10, 30));
    }
};

std::uint32_t XWindowOf(TWinControl* control) {
    return static_cast<std::uint32_t>(control->Widget()->window()->winId());
}

TEST_F(XvfbTest, AMenuLikePopupClickedLeavesTheFormActive) {
    TForm* form = NewForm(Bounds(100, 100, 400, 300));
    form->SetCaption("Opens a menu");
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(20, 20, 200, 24);
    std::vector<std::string> activation;
    TWndMethod old = form->WindowProc;
    form->WindowProc = [&, old](TMessage& m) {
        if (m.Msg == WM_ACTIVATE)
            activation.push_back(m.WParam == WA_INACTIVE ? "off" : "on");
        old(m);
    };
    ASSERT_TRUE(ShowAndWait(form));
    const std::uint32_t formWindow = XWindowOf(form);
    // The window manager has given the new form the activation.
    ASSERT_TRUE(WaitFor([&] {
        return TWindowManagerState::ActiveWindow() == formWindow && GetActiveWindow() == form->Handle();
    })) << std::hex
        << TWindowManagerState::ActiveWindow() << " form " << formWindow;
    edit->SetFocus();
    ASSERT_TRUE(WaitFor([&] {
        return QApplication::focusWidget() == edit->ClientWidget() ||
               QApplication::focusWidget() == edit->Widget();
    }));
    activation.clear();

    // Opened over the form's right edge, partly outside it, as a menu is.
    auto* popup = new TMenuLikePopup(form);
    popup->SetBounds(420, 180, 160, 120);
    popup->SetParent(form);
    ASSERT_TRUE(popup->IsPopup());
    ASSERT_TRUE(WaitFor([&] {
        QWindow* native = popup->Widget()->windowHandle();
        return native && native->isExposed() &&
               popup->Widget()->mapToGlobal(QPoint(0, 0)) == QPoint(420, 180);
    }));

    ASSERT_TRUE(Click({500, 200}));  // over the form's frame's right of it
    EXPECT_TRUE(WaitFor([&] { return popup->log.size() >= 3; }));
    EXPECT_EQ(popup->log, (std::vector<std::string>{"activate?", "down 80,20", "up 80,20"}));
    // Anything the click set off in the window manager has come by the time
    // the pointer's next move is seen.
    ASSERT_TRUE(MovePointer(ScreenPoint(form, {200, 200})));
    ASSERT_TRUE(MovePointer({510, 250}));

    EXPECT_EQ(GetActiveWindow(), form->Handle());
    EXPECT_TRUE(form->Active());
    EXPECT_EQ(TWindowManagerState::ActiveWindow(), formWindow);
    EXPECT_EQ(TWindowManagerState::InputFocus(), formWindow);
    EXPECT_TRUE(activation.empty()) << activation.front();
    EXPECT_EQ(GetFocus(), edit->Handle());
    // The keys still go to the form's edit.
    ASSERT_TRUE(TRealInput::Type("ok"));
    EXPECT_TRUE(WaitFor([&] { return edit->Text() == "ok"; })) << edit->Text();
    Screenshot("popup-click-keeps-form-active");
}

TEST_F(XvfbTest, APopupHoldingTheCaptureGetsAClickOutsideAllOurWindows) {
    TForm* form = NewForm(Bounds(100, 100, 300, 200));
    ASSERT_TRUE(ShowAndWait(form));
    auto* popup = new TMenuLikePopup(form);
    popup->SetBounds(300, 250, 160, 120);
    popup->SetParent(form);
    ASSERT_TRUE(WaitFor([&] {
        QWindow* native = popup->Widget()->windowHandle();
        return native && native->isExposed() &&
               popup->Widget()->mapToGlobal(QPoint(0, 0)) == QPoint(300, 250);
    }));
    SetCapture(popup->Handle());     // as an open menu does
    ASSERT_TRUE(Click({900, 700}));  // the desktop, far from both windows
    EXPECT_TRUE(WaitFor([&] { return popup->log.size() >= 2; }));
    EXPECT_EQ(popup->log, (std::vector<std::string>{"down 600,450", "up 600,450"}));
    ASSERT_TRUE(Click({20, 30}));  // above and left of it
    EXPECT_TRUE(WaitFor([&] { return popup->log.size() >= 4; }));
    EXPECT_EQ(popup->log.back(), "up -280,-220");
    Screenshot("popup-capture-click-outside");
    // Without the capture, a click there reaches none of our windows.
    ReleaseCapture();
    popup->log.clear();
    ASSERT_TRUE(TRealInput::MoveTo({900, 700}));
    ASSERT_TRUE(TRealInput::Press());
    ASSERT_TRUE(TRealInput::Release());
    ASSERT_TRUE(Click(ScreenPoint(form, {150, 100})));  // ordered after it
    EXPECT_TRUE(popup->log.empty());
    EXPECT_EQ(GetActiveWindow(), form->Handle());
}

}  // namespace
}  // namespace corvane

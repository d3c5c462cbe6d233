/*
 * Checks how a form routes keys: to the focused control, to the next control in tab order, or to a
 * button as its default, cancel or accelerator. What a control answers to WM_GETDLGCODE decides
 * whether it keeps a key, so the probes answer with a fixed code and log what still reaches them.
 * The fixture builds three buttons and two probes whose clicks and logs the tests compare. The
 * same message also shows which button is the default at the moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiTestForms.h"
#include "Platform/Gui/Button.h"
#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/Edit.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Panel.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Windows.h"

namespace corvane {
namespace {

// A focusable control that says which keys it wants (WM_GETDLGCODE) and
// logs the messages the dialog handling sends it.
class TKeyProbe : public TCustomControl {
public:
    TKeyProbe(TComponent* owner, LRESULT dialogCode) : TCustomControl(owner), code_(dialogCode) {
        SetTabStop(true);
    }
    std::vector<std::string> log;

protected:
    // The dialog code is answered here without the base class, so the constructor's value is the
    // whole answer. The other messages are logged first and then passed on, which keeps normal
    // focus and key handling working.
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_GETDLGCODE) {
            m.Result = code_;
            return;
        }
        if (m.Msg == CM_FOCUSCHANGED)
            log.push_back("focus changed to " + NameOf(reinterpret_cast<TControl*>(m.LParam)));
        if (m.Msg == CM_CANCELMODE)
            log.push_back("cancel mode by " + NameOf(reinterpret_cast<TControl*>(m.LParam)));
        if (m.Msg == WM_KEYDOWN)
            log.push_back("key " + std::to_string(m.WParam));
        TCustomControl::WndProc(m);
    }

private:
    static std::string NameOf(TControl* c) { return c ? c->Name() : "none"; }
    LRESULT code_;
};

class DialogKeyTest : public TOneFormTest {
protected:
    // Creation order matters: the tab test expects wantsAll to follow plain. The form is shown
    // last, with the controls in place, so tests can set the focus at once.
    DialogKeyTest() : TOneFormTest(Bounds(100, 100, 300, 200)) {
        ok = AddControl<TButton>(form);
        ok->SetName("ok");
        ok->SetDefault(true);
        ok->SetCaption("&OK");
        ok->OnClick = [this](TObject*) { clicks.push_back("ok"); };
        cancel = AddControl<TButton>(form);
        cancel->SetName("cancel");
        cancel->SetCancel(true);
        cancel->SetCaption("Cancel");
        cancel->OnClick = [this](TObject*) { clicks.push_back("cancel"); };
        other = AddControl<TButton>(form);
        other->SetName("other");
        other->SetCaption("O&ther");
        other->OnClick = [this](TObject*) { clicks.push_back("other"); };
        plain = AddControl<TKeyProbe>(form, LRESULT{0});
        plain->SetName("plain");
        wantsAll = AddControl<TKeyProbe>(form, LRESULT{DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS});
        wantsAll->SetName("wantsAll");
        form->Show();
    }
    // Test parameters exist before the fixture does, so they name a control by string and this
    // turns the name into a pointer. An unknown name gives null, so a TKeyCase must use a name set
    // in the constructor.
    TWinControl* Named(const std::string& name) {
        for (TWinControl* c : std::vector<TWinControl*>{ok, cancel, other, plain, wantsAll})
            if (c->Name() == name)
                return c;
        return nullptr;
    }
    TButton *ok, *cancel, *other;
    TKeyProbe *plain, *wantsAll;
    std::vector<std::string> clicks;
};

struct TKeyCase {
    const char* name;
    const char* focused;
    int qtKey;
    std::vector<std::string> clicks;
};

class DialogKeys : public DialogKeyTest, public ::testing::WithParamInterface<TKeyCase> {};

TEST_P(DialogKeys, ReachTheDefaultAndCancelButtons) {
    const TKeyCase& c = GetParam();
    TWinControl* focused = Named(c.focused);
    focused->SetFocus();
    gui.Key(focused, c.qtKey);
    EXPECT_EQ(clicks, c.clicks);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits. An empty click list means that the control kept the key.
INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeys,
    ::testing::Values(TKeyCase{"EnterClicksTheDefault", "plain", Qt::Key_Return, {"ok"}},
                      TKeyCase{"EscapeClicksCancel", "plain", Qt::Key_Escape, {"cancel"}},
                      TKeyCase{"EnterOnAButtonClicksThatButton", "other", Qt::Key_Return, {"other"}},
                      TKeyCase{"EscapeOnAButtonStillCancels", "other", Qt::Key_Escape, {"cancel"}},
                      TKeyCase{"AControlWantingAllKeysKeepsEnter", "wantsAll", Qt::Key_Return, {}},
                      TKeyCase{"AndEscape", "wantsAll", Qt::Key_Escape, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogKeyTest, TheEditTakesNoEnterSoTheDefaultButtonDoes) {
    auto* edit = AddControl<TEdit>(form);
    edit->SetFocus();
    gui.Key(edit, Qt::Key_Return);
    gui.Key(edit, Qt::Key_Left);  // an editor keeps its arrows
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(form->ActiveControl(), edit);
}

TEST_F(DialogKeyTest, TabArrowsAndAcceleratorsMoveOrClick) {
    plain->SetFocus();
    gui.Key(plain, Qt::Key_Tab);
    EXPECT_EQ(form->ActiveControl(), wantsAll);
    gui.Key(wantsAll, Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(form->ActiveControl(), plain);
    gui.Key(plain, Qt::Key_Right);  // a control that wants no arrows
    EXPECT_EQ(form->ActiveControl(), wantsAll);
    gui.Key(wantsAll, Qt::Key_Right);  // one that does gets them
    EXPECT_EQ(form->ActiveControl(), wantsAll);
    EXPECT_EQ(wantsAll->log.back(), "key 39");
    // Alt+T reaches "O&ther" even from a control that wants all keys. A bare o is an accelerator
    // from plain, but wantsAll asks for characters and keeps it, so "ok" appears once.
    gui.Key(wantsAll, Qt::Key_T, "t", Qt::AltModifier);
    gui.Key(plain, Qt::Key_O, "o");  // takes no characters: an accelerator
    gui.Key(wantsAll, Qt::Key_O, "o");
    EXPECT_EQ(clicks, (std::vector<std::string>{"other", "ok"}));
}

TEST_F(DialogKeyTest, FocusChangesReachEveryControlAndCancelModeNamesItsSender) {
    plain->SetFocus();
    wantsAll->log.clear();
    plain->log.clear();
    wantsAll->SetFocus();
    // The control losing the focus hears the cancel first and the change second. The sender,
    // wantsAll, logs no cancel of its own.
    EXPECT_EQ(plain->log, (std::vector<std::string>{"cancel mode by wantsAll", "focus changed to wantsAll"}));
    EXPECT_EQ(wantsAll->log, (std::vector<std::string>{"focus changed to wantsAll"}));
    // The buttons hear it too: Enter now goes to the focused button.
    other->SetFocus();
    // The default mark moves with the focus: a focused button takes it from ok, and ok gets it
    // back when a control that is no button has the focus.
    EXPECT_EQ(SendMessage(other->Handle(), WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessage(ok->Handle(), WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON, 0);
    plain->SetFocus();
    EXPECT_EQ(SendMessage(ok->Handle(), WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
}

TEST(Accelerators, AreMarkedByAnAmpersand) {
    EXPECT_TRUE(IsAccel(u'o', "&OK"));
    EXPECT_TRUE(IsAccel(u'T', "O&ther"));
    EXPECT_FALSE(IsAccel(u'o', "O&ther"));
    // A doubled ampersand is a literal one and marks nothing, so the accelerator here is the C.
    // Case does not matter.
    EXPECT_FALSE(IsAccel(u'a', "Fish && &Chips"));
    EXPECT_TRUE(IsAccel(u'c', "Fish && &Chips"));
    EXPECT_FALSE(IsAccel(u'x', "none"));
}

TEST_F(DialogKeyTest, AFreedFocusedControlIsNoLongerTheFormsFocusedControl) {
    auto* panel = AddControl<TPanel>(form);
    auto* inner = AddControl<TKeyProbe>(panel, LRESULT{0});
    inner->SetFocus();
    ASSERT_EQ(form->FocusedControl(), inner);
    // Freeing the panel frees the focused control inside it.
    panel->Free();
    // The form itself stands in when its focused control is gone.
    EXPECT_EQ(form->FocusedControl(), form);
    // The next focus change must not reach into the freed control.
    other->SetFocus();
    EXPECT_EQ(form->FocusedControl(), other);
}

}  // namespace
}  // namespace corvane

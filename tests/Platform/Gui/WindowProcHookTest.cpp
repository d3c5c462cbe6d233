// Hooks in front of a control's window procedure: stacked, released in any
// order, from inside their own message, and after the control is gone.

#include "Platform/Gui/WindowProcHook.h"

#include <gtest/gtest.h>

#include <string>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"

namespace corvane {
namespace {

// A message from the private WM_USER range, so other messages the form receives leave the trail
// alone.
constexpr UINT kProbe = WM_USER + 5;

class WindowProcHookTest : public ::testing::Test {
protected:
    // Installs a hook that writes `name` to the trail for each probe.
    void Hook(TWindowProcHook& hook, const std::string& name) {
        // The name is written before CallNext, so the trail lists the hooks from the outermost
        // inwards. The handler keeps a reference to `hook`, which must therefore live as long as
        // it is installed.
        hook.Install(*form_, [this, &hook, name](TMessage& m) {
            if (m.Msg == kProbe)
                trail_ += name;
            hook.CallNext(m);
        });
    }

    std::string Probe() {
        trail_.clear();
        form_->Perform(kProbe);
        return trail_;
    }

    TGuiHarness gui_;
    // Created without an owner, so each test has to free it.
    TForm* form_ = new TForm(nullptr);
    std::string trail_;
};

TEST_F(WindowProcHookTest, HooksStackAndAnyOfThemMayGoFirst) {
    TWindowProcHook a, b, c;
    Hook(a, "a");
    Hook(b, "b");
    Hook(c, "c");
    EXPECT_EQ(Probe(), "cba");
    // Taken from the middle: c's CallNext must still reach a.
    b.Release();
    EXPECT_EQ(Probe(), "ca") << "a hook further in only passes on";
    c.Release();
    EXPECT_EQ(Probe(), "a");
    a.Release();
    EXPECT_EQ(Probe(), "");
    Hook(a, "a");
    EXPECT_EQ(Probe(), "a") << "installed again";
    form_->Free();
}

TEST_F(WindowProcHookTest, AHookMayReleaseItselfWhileHandlingAMessage) {
    TWindowProcHook hook;
    int seen = 0;
    hook.Install(*form_, [&](TMessage& m) {
        if (m.Msg != kProbe)
            return hook.CallNext(m);
        ++seen;
        // Releases the hook while its own handler is running; the second probe must then bypass
        // it, so `seen` stays at 1.
        hook.Release();
    });
    form_->Perform(kProbe);
    form_->Perform(kProbe);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(hook.Control(), nullptr);
    form_->Free();
}

TEST_F(WindowProcHookTest, AHookOutlivingItsControlLeavesItAlone) {
    TWindowProcHook freed, deleted;
    Hook(freed, "f");
    EXPECT_EQ(freed.Control(), form_);
    // Free and plain delete are both tried, and Release afterwards must not touch the destroyed
    // form.
    form_->Free();
    EXPECT_EQ(freed.Control(), nullptr);
    freed.Release();

    form_ = new TForm(nullptr);
    Hook(deleted, "d");
    delete form_;
    EXPECT_EQ(deleted.Control(), nullptr);
    deleted.Release();
}

}  // namespace
}  // namespace corvane

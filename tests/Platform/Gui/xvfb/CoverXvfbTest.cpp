#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Gui/Control.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Messages.h"
#include "XvfbFixture.h"

namespace corvane {
namespace {

// A control as an animation is: it hears when it goes off and on the screen.
class TShowingProbe : public TControl {
public:
    explicit TShowingProbe(TComponent* owner) : TControl(owner) {}
    std::vector<int> heard;

protected:
    void WndProc(TMessage& m) override {
        if (m.Msg == CM_SHOWINGCHANGED)
            heard.push_back(static_cast<int>(m.WParam));
        TControl::WndProc(m);
    }
};

// The window manager here composes nothing, so the server reports which
// windows are wholly covered.
TEST_F(XvfbTest, AFormWhollyCoveredTakesItsControlsOffTheScreenUntilItIsSeenAgain) {
    TForm* form = NewForm(Bounds(100, 100, 300, 200));
    auto* probe = new TShowingProbe(form);
    probe->SetParent(form);
    probe->SetBounds(10, 10, 50, 50);
    ASSERT_TRUE(ShowAndWait(form));
    ASSERT_TRUE(OnScreen(*probe));
    probe->heard.clear();

    // Partly covered: still seen.
    TForm* partly = NewForm(Bounds(300, 150, 300, 200));
    ASSERT_TRUE(ShowAndWait(partly));
    EXPECT_FALSE(form->Covered());
    EXPECT_TRUE(OnScreen(*probe));

    // Wholly covered by a larger window: off the screen, and told so once.
    TForm* cover = NewForm(Bounds(50, 50, 450, 350));
    ASSERT_TRUE(ShowAndWait(cover));
    ASSERT_TRUE(WaitFor([&] { return form->Covered(); }));
    EXPECT_FALSE(OnScreen(*probe));
    EXPECT_EQ(probe->heard, (std::vector<int>{0}));
    Screenshot("cover-form-covered");

    // The cover moves away: back on the screen.
    cover->SetBounds(600, 400, 300, 200);
    ASSERT_TRUE(WaitFor([&] { return !form->Covered(); }));
    EXPECT_TRUE(OnScreen(*probe));
    EXPECT_EQ(probe->heard, (std::vector<int>{0, 1}));

    // Covered again, then the cover goes: seen again.
    cover->SetBounds(50, 50, 450, 350);
    ASSERT_TRUE(WaitFor([&] { return form->Covered(); }));
    cover->Hide();
    ASSERT_TRUE(WaitFor([&] { return !form->Covered(); }));
    EXPECT_TRUE(OnScreen(*probe));
    EXPECT_EQ(probe->heard, (std::vector<int>{0, 1, 0, 1}));

    // Hidden while covered, then shown on its own: on the screen.
    cover->Show();
    ASSERT_TRUE(WaitFor([&] { return form->Covered(); }));
    form->Hide();
    EXPECT_FALSE(form->Covered());
    cover->Hide();
    ASSERT_TRUE(ShowAndWait(form));
    EXPECT_TRUE(WaitFor([&] { return OnScreen(*probe); }));
    Screenshot("cover-form-seen-again");
}

}  // namespace
}  // namespace corvane

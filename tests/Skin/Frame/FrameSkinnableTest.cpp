// Switching a form between the skinned frame and the system's while it is
// maximised: it ends maximised under the new frame, with that frame's
// bounds, region and insets, and restores to where it was before.
#include "Platform/Gui/Region.h"
#include "Platform/Gui/Windows.h"
#include "tests/Skin/Frame/FrameFixture.h"

namespace corvane::test {
namespace {

class FrameSkinnableTest : public FrameTest {
protected:
    // The flag alone does not reach the form: the message, carrying the skin as its sender, makes
    // the frame act on it. Pending messages are drained so that checks see the finished switch.
    void SwitchSkinnable(bool value) {
        skin.SetSkinnableForm(value);
        form->Perform(WM_CHANGE_FORMSKINNABLE, reinterpret_cast<WPARAM>(&skin), 0);
        gui.ProcessMessages();
    }
    // GetWindowRgn copies into a region that must already exist and returns 0 when the window has
    // none. The copy belongs to the caller, hence the delete.
    bool HasRegion() {
        HRGN rgn = CreateRectRgn(0, 0, 0, 0);
        const bool has = GetWindowRgn(form->Handle(), rgn);
        DeleteObject(rgn);
        return has;
    }
    // A window with no region answers false for every point, so a false result proves a cut corner
    // only beside a true one nearby.
    bool InRegion(int x, int y) {
        HRGN rgn = CreateRectRgn(0, 0, 0, 0);
        const bool in = GetWindowRgn(form->Handle(), rgn) && PtInRegion(rgn, x, y);
        DeleteObject(rgn);
        return in;
    }
};

TEST_F(FrameSkinnableTest, MaximisedFormIsMaximisedAgainUnderEachNewFrame) {
    frame->SetSkinData(&skin);
    ShowForm();
    // Taken before the first maximising, as the last check compares the restored form with it
    // after two switches.
    const TRect normal = form->BoundsRect();
    frame->SetWindowState(wsMaximized);
    ASSERT_EQ(form->BoundsRect(), MaximizedBounds());

    SwitchSkinnable(false);
    EXPECT_FALSE(frame->Skinnable());
    EXPECT_EQ(form->WindowState(), wsMaximized) << "the system maximises it now";
    EXPECT_EQ(form->BoundsRect(), WorkArea());
    EXPECT_FALSE(HasRegion()) << "the system frame has no skin region";
    EXPECT_TRUE(form->Visible());

    SwitchSkinnable(true);
    EXPECT_TRUE(frame->Skinnable());
    EXPECT_EQ(frame->WindowState(), wsMaximized);
    EXPECT_EQ(form->WindowState(), wsNormal) << "the frame maximises by bounds";
    const TRect max = MaximizedBounds();
    EXPECT_EQ(form->BoundsRect(), max);
    const int w = max.Width(), h = max.Height();
    // The insets come from the test skin's 100 by 60 picture with client rectangle (5, 25, 95,
    // 55): 5 left, 25 top, 5 right and 5 bottom.
    EXPECT_EQ(form->ClientRectInWindow(), Rect(5, 25, w - 5, h - 5)) << "the skin's insets at the new size";
    EXPECT_FALSE(InRegion(w - 1, 0)) << "the mask's corner cut at the maximised width";
    // The mask cuts two pixels from the top row at each corner, so w - 1 and w - 2 are out and w -
    // 3 is the first one kept.
    EXPECT_TRUE(InRegion(w - 3, 0));
    EXPECT_TRUE(InRegion(w / 2, h - 1));
    EXPECT_FALSE(InRegion(w, h / 2));
    EXPECT_EQ(WindowPixel(w - 5, h / 2), fskin::RightEdge) << "painted for the new bounds";
    EXPECT_TRUE(form->Visible());

    frame->SetWindowState(wsNormal);
    EXPECT_EQ(form->BoundsRect(), normal) << "restores to the bounds before any maximising";
}

// The first half switches both ways without maximising, so any change of bounds would come from
// the switch itself.
TEST_F(FrameSkinnableTest, HiddenMaximisedFormStaysHiddenAndNormalFormKeepsItsBounds) {
    frame->SetSkinData(&skin);
    ShowForm();
    const TRect normal = form->BoundsRect();
    SwitchSkinnable(false);
    EXPECT_EQ(form->BoundsRect(), normal);
    EXPECT_EQ(form->WindowState(), wsNormal);
    SwitchSkinnable(true);
    EXPECT_EQ(form->BoundsRect(), normal);

    frame->SetWindowState(wsMaximized);
    form->Hide();
    SwitchSkinnable(false);
    EXPECT_FALSE(form->Visible()) << "only the switch may hide it, never show it";
    EXPECT_EQ(form->WindowState(), wsMaximized);
}

}  // namespace
}  // namespace corvane::test

// The device wizard from the room window, in an X server with a window
// manager and real input: a member enters the first room of the demo
// community, clicks the video set-up button at the end of the chat tool bar's
// icons, and the wizard ("音频和视频调节向导") shows in front of the room on
// its welcome page; "下一步" moves it on, "取消" closes it, and the next click
// shows it again on its welcome page. Screenshots go to the artifacts.

#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"

namespace corvane::test {
namespace {

// The chat tool bar's icon buttons (24 pixels, 2 apart) start after the
// target box and the whisper box; the video set-up button is the eleventh.
// The bar is the first row of the chat frame's bottom, which is a row of the
// bar higher than its 90 pixels (the bar wraps in the default width).
constexpr int kToolBarTop = kRoomH - 90 - 27;
constexpr TPoint kVideoSetButton{kLeftW + 190 + 10 * 26 + 12, kToolBarTop + 13};
// The wizard's client area and its buttons' centres in it.
constexpr int kWizardW = 449, kWizardH = 287;
constexpr TPoint kNextButton{284 + 40, 252 + 12};
constexpr TPoint kCancelButton{372 + 33, 252 + 12};
const std::string kWizardTitle = "音频和视频调节向导";

using ClientAVWizardXvfbTest = ClientXvfbFixture;

TEST_F(ClientAVWizardXvfbTest, TheVideoSetUpButtonOpensTheWizardInFrontOfTheRoom) {
    ASSERT_TRUE(StartCommunity());
    const qint64 pid = StartClient(ProgramFolder(), Folder() / "client-out.txt").processId();
    ASSERT_TRUE(LogIn("10001", "demo123", pid)) << "no login window";
    const std::optional<TXWindow> hall = WaitForWindow("大厅(演示用户)", pid);
    ASSERT_TRUE(hall) << "the hall did not show";
    std::optional<TPoint> link;
    ASSERT_TRUE(WaitUntil([&] {
        return (link = FirstLink(Screenshot("client-avwizard-hall"), {hall->x, hall->y, hall->w, hall->h}))
            .has_value();
    })) << "no room link on the hall page";
    ASSERT_TRUE(ClickAt(*link));
    const std::optional<TXWindow> room = WaitForWindowMatching("^[0-9]+房间\\(演示用户\\)$", nullptr, pid);
    ASSERT_TRUE(room) << "the room window did not show entered";
    const TRoomClient origin = RoomClient(*room);
    ASSERT_TRUE(Activate(*room));
    Screenshot("client-avwizard-room");

    ASSERT_TRUE(ClickAt(At(origin, kVideoSetButton)));
    std::optional<TXWindow> wizard = WaitForWindow(kWizardTitle, pid);
    ASSERT_TRUE(wizard) << "the wizard did not show";
    TPoint w = wizard->ClientOrigin(kWizardW, kWizardH);
    const TArea page{w.X, w.Y, kWizardW, kWizardH - 40};
    const QImage welcome = SteadyPart("client-avwizard-welcome", page);
    Screenshot("client-avwizard-open");

    // Next leaves the welcome page.
    ASSERT_TRUE(ClickAt(At(w, kNextButton)));
    EXPECT_TRUE(WaitUntil([&] {
        return DifferentPixels(Part(Screenshot("client-avwizard-next"), page), welcome) > 200;
    })) << "Next did not move the wizard on";
    Screenshot("client-avwizard-devices");

    ASSERT_TRUE(ClickAt(At(w, kCancelButton)));
    EXPECT_TRUE(WaitUntil([&] { return !WindowShown(kWizardTitle); })) << "Cancel did not close the wizard";

    // Shown again: the same welcome page.
    ASSERT_TRUE(Activate(*room));
    ASSERT_TRUE(ClickAt(At(origin, kVideoSetButton)));
    wizard = WaitForWindow(kWizardTitle, pid);
    ASSERT_TRUE(wizard) << "the wizard did not show again";
    w = wizard->ClientOrigin(kWizardW, kWizardH);
    const TArea again{w.X, w.Y, kWizardW, kWizardH - 40};
    EXPECT_TRUE(WaitUntil([&] {
        return DifferentPixels(Part(Screenshot("client-avwizard-again"), again), welcome) < 50;
    })) << "the wizard did not open on its welcome page";
    ASSERT_TRUE(ClickAt(At(w, kCancelButton)));
    EXPECT_TRUE(WaitUntil([&] { return !WindowShown(kWizardTitle); }));
}

}  // namespace
}  // namespace corvane::test

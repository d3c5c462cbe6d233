// The real program against the demo community in an X server with a window
// manager: the login window comes up, a user types the demo account and its
// password into their boxes and clicks the login button, and the hall shows
// with the account's nickname. Screenshots of both go to the artifacts. The
// hall's picture-only tool buttons show hints under the pointer, and its
// line dialog shows whole.

#include <filesystem>

#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"
#include "tests/Platform/Gui/xvfb/RealInput.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

using ClientXvfbTest = ClientXvfbFixture;

// The hall's bank and line buttons on the top bar.
constexpr TPoint kBankButton{910 + 32, 8 + 32};
constexpr TPoint kLineButton{840 + 32, 8 + 32};
// The line dialog's client size and its buttons' row.
constexpr int kLineW = 300, kLineH = 180;
constexpr TArea kLineButtons{60, 144, 180, 26};

// Pixels of an area that differ from its top-left pixel.
int Ink(const QImage& image, const TArea& area) {
    int count = 0;
    const QRgb background = image.pixel(area.x, area.y);
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (image.valid(x, y) && image.pixel(x, y) != background)
                ++count;
    return count;
}

TEST_F(ClientXvfbTest, ADemoAccountLogsInWithRealClicksAndTypingAndTheHallShows) {
    ASSERT_TRUE(StartCommunity());
    const std::string program = ProgramFolder();
    StartClient(program);
    ASSERT_TRUE(LogIn("10001", "demo123")) << "no login window";

    const std::optional<TXWindow> hall = WaitForWindow("大厅(演示用户)");
    EXPECT_TRUE(hall) << "the hall did not show";
    Screenshot("client-hall");
    EXPECT_TRUE(WaitUntil([] { return !WindowShown("用户登录"); })) << "the login window stayed";
    EXPECT_TRUE(fs::exists(program + "/Users/10001/Config.dat"));
}

TEST_F(ClientXvfbTest, TheHallsToolButtonsShowHintsAndTheLineDialogIsWhole) {
    ASSERT_TRUE(StartCommunity());
    QProcess& client = StartClient(ProgramFolder());
    ASSERT_TRUE(LogIn("10001", "demo123")) << "no login window";
    const std::optional<TXWindow> hall = WaitForWindow("大厅(演示用户)");
    ASSERT_TRUE(hall) << "the hall did not show";
    ASSERT_TRUE(Activate(*hall));
    // On a small screen the hall maximises itself (the window manager does
    // not know): its client area is inside the frame all the same.
    const TArea hallClient = ClientArea(*hall);
    const TPoint origin{hallClient.x, hallClient.y};

    // The hint shows below the pointer, over the page under the top bar.
    const TPoint bank = At(origin, kBankButton);
    const TArea below{bank.X - 120, bank.Y + 16, 150, 40};
    ASSERT_TRUE(TRealInput::MoveTo({bank.X - 200, bank.Y}));
    const QImage without = SteadyPart("hall-no-hint", below);
    ASSERT_TRUE(TRealInput::MoveTo(bank));
    EXPECT_TRUE(WaitUntil([&] {
        return DifferentPixels(Part(Screenshot("hall-tool-hint"), below), without) > 50;
    })) << "no hint under the bank button";

    // The line dialog: its buttons lie inside its client area.
    ASSERT_TRUE(ClickAt(At(origin, kLineButton)));
    const std::optional<TXWindow> line = WaitForWindow("网络选择", client.processId());
    ASSERT_TRUE(line) << "the line dialog did not show";
    QImage shot;
    ASSERT_TRUE(WaitPainted("hall-line-dialog", AreaOf(*line), &shot));
    shot = Screenshot("hall-line-dialog");
    const TPoint lineOrigin = line->ClientOrigin(kLineW, kLineH);
    EXPECT_GE(line->h, kLineH + 2) << "the frame eats into the client area";
    const TArea buttons{lineOrigin.X + kLineButtons.x, lineOrigin.Y + kLineButtons.y, kLineButtons.w,
                        kLineButtons.h};
    EXPECT_LE(buttons.y + buttons.h, line->y + line->h) << "the buttons are cut off";
    EXPECT_GT(Ink(shot, buttons), 200) << "no buttons where they belong";
    ASSERT_TRUE(Activate(*line));
    ASSERT_TRUE(PressKeys({"alt+F4"}));
    EXPECT_TRUE(WaitUntil([] { return !WindowShown("网络选择"); }));
}

}  // namespace
}  // namespace corvane::test

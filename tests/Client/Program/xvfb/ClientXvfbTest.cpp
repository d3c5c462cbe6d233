// The real program against the demo community in an X server with a window
// manager: the login window comes up, a user types the demo account and its
// password into their boxes and clicks the login button, and the hall shows
// with the account's nickname. Screenshots of both go to the artifacts. The
// hall's picture-only tool buttons show hints under the pointer, and its
// line dialog shows whole. The personal bank opens asking for the password,
// not with an error: an error shows only for a wrong password sent.

#include <filesystem>

#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"
#include "tests/Platform/Gui/xvfb/RealInput.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

class ClientXvfbTest : public ClientXvfbFixture {
protected:
    // The community, the program logged in as the demo user, and its hall
    // active; empty when the hall did not show.
    std::optional<TXWindow> DemoUserInHall() {
        if (!StartCommunity())
            return std::nullopt;
        StartClient(ProgramFolder());
        if (!LogIn("10001", "demo123"))
            return std::nullopt;
        std::optional<TXWindow> hall = WaitForWindow("大厅(演示用户)");
        if (hall && !Activate(*hall))
            return std::nullopt;
        return hall;
    }
};

// The hall's bank and line buttons on the top bar.
constexpr TPoint kBankButton{910 + 32, 8 + 32};
constexpr TPoint kLineButton{840 + 32, 8 + 32};
// The line dialog's client size and its buttons' row.
constexpr int kLineW = 300, kLineH = 180;
constexpr TArea kLineButtons{60, 144, 180, 26};

// The bank's client size; its balance, password box, status line and
// "刷新资料" button.
constexpr int kBankW = 300, kBankH = 250;
constexpr TArea kBankCarried{110, 14, 120, 18}, kBankStatus{20, 168, 260, 18};
constexpr TPoint kBankPassword{110 + 75, 126 + 11}, kBankRefresh{15 + 40, 205 + 12};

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
    const std::optional<TXWindow> hall = DemoUserInHall();
    ASSERT_TRUE(hall) << "the hall did not show";
    const qint64 pid = Client().processId();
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
    const std::optional<TXWindow> line = WaitForWindow("网络选择", pid);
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

TEST_F(ClientXvfbTest, TheBankOpensAskingForThePasswordAndShowsAnErrorOnlyForAWrongOne) {
    const std::optional<TXWindow> hall = DemoUserInHall();
    ASSERT_TRUE(hall) << "the hall did not show";
    const qint64 pid = Client().processId();
    const TArea hallClient = ClientArea(*hall);
    ASSERT_TRUE(ClickAt(At(TPoint{hallClient.x, hallClient.y}, kBankButton)));
    const std::optional<TXWindow> bank = WaitForWindow("个人银行", pid);
    ASSERT_TRUE(bank) << "the bank did not open";
    const TPoint origin = bank->ClientOrigin(kBankW, kBankH);
    const auto area = [&](const TArea& a) { return TArea{origin.X + a.x, origin.Y + a.y, a.w, a.h}; };
    // Its first look, once the link is up: nothing typed, nothing refused.
    ASSERT_TRUE(WaitPainted("bank-first-look", AreaOf(*bank)));
    const QImage firstStatus = SteadyPart("bank-first-look", area(kBankStatus));
    const QImage firstCarried = Part(Screenshot("bank-first-look"), area(kBankCarried));

    // A wrong password sent: the status line changes to the refusal.
    ASSERT_TRUE(ClickAt(At(origin, kBankPassword)));
    ASSERT_TRUE(TRealInput::Type("wrong"));
    ASSERT_TRUE(ClickAt(At(origin, kBankRefresh)));
    EXPECT_TRUE(WaitChanged("bank-wrong-password", area(kBankStatus), firstStatus))
        << "the first look already showed what a wrong password shows";
    const QImage refused = SteadyPart("bank-wrong-password", area(kBankStatus));
    EXPECT_GT(DifferentPixels(firstStatus, refused), 50);
    Screenshot("bank-wrong-password");

    // The right one: the balances show and the status line tells the success.
    ASSERT_TRUE(ClickAt(At(origin, kBankPassword)));
    ASSERT_TRUE(PressKeys({"End", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace"}));
    ASSERT_TRUE(TRealInput::Type("demo123"));
    ASSERT_TRUE(ClickAt(At(origin, kBankRefresh)));
    EXPECT_TRUE(WaitChanged("bank-right-password", area(kBankCarried), firstCarried)) << "no balance showed";
    const QImage done = SteadyPart("bank-right-password", area(kBankStatus));
    EXPECT_GT(DifferentPixels(done, refused), 50);
    EXPECT_GT(DifferentPixels(done, firstStatus), 50);
    Screenshot("bank-right-password");
    ASSERT_TRUE(Activate(*bank));
    ASSERT_TRUE(PressKeys({"Escape"}));
}

}  // namespace
}  // namespace corvane::test

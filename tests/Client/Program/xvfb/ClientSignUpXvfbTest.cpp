// Signing up in the real program against the demo community, with real
// input: the login window's sign-up button opens the sign-up window (one,
// however often it is clicked, and modal), the user goes through the site's
// form with Tab and types an account, a nickname and a password, Enter sends
// it, the page shows the new account, and closing the window logs in with it
// and reaches the hall under the new nickname. Screenshots of the filled form
// and of the result go to the artifacts.

#include <QRegularExpression>

#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"
#include "tests/Platform/Gui/xvfb/RealInput.h"

namespace corvane::test {
namespace {

constexpr int kLoginW = 412, kLoginH = 283;
constexpr TPoint kSignUpButton{322, 90 + 159};
constexpr int kSignUpW = 562, kSignUpH = 449;
// A blank point of the page, below the form.
constexpr TPoint kBlankOfPage{400, 420};
// The page's heading, where the site's page writes its title.
constexpr TArea kHeading{8, 8, 200, 30};

int VisibleWindowsNamed(const std::string& title) {
    const std::string ids =
        CommandOutput("xdotool", {"search", "--onlyvisible", "--name",
                                  "^" + QRegularExpression::escape(QString::fromStdString(title)) + "$"});
    return static_cast<int>(QString::fromStdString(ids).split('\n', Qt::SkipEmptyParts).size());
}

// Dark pixels (text) in an area of the screen.
int DarkPixels(const QImage& screen, TPoint origin, const TArea& area) {
    int dark = 0;
    for (int y = origin.Y + area.y; y < origin.Y + area.y + area.h; ++y)
        for (int x = origin.X + area.x; x < origin.X + area.x + area.w; ++x)
            dark += screen.valid(x, y) && qGray(screen.pixel(x, y)) < 80;
    return dark;
}

// The pixels of a client area of the screen that differ between two shots.
int ChangedPixels(const QImage& a, const QImage& b, TPoint origin, int w, int h) {
    int changed = 0;
    for (int y = origin.Y; y < origin.Y + h; ++y)
        for (int x = origin.X; x < origin.X + w; ++x)
            changed += a.valid(x, y) && b.valid(x, y) && a.pixel(x, y) != b.pixel(x, y);
    return changed;
}

using ClientSignUpXvfbTest = ClientXvfbFixture;

TEST_F(ClientSignUpXvfbTest, ANewAccountIsTypedIntoTheSitesFormAndLogsInToTheHall) {
    ASSERT_TRUE(StartCommunity());
    StartClient(ProgramFolder());
    const std::optional<TXWindow> login = WaitForWindow("用户登录");
    ASSERT_TRUE(login) << "no login window";
    ASSERT_TRUE(WaitPainted("client-login", AreaOf(*login)));
    ASSERT_TRUE(Activate(*login));
    const TPoint loginClient = login->ClientOrigin(kLoginW, kLoginH);
    // A second click lands while the first one's window is up.
    ASSERT_TRUE(ClickAt(At(loginClient, kSignUpButton)));
    ASSERT_TRUE(ClickAt(At(loginClient, kSignUpButton)));

    const std::optional<TXWindow> signUp = WaitForWindow("用户注册");
    ASSERT_TRUE(signUp) << "no sign-up window";
    const TPoint page = signUp->ClientOrigin(kSignUpW, kSignUpH);
    ASSERT_TRUE(WaitUntil([&] { return DarkPixels(Screenshot("client-signup"), page, kHeading) > 20; }))
        << "the sign-up page did not show";
    EXPECT_EQ(VisibleWindowsNamed("用户注册"), 1);
    // One more click where the login window's button is (the sign-up window
    // now covers it) opens nothing more: counted once the typing that follows
    // shows, which the program handled after the click.
    ASSERT_TRUE(ClickAt(At(loginClient, kSignUpButton)));

    // Into the page, then through its fields in their tab order.
    ASSERT_TRUE(Activate(*signUp));
    ASSERT_TRUE(ClickAt(At(page, kBlankOfPage)));
    ASSERT_TRUE(WaitPainted("client-signup", AreaOf(*signUp)));
    const QImage empty = Screenshot("client-signup");
    ASSERT_TRUE(PressKeys({"Tab"}));
    ASSERT_TRUE(TRealInput::Type("newbie"));
    ASSERT_TRUE(PressKeys({"Tab"}));
    ASSERT_TRUE(TRealInput::Type("新人"));
    ASSERT_TRUE(PressKeys({"Tab"}));
    ASSERT_TRUE(TRealInput::Type("secret7"));
    QImage filled;
    ASSERT_TRUE(WaitUntil([&] {
        filled = Screenshot("client-signup-form");
        return ChangedPixels(empty, filled, page, kSignUpW, kSignUpH) > 200;
    })) << "nothing typed showed";
    EXPECT_EQ(VisibleWindowsNamed("用户注册"), 1);

    // Enter in the password box sends the form; the result page replaces it.
    ASSERT_TRUE(PressKeys({"Return"}));
    ASSERT_TRUE(WaitUntil([&] {
        return ChangedPixels(filled, Screenshot("client-signup-result"), page, kSignUpW, kSignUpH) > 500;
    })) << "the result did not show";
    EXPECT_TRUE(WaitPainted("client-signup-result", TArea{page.X, page.Y, kSignUpW, kSignUpH}));

    // Closing the window hands the page's account and password to the login.
    ASSERT_TRUE(Activate(*signUp));
    ASSERT_TRUE(PressKeys({"alt+F4"}));
    const std::optional<TXWindow> hall = WaitForWindow("大厅(新人)");
    EXPECT_TRUE(hall) << "the new account did not reach the hall";
    EXPECT_TRUE(WaitUntil([] { return !WindowShown("用户注册"); })) << "the sign-up window stayed";
    if (hall) {
        EXPECT_TRUE(WaitPainted("client-signup-hall", AreaOf(*hall)));
    }
}

}  // namespace
}  // namespace corvane::test

// The real program under valgrind's memory checker, in an X server with a
// window manager: start, the demo account's login with real input, a room
// entered from the hall page, and the exit through the exit dialog. The
// checker finds no invalid read, write or free (it would end the program
// with status 99) and the program ends with status 0.

#include <QStandardPaths>
#include <optional>
#include <string>

#include "CorvaneTestPaths.h"
#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"

namespace corvane::test {
namespace {

// Everything runs some twenty times slower under the checker.
constexpr int kCheckedMs = 240000;

using ClientMemcheckXvfbTest = ClientXvfbFixture;

TEST_F(ClientMemcheckXvfbTest, StartLoginARoomAndExitHaveNoMemoryErrors) {
    if (QStandardPaths::findExecutable("valgrind").isEmpty())
        GTEST_SKIP() << "valgrind is missing (scripts/setup installs it)";
    ASSERT_TRUE(StartCommunity());
    const std::string program = ProgramFolder();
    const std::string report = Folder() / "memcheck.txt";
    QProcess& client =
        StartClient(program, {},
                    {"valgrind", "--error-exitcode=99", "--leak-check=no", "--num-callers=30",
                     QString::fromStdString("--log-file=" + report),
                     QString::fromStdString(std::string("--suppressions=") + CORVANE_TEST_DATA +
                                            "/support/valgrind-memcheck.supp")});
    ASSERT_TRUE(WaitUntil([] { return WindowShown("用户登录"); }, kCheckedMs)) << FileText(report);
    ASSERT_TRUE(LogIn("10001", "demo123")) << "no login window";
    const std::optional<TXWindow> hall =
        WaitForWindowMatching("^大厅\\(演示用户\\)$", nullptr, client.processId(), kCheckedMs);
    ASSERT_TRUE(hall) << "the hall did not show:\n" << FileText(report);

    std::optional<TPoint> link;
    WaitUntil(
        [&] {
            link = FirstLink(Screenshot("memcheck-hall"), {hall->x, hall->y, hall->w, hall->h});
            return link.has_value();
        },
        kCheckedMs);
    ASSERT_TRUE(link) << "no room link on the hall page";
    ASSERT_TRUE(ClickAt(*link));
    EXPECT_TRUE(WaitForWindowMatching("^[0-9]+房间\\(演示用户\\)$", nullptr, client.processId(), kCheckedMs))
        << "the room window did not show entered";
    Screenshot("memcheck-room");

    EXPECT_TRUE(ExitClient(client, kCheckedMs)) << "status " << client.exitCode() << ":\n"
                                                << FileText(report);
}

}  // namespace
}  // namespace corvane::test

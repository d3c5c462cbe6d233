// The real program against the demo community in an X server with a window
// manager: the login window comes up, a user types the demo account and its
// password into their boxes and clicks the login button, and the hall shows
// with the account's nickname. Screenshots of both go to the artifacts.

#include <filesystem>

#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

using ClientXvfbTest = ClientXvfbFixture;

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

}  // namespace
}  // namespace corvane::test

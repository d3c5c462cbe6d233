// The login road over loopback with a login window that records what it
// hears: the demo login server, a server that never answers (the time-out),
// a scripted server (a new attempt closes the old link first), the update
// question, host names resolved away from the event loop, and the lock.

#include "Client/ClientUI/Login/LoginRoad.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <future>

#include "Client/ClientUI/Login/LoginWindow.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Tarnwick/TarnwickSocket.h"
#include "tests/support/TempFolder.h"
#include "tools/AccountStore/AccountStore.h"
#include "tools/LoginServer/LoginServer.h"

using namespace corvane;

namespace {

// The upper limit for waits on real socket traffic. Time-outs of the road itself are stepped
// through with Advance instead.
constexpr int kWaitMs = 5000;

// Answers as the login window does: an accepted login asks for the lock.
struct TRecordingWindow : ILoginWindow {
    void ShowLoginError(const std::string& text) override { heard.push_back("error " + text); }
    // Taking the lock happens inside this call, so the road can see on return whether the account
    // was locked. A refused lock is followed by a release, and a code other than LoginAccepted
    // touches no lock.
    void FinishLogin(int code) override {
        heard.push_back("finish " + std::to_string(code));
        if (code == LoginAccepted && road && !road->LockAccount(account))
            road->ReleaseAccountMutex();
    }
    bool RunUpdate() override {
        heard.push_back("update");
        return true;
    }
    HWND WindowHandle() const override { return nullptr; }

    TLoginRoad* road = nullptr;
    // The lock is asked for under this name whatever account the test logs in with, so tests that
    // look at the lock use 10001.
    std::string account = "10001";
    std::vector<std::string> heard;
};

class LoginRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is opened first because the server is built on it. The server's clock stands
        // still at zero, and port 0 lets the system pick a free port, which the tests read with
        // Port().
        store_ = TAccountStore::Open(folder_ / "community.db");
        ASSERT_TRUE(store_);
        server_ = std::make_unique<TLoginServer>(*store_, limits_, [] { return std::int64_t{0}; });
        ASSERT_TRUE(server_->Listen(0));
        previous_ = SetDialogResponder([this](const TDialogRequest& request) {
            boxes_.push_back(request.text + " | " + request.caption);
            // answer_ is read when a box opens, not when the responder is installed, so a test can
            // still change it after SetUp.
            return TDialogAnswer{answer_, {}};
        });
    }
    void TearDown() override { SetDialogResponder(previous_); }

    // Writes the list file with one server entry. Tests may write it again between attempts to
    // change what the next one finds.
    void ServerList(const std::string& hosts, std::uint16_t port) const {
        folder_.AddFile("loginsl.dat", "[server]\r\nServerCount=1\r\nServerPort=" + std::to_string(port) +
                                           "\r\nServer1=" + hosts + "\r\n");
    }
    // Without an argument the road gets an empty resolver; that is enough for lists that hold a
    // numeric address.
    std::unique_ptr<TLoginRoad> MakeRoad(TLoginServerList::TResolver resolve = {}) {
        TLoginRoad::TSettings settings;
        settings.ServerListFile = folder_ / "loginsl.dat";
        settings.Resolve = std::move(resolve);
        settings.ClientVersion = TLoginService::ClientVersion;
        settings.MacAddress = "00-11-22-33-44-55";
        settings.LockFolder = folder_ / "locks";
        settings.SiteAddress = "http://127.0.0.1:18080/";
        TLoginRoad::TEvents events;
        events.LoggedIn = [this](const TLoginAns& answer) { loggedIn_.push_back(answer.UserId); };
        events.Ending = [this] { ++endings_; };
        corvane::TInterfacePtr<TTarnwickSocket> socket = TTarnwickSocket::Create();
        auto road = std::make_unique<TLoginRoad>(corvane::TInterfacePtr<ITarnwick>(socket.Get()),
                                                 std::move(settings), std::move(events));
        // The window and the road refer to each other. With two roads window_.road is the one made
        // last, and that is the road whose lock the window asks for.
        road->SetWindow(&window_);
        window_.road = road.get();
        return road;
    }
    bool WaitForWord() {
        return gui_.ProcessEventsUntil([this] { return !window_.heard.empty(); }, kWaitMs);
    }

    TGuiHarness gui_;
    TTempFolder folder_;
    std::unique_ptr<TAccountStore> store_;
    TDemoRoomServer::TLimits limits_;
    std::unique_ptr<TLoginServer> server_;
    TRecordingWindow window_;
    std::vector<std::uint32_t> loggedIn_;
    int endings_ = 0;
    std::vector<std::string> boxes_;
    int answer_ = IDYES;
    TDialogResponder previous_;
};

// The whole good path in one run: the server accepts, the window hears code 0 and takes the lock
// within that call, and the hall's event then carries the user id.
TEST_F(LoginRoadTest, TheDemoAccountLogsInTakesTheLockAndTheHallHearsIt) {
    ServerList("127.0.0.1", server_->Port());
    auto road = MakeRoad();
    road->ConnectLoginServer("10001", "demo123");
    ASSERT_TRUE(WaitForWord());
    EXPECT_EQ(window_.heard, std::vector<std::string>{"finish 0"});
    EXPECT_TRUE(road->AccountLocked());
    EXPECT_EQ(loggedIn_, std::vector<std::uint32_t>{10001});
}

TEST_F(LoginRoadTest, TheAccountLockRefusesASecondLoginOfTheSameAccountOnThisMachine) {
    ServerList("127.0.0.1", server_->Port());
    auto first = MakeRoad();
    // The first road takes the lock without logging in and stands for a client that is already
    // running.
    ASSERT_TRUE(first->LockAccount("10001"));
    auto second = MakeRoad();
    second->ConnectLoginServer("10001", "demo123");
    ASSERT_TRUE(WaitForWord());
    // The server accepts the second login, so the window hears the same code as in a good one. It
    // is the lock that fails, and without it the hall must not be told of a login.
    EXPECT_EQ(window_.heard, std::vector<std::string>{"finish 0"});
    EXPECT_FALSE(second->AccountLocked());
    EXPECT_TRUE(loggedIn_.empty());
    first->ReleaseAccountMutex();
    // The second road was refused before, so success here shows that the release by the first
    // really frees the account.
    EXPECT_TRUE(second->LockAccount("10001"));
}

TEST_F(LoginRoadTest, AWrongPasswordGivesTheServersTextToTheWindow) {
    ServerList("127.0.0.1", server_->Port());
    auto road = MakeRoad();
    road->ConnectLoginServer("demo", "demo124");
    ASSERT_TRUE(WaitForWord());
    // The server's text arrives unchanged, and no finish follows the error.
    EXPECT_EQ(window_.heard, std::vector<std::string>{std::string("error ") + TLoginService::BadLogin});
}

TEST_F(LoginRoadTest, HostNamesAreResolvedWhileTheEventLoopRunsOn) {
    ServerList("login.demo", server_->Port());
    // The resolver blocks until the promise is kept further down. If it ran on the event loop, the
    // test would hang in the steps before that instead of reaching the checks.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto road = MakeRoad([released](std::string_view host) -> std::uint32_t {
        released.wait();  // a slow name server
        // Any other host gives 0, so the login can succeed only if the name from the list file
        // reaches the resolver as written.
        return host == "login.demo" ? 0x0100007Fu : 0u;
    });
    road->ConnectLoginServer("10001", "demo123");
    gui_.ProcessEventsFor(50);
    // Still reading after 50 ms of running events, with nothing said to the window: the lookup is
    // under way and the loop is free.
    EXPECT_TRUE(road->ListReading());
    EXPECT_TRUE(window_.heard.empty());
    release.set_value();
    ASSERT_TRUE(WaitForWord());
    EXPECT_EQ(window_.heard, std::vector<std::string>{"finish 0"});
}

TEST_F(LoginRoadTest, AnEmptyServerListIsReportedAndReadAgainAtTheNextAttempt) {
    ServerList("", server_->Port());
    auto road = MakeRoad();
    road->ConnectLoginServer("10001", "demo123");
    ASSERT_TRUE(WaitForWord());
    EXPECT_EQ(window_.heard, std::vector<std::string>{std::string("error ") + THallConnection::NoServerText});
    // WaitForWord looks only for a non-empty list, so the error must be cleared or the second wait
    // would end at once. The road is the same object, so success shows that the list file was read
    // again.
    window_.heard.clear();
    ServerList("127.0.0.1", server_->Port());
    road->ConnectLoginServer("10001", "demo123");
    ASSERT_TRUE(WaitForWord());
    EXPECT_EQ(window_.heard, std::vector<std::string>{"finish 0"});
}

// Takes every link and says nothing; remembers which links are still open.
class TSilentServer {
public:
    TSilentServer() {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One signal may find several links waiting, so all are taken until none is left. They
            // are kept in the order of arrival, which makes index 0 the first attempt's link.
            while (QTcpSocket* link = server_.nextPendingConnection()) {
                links_.push_back(link);
                QObject::connect(link, &QTcpSocket::disconnected, [this, link] { closed_.push_back(link); });
            }
        });
    }
    std::uint16_t Port() const { return server_.serverPort(); }
    std::size_t Accepted() const { return links_.size(); }
    // A link that has not been accepted yet counts as not closed, so waiting loops can ask for an
    // index early.
    bool Closed(std::size_t link) const {
        return link < links_.size() &&
               std::find(closed_.begin(), closed_.end(), links_[link]) != closed_.end();
    }

private:
    std::vector<QTcpSocket*> links_;
    std::vector<QTcpSocket*> closed_;
    // Last: its links still report their end while it goes.
    QTcpServer server_;
};

TEST_F(LoginRoadTest, AServerThatNeverAnswersEndsInTheTimeOutAndTheLinkIsClosed) {
    TSilentServer silent;
    ServerList("127.0.0.1", silent.Port());
    auto road = MakeRoad();
    road->ConnectLoginServer("10001", "demo123");
    // The link has to stand before time is moved on, so that the time-out meets an open link and
    // the test can watch it being closed.
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return silent.Accepted() == 1; }, kWaitMs));
    gui_.Advance(TLoginRoad::LoginTimeOutMs - 1);
    EXPECT_TRUE(window_.heard.empty());
    gui_.Advance(1);
    EXPECT_EQ(window_.heard, std::vector<std::string>{std::string("error ") + THallConnection::TimeOutText});
    // The error is heard at once, but the end of the link reaches the server through a real socket
    // and has to be waited for.
    EXPECT_TRUE(gui_.ProcessEventsUntil([&] { return silent.Closed(0); }, kWaitMs));
}

TEST_F(LoginRoadTest, ANewAttemptClosesTheLinkTheLastOneLeftOpen) {
    TSilentServer silent;
    ServerList("127.0.0.1", silent.Port());
    auto road = MakeRoad();
    road->ConnectLoginServer("10001", "demo123");
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return silent.Accepted() == 1; }, kWaitMs));
    // The first attempt has had no answer and no time-out, so its link is still open when the
    // second begins. The old link must be closed while the new one stays.
    road->ConnectLoginServer("10001", "demo123");
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return silent.Accepted() == 2; }, kWaitMs));
    EXPECT_TRUE(gui_.ProcessEventsUntil([&] { return silent.Closed(0); }, kWaitMs));
    EXPECT_FALSE(silent.Closed(1));
}

struct TUpdateCase {
    const char* name;
    int answer;
    std::vector<std::string> heard;
};

class UpdateRoadTest : public LoginRoadTest, public ::testing::WithParamInterface<TUpdateCase> {};

TEST_P(UpdateRoadTest, AnotherVersionAsksForTheUpdateAndTheProgramEndsEitherWay) {
    // One above the client's own version, so the server must ask for an update.
    server_->Service().SetRequiredVersion(TLoginService::ClientVersion + 1);
    answer_ = GetParam().answer;
    ServerList("127.0.0.1", server_->Port());
    auto road = MakeRoad();
    road->ConnectLoginServer("10001", "demo123");
    // Waits for the end and not for the first word: the window hears the finish code before the
    // question is answered, and a wait for that word could stop too early.
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return endings_ == 1; }, kWaitMs));
    EXPECT_EQ(window_.heard, GetParam().heard);
    EXPECT_EQ(boxes_, std::vector<std::string>{std::string(TLoginRoad::UpdateQuestion) + " | 提示"});
    // Code 1 is not an accepted login, so the recording window never asks for the lock and the
    // hall hears of no user.
    EXPECT_FALSE(road->AccountLocked());
    EXPECT_TRUE(loggedIn_.empty());
}

// Either answer gives "finish 1" and ends the program once; only Yes adds the update. The last
// argument names the cases Yes and No in the test output.
INSTANTIATE_TEST_SUITE_P(Answers, UpdateRoadTest,
                         ::testing::Values(TUpdateCase{"Yes", IDYES, {"finish 1", "update"}},
                                           TUpdateCase{"No", IDNO, {"finish 1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

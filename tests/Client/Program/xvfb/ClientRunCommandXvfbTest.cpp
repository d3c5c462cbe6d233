// The README's run command and a copied program folder, in an X server with
// a window manager and real input. `scripts/setup --run`, as a new user types
// it, starts the demo community with its own data folder and the program,
// the demo account reaches the hall, and leaving by the exit dialog ends the
// run command with status 0. A copy of the program folder in another place
// (a path with a space, beside another folder named "program") runs on its
// own libraries only (one engine library in the process), enters a room,
// and when the community is killed and starts again the room comes back by
// itself.

#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "CorvaneTestPaths.h"
#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"
#include "tests/Platform/Gui/xvfb/RealInput.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

const fs::path kBuild = fs::path(CORVANE_PROGRAM_DIR).parent_path();
const fs::path kSource = fs::path(CORVANE_TEST_DATA).parent_path();
// Configuring and building (nothing to do) before the program starts.
constexpr int kSetupMs = 240000;
// Client points: the hall's bank button on its top bar, the exit dialog's
// exit button (the fixture's).
constexpr TPoint kBankButton{910 + 32, 8 + 32};
// The text area of the search box at the bottom of the hall's left column,
// from the client area's bottom.
constexpr TArea kSearchText{12, -36 + 9, 140, 18};
// The room request a member leaves with.
constexpr int kLeaveRoomCommand = 0x204A;

// The process that shows a window.
qint64 WindowPid(const TXWindow& window) {
    return QString::fromStdString(
               CommandOutput("xdotool", {"getwindowpid", QString::fromStdString(window.id)}))
        .trimmed()
        .toLongLong();
}

// The distinct files of the engine library mapped into a process.
std::set<std::string> EngineLibraries(qint64 pid) {
    std::set<std::string> files;
    std::istringstream maps(FileText("/proc/" + std::to_string(pid) + "/maps"));
    for (std::string line; std::getline(maps, line);) {
        const std::size_t path = line.find('/');
        if (path != std::string::npos && line.find("libCorvane.so") != std::string::npos)
            files.insert(line.substr(path));
    }
    return files;
}

// The program folder as a new user would have it elsewhere: everything the
// build made, without what running it wrote; only its libraries when
// `librariesOnly`.
void CopyProgramFolder(const fs::path& to, bool librariesOnly = false) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(CORVANE_PROGRAM_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name == "Users" || name == "Log" || name == "community-data" || name == "lastlogin.dat" ||
            name == "Debug.txt" || name == "Cache")
            continue;
        if (librariesOnly && name.find(".so") == std::string::npos)
            continue;
        fs::copy(entry.path(), to / name, fs::copy_options::recursive);
    }
}

class ClientRunCommandXvfbTest : public ClientXvfbFixture {
protected:
    void TearDown() override {
        // The program the run command started, should it still run.
        if (clientPid_ > 0)
            QProcess::execute("kill", {QString::number(clientPid_)});
        for (QProcess* process : {&setup_, &community_}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(3000);
        }
        ClientXvfbFixture::TearDown();
    }

    // The copied folder's community, without options; true once it is ready.
    bool StartOwnCommunity(const fs::path& folder) {
        community_.setProcessChannelMode(QProcess::MergedChannels);
        community_.start(QString::fromStdString((folder / "community").string()), {});
        std::string out;
        for (int waited = 0; waited < kWaitMs && out.find("ready") == std::string::npos; waited += 50) {
            community_.waitForReadyRead(50);
            out += community_.readAll().toStdString();
        }
        return out.find("ready") != std::string::npos;
    }

    // Everything the community wrote so far.
    std::string CommunityOutput() {
        community_.waitForReadyRead(50);
        communityOut_ += community_.readAll().toStdString();
        return communityOut_;
    }

    // Killed (SIGKILL), as a crash ends it.
    void KillOwnCommunity() {
        community_.kill();
        community_.waitForFinished(kWaitMs);
    }

    QProcess setup_;
    QProcess community_;
    std::string communityOut_;
    qint64 clientPid_ = 0;
};

TEST_F(ClientRunCommandXvfbTest, TheReadmesRunCommandAsWrittenReachesTheHallWithTheDemoAccount) {
    const std::string log = Folder() / "setup.log";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This build, whatever its type; the program's settings stay the test's.
    environment.insert("CORVANE_BUILD", QString::fromStdString(kBuild.string()));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(Folder() / "config"));
    setup_.setProcessEnvironment(environment);
    setup_.setWorkingDirectory(QString::fromStdString(kSource.string()));
    setup_.setProcessChannelMode(QProcess::MergedChannels);
    setup_.setStandardOutputFile(QString::fromStdString(log));
    setup_.start("scripts/setup", {"--run"});
    ASSERT_TRUE(setup_.waitForStarted());

    ASSERT_TRUE(WaitUntil([] { return WindowShown("用户登录"); }, kSetupMs)) << "no login window:\n"
                                                                             << FileText(log);
    if (const std::optional<TXWindow> login = WaitForWindow("用户登录"))
        clientPid_ = WindowPid(*login);
    ASSERT_TRUE(LogIn("10001", "demo123")) << "no login window";
    const std::optional<TXWindow> hall = WaitForWindow("大厅(演示用户)");
    if (!hall)
        Screenshot("run-command-no-hall");
    ASSERT_TRUE(hall) << "the hall did not show:\n" << FileText(log);
    // Mapped before it paints: the screen is black there until then.
    ASSERT_TRUE(WaitPainted("run-command-hall", AreaOf(*hall)));
    // On a small screen the hall maximises itself: the search box keeps to its bottom.
    const TArea client = ClientArea(*hall);
    const TPoint hallClient{client.x, client.y};
    const TPoint searchText{client.x + kSearchText.x, client.y + client.h + kSearchText.y};
    // The search box's placeholder is grey: its darkest ink is no darker.
    const auto darkestOfSearchBox = [&] {
        const QImage hallShot = Screenshot("run-command-hall");
        int darkest = 255;
        for (int y = 0; y < kSearchText.h; ++y)
            for (int x = 0; x < kSearchText.w; ++x) {
                const QRgb c = hallShot.pixel(searchText.X + x, searchText.Y + y);
                if (qRed(c) == qGreen(c) && qGreen(c) == qBlue(c))
                    darkest = std::min(darkest, qRed(c));
            }
        return darkest;
    };
    int darkest = 255;
    EXPECT_TRUE(WaitUntil([&] { return (darkest = darkestOfSearchBox()) < 230; }, kWaitMs))
        << "no placeholder in the search box";
    EXPECT_GE(darkest, 120) << "the placeholder looks like typed text";
    // The bank opens from the top bar.
    ASSERT_TRUE(ClickAt(At(hallClient, kBankButton)));
    const std::optional<TXWindow> bank = WaitForWindow("个人银行");
    EXPECT_TRUE(bank) << "the bank did not open";
    if (bank) {
        EXPECT_TRUE(WaitPainted("run-command-bank", AreaOf(*bank)));
    }
    EXPECT_TRUE(fs::is_directory(kBuild / "program" / "community-data")) << "the community's own data folder";
    EXPECT_EQ(FileText(log).find("cannot make the data folder"), std::string::npos) << FileText(log);

    // Leaving by the exit dialog ends the program, and with it the run
    // command (with the program's status), which stops the community.
    ASSERT_GT(clientPid_, 0);
    if (bank)
        PressKeys({"Escape"});
    for (int tries = 0; tries < 4 && setup_.state() != QProcess::NotRunning; ++tries) {
        CloseProgram(clientPid_);
        setup_.waitForFinished(kWaitMs);
    }
    EXPECT_EQ(setup_.state(), QProcess::NotRunning) << "the run command did not end with the program";
    clientPid_ = 0;
    EXPECT_EQ(setup_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(setup_.exitCode(), 0) << FileText(log);
    EXPECT_TRUE(HasLineWith(FileText(log), "community", "stopped")) << FileText(log);
}

TEST_F(ClientRunCommandXvfbTest,
       ACopiedProgramFolderBesideAnotherEntersARoomAndTheRoomComesBackAfterTheCommunityIsKilled) {
    // Another program's libraries lie where a path relative to the copy's
    // parent would look: the copy must not load them.
    const fs::path place = Folder() / "a place with spaces";
    CopyProgramFolder(place / "program", true);
    const fs::path program = place / "Client copy";
    CopyProgramFolder(program);
    // The debug console traces every chat line while its marker exists.
    std::ofstream(program / "Debug.txt").put('\n');
    ASSERT_TRUE(StartOwnCommunity(program));
    EXPECT_TRUE(fs::exists(program / "community-data" / "community.db"));

    const std::string trace = Folder() / "client-trace.txt";
    QProcess& client = StartClient(program.string(), trace);
    ASSERT_TRUE(LogIn("10001", "demo123")) << "no login window";
    const std::optional<TXWindow> hall = WaitForWindow("大厅(演示用户)");
    ASSERT_TRUE(hall) << "the hall did not show";
    std::set<std::string> engines;
    WaitUntil([&] { return !(engines = EngineLibraries(client.processId())).empty(); }, kWaitMs);
    ASSERT_EQ(engines.size(), 1u) << "engine libraries: " << engines.size();
    EXPECT_EQ(engines.begin()->rfind(program.string(), 0), 0u) << *engines.begin();

    std::optional<TPoint> link;
    WaitUntil(
        [&] {
            return (link = FirstLink(Screenshot("copied-folder-hall"), {hall->x, hall->y, hall->w, hall->h}))
                .has_value();
        },
        kWaitMs);
    ASSERT_TRUE(link) << "no room link on the hall page";
    ASSERT_TRUE(ClickAt(*link));
    std::string title;
    ASSERT_TRUE(WaitForWindowMatching("^[0-9]+房间\\(演示用户\\)$", &title))
        << "the room did not show entered";
    const int roomId = std::stoi(title);
    ASSERT_GE(roomId, kFirstRoomId);
    EXPECT_EQ(EngineLibraries(client.processId()), engines) << "the room loaded a second engine library";

    KillOwnCommunity();
    EXPECT_TRUE(
        WaitUntil([&] { return FileText(trace).find("正在重连服务器") != std::string::npos; }, kWaitMs))
        << "no reconnection after the link loss:\n"
        << FileText(trace);
    ASSERT_TRUE(StartOwnCommunity(program));

    // A second member's lines reach the room once it is back in.
    const int roomPort = 10086 + (roomId - kFirstRoomId);
    ASSERT_TRUE(StartProbe(static_cast<std::uint16_t>(roomPort), roomId, 10002, "alice123"));
    bool back = false;
    for (int said = 1; said <= 30 && !back; ++said) {
        ProbeSays("SendChat 0 \"\" 0 0 \"又回来了" + std::to_string(said) + "\"");
        back = WaitUntil([&] { return FileText(trace).find("又回来了") != std::string::npos; }, 2000);
    }
    EXPECT_TRUE(back) << "the room did not come back:\n"
                      << FileText(trace) << "\nthe probe:\n"
                      << ProbeOutput();
    Screenshot("copied-folder-room-back");

    // Closing the hall asks first; Escape keeps it open.
    ASSERT_TRUE(Activate(*hall));
    ASSERT_TRUE(PressKeys({"alt+F4"}));
    std::optional<TXWindow> exit = WaitForWindow("系统提示");
    ASSERT_TRUE(exit) << "no exit dialog";
    EXPECT_TRUE(WaitPainted("exit-dialog", AreaOf(*exit)));
    ASSERT_TRUE(PressKeys({"Escape"}));
    EXPECT_TRUE(WaitUntil([] { return !WindowShown("系统提示"); }, kWaitMs)) << "Escape left the dialog open";
    EXPECT_TRUE(WindowShown("大厅(演示用户)"));
    // The exit button closes the hall, whose room leaves its room first.
    ASSERT_TRUE(Activate(*hall));
    ASSERT_TRUE(PressKeys({"alt+F4"}));
    exit = WaitForWindow("系统提示");
    ASSERT_TRUE(exit) << "no exit dialog the second time";
    ASSERT_TRUE(Activate(*exit));
    ASSERT_TRUE(ClickAt(At(exit->ClientOrigin(kExitW, kExitH), kExitButton)));
    EXPECT_TRUE(client.waitForFinished(kWaitMs)) << "the program did not end";
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0);
    const std::string leave = "command " + std::to_string(kLeaveRoomCommand);
    EXPECT_TRUE(WaitUntil([&] { return CommunityOutput().find(leave) != std::string::npos; }, kWaitMs))
        << "no leave reached the room server:\n"
        << CommunityOutput();
}

}  // namespace
}  // namespace corvane::test

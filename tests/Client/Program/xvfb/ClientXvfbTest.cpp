// The real program against the demo community in an X server with a window
// manager: the login window comes up, a user types the demo account and its
// password into their boxes and clicks the login button, and the hall shows
// with the account's nickname. Screenshots of both go to the artifacts.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <filesystem>
#include <fstream>

#include "tests/Platform/Gui/xvfb/RealInput.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using corvane::TRealInput;

namespace {

const fs::path kProgram = CORVANE_PROGRAM_DIR;
constexpr int kWaitMs = 20000;
// The program's site addresses are built in: the hall page comes from the
// demo site on its own port.
const QString kSitePort = "18080";
constexpr int kLoginW = 412, kLoginH = 283;
// Client points of the login window's account and password boxes and login button.
constexpr int kAccountX = 205, kAccountY = 90 + 26;
constexpr int kPasswordX = 205, kPasswordY = 90 + 58;
constexpr int kLoginButtonX = 90, kLoginButtonY = 90 + 159;

struct TWindow {
    std::string id;
    int x = 0, y = 0, w = 0, h = 0;
};

std::string Output(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(5000);
    return process.readAllStandardOutput().toStdString();
}

// The window whose title is `title`, once it is mapped.
std::optional<TWindow> WaitForWindow(const std::string& title) {
    for (int waited = 0; waited < kWaitMs; waited += 100) {
        const std::string ids =
            Output("xdotool", {"search", "--onlyvisible", "--name",
                               "^" + QRegularExpression::escape(QString::fromStdString(title)) + "$"});
        if (!ids.empty()) {
            TWindow window;
            window.id = ids.substr(0, ids.find('\n'));
            const QString shell = QString::fromStdString(
                Output("xdotool", {"getwindowgeometry", "--shell", QString::fromStdString(window.id)}));
            const auto value = [&](const char* key) {
                const QRegularExpression re(QString(key) + "=(\\d+)");
                return re.match(shell).captured(1).toInt();
            };
            window.x = value("X");
            window.y = value("Y");
            window.w = value("WIDTH");
            window.h = value("HEIGHT");
            return window;
        }
        QThread::msleep(100);
    }
    return std::nullopt;
}

void Screenshot(const std::string& name) {
    const char* dir = std::getenv("CORVANE_ARTIFACTS");
    if (!dir || !*dir)
        return;
    QDir().mkpath(QString::fromUtf8(dir));
    QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(
        QDir(QString::fromUtf8(dir)).filePath(QString::fromStdString(name) + ".png"));
}

class ClientXvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
        int argc = 1;
        static char name[] = "ClientXvfbTests";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override {
        for (QProcess* process : {&client_, &community_}) {
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished(3000);
        }
    }

    // The community on ports the system chooses; its login port.
    std::uint16_t StartCommunity() {
        community_.start(QString::fromStdString((kProgram / "community").string()),
                         {"--data", QString::fromStdString(folder_ / "data"), "--program",
                          QString::fromStdString(kProgram.string()), "--login-port", "0", "--site-port",
                          kSitePort, "--room-port", "0"});
        std::string out;
        const QRegularExpression re("login server on 127\\.0\\.0\\.1:(\\d+)");
        for (int waited = 0; waited < kWaitMs; waited += 50) {
            community_.waitForReadyRead(50);
            out += community_.readAllStandardOutput().toStdString();
            const auto match = re.match(QString::fromStdString(out));
            if (match.hasMatch())
                return static_cast<std::uint16_t>(match.captured(1).toUInt());
        }
        return 0;
    }

    // A program folder of its own: the executable copied (its folder is the
    // program folder), everything else linked; the login servers are the
    // community's.
    std::string ProgramFolder(std::uint16_t loginPort) const {
        const fs::path folder = folder_ / "program";
        fs::create_directories(folder);
        for (const auto& entry : fs::directory_iterator(kProgram)) {
            const fs::path target = folder / entry.path().filename();
            if (entry.path().filename() == "Client")
                fs::copy_file(entry.path(), target);
            else if (entry.path().filename() != "loginsl.dat" && entry.path().filename() != "Users")
                fs::create_symlink(entry.path(), target);
        }
        std::ofstream(folder / "loginsl.dat")
            << "[server]\r\nServerCount=1\r\nServerPort=" << loginPort << "\r\nServer1=127.0.0.1\r\n";
        return folder.string();
    }

    TTempFolder folder_;
    std::unique_ptr<QGuiApplication> app_;
    QProcess community_;
    QProcess client_;
};

TEST_F(ClientXvfbTest, ADemoAccountLogsInWithRealClicksAndTypingAndTheHallShows) {
    const std::uint16_t loginPort = StartCommunity();
    ASSERT_NE(loginPort, 0);
    const std::string program = ProgramFolder(loginPort);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(folder_ / "config"));
    client_.setProcessEnvironment(environment);
    client_.start(QString::fromStdString(program + "/Client"), {});

    const std::optional<TWindow> login = WaitForWindow("用户登录");
    ASSERT_TRUE(login) << "no login window";
    // The skinned frame's borders are even left, right and below the client.
    const int border = (login->w - kLoginW) / 2;
    const int clientX = login->x + border;
    const int clientY = login->y + login->h - border - kLoginH;
    QThread::msleep(300);
    Screenshot("client-login");

    ASSERT_TRUE(TRealInput::MoveTo({clientX + kAccountX, clientY + kAccountY}));
    ASSERT_TRUE(TRealInput::Press());
    ASSERT_TRUE(TRealInput::Release());
    QThread::msleep(200);
    ASSERT_TRUE(TRealInput::Type("10001"));
    ASSERT_TRUE(TRealInput::MoveTo({clientX + kPasswordX, clientY + kPasswordY}));
    ASSERT_TRUE(TRealInput::Press());
    ASSERT_TRUE(TRealInput::Release());
    QThread::msleep(200);
    ASSERT_TRUE(TRealInput::Type("demo123"));
    ASSERT_TRUE(TRealInput::MoveTo({clientX + kLoginButtonX, clientY + kLoginButtonY}));
    ASSERT_TRUE(TRealInput::Press());
    ASSERT_TRUE(TRealInput::Release());

    const std::optional<TWindow> hall = WaitForWindow("大厅(演示用户)");
    EXPECT_TRUE(hall) << "the hall did not show";
    QThread::msleep(300);
    Screenshot("client-hall");
    EXPECT_TRUE(Output("xdotool", {"search", "--onlyvisible", "--name", "^用户登录$"}).empty());
    EXPECT_TRUE(fs::exists(program + "/Users/10001/Config.dat"));
}

}  // namespace

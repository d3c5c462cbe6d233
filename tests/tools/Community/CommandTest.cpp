// The one command: `community` starts everything, the room probe enters a
// room with a demo account's real password digest through the engine, and
// Ctrl+C stops it cleanly.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>
#include <filesystem>
#include <memory>
#include <vector>

#include "Common/Messages/RoomEntryMessages.h"
#include "CorvaneTestPaths.h"
#include "Platform/Base/Crypto.h"
#include "tests/support/QtEventLoop.h"
#include "tests/support/RawLink.h"
#include "tests/support/TempFolder.h"

using corvane::test::PumpUntil;

namespace {

// The first port the community's output names after `what`.
int PortAfter(const QByteArray& out, const QString& what) {
    const auto match = QRegularExpression(what + "127\\.0\\.0\\.1:(\\d+)").match(QString::fromUtf8(out));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The community on a fresh data folder and on ports the system picks, its
// output gathered as it comes.
struct TRunningCommunity {
    // Starts it with `options` besides those and waits until it is ready.
    void Start(const QStringList& options = {}) {
        QObject::connect(&process, &QProcess::readyReadStandardOutput,
                         [this] { out += process.readAllStandardOutput(); });
        process.start(CORVANE_PROGRAM_DIR "/community",
                      QStringList{"--data", QString::fromStdString(data.Path()), "--program",
                                  CORVANE_TEST_DATA "/../assets/data", "--login-port", "0", "--site-port",
                                  "0", "--room-port", "0"} +
                          options);
        ASSERT_TRUE(process.waitForStarted());
        ASSERT_TRUE(PumpUntil([&] { return out.contains("ready"); }, 10000)) << out.toStdString();
    }

    // Sends it `signal` and waits up to `timeoutMs` for its end, which is clean.
    void Stop(int signal, int timeoutMs = 10000) {
        ::kill(static_cast<pid_t>(process.processId()), signal);
        ASSERT_TRUE(PumpUntil([&] { return process.state() == QProcess::NotRunning; }, timeoutMs));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        out += process.readAllStandardOutput();
    }

    TTempFolder data;
    QProcess process;
    QByteArray out;
};

TEST(CommunityCommandTest, StartsEverythingTheProbeEntersARoomAndCtrlCStopsIt) {
    TRunningCommunity community;
    ASSERT_NO_FATAL_FAILURE(community.Start());
    const QByteArray& out = community.out;
    EXPECT_GT(PortAfter(out, "login server on "), 0);
    EXPECT_GT(PortAfter(out, "web site on http://"), 0);
    const int roomPort = PortAfter(out, "room server on ");
    ASSERT_GT(roomPort, 0) << out.toStdString();

    QProcess probe;
    QByteArray seen;
    QObject::connect(&probe, &QProcess::readyReadStandardOutput,
                     [&] { seen += probe.readAllStandardOutput(); });
    probe.start(CORVANE_TOOLS_DIR "/RoomProbe",
                {"--servers", "127.0.0.1", "--port", QString::number(roomPort), "--room", "1001", "--user",
                 "10001", "--digest", QString::fromStdString(corvane::Md5HexOfText("demo123"))});
    ASSERT_TRUE(probe.waitForStarted());
    ASSERT_TRUE(PumpUntil([&] { return seen.contains("OnUserEnter 10001 "); }, 10000)) << seen.toStdString();
    EXPECT_TRUE(seen.startsWith("OnRoomEntered \"演示房间\" \"\" 1001 ")) << seen.toStdString();
    probe.closeWriteChannel();
    ASSERT_TRUE(PumpUntil([&] { return probe.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(probe.exitCode(), 0);

    ASSERT_NO_FATAL_FAILURE(community.Stop(SIGINT));
    EXPECT_TRUE(out.contains("community: stopped")) << out.toStdString();
}

// A room login of the demo account with its real password: a slow hash each.
std::vector<std::uint8_t> RoomLogin() {
    TRoomLogin login;
    login.UserId = 10001;
    login.PasswordDigest = corvane::Md5HexOfText("demo123");
    login.MacAddress = "00-11-22-33-44-55";
    login.RoomId = 1001;
    return login.Write();
}

// Logins queued for their password checks by the hundred (from many
// addresses, two links each) do not hold the community's end: it exits
// within 2 s of SIGTERM, cleanly.
TEST(CommunityCommandTest, ItExitsWithin2sOfSigtermWithLoginsQueuedInItsRooms) {
    TRunningCommunity community;
    ASSERT_NO_FATAL_FAILURE(community.Start({"--quiet"}));
    const int roomPort = PortAfter(community.out, "room server on ");
    ASSERT_GT(roomPort, 0) << community.out.toStdString();

    std::vector<std::unique_ptr<corvane::test::TRawLink>> links;
    const auto login = RoomLogin();
    for (int i = 0; i < 400; ++i) {
        const std::string source =
            "127.0." + std::to_string(4 + i / 200) + "." + std::to_string(1 + i % 200 / 2);
        links.push_back(
            std::make_unique<corvane::test::TRawLink>(source.c_str(), static_cast<std::uint16_t>(roomPort)));
        ASSERT_TRUE(links.back()->Valid());
    }
    for (auto& link : links)
        ASSERT_TRUE(PumpUntil([&] { return link->Send(login); }, 5000));
    // The first answers show the checks are under way.
    ASSERT_TRUE(PumpUntil(
        [&] {
            links.front()->Read();
            return !links.front()->Packets().empty();
        },
        10000));

    QElapsedTimer stopping;
    stopping.start();
    ASSERT_NO_FATAL_FAILURE(community.Stop(SIGTERM, 30000));
    EXPECT_LT(stopping.elapsed(), 2000) << "ms from SIGTERM to the end";
}

TEST(CommunityCommandTest, AddsAnAccountThatTheNextStartKnows) {
    TTempFolder data;
    QProcess tool;
    tool.start(CORVANE_PROGRAM_DIR "/community",
               {"--data", QString::fromStdString(data.Path()), "--add-account", "carol", "carol123", "卡罗"});
    ASSERT_TRUE(tool.waitForFinished(10000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    tool.start(CORVANE_PROGRAM_DIR "/community",
               {"--data", QString::fromStdString(data.Path()), "--add-account", "carol", "other123"});
    ASSERT_TRUE(tool.waitForFinished(10000));
    EXPECT_EQ(tool.exitCode(), 1) << "the name is taken";
    tool.start(CORVANE_PROGRAM_DIR "/community",
               {"--data", QString::fromStdString(data.Path()), "--list-accounts"});
    ASSERT_TRUE(tool.waitForFinished(10000));
    const QString list = QString::fromUtf8(tool.readAllStandardOutput());
    EXPECT_TRUE(list.contains(" carol 卡罗 gold 1000")) << list.toStdString();
    EXPECT_TRUE(list.contains("10001 demo 演示用户")) << list.toStdString();
}

// Without --data the accounts live beside the program, in a folder whose
// name is not the program's own: a fresh copy of the program works as is.
TEST(CommunityCommandTest, WithoutADataFolderItKeepsItsAccountsBesideTheProgram) {
    TTempFolder folder;
    const std::filesystem::path program = std::filesystem::path(folder.Path()) / "community";
    std::filesystem::copy_file(CORVANE_PROGRAM_DIR "/community", program);
    QProcess tool;
    tool.start(QString::fromStdString(program.string()), {"--list-accounts"});
    ASSERT_TRUE(tool.waitForFinished(10000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_TRUE(QString::fromUtf8(tool.readAllStandardOutput()).contains("10001 demo 演示用户"));
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::path(folder.Path()) / "community-data" / "community.db"));
}

}  // namespace

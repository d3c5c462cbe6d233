// The room probe as a user runs it: it enters the demo room, prints the sink
// calls and leaves when its input ends.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include "Common/Commands.h"
#include "tests/support/QtEventLoop.h"
#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomServer.h"

using corvane::testing::PumpUntil;

TEST(RoomProbeTest, EntersPrintsAndLeavesAtTheEndOfInput) {
    corvane::testing::EnsureQtApplication();
    TDemoRoomServer server;
    ASSERT_TRUE(server.Listen(0));
    TRoomInfo info;
    info.RoomId = 66;
    info.RoomName = "探针房间";
    TDemoRoom room(server, info);

    QProcess probe;
    probe.start(CORVANE_PROGRAM_DIR "/RoomProbe",
                {"--servers", "127.0.0.2,127.0.0.1", "--port", QString::number(server.Port()), "--room", "66",
                 "--user", "1001", "--digest", "0123456789abcdef0123456789abcdef"});
    ASSERT_TRUE(probe.waitForStarted());
    QByteArray out;
    QObject::connect(&probe, &QProcess::readyReadStandardOutput,
                     [&] { out += probe.readAllStandardOutput(); });
    ASSERT_TRUE(PumpUntil([&] { return out.contains("OnUserEnter 1001 "); }, 10000)) << out.toStdString();
    EXPECT_TRUE(out.startsWith("OnRoomEntered \"探针房间\" \"\" 66 ")) << out.toStdString();

    probe.closeWriteChannel();
    ASSERT_TRUE(PumpUntil([&] { return probe.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_EQ(server.ReceivedCommand(CMD_LEAVE_ROOM).size(), 1u);
}

TEST(RoomProbeTest, BadArgumentsShowTheUsage) {
    corvane::testing::EnsureQtApplication();
    QProcess probe;
    probe.start(CORVANE_PROGRAM_DIR "/RoomProbe", {"--room"});
    ASSERT_TRUE(probe.waitForFinished(10000));
    EXPECT_EQ(probe.exitCode(), 2);
    EXPECT_TRUE(probe.readAllStandardError().contains("usage: RoomProbe"));
}

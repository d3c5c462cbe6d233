// The room probe as a user runs it: it enters the demo room, prints the sink
// calls, sends the requests its input lines name and leaves when its input
// ends.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include "Common/Commands.h"
#include "Common/MsgHeader.h"
#include "CorvaneTestPaths.h"
#include "Platform/Base/ByteWriter.h"
#include "tests/support/QtEventLoop.h"
#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomServer.h"

using corvane::test::PumpUntil;

namespace {

// Starts the probe entering room 66 of the server on `port` as user 1001,
// trying the addresses of `servers` in turn. It leaves as soon as its input
// ends: the tests wait for every answer they need before ending it.
void StartProbe(QProcess& probe, std::uint16_t port, const QString& servers = "127.0.0.1") {
    // start() launches the process and returns at once, so each caller that goes on to talk to the
    // probe checks waitForStarted() first. CORVANE_TOOLS_DIR has to be a string literal, because
    // it is joined to the program name by literal concatenation.
    probe.start(CORVANE_TOOLS_DIR "/RoomProbe",
                {"--servers", servers, "--port", QString::number(port), "--room", "66", "--user", "1001",
                 "--digest", "0123456789abcdef0123456789abcdef", "--leave-delay", "0"});
}

}  // namespace

TEST(RoomProbeTest, EntersPrintsAndLeavesAtTheEndOfInput) {
    TDemoRoomServer server;
    // Port 0 leaves the choice to the system, so runs side by side do not collide; the probe is
    // told the result through server.Port().
    ASSERT_TRUE(server.Listen(0));
    TRoomInfo info;
    info.RoomId = 66;
    info.RoomName = "探针房间";
    TDemoRoom room(server, info);

    QProcess probe;
    // Two loopback addresses in one comma-separated list: entering has to work whichever of them
    // takes the connection.
    StartProbe(probe, server.Port(), "127.0.0.2,127.0.0.1");
    ASSERT_TRUE(probe.waitForStarted());
    QByteArray out;
    // The output arrives in pieces that may end in the middle of a line, so they are gathered and
    // the checks look at all of it.
    QObject::connect(&probe, &QProcess::readyReadStandardOutput,
                     [&] { out += probe.readAllStandardOutput(); });
    // Waiting for this later line means the room's own line is complete by the time its beginning
    // is compared.
    ASSERT_TRUE(PumpUntil([&] { return out.contains("OnUserEnter 1001 "); }, 10000)) << out.toStdString();
    // startsWith rather than contains: it also proves that nothing was printed before the room was
    // entered.
    EXPECT_TRUE(out.startsWith("OnRoomEntered \"探针房间\" \"\" 66 ")) << out.toStdString();

    // Closing the write channel is the end of input for the probe. Nothing here stops the process,
    // so it has to leave by itself.
    probe.closeWriteChannel();
    ASSERT_TRUE(PumpUntil([&] { return probe.state() == QProcess::NotRunning; }, 10000));
    // Checked before the exit code, which means nothing after a crash.
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    // The process may be gone before the server has read its last bytes, so the request is waited
    // for before it is counted.
    EXPECT_TRUE(PumpUntil([&] { return !server.ReceivedCommand(CMD_LEAVE_ROOM).empty(); }, 10000));
    EXPECT_EQ(server.ReceivedCommand(CMD_LEAVE_ROOM).size(), 1u);
}

TEST(RoomProbeTest, BadArgumentsShowTheUsage) {
    const QStringList base{"--port", "1", "--room", "66", "--user", "1001"};
    // The last three cases share one base and differ only in what follows --leave-delay: a word, a
    // negative number or nothing.
    const QStringList cases[] = {
        {"--room"},
        base + QStringList{"--leave-delay", "soon"},
        base + QStringList{"--leave-delay", "-1"},
        base + QStringList{"--leave-delay"},
    };
    for (const QStringList& args : cases) {
        QProcess probe;
        probe.start(CORVANE_TOOLS_DIR "/RoomProbe", args);
        // No server runs here, so nothing in this process has to answer while the wait blocks.
        ASSERT_TRUE(probe.waitForFinished(10000));
        EXPECT_EQ(probe.exitCode(), 2) << args.join(' ').toStdString();
        EXPECT_TRUE(probe.readAllStandardError().contains("usage: RoomProbe"))
            << args.join(' ').toStdString();
    }
}

TEST(RoomProbeTest, ARequestLineReachesTheServerWithItsBytes) {
    TDemoRoomServer server;
    ASSERT_TRUE(server.Listen(0));
    TRoomInfo info;
    info.RoomId = 66;
    TDemoRoom room(server, info);
    // The nickname given here is the one GetMyself has to print further down.
    room.AddAccount({1001, "小明"});

    QProcess probe;
    StartProbe(probe, server.Port());
    ASSERT_TRUE(probe.waitForStarted());
    QByteArray out;
    QByteArray err;
    QObject::connect(&probe, &QProcess::readyReadStandardOutput,
                     [&] { out += probe.readAllStandardOutput(); });
    QObject::connect(&probe, &QProcess::readyReadStandardError, [&] { err += probe.readAllStandardError(); });
    // Both sides have to be ready: the probe has printed its entry, and the room knows the
    // connection of user 1001, whose member record is looked up below.
    ASSERT_TRUE(
        PumpUntil([&] { return out.contains("OnRoomEntered") && room.ConnectionOf(1001) != 0; }, 10000))
        << out.toStdString();

    // One write carries four lines. The request after the faulty line shows that a bad line does
    // not end the reading.
    probe.write("SendChat 0 \"\" 0 0 \"你好 世界\"\n# a comment\nFly away\r\nGetMyself\n");
    ASSERT_TRUE(PumpUntil([&] { return !server.ReceivedCommand(CMD_CHAT).empty(); }, 10000));
    // The session numbers are taken from the room's own record of the member, so the expected
    // packet needs no fixed values for them.
    const TRoomMember* me = room.Member(1001);
    ASSERT_NE(me, nullptr);
    TMsgHeader header;
    header.Cmd = CMD_CHAT;
    header.SessionA = me->SessionA;
    header.SessionB = me->SessionB;
    // Header up to 20, three numbers up to 32, a nickname field of 32 bytes (its length and 31
    // more) up to 64 and two flags: the counted text starts at 66.
    corvane::ByteWriter expected(70);
    header.Write(expected);
    expected.Seek(20)
        .U32(me->Session)
        .I32(1001)
        .I32(0)
        .ShortString("", 31)
        .U8(0)
        .U8(0)
        .CountedText("你好 世界");
    EXPECT_EQ(server.ReceivedCommand(CMD_CHAT)[0].bytes, expected.Buffer());

    // Output and errors come through separate pipes with no order between them, so this answer
    // does not show that the error has been read; it gets a wait of its own.
    ASSERT_TRUE(PumpUntil([&] { return out.contains("GetMyself UserId=1001 Nickname=\"小明\""); }, 10000))
        << out.toStdString();
    // Only the third line is wrong: the comment is skipped, the CR of the line end dropped.
    ASSERT_TRUE(PumpUntil([&] { return err.contains("RoomProbe: line"); }, 10000));
    // The skipped comment still counts as a line, otherwise the number here would be 2.
    EXPECT_TRUE(err.contains("RoomProbe: line 3: no method is named \"Fly\"\n")) << err.toStdString();
    EXPECT_EQ(err.count("RoomProbe: line"), 1) << err.toStdString();

    probe.closeWriteChannel();
    ASSERT_TRUE(PumpUntil([&] { return probe.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_TRUE(PumpUntil([&] { return !server.ReceivedCommand(CMD_LEAVE_ROOM).empty(); }, 10000));
    EXPECT_EQ(server.ReceivedCommand(CMD_LEAVE_ROOM).size(), 1u);
}

TEST(RoomProbeTest, LinesGivenBeforeEnteringWaitForTheRoom) {
    TDemoRoomServer server;
    ASSERT_TRUE(server.Listen(0));
    TRoomInfo info;
    info.RoomId = 66;
    info.FreePublicMic = 1;
    TDemoRoom room(server, info);

    // The lines are there before the room is entered.
    QProcess probe;
    StartProbe(probe, server.Port());
    ASSERT_TRUE(probe.waitForStarted());
    probe.write("SendChat 0 \"\" 0 0 \"早\"\nRequestMic 1\n");
    // The input ends once both requests went out: the probe leaves at once.
    ASSERT_TRUE(PumpUntil([&] { return !server.ReceivedCommand(CMD_TAKE_MIC).empty(); }, 10000));
    probe.closeWriteChannel();
    ASSERT_TRUE(PumpUntil([&] { return probe.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(probe.exitCode(), 0);
    // The leave request is the last the probe writes; the server reads it after the rest.
    EXPECT_TRUE(PumpUntil([&] { return !server.ReceivedCommand(CMD_LEAVE_ROOM).empty(); }, 10000));
    std::vector<std::uint32_t> commands;
    // A packet without a readable header enters the list as 0 instead of being left out, so it
    // makes the comparison fail.
    for (const auto& packet : server.Received())
        commands.push_back(packet.header ? packet.header->Cmd : 0);
    // Comparing the whole list shows three things at once: no request went out before the room was
    // entered, the two kept the order of their lines, and nothing else was sent.
    EXPECT_EQ(commands, (std::vector<std::uint32_t>{CMD_ROOM_LOGIN, CMD_ENTER_ROOM, CMD_CHAT, CMD_TAKE_MIC,
                                                    CMD_LEAVE_ROOM}));
}

TEST(RoomProbeTest, HelpDocumentsTheLinesAndEveryMethod) {
    QProcess probe;
    probe.start(CORVANE_TOOLS_DIR "/RoomProbe", {"--help"});
    ASSERT_TRUE(probe.waitForFinished(10000));
    EXPECT_EQ(probe.exitCode(), 0);
    const QString help = QString::fromUtf8(probe.readAllStandardOutput());
    EXPECT_TRUE(help.contains("double quotes"));
    // Each entry holds the parameters along with the name, so a changed parameter list fails too.
    // The samples cover one parameter, several, and the optional Name=Value form.
    for (const char* method : {"RequestMic Mode", "SendChat ToUserId ToNickname Stealthily AutoReply Html",
                               "SaveRoomSettings [Name=Value ...]", "ShakeWindow UserId"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(method))) << method;
}

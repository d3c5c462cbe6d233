// libCorvane.so end to end: loaded through its exports as the program loads
// it, on the Qt host, against the demo room server over loopback.

#include <gtest/gtest.h>

#include <memory>

#include "Common/Commands.h"
#include "Common/MsgHeader.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomNotices.h"
#include "Common/Utility/MacAddress.h"
#include "Common/Utility/VideoDevice.h"
#include "CorvaneTestPaths.h"
#include "Platform/Base/ByteWriter.h"
#include "Platform/Host/ManualHost.h"
#include "tests/Corvane/Library/LibraryFixture.h"
#include "tools/RoomServer/DemoRoom.h"

namespace {

using corvane::test::PumpUntil;
using engine_test::Loopback;
using engine_test::TWindow;

// Adds a demo room with two accounts to the library fixture. Tests act through engine windows and
// check both the events a window recorded and the bytes the server received.
class CorvaneLibraryTest : public engine_test::CorvaneLibraryFixture {
protected:
    static constexpr std::int32_t RoomId = 88;

    void SetUp() override {
        // A fatal failure in the base SetUp returns only from that function. The wrapper stops
        // here as well, before library_ is used.
        ASSERT_NO_FATAL_FAILURE(CorvaneLibraryFixture::SetUp());
        createDownload_ = library_->Function<TCreateDownLoadService>("CreateDownLoadService");
        ASSERT_TRUE(createDownload_);
        TRoomInfo info;
        info.RoomId = RoomId;
        info.RoomName = "测试房间";
        info.ShowEnterLeave = 1;
        info.GiftIntervalMs = 100;
        room_ = std::make_unique<TDemoRoom>(server_, info);
        room_->AddAccount({1001, "小明"});
        room_->AddAccount({1002, "小红"});
    }

    std::unique_ptr<TWindow> NewWindow() { return std::make_unique<TWindow>(createEngine_); }

    // Only starts the entry; the caller pumps until the outcome it expects. Addresses are added in
    // the order given, which is the order the fail-over test relies on.
    void Enter(TWindow& window, std::int32_t userId, std::initializer_list<std::uint8_t> servers = {1}) {
        for (std::uint8_t n : servers)
            window.engine->AddServerAddress(Loopback(n));
        StartEntering(window, RoomId, userId);
    }

    // Waits for both ends, because tests go on to ask the room for the user's connection or member
    // entry. A failed wait ends this helper but not the test that called it.
    void EnterAndWait(TWindow& window, std::int32_t userId) {
        Enter(window, userId);
        ASSERT_TRUE(PumpUntil([&] { return window.Has("OnRoomEntered"); }));
        ASSERT_TRUE(PumpUntil([&] { return room_->ConnectionOf(userId) != 0; }));
    }

    TCreateDownLoadService createDownload_ = nullptr;
    std::unique_ptr<TDemoRoom> room_;
};

}  // namespace

TEST_F(CorvaneLibraryTest, EmptyServerListFailsAtOnce) {
    auto window = NewWindow();
    ASSERT_NE(window->engine, nullptr);
    window->engine->EnterRoom(RoomId, 1001, "", "", server_.Port(), 0);
    // Nothing is pumped between the call and this check, so the failure must be reported from
    // within EnterRoom. Comparing the whole list also rules out further events.
    EXPECT_EQ(window->lines, std::vector<std::string>{"OnEnterFailed \"与服务器连接失败\""});
    // A window entering after it is the server's only link.
    auto next = NewWindow();
    EnterAndWait(*next, 1002);
    // Had the first window opened a link of its own, the count would be 2.
    EXPECT_EQ(server_.Accepted(), 1u);
}

TEST_F(CorvaneLibraryTest, FailOverLogsInOnTheThirdAddressWithTheExactLoginBytes) {
    auto window = NewWindow();
    // The server answers on address 1, so 2 and 3 have to fail first; the single accepted link
    // below confirms it.
    Enter(*window, 1001, {2, 3, 1});
    ASSERT_TRUE(PumpUntil([&] { return window->Has("OnRoomEntered"); }));
    EXPECT_EQ(window->Starting("OnRoomEntered")[0], "OnRoomEntered \"测试房间\" \"\" 88 1000 100 1 100");
    EXPECT_EQ(server_.Accepted(), 1u);

    // The expected message is built by hand, field by field, instead of with the engine's own
    // record code, so a shift in the layout shows up.
    corvane::ByteWriter expected(125);
    TMsgHeader header;
    header.Cmd = CMD_ROOM_LOGIN;
    header.Write(expected);
    // The user id takes bytes 24 to 27 and the digest field 33 bytes from 28, ending at 60. The
    // next field starts at 62, so the gap at 61 is compared as well.
    expected.Seek(24).I32(1001).ShortString("0123456789abcdef0123456789abcdef", 33);
    // The address and the video flag below are read from the machine running the test, so the
    // expected bytes fit wherever it runs.
    expected.Seek(62).ShortString(GetMacAddress(), 18);
    expected.Seek(85).I32(RoomId).ShortString("", 33);
    expected.Seek(123).U8(HasVideoDevice() ? 1 : 0).U8(0);
    const auto logins = server_.ReceivedCommand(CMD_ROOM_LOGIN);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].bytes, expected.Buffer());
}

TEST_F(CorvaneLibraryTest, RefusalTextReachesTheSinkWhole) {
    const std::string text = "房间已满，请稍后再试" + std::string(70, '!');  // exactly 100 GBK bytes
    room_->RefuseLogins(text);
    auto window = NewWindow();
    Enter(*window, 1001);
    ASSERT_TRUE(PumpUntil([&] { return window->Has("OnEnterFailed"); }));
    // The window's whole record must be this one line, with the text uncut.
    EXPECT_EQ(window->lines, std::vector<std::string>{"OnEnterFailed \"" + text + "\""});
    EXPECT_EQ(window->engine->GetMyself()->UserId, -1);
}

TEST_F(CorvaneLibraryTest, AcceptedEntryEchoesTheSessionAndListsTheUsers) {
    room_->SetNotice(1, "公告一");
    auto window = NewWindow();
    EnterAndWait(*window, 1001);
    ASSERT_TRUE(PumpUntil([&] { return window->Has("OnUserEnter"); }));
    // The chat lines are waited for before the records are read, so that the notice has had time
    // to arrive.
    ASSERT_TRUE(PumpUntil([&] { return window->Starting("OnChatLine").size() >= 2; }));

    const auto enters = server_.ReceivedCommand(CMD_ENTER_ROOM);
    ASSERT_EQ(enters.size(), 1u);
    corvane::ByteReader r(enters[0].bytes);
    EXPECT_EQ(enters[0].bytes.size(), 62u);
    const int connection = room_->ConnectionOf(1001);
    const TRoomMember* member = room_->Member(1001);
    ASSERT_NE(member, nullptr);
    // The session values are made by the server at login, so finding them in the entry message
    // proves that the engine sent back what it was given.
    EXPECT_EQ(r.Seek(8).U32(), member->SessionA);
    EXPECT_EQ(r.U16(), member->SessionB);
    EXPECT_EQ(r.Seek(20).U32(), member->Session);
    EXPECT_EQ(r.I32(), 1001);
    EXPECT_EQ(r.ShortString(33), "key" + std::to_string(connection));

    EXPECT_EQ(window->Starting("OnUserEnter")[0], "OnUserEnter 1001 \"小明\" 0 1 100 0 -1 0 0 0 -1");
    const TMyselfInfo* me = window->engine->GetMyself();
    EXPECT_EQ(me->SessionA, member->SessionA);
    EXPECT_EQ(window->engine->GetRoomNotices()->Notices[1], "公告一");
}

// Follows one user through entry, rename and departure as seen from both windows.
TEST_F(CorvaneLibraryTest, TwoEnginesSeeEachOtherEnterRenameAndLeave) {
    auto first = NewWindow();
    EnterAndWait(*first, 1001);
    auto second = NewWindow();
    EnterAndWait(*second, 1002);

    ASSERT_TRUE(PumpUntil([&] { return first->Has("OnUserEnter 1002 "); }));
    ASSERT_TRUE(PumpUntil([&] { return second->Has("OnUserEnter 1001 "); }));
    ASSERT_TRUE(PumpUntil([&] {
        for (const auto& line : first->Starting("OnChatLine"))
            if (line.find("小红") != std::string::npos && line.ends_with(" 1 3"))
                return true;
        return false;
    }));

    // The rename starts at the server, and the renamed user must be told too, since her own record
    // is checked next.
    room_->RenameUser(1002, "小红花", 7);
    ASSERT_TRUE(PumpUntil([&] { return first->Has("OnUserRenamed 1002 \"小红花\" 7"); }));
    ASSERT_TRUE(PumpUntil([&] { return second->Has("OnUserRenamed 1002 \"小红花\" 7"); }));
    EXPECT_EQ(second->engine->GetMyself()->Nickname, "小红花");

    second->engine->LeaveRoom();
    ASSERT_TRUE(PumpUntil([&] { return first->Has("OnUserLeave 1002"); }));
    const auto leaves = server_.ReceivedCommand(CMD_LEAVE_ROOM);
    ASSERT_EQ(leaves.size(), 1u);
    // Asserted, not just expected, because the reads below take bytes 24 to 27 for the user and 28
    // to 31 for the room.
    ASSERT_EQ(leaves[0].bytes.size(), 32u);
    corvane::ByteReader r(leaves[0].bytes);
    EXPECT_EQ(r.Seek(24).I32(), 1002);
    EXPECT_EQ(r.U32(), static_cast<std::uint32_t>(RoomId));
    // The departure text must carry the new nickname, so the rename has to have reached the first
    // window's user list.
    EXPECT_TRUE(first->Starting("OnChatLine").back().find("小红花(1002)离开房间") != std::string::npos);
}

// Before the room is entered, a lost link counts as a failed entry. The exact list shows that no
// OnDisconnected comes with it.
TEST_F(CorvaneLibraryTest, ServerDroppingTheLinkWhileLoggingInFailsTheEntry) {
    room_->DropOnLogin(true);
    auto window = NewWindow();
    Enter(*window, 1001);
    ASSERT_TRUE(PumpUntil([&] { return window->Has("OnEnterFailed"); }));
    EXPECT_EQ(window->lines, std::vector<std::string>{"OnEnterFailed \"与服务器连接超时\""});
}

// The counterpart of the test above: once in the room, the same loss is reported as a
// disconnection, and just once.
TEST_F(CorvaneLibraryTest, ServerDroppingTheLinkInTheRoomIsLinkLoss) {
    auto window = NewWindow();
    EnterAndWait(*window, 1001);
    server_.Drop(room_->ConnectionOf(1001));
    ASSERT_TRUE(PumpUntil([&] { return window->Has("OnDisconnected"); }));
    EXPECT_EQ(window->Starting("OnDisconnected"),
              std::vector<std::string>{"OnDisconnected \"与服务器连接已断开，稍后将自动重连...\" 1"});
}

TEST_F(CorvaneLibraryTest, DownloadServiceComesFromItsExport) {
    // Starts as null so that an export which fills in nothing is noticed. The caller owns the
    // result and gives it back with Release.
    IDownLoadService* service = nullptr;
    createDownload_(&service);
    ASSERT_NE(service, nullptr);
    service->Release();
}

// Swaps the application object between engines. Each window lives in its own block, so its engine
// is gone before the next object is installed.
TEST_F(CorvaneLibraryTest, SetApplicationAndNilLeaveTheLibraryAsBefore) {
    setApplication_(nullptr);                                             // back to the library's own object
    corvane::TManualHost manual(std::string(CORVANE_PROGRAM_DIR) + "/");  // where the socket library is
    {
        TWindow window(createEngine_);  // the library's own object: no loop, no timer
        EXPECT_EQ(manual.ActiveTimers(), 0u);
    }
    setApplication_(&manual);
    {
        // An engine arms a timer only while something is due: in the room, the keepalive.
        TWindow window(createEngine_);
        EXPECT_EQ(manual.ActiveTimers(), 0u);
        Enter(window, 1001);
        ASSERT_TRUE(PumpUntil([&] { return window.Has("OnRoomEntered"); }));
        EXPECT_EQ(manual.ActiveTimers(), 1u) << "the engine's timer runs on the installed host";
    }
    // The window never left the room, so destroying the engine alone must have stopped its timer.
    EXPECT_EQ(manual.ActiveTimers(), 0u);
    setApplication_(nullptr);
    {
        TWindow window(createEngine_);
        EXPECT_EQ(manual.ActiveTimers(), 0u);
    }
    // Puts the fixture's host in place again; the nil call above has already taken out `manual`,
    // which ends with this test.
    setApplication_(&host_);
}

// Room entry and user packets in, sink calls and table changes out.

#include <gtest/gtest.h>

#include "Common/Records/CastleRecord.h"
#include "Common/Records/ChequeRecord.h"
#include "Common/Records/GiftShowRecord.h"
#include "tests/Corvane/Engine/EngineFixture.h"

namespace {

bool Contains(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

}  // namespace

// Each test starts with the room already entered. Packets go in through the socket as raw bytes,
// so the reading of the packet is tested together with its handling.
class MessageHandlerTest : public EngineFixture {
protected:
    void SetUp() override { EnterFully(); }

    void Deliver(const std::vector<std::uint8_t>& packet) { socket_->DeliverPacket(packet); }
    IUserManager& Users() { return Engine().Users(); }
};

TEST_F(MessageHandlerTest, SessionInfoStoresTheSessionAndRoleAndShowsTheHistory) {
    TGiftShowRecord gift;
    gift.SenderId = 11;
    gift.SenderNick = "甲";
    gift.ReceiverId = 12;
    gift.ReceiverNick = "乙";
    gift.GiftId = 3;
    gift.Count = 2;
    TCastleRecord castle;
    castle.KingId = 11;
    castle.KingNick = "国王";
    TChequeRecord cheque;
    cheque.SenderId = 11;
    cheque.SenderNick = "甲";
    cheque.Amount = 5;
    // The unit must be known before the packet arrives, because the gift line is expected to
    // contain it.
    sink_.SetGiftUnit(3, "朵");

    // Each byte of the two session values is different, so a wrong offset or byte order would
    // show. The history comes out in its own order: the cheque is first and the gift last,
    // although the gift is passed first.
    Deliver(room_answers::SessionInfo(0x01020304, 0x0506, 30, {&gift, &castle, &cheque}));
    EXPECT_EQ(engine_->GetMyself()->SessionA, 0x01020304u);
    EXPECT_EQ(engine_->GetMyself()->SessionB, 0x0506);
    EXPECT_EQ(engine_->GetMyself()->Role, 30);
    const auto lines = TakeLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].starts_with("OnChatLine ") && lines[0].ends_with(" 0 0")) << lines[0];  // cheque
    EXPECT_TRUE(lines[1].starts_with("OnRollingTip "));
    EXPECT_TRUE(lines[2].starts_with("OnRoomNote "));
    EXPECT_TRUE(lines[3].starts_with("OnChatLine ") && Contains(lines[3], "朵")) << lines[3];

    // Without history only the values change.
    Deliver(room_answers::SessionInfo(7, 8, 1));
    EXPECT_TRUE(lines_.empty());
    EXPECT_EQ(engine_->GetMyself()->Role, 1);
}

TEST_F(MessageHandlerTest, UserListReportsEveryoneAndGreetsOnlyTheSpecial) {
    struct Case {
        TRoomUserInfo User;
        bool Greeted;
    };
    TRoomUserInfo hiddenKing = MakeUser(16, "隐身", 100, 100);
    hiddenKing.Hidden = 1;
    TRoomUserInfo star = MakeUser(17, "明星");
    star.StarTitle = 2016;
    // Role comes before level in MakeUser. The queen's role 456 is 256 + 200, so only its low
    // byte, 200, may be compared. The hidden king has the same role and level as the visible one,
    // which shows that the hidden flag outweighs rank.
    const std::vector<Case> cases = {
        {MakeUser(MyId, "我自己"), true},        // the own entry, an ordinary level-100 user
        {MakeUser(11, "普通"), false},           // another ordinary user
        {MakeUser(12, "国王", 100, 100), true},  // castle king
        {MakeUser(13, "王后", 456, 100), true},  // castle queen by the low byte
        {MakeUser(14, "贵宾", 1, 1022), true},   // special level
        {MakeUser(15, "高级", 1, 2031), false},  // just past the range
        {hiddenKing, false},
        {star, true},
    };
    std::vector<TRoomUserInfo> users;
    for (const auto& c : cases)
        users.push_back(c.User);
    Deliver(room_answers::UserList(users));

    EXPECT_EQ(Users().GetUserCount(), static_cast<std::int32_t>(cases.size()));
    EXPECT_EQ(LinesOf("OnUserEnter").size(), cases.size());
    std::size_t at = 0;
    // Walks the sink lines in step with the cases: one OnUserEnter for each user, directly
    // followed by the greeting if there is one. Eight users with five greetings make 13 lines, and
    // the last check finds any line too many. The ASSERTs keep the index inside the list when a
    // line fails to come.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.User.Nickname);
        ASSERT_LT(at, lines_.size());
        EXPECT_TRUE(lines_[at++].starts_with("OnUserEnter " + std::to_string(c.User.UserId) + " "));
        if (c.Greeted) {
            ASSERT_LT(at, lines_.size());
            EXPECT_TRUE(lines_[at].starts_with("OnChatLine ") && Contains(lines_[at], c.User.Nickname) &&
                        lines_[at].ends_with(" 1 3"))
                << lines_[at];
            ++at;
        }
    }
    EXPECT_EQ(at, lines_.size());
}

TEST_F(MessageHandlerTest, UserEnterFieldsReachTheSink) {
    TRoomUserInfo user = MakeUser(21, "新人", 3, 200);
    user.FaceIndex = 9;
    user.StarTitle = 2017;
    user.MicKind = 2;
    user.HasCamera = 1;
    user.ChatBanned = 1;
    user.SealId = 1005;
    Deliver(room_answers::UserEnter(user));
    const auto lines = TakeLines();
    ASSERT_EQ(lines.size(), 2u);
    // Pins the order of the arguments: id, nickname, face 9, role 3, level 200, star title 2017,
    // microphone kind 2, and the seal 1005 at the end.
    EXPECT_EQ(lines[0], "OnUserEnter 21 \"新人\" 9 3 200 2017 2 1 0 1 1005");
    EXPECT_TRUE(Contains(lines[1], "新人") && lines[1].ends_with(" 1 3"));
    EXPECT_NE(Users().FindUser(21), nullptr);
}

TEST_F(MessageHandlerTest, EnterAndLeaveLinesFollowTheRoomSwitchAndHiddenFlag) {
    struct Case {
        const char* Name;
        std::uint8_t ShowEnterLeave;
        std::uint8_t Hidden;
        std::size_t Lines;  // sink calls for the enter and the leave together
    };
    // Only the chat lines depend on the switch and the flag. The window still hears of each enter
    // and leave, which makes the two calls left in the second and third cases.
    for (const Case& c :
         {Case{"shown", 1, 0, 4}, Case{"room switch off", 0, 0, 2}, Case{"hidden", 1, 1, 2}}) {
        SCOPED_TRACE(c.Name);
        TRoomInfo room = Room();
        room.ShowEnterLeave = c.ShowEnterLeave;
        // The room's settings come in with the entry, so each case needs a new engine that enters
        // the room again.
        engine_.Reset();
        CreateEngine(corvane::TInterfacePtr<ITarnwick>(socket_.Get()));
        EnterFully(room);
        TRoomUserInfo user = MakeUser(31, "<b>客人</b>");
        user.Hidden = c.Hidden;
        Deliver(room_answers::UserEnter(user));
        Deliver(room_answers::UserLeave(31, "<b>客人</b>"));
        const auto lines = TakeLines();
        EXPECT_EQ(lines.size(), c.Lines);
        // With two lines, the last one must be the plain leave call. With four, this compares the
        // line with itself, and the checks that count are in the block below.
        EXPECT_EQ(lines.back(), c.Lines == 4 ? lines.back() : "OnUserLeave 31");
        if (c.Lines == 4) {
            EXPECT_EQ(lines[2], "OnUserLeave 31");
            // The nickname contains markup and must appear as text, so its angle brackets are
            // escaped before the line is built around it.
            EXPECT_TRUE(Contains(lines[3], "&lt;b&gt;客人&lt;/b&gt;(31)离开房间")) << lines[3];
            EXPECT_FALSE(Contains(lines[3], "<b>"));
        }
        EXPECT_EQ(Users().FindUser(31), nullptr);
    }
}

TEST_F(MessageHandlerTest, LeavingUserTakesHisQueuedGiftLinesAlong) {
    const std::vector<TRoomUserInfo> users = {MakeUser(11, "甲"), MakeUser(12, "乙"), MakeUser(13, "丙")};
    Deliver(room_answers::UserList(users));
    Engine().Gifts().QueueGift({11, "甲"}, {12, "乙"}, 0, 5, 0, 0, 0, "无名");  // gift id 0 too
    Engine().Gifts().QueueGift({11, "甲"}, {12, "乙"}, 3, 5, 0, 0, 0, "玫瑰");
    Engine().Gifts().QueueGift({13, "丙"}, {11, "甲"}, 3, 5, 0, 0, 0, "玫瑰");
    Engine().Gifts().QueueGift({13, "丙"}, {12, "乙"}, 3, 1, 0, 0, 0, "玫瑰");
    // User 11 sends two of the gifts and receives a third, so only the one from 13 to 12 may
    // remain. The count is taken before the clock moves, which shows that the purge belongs to the
    // handling of the packet.
    Deliver(room_answers::UserLeave(11, "甲"));
    EXPECT_EQ(Engine().Gifts().PendingCount(), 1u);
    TakeLines();
    host_.Advance(2000);
    const auto shown = LinesOf("OnChatLine");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(Contains(shown[0], "丙") && !Contains(shown[0], "甲"));
}

// A sink call may empty the table (a modal box runs the message loop): the
// leaving user's gifts go all the same.
TEST_F(MessageHandlerTest, LeavingUserTakesHisGiftsAlongWhenASinkCallEmptiedTheTable) {
    const std::vector<TRoomUserInfo> users = {MakeUser(11, "甲"), MakeUser(12, "乙")};
    Deliver(room_answers::UserList(users));
    Engine().Gifts().QueueGift({11, "甲"}, {12, "乙"}, 3, 5, 0, 0, 0, "玫瑰");
    // This sink clears the table from inside OnUserLeave, in the middle of the packet's handling.
    // The purge must therefore work from the user's id and not depend on still finding him in the
    // table.
    TViewSinkPrinter emptying([this](const std::string& line) {
        if (line.starts_with("OnUserLeave"))
            Users().ClearUsers();
    });
    sinkVar_ = &emptying;
    Deliver(room_answers::UserLeave(11, "甲"));
    // The other sink is a local object, so the pointer has to go back to the fixture's sink before
    // the test ends.
    sinkVar_ = &sink_;
    EXPECT_EQ(Engine().Gifts().PendingCount(), 0u);
    EXPECT_TRUE(log_.empty());
}

TEST_F(MessageHandlerTest, RenameUpdatesTheTableAndMyself) {
    Deliver(room_answers::UserList(std::vector<TRoomUserInfo>{MakeUser(MyId, "我自己"), MakeUser(11, "甲")}));
    TakeLines();
    Deliver(room_answers::UserRenamed(11, "新甲", 4));
    // My own nickname and face are kept in the record behind GetMyself as well as in the table, so
    // a rename of my id has to reach that record too.
    Deliver(room_answers::UserRenamed(MyId, "新我", 6));
    EXPECT_EQ(TakeLines(),
              (std::vector<std::string>{"OnUserRenamed 11 \"新甲\" 4", "OnUserRenamed 1001 \"新我\" 6"}));
    EXPECT_EQ(Users().FindUser(11)->Nickname, "新甲");
    EXPECT_EQ(Users().FindUser(11)->FaceIndex, 4);
    EXPECT_EQ(engine_->GetMyself()->Nickname, "新我");
    EXPECT_EQ(engine_->GetMyself()->FaceIndex, 6);
}

TEST_F(MessageHandlerTest, UserListCountsThatDoNotFitAreRejected) {
    const std::vector<TRoomUserInfo> two = {MakeUser(11, "甲"), MakeUser(12, "乙")};
    struct Case {
        const char* Name;
        std::int32_t Count;
        std::size_t Users;
        std::size_t Logged;
    };
    // The packet holds two entries whatever the count says. A smaller count reads just that many;
    // a larger one is refused as a whole, so not even the two entries present are added. Zero and
    // negative counts mean an empty list and are not logged.
    for (const Case& c :
         {Case{"fits", 2, 2, 0}, Case{"fewer than sent", 1, 1, 0}, Case{"too many", 3, 0, 1},
          Case{"huge", 0x7FFFFFFF, 0, 1}, Case{"negative", -1, 0, 0}, Case{"zero", 0, 0, 0}}) {
        SCOPED_TRACE(c.Name);
        Users().ClearUsers();
        log_.clear();
        Deliver(room_answers::UserListWithCount(c.Count, two));
        EXPECT_EQ(static_cast<std::size_t>(Users().GetUserCount()), c.Users);
        EXPECT_EQ(log_.size(), c.Logged);
    }
}

TEST_F(MessageHandlerTest, RoomNoticesAreStoredAndShown) {
    // Notice 0 is shown in the name of user 5, the room owner, so he has to be in the table before
    // it arrives.
    Deliver(room_answers::UserList(std::vector<TRoomUserInfo>{MakeUser(5, "房主", 50, 100)}));
    TakeLines();

    Deliver(room_answers::RoomNotice(0, "欢迎光临{style}color:red"));
    auto lines = TakeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Contains(lines[0], "房主") && lines[0].ends_with("<BR>\" 0 2")) << lines[0];
    EXPECT_EQ(engine_->GetRoomNotices()->Notices[0], "欢迎光临{style}color:red");

    Deliver(room_answers::RoomNotice(2, "第二条"));
    lines = TakeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Contains(lines[0], "第二条") && lines[0].ends_with(" 0 0"));

    // Index 3 is the last notice there is. Index 4 must be dropped before it is used as an array
    // index.
    Deliver(room_answers::RoomNotice(3, " \t "));  // blank: stored, not shown
    Deliver(room_answers::RoomNotice(4, "越界"));  // no such notice
    EXPECT_TRUE(lines_.empty());
    EXPECT_EQ(engine_->GetRoomNotices()->Notices[3], " \t ");
}

TEST_F(MessageHandlerTest, NoticeZeroIsCutToFiveHundredBytesAtACharacterBoundary) {
    const std::string ascii(600, 'a');
    Deliver(room_answers::RoomNotice(0, ascii));
    EXPECT_EQ(engine_->GetRoomNotices()->Notices[0], std::string(500, 'a'));
    // 251 two-byte characters are 502 bytes: 250 of them fit.
    std::string wide;
    for (int i = 0; i < 251; ++i)
        wide += "中";
    // The leading single byte makes the limit fall inside a character: 1 + 249 * 2 = 499, and one
    // more would make 501.
    Deliver(room_answers::RoomNotice(0, "a" + wide));
    const std::string kept = engine_->GetRoomNotices()->Notices[0];
    // The stored text is UTF-8, where this character takes three bytes, so 748 bytes are kept. The
    // limit of 500 counts it as two, so size() alone can't be compared with the limit.
    EXPECT_EQ(kept.size(), 1 + 249 * 3u);
    EXPECT_TRUE(lines_.empty()) << "the owner is not in the room";
}

TEST_F(MessageHandlerTest, ReservedAndUnknownCommandsAreAcceptedQuietly) {
    Deliver(room_answers::AnswerPacket(CMD_RESERVED_2073, 20).Take());
    Deliver(room_answers::AnswerPacket(0x7777, 20).Take());
    EXPECT_TRUE(lines_.empty());
    EXPECT_TRUE(log_.empty());
}

TEST_F(MessageHandlerTest, ShortPacketsAreLoggedAndDropped) {
    TGiftShowRecord gift;
    gift.GiftId = 3;
    for (const auto& full :
         {room_answers::UserEnter(MakeUser(11, "甲")), room_answers::UserLeave(11, "甲"),
          room_answers::UserRenamed(11, "甲", 1), room_answers::SessionInfo(1, 2, 3, {&gift}),
          room_answers::RoomNotice(1, "notice")}) {
        SCOPED_TRACE(full.size());
        log_.clear();
        // One byte less than the full packet is enough to have it refused. The checks after the
        // loop show that no part of a short packet was applied before the length was found wrong.
        auto cut = full;
        cut.resize(full.size() - 1);
        Deliver(cut);
        EXPECT_EQ(log_.size(), 1u);
    }
    EXPECT_TRUE(lines_.empty());
    EXPECT_EQ(Users().GetUserCount(), 0);
}

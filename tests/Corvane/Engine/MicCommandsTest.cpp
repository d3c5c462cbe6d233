// Microphone and video packets in, sink calls and record changes out.

#include <gtest/gtest.h>

#include <stdexcept>

#include "Common/Messages/MicMessages.h"
#include "Common/Utility/ChatText.h"
#include "Common/Utility/SiteUrl.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/ChatLines.h"
#include "Corvane/Html/HtmlContext.h"
#include "Corvane/Html/PrivateMicNotice.h"
#include "Platform/Base/ByteWriter.h"
#include "Platform/Base/Format.h"
#include "tests/Corvane/Engine/EngineFixture.h"
#include "tools/RoomAnswers/MicAnswers.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The two addresses and the port all differ, so values that change places on the way to the sink
// or into an answer are noticed.
constexpr std::uint32_t Ip1 = 0x0100000A;
constexpr std::uint32_t Ip2 = 0x0200000A;
constexpr std::uint16_t MediaPort = 5000;
// Read as a signed 16-bit number this is -1, the slot that the expected OnMicOpened lines show.
// The release packet passes it on unsigned, so the expected OnMicClosed line there has 65535.
constexpr std::uint16_t Private = 0xFFFF;  // the slot of a private microphone

// ---- incoming packets: the room server's, with the test's media values ----

using room_answers::AnswerPacket;
using room_answers::VideoRequest;

struct Mic {
    std::uint32_t UserId;
    std::string Nickname;
    std::uint16_t Kind;
    std::uint16_t Index;
};

// A microphone list whose count field says `count`, whatever the entries.
Bytes MicList(std::uint32_t cmd, std::int32_t count, const std::vector<Mic>& mics) {
    // The entries start at byte 32 and take 62 bytes each, so the second is at 94 and two entries
    // make 156 bytes. The count is written separately from the entries, so that a test can make it
    // lie.
    corvane::ByteWriter w = AnswerPacket(cmd, 32 + 62 * mics.size());
    w.Seek(28).I32(count);
    for (std::size_t i = 0; i < mics.size(); ++i) {
        const std::size_t at = 32 + 62 * i;
        w.Seek(at).U32(mics[i].UserId).ShortString(mics[i].Nickname, 31);
        // Kind and slot are placed by offset from the start of the entry, so the length of the
        // nickname does not move them.
        w.Seek(at + 38).U16(mics[i].Kind);
        w.Seek(at + 42).U16(mics[i].Index).U32(Ip1).U32(Ip2).U16(MediaPort);
    }
    return w.Take();
}

Bytes MicUpdate(std::uint32_t userId, const std::string& nick, std::uint16_t kind) {
    corvane::ByteWriter w = AnswerPacket(CMD_MIC_UPDATE, 104);
    w.Seek(56).U32(userId).ShortString(nick, 31);
    // The fields from here on end exactly at the packet's size: 92 + 2 + 4 + 4 + 2 = 104. Cutting
    // off one byte therefore cuts into the port.
    w.Seek(92).U16(kind).U32(Ip1).U32(Ip2).U16(MediaPort);
    return w.Take();
}

Bytes MicTaken(std::uint32_t actorId, const std::string& actorNick, std::uint32_t userId,
               const std::string& nick, std::int16_t oldKind, std::uint16_t newKind, std::uint16_t index) {
    // The actor is who caused the change and the user is who gets the microphone; they are the
    // same when someone takes it himself. An old kind of -1 means that he had none.
    return ::TMicTaken{static_cast<std::int32_t>(actorId),
                       actorNick,
                       static_cast<std::int32_t>(userId),
                       nick,
                       oldKind,
                       newKind,
                       index,
                       Ip1,
                       Ip2,
                       MediaPort}
        .Write();
}

Bytes MicReleased(std::int32_t actorId, const std::string& actorNick, std::uint32_t userId,
                  const std::string& nick, std::uint16_t index, std::int16_t reason) {
    // The cast turns 0xFFFFFFFE into -2, which lets a test give a user the same id as the special
    // actor of a relogin.
    return room_answers::MicReleased({actorId, actorNick}, {static_cast<std::int32_t>(userId), nick}, index,
                                     reason);
}

// The refusal `code` of a take-microphone answer or of an invitation answer.
Bytes AnswerCode(std::uint32_t cmd, std::uint32_t code) {
    // Any command other than CMD_TAKE_MIC_ANS gives an invitation answer, so pass only these two.
    return cmd == CMD_TAKE_MIC_ANS ? room_answers::TakeMicRefused(code) : room_answers::InviteRefused(code);
}

Bytes VideoAnswer(std::uint32_t holderId, const std::string& nick, std::uint32_t targetId, std::uint16_t kind,
                  std::uint8_t agree) {
    // The agree byte is passed through unchanged, so a test can send 7 to show that any value but
    // zero means yes.
    return TAnswerVideo{static_cast<std::int32_t>(holderId),
                        nick,
                        static_cast<std::int32_t>(targetId),
                        kind,
                        Ip1,
                        Ip2,
                        MediaPort,
                        agree}
        .Write();
}

// ---- the sink lines expected ----

std::string Quote(const std::string& text) {
    // Uses the printer's own quoting, so an expected line matches what the recording sink writes,
    // also for nicknames with quotes in them.
    return TViewSinkPrinter::Quote(text.c_str());
}

std::string ChatLine(const std::string& html, int isPublic = 0) {
    return "OnChatLine " + Quote(html) + " " + std::to_string(isPublic) + " 0";
}

std::string SystemLine(const std::string& text, int isPublic = 0) {
    return ChatLine(corvane::FormatSystemMessage(text), isPublic);
}

std::string MicOpened(int isMine, int userId, const std::string& nick, int role, int level, int kind,
                      int index) {
    // The media values are always the test's constants. Each expected line of this kind thus also
    // checks that addresses and port came through from the packet.
    return corvane::Format("OnMicOpened %d %d %s %d %d %d %d %d %d %d",
                           {isMine, userId, Quote(nick), role, level, kind, index, Ip1, Ip2, MediaPort});
}

std::string MicChanged(int userId, const std::string& nick, int role, int level, int kind) {
    return corvane::Format("OnUserMicChanged %d %s %d %d %d", {userId, Quote(nick), role, level, kind});
}

std::string MicLeft(int userId, const std::string& nick) {
    // Role, level and kind are all -1 when a user has left the microphone, whatever the table says
    // about him.
    return MicChanged(userId, nick, -1, -1, -1);
}

std::string MicClosed(int userId, int index) {
    // A close goes either by user or by slot, with -1 for the one that is not meant: (-1, 2)
    // closes whatever is in slot 2, and (11, -1) whatever user 11 has open. A release names both.
    return corvane::Format("OnMicClosed %d %d", {userId, index});
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

class MicCommandsTest : public EngineFixture {
protected:
    static constexpr std::int32_t Jia = 11;  // role 3, level 200
    static constexpr std::int32_t Yi = 12;   // role 40, level 500

    void SetUp() override { Restart(); }

    // A fresh engine in the room with me, 甲 and 乙 in the table.
    void Restart() {
        // The old engine is let go before the new one is made on the same socket. The users go
        // straight into the table afterwards, without a packet.
        engine_.Reset();
        CreateEngine(corvane::TInterfacePtr<ITarnwick>(socket_.Get()));
        EnterFully();
        AddUser(MakeUser(MyId, "我自己", 1, 100));
        AddUser(MakeUser(Jia, "甲", 3, 200));
        AddUser(MakeUser(Yi, "乙", 40, 500));
    }

    // Restart passes temporaries here, so the table has to copy the record; a kept pointer would
    // dangle as soon as the call ends.
    void AddUser(const TRoomUserInfo& user) { Engine().Users().AddUser(&user); }
    void Deliver(const Bytes& packet) { socket_->DeliverPacket(packet); }
    const TMyselfInfo& Myself() { return *engine_->GetMyself(); }
    std::int16_t TableMicKind(std::int32_t userId) {
        const TRoomUserInfo* user = Engine().Users().FindUser(userId);
        // -99 stands for a user who is not in the table. It must differ from -1, which means that
        // he is there without a microphone.
        return user ? user->MicKind : -99;
    }
    // Takes my own microphone of `kind` and forgets what that produced.
    void TakeMyMic(std::uint16_t kind) {
        Deliver(MicTaken(MyId, "我自己", MyId, "我自己", -1, kind, kind == 1 ? 0 : Private));
        lines_.clear();
        socket_->ClearRecord();
    }
    std::string Notice(std::int32_t userId, const std::string& nick, int kind) {
        // The notice contains the clock's tick count. The expected text is built before the packet
        // is delivered, so the clock must stand still in between. Only kind 3 carries the site
        // address.
        return corvane::FormatPrivateMicNotice(userId, nick, 100, kind, host_.Clock().TickCount(),
                                               kind == 3 ? GetSiteUrl(4) : std::string());
    }
};

TEST_F(MicCommandsTest, PacketsBecomeSinkCallsAndRecordChanges) {
    // The defaults describe a case in which nobody ends up on a microphone, so a case lists the
    // values after Lines only when they differ, and then in this order.
    struct Case {
        const char* Name;
        std::vector<Bytes> Given;  // delivered first; what they produce is dropped
        Bytes Packet;
        std::vector<std::string> Lines;
        std::int16_t OwnKind = -1;
        std::int16_t OwnIndex = -1;
        bool OwnMedia = false;  // the own media values are the packet's (else zero)
        std::int16_t MyTableKind = -1;
        std::int16_t JiaTableKind = -1;
    };
    // User 99 is not in the table, so he is left out of the lines for both kinds of list. The full
    // list includes me, with the "mine" flag 0, because it only reports holders; my own record
    // stays as it was.
    const std::vector<Mic> mics = {{Jia, "甲", 1, 0}, {99, "外人", 2, Private}, {MyId, "我自己", 2, Private}};
    // Slot 2 and user are closed before the new video opens, so neither the last holder of the
    // slot nor my own earlier video stays on. A private microphone has no slot, and its cases
    // expect only the close by user.
    const Bytes iTakePublic = MicTaken(MyId, "我自己", MyId, "我自己", -1, 1, 2);
    const Bytes heTakesPublic = MicTaken(Jia, "甲", Jia, "甲", -1, 1, 3);
    const std::vector<Case> cases = {
        {"the list reports the known holders, me included (the table keeps its kinds)",
         {},
         MicList(CMD_MIC_LIST, 3, mics),
         {MicChanged(Jia, "甲", 3, 200, 1), MicOpened(0, Jia, "甲", 3, 200, 1, 0),
          MicChanged(MyId, "我自己", 1, 100, 2), MicOpened(0, MyId, "我自己", 1, 100, 2, -1)}},
        {"the list update skips me",
         {},
         MicList(CMD_MIC_LIST_UPDATE, 3, mics),
         {MicChanged(Jia, "甲", 3, 200, 1), MicOpened(0, Jia, "甲", 3, 200, 1, 0)}},
        {"an update opens his video with the table's role and level",
         {},
         MicUpdate(Jia, "甲", 3),
         {MicOpened(0, Jia, "甲", 3, 200, 3, -1)}},
        {"an update for me is ignored", {}, MicUpdate(MyId, "我自己", 3), {}},
        {"an update for an unknown user is ignored", {}, MicUpdate(99, "外人", 3), {}},
        {"I take the public microphone",
         {},
         iTakePublic,
         {SystemLine("您 由 不在麦 转为上 公麦"), MicClosed(-1, 2), MicClosed(MyId, -1),
          MicOpened(1, MyId, "我自己", 1, 100, 1, 2), MicChanged(MyId, "我自己", 1, 100, 1)},
         1,
         2,
         true,
         1},
        {"I move to a private microphone",
         {iTakePublic},
         MicTaken(MyId, "我自己", MyId, "我自己", 1, 2, Private),
         {SystemLine("您 由 公麦 转为上 私麦(所有人可连接麦)"), MicClosed(MyId, -1),
          MicOpened(1, MyId, "我自己", 1, 100, 2, -1), MicChanged(MyId, "我自己", 1, 100, 2)},
         2,
         -1,
         true,
         2},
        {"his public microphone opens his video (no announcement, an empty line)",
         {},
         heTakesPublic,
         {ChatLine(""), MicClosed(-1, 3), MicClosed(Jia, -1), MicOpened(0, Jia, "甲", 3, 200, 1, 3),
          MicChanged(Jia, "甲", 3, 200, 1)},
         -1,
         -1,
         false,
         -1,
         1},
        {"his private microphone opens no video",
         {},
         MicTaken(Jia, "甲", Jia, "甲", -1, 3, Private),
         {ChatLine(Notice(Jia, "甲", 3)), MicClosed(Jia, -1), MicChanged(Jia, "甲", 3, 200, 3)},
         -1,
         -1,
         false,
         -1,
         3},
        {"I invite him",
         {},
         MicTaken(MyId, "我自己", Jia, "甲", -1, 4, Private),
         {SystemLine("甲(11) 被 您 邀请上私麦(需确认可连接麦)"), MicClosed(Jia, -1),
          MicChanged(Jia, "甲", 3, 200, 4)},
         -1,
         -1,
         false,
         -1,
         4},
        {"乙 invites me to the public microphone",
         {},
         MicTaken(Yi, "乙", MyId, "我自己", -1, 1, 0),
         {SystemLine("您 被 乙(12) 邀请上公麦"), MicClosed(-1, 0), MicClosed(MyId, -1),
          MicOpened(1, MyId, "我自己", 1, 100, 1, 0), MicChanged(MyId, "我自己", 1, 100, 1)},
         1,
         0,
         true,
         1},
        {"乙 invites him: the announcement of his microphone",
         {},
         MicTaken(Yi, "乙", Jia, "甲", -1, 2, Private),
         {ChatLine(Notice(Jia, "甲", 2)), MicClosed(Jia, -1), MicChanged(Jia, "甲", 3, 200, 2)},
         -1,
         -1,
         false,
         -1,
         2},
        {"a microphone taken by an unknown user changes nothing",
         {},
         MicTaken(99, "外人", 99, "外人", -1, 1, 0),
         {}},
        {"I leave my microphone",
         {iTakePublic},
         MicReleased(MyId, "我自己", MyId, "我自己", 2, 0),
         {MicLeft(MyId, "我自己"), SystemLine("您 下麦成功", 0), MicClosed(MyId, 2)}},
        {"he logs in again: the reason follows his name and id",
         {heTakesPublic},
         MicReleased(-2, "", Jia, "甲", 3, 2),
         {MicLeft(Jia, "甲"), SystemLine("甲(11) 因重新登陆房间 因网络通讯差下麦", 1), MicClosed(Jia, 3)}},
        {"the system takes him off",
         {heTakesPublic},
         MicReleased(-3, "", Jia, "甲", 3, 3),
         {MicLeft(Jia, "甲"), SystemLine("甲(11) 被 系统 取消麦序", 1), MicClosed(Jia, 3)}},
        {"I take him off: private",
         {heTakesPublic},
         MicReleased(MyId, "我自己", Jia, "甲", 3, 3),
         {MicLeft(Jia, "甲"), SystemLine("甲(11) 被 您 取消麦序", 0), MicClosed(Jia, 3)}},
        {"乙 takes me off",
         {iTakePublic},
         MicReleased(Yi, "乙", MyId, "我自己", 2, 4),
         {MicLeft(MyId, "我自己"), SystemLine("您 因 乙(12) 上麦而下麦", 0), MicClosed(MyId, 2)}},
        {"my own relogin adds nothing after 您",
         {},
         MicReleased(-2, "", MyId, "我自己", 0, 3),
         {MicLeft(MyId, "我自己"), SystemLine("您 被 系统 取消麦序", 0), MicClosed(MyId, 0)}},
        {"he is both actor and user: one text twice",
         {},
         MicReleased(Jia, "甲", Jia, "甲", Private, 3),
         {MicLeft(Jia, "甲"), SystemLine("甲(11) 被 甲(11) 取消麦序", 1), MicClosed(Jia, 65535)}},
        {"a user whose id is the relogin actor's is named twice alike, without the relogin note",
         {},
         MicReleased(-2, "幽灵", 0xFFFFFFFE, "幽灵", 1, 3),
         {MicLeft(-2, "幽灵"), SystemLine("幽灵(-2) 被 幽灵(-2) 取消麦序", 1), MicClosed(-2, 1)}},
        {"he lets me watch",
         {},
         VideoAnswer(Jia, "甲", MyId, 3, 1),
         {MicClosed(Jia, -1), MicOpened(0, Jia, "甲", 3, 200, 3, -1),
          SystemLine("甲(11) 同意了您连接视频的请求！")}},
        {"a holder not in the table lets me watch: no video",
         {},
         VideoAnswer(99, "外人", MyId, 2, 7),
         {MicClosed(99, -1), SystemLine("外人(99) 同意了您连接视频的请求！")}},
        {"he refuses",
         {},
         VideoAnswer(Jia, "甲", MyId, 3, 0),
         {SystemLine("甲(11) 拒绝了您连接视频的请求！")}},
        {"an answer meant for someone else", {}, VideoAnswer(Jia, "甲", Yi, 3, 1), {}},
        {"a viewer leaves", {}, room_answers::VideoClosed(55), {"OnPersonMicViewer 55 \"\" 0 0 0"}},
        {"the holder cuts me off", {}, room_answers::PersonMicCut({Jia, "甲"}), {"OnPersonMicCut 11 \"甲\""}},
        {"the release answer is accepted quietly", {}, room_answers::ReleaseMicAnswer(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case needs its own engine, because a microphone taken in one would change the
        // closes and the texts of the next.
        Restart();
        for (const Bytes& given : c.Given)
            Deliver(given);
        // Drops only the lines of the preparing packets. The log and the socket's record stay, so
        // the checks below also show that those packets caused no error and no answer.
        lines_.clear();
        Deliver(c.Packet);
        EXPECT_EQ(TakeLines(), c.Lines);
        EXPECT_TRUE(log_.empty());
        EXPECT_TRUE(socket_->Sent().empty());
        EXPECT_EQ(Myself().MicKind, c.OwnKind);
        EXPECT_EQ(Myself().MicIndex, c.OwnIndex);
        // Giving up the microphone must clear these again, so the release cases expect zero
        // although the packet before them had filled them in.
        EXPECT_EQ(Myself().MediaIp1, c.OwnMedia ? Ip1 : 0u);
        EXPECT_EQ(Myself().MediaIp2, c.OwnMedia ? Ip2 : 0u);
        EXPECT_EQ(Myself().MediaPort, c.OwnMedia ? MediaPort : 0);
        EXPECT_EQ(TableMicKind(MyId), c.MyTableKind);
        EXPECT_EQ(TableMicKind(Jia), c.JiaTableKind);
    }
}

TEST_F(MicCommandsTest, EveryReleaseReasonHasItsText) {
    // Reasons 1 to 8 have a text of their own; 0, 9 and -1 fall back to the plain success text.
    // Some texts leave out the actor although the packet names one.
    const std::vector<std::pair<std::int16_t, std::string>> cases = {
        {1, "甲(11) 因上麦时间到下麦"},
        {2, "甲(11) 因网络通讯差下麦"},
        {3, "甲(11) 被 乙(12) 取消麦序"},
        {4, "甲(11) 因 乙(12) 上麦而下麦"},
        {5, "甲(11) 因为上私麦而下公麦"},
        {6, "甲(11) 因为上公麦而下私麦"},
        {7, "甲(11) 被 乙(12) 取消私麦，邀请上公麦"},
        {8, "甲(11) 被 乙(12) 取消公麦，邀请上VIP麦"},
        {0, "甲(11) 下麦成功"},
        {9, "甲(11) 下麦成功"},
        {-1, "甲(11) 下麦成功"},
    };
    for (const auto& [reason, text] : cases) {
        SCOPED_TRACE(reason);
        Deliver(MicReleased(Yi, "乙", Jia, "甲", 1, reason));
        const auto lines = TakeLines();
        // The three lines are the user's change, the text and the close, so the text is at index
        // 1. No restart is needed: a release is reported even when the table has him on no
        // microphone.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], SystemLine(text, 1));
    }
}

TEST_F(MicCommandsTest, RefusalsHaveTheirTextsAndOtherCodesNone) {
    struct Case {
        std::uint32_t Cmd;
        std::uint32_t Code;
        const char* Text;  // nullptr: no line
    };
    const std::vector<Case> cases = {
        {CMD_TAKE_MIC_ANS, 1, "您的权限不够,无法上麦"},
        {CMD_TAKE_MIC_ANS, 2, "您已在麦序"},
        {CMD_TAKE_MIC_ANS, 3, "上麦间隔时间未到"},
        {CMD_TAKE_MIC_ANS, 4, "麦序已满"},
        {CMD_TAKE_MIC_ANS, 5, "您已经在私麦上了,并且当前状态和请求的状态一致"},
        {CMD_TAKE_MIC_ANS, 6, "本房间不能上更多的私麦了"},
        {CMD_TAKE_MIC_ANS, 0, nullptr},
        {CMD_TAKE_MIC_ANS, 7, nullptr},
        {CMD_INVITE_TO_MIC_ANS, 1, "邀请用户上麦操作失败,只能操作比自己等级低的用户"},
        {CMD_INVITE_TO_MIC_ANS, 2, nullptr},
        {CMD_INVITE_TO_MIC_ANS, 3, "麦序已满，请先将麦上用户抱下或有空麦时再邀请用户上麦"},
        {CMD_INVITE_TO_MIC_ANS, 4, "被邀请用户不在本房间"},
        {CMD_INVITE_TO_MIC_ANS, 5, "被邀请用户已经在公麦"},
        {CMD_INVITE_TO_MIC_ANS, 6, "对方已经上了VIP麦"},
        {CMD_INVITE_TO_MIC_ANS, 0, nullptr},
        {CMD_INVITE_TO_MIC_ANS, 7, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(corvane::Format("0x%x %d", {c.Cmd, c.Code}));
        Deliver(AnswerCode(c.Cmd, c.Code));
        EXPECT_EQ(TakeLines(),
                  c.Text ? std::vector<std::string>{SystemLine(c.Text)} : std::vector<std::string>{});
    }
}

TEST_F(MicCommandsTest, VideoRequestsAreAnsweredByMyModeAndTheirLevelAndRole) {
    // Nothing means that the request is ignored, with no line and no answer. Asked puts the
    // question to me in the chat and sends no answer yet.
    enum Outcome { Nothing, Accepted, Asked, Refused };
    struct Case {
        std::uint16_t MyKind;  // 0: not on a microphone
        std::int16_t Role;
        std::int16_t Level;
        Outcome Expected;
    };
    // The cases sit on both sides of each limit. Mode 2 needs a level above 100, mode 3 a level of
    // at least 1000, and mode 4 accepts 1050 to 1099 and asks about the rest; role 50 passes in
    // modes 2 and 4 whatever the level. Read as unsigned, the level -1 would be 65535 and pass the
    // limit of 100, and the role -1 would pass for a manager.
    const std::vector<Case> cases = {
        {0, 255, 1050, Nothing},  // not on a microphone
        {1, 255, 1050, Nothing},  // the public microphone needs no request
        {2, 1, 100, Refused},     // level 100 on an open private microphone: refused out loud
        {2, 1, 101, Accepted},    //
        {2, 1, -1, Refused},      // levels are signed
        {2, -1, 100, Refused},    // roles too
        {2, 49, 0, Refused},      //
        {2, 50, 0, Accepted},     // managers always
        {3, 1, 999, Refused},     //
        {3, 1, 1000, Accepted},   // VIP
        {4, 1, 1049, Asked},      //
        {4, 1, 1050, Accepted},   // levels 1050 to 1099
        {4, 1, 1099, Accepted},   //
        {4, 1, 1100, Asked},      //
        {4, 50, 100, Accepted},   //
        {5, 1, 2000, Nothing},    // no such mode
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(corvane::Format("mode %d role %d level %d", {c.MyKind, c.Role, c.Level}));
        // A new engine puts me off the microphone, which the cases with kind 0 rely on.
        Restart();
        if (c.MyKind != 0)
            TakeMyMic(c.MyKind);
        Deliver(VideoRequest(Jia, c.Role, c.Level, "甲"));
        const auto lines = TakeLines();
        switch (c.Expected) {
            case Nothing:
                EXPECT_TRUE(lines.empty());
                EXPECT_TRUE(socket_->Sent().empty());
                break;
            case Asked:
                EXPECT_EQ(lines, std::vector<std::string>{ChatLine(corvane::FormatVideoRequest(
                                     corvane::THtmlContext("/prog/"), "甲", Jia))});
                EXPECT_TRUE(socket_->Sent().empty());
                break;
            case Refused: {
                // No viewer, no line; the answer says no.
                EXPECT_TRUE(lines.empty());
                // An ASSERT, because the packet is read by index just below.
                ASSERT_EQ(socket_->Sent().size(), 1u);
                corvane::ByteReader r(socket_->Sent()[0]);
                EXPECT_EQ(TMsgHeader::Read(r).Cmd, CMD_ANSWER_VIDEO);
                EXPECT_EQ(r.Seek(56).U32(), static_cast<std::uint32_t>(Jia));
                // Byte 72 is the consent. The target's id at 56 is followed by kind, two addresses
                // and port: 56 + 4 + 2 + 4 + 4 + 2 = 72.
                EXPECT_EQ(r.Seek(72).U8(), 0);
                break;
            }
            case Accepted: {
                // The sink gets the level before the role, the other way round from the request.
                EXPECT_EQ(lines,
                          std::vector<std::string>{corvane::Format(
                              "OnPersonMicViewer 11 \"甲\" %d %d 1",
                              {static_cast<std::uint16_t>(c.Level), static_cast<std::uint16_t>(c.Role)})});
                ASSERT_EQ(socket_->Sent().size(), 1u);
                const Bytes& sent = socket_->Sent()[0];
                // The consent at byte 72 is the last one, which makes 73 bytes.
                ASSERT_EQ(sent.size(), 73u);
                corvane::ByteReader r(sent);
                const TMsgHeader header = TMsgHeader::Read(r);
                EXPECT_EQ(header.Cmd, CMD_ANSWER_VIDEO);
                EXPECT_EQ(header.SessionA, 0u);  // no session values
                EXPECT_EQ(r.Seek(20).I32(), MyId);
                EXPECT_EQ(r.ShortString(31), "我自己");
                // After this seek the fields are read one after another, so the order of the next
                // checks is the order in the packet. The media values are those that TakeMyMic
                // brought in, which shows that the answer sends my own and not the viewer's.
                EXPECT_EQ(r.Seek(56).U32(), static_cast<std::uint32_t>(Jia));
                EXPECT_EQ(r.U16(), c.MyKind);
                EXPECT_EQ(r.U32(), Ip1);
                EXPECT_EQ(r.U32(), Ip2);
                EXPECT_EQ(r.U16(), MediaPort);
                EXPECT_EQ(r.U8(), 1);
                break;
            }
        }
    }
}

TEST_F(MicCommandsTest, VideoAnswerStepsAreGuardedEachOnItsOwn) {
    struct Case {
        const char* FailingCall;
        const char* Logged;
    };
    for (const Case& c :
         {Case{"OnMicClosed", "DoAnsReqVideo1:boom"}, Case{"OnMicOpened", "DoAnsReqVideo2:boom"},
          Case{"OnChatLine", "DoAnsReqVideo3:boom"}}) {
        SCOPED_TRACE(c.FailingCall);
        log_.clear();
        const std::string failing = c.FailingCall;
        // Records the line before throwing, so the list shows each step that was reached,
        // including the one that failed. The space after the name keeps a longer call name from
        // matching.
        TViewSinkPrinter throwing([&](const std::string& line) {
            lines_.push_back(line);
            if (line.starts_with(failing + " "))
                throw std::runtime_error("boom");
        });
        sinkVar_ = &throwing;
        Deliver(VideoAnswer(Jia, "甲", MyId, 3, 1));
        // The sink must be put back before the throwing one goes out of scope at the end of the
        // round.
        sinkVar_ = &sink_;
        // Every step still ran.
        EXPECT_EQ(TakeLines(),
                  (std::vector<std::string>{MicClosed(Jia, -1), MicOpened(0, Jia, "甲", 3, 200, 3, -1),
                                            SystemLine("甲(11) 同意了您连接视频的请求！")}));
        // Exactly one entry, numbered after the step that failed: the steps after it neither fail
        // in turn nor log.
        EXPECT_EQ(log_, std::vector<std::string>{c.Logged});
    }
}

TEST_F(MicCommandsTest, UsersRemovedInsideASinkCallAreNotReadAfterwards) {
    // The window may show a modal box inside a call, and the table may change meanwhile.
    TViewSinkPrinter removing([&](const std::string& line) {
        lines_.push_back(line);
        if (line == MicClosed(Jia, -1) || line.starts_with("OnUserMicChanged 11 "))
            Engine().Users().RemoveUser(Jia);
    });
    sinkVar_ = &removing;
    Deliver(MicTaken(Jia, "甲", Jia, "甲", -1, 1, 3));
    // Role 3 and level 200 still reach OnMicOpened after he is gone, so they were copied before
    // the first call. The usual OnUserMicChanged at the end is absent, because the user is looked
    // up again and not found.
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{ChatLine(""), MicClosed(-1, 3), MicClosed(Jia, -1),
                                                     MicOpened(0, Jia, "甲", 3, 200, 1, 3)}));

    // The first half removed him, so he has to be added again. In the list he goes during his own
    // change report; his video must still open and the entry for 乙 must still be handled.
    AddUser(MakeUser(Jia, "甲", 3, 200));
    Deliver(MicList(CMD_MIC_LIST, 2, {{Jia, "甲", 1, 0}, {Yi, "乙", 2, Private}}));
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                               MicChanged(Jia, "甲", 3, 200, 1), MicOpened(0, Jia, "甲", 3, 200, 1, 0),
                               MicChanged(Yi, "乙", 40, 500, 2), MicOpened(0, Yi, "乙", 40, 500, 2, -1)}));
    sinkVar_ = &sink_;
    EXPECT_TRUE(log_.empty());
}

TEST_F(MicCommandsTest, MicListCountsThatDoNotFitAreRejected) {
    const std::vector<Mic> two = {{Jia, "甲", 1, 0}, {Yi, "乙", 2, Private}};
    struct Case {
        const char* Name;
        std::int32_t Count;
        std::size_t Opened;
        bool Logged;
    };
    // The packet holds two entries in each case. A count of 3 is refused before the first entry is
    // reported, so no video opens; a negative count is treated like an empty list and leaves no
    // log entry.
    for (const Case& c :
         {Case{"fits", 2, 2, false}, Case{"fewer than sent", 1, 1, false}, Case{"too many", 3, 0, true},
          Case{"huge", 0x7FFFFFFF, 0, true}, Case{"negative", -1, 0, false}, Case{"zero", 0, 0, false}}) {
        // Both list commands have to pass the same checks, and the logged text must name the one
        // that failed.
        for (std::uint32_t cmd : {CMD_MIC_LIST, CMD_MIC_LIST_UPDATE}) {
            SCOPED_TRACE(corvane::Format("%s 0x%x", {c.Name, cmd}));
            log_.clear();
            Deliver(MicList(cmd, c.Count, two));
            EXPECT_EQ(LinesOf("OnMicOpened").size(), c.Opened);
            TakeLines();
            // An ASSERT, since log_[0] is read next.
            ASSERT_EQ(log_.size(), c.Logged ? 1u : 0u);
            if (c.Logged) {
                EXPECT_TRUE(log_[0].starts_with(corvane::Format("Client Handle the Msg[0x%x] Error.", {cmd})))
                    << log_[0];
            }
        }
    }
}

TEST_F(MicCommandsTest, ShortPacketsAreLoggedAndDropped) {
    // Without an open private microphone of my own the full video request would be ignored, and
    // the check that each whole packet does something would fail.
    TakeMyMic(2);
    for (const Bytes& full :
         {MicList(CMD_MIC_LIST, 1, {{Jia, "甲", 1, 0}}), MicUpdate(Jia, "甲", 2),
          MicTaken(Jia, "甲", Jia, "甲", -1, 1, 0), MicReleased(Jia, "甲", Jia, "甲", 0, 1),
          AnswerCode(CMD_TAKE_MIC_ANS, 1), AnswerCode(CMD_INVITE_TO_MIC_ANS, 1),
          VideoRequest(Jia, 50, 100, "甲"), VideoAnswer(Jia, "甲", MyId, 2, 1),
          room_answers::VideoClosed(Jia), room_answers::PersonMicCut({Jia, "甲"})}) {
        Bytes cut = full;
        cut.pop_back();
        // The trace names the command, taken from bytes 4 and 5 with the low byte first.
        SCOPED_TRACE(corvane::Format("0x%x", {static_cast<unsigned>(cut[4] | cut[5] << 8)}));
        log_.clear();
        Deliver(cut);
        EXPECT_EQ(log_.size(), 1u);
        EXPECT_TRUE(lines_.empty());
        Deliver(full);  // the whole packet does something
        // The single log entry is still that of the cut packet, so the full one added none. An
        // accepted video request shows both as a line and as an answer, so either sign of life is
        // enough.
        EXPECT_TRUE(log_.size() == 1u && (!lines_.empty() || !socket_->Sent().empty()));
        lines_.clear();
        socket_->ClearRecord();
    }
}

TEST_F(MicCommandsTest, NicknamesAreEscapedOnceForLinesAndPassedAsTheyAreElsewhere) {
    // Contains each of the five characters that are escaped. The ampersand matters most: escaping
    // twice would turn "&amp;" into "&amp;amp;".
    const std::string nick = "a\"<'&b";
    const std::string escaped = EscapeChatText(nick);
    ASSERT_EQ(escaped, "a&quot;&lt;&#39;&amp;b");
    constexpr std::int32_t Odd = 13;
    AddUser(MakeUser(Odd, nick, 3, 200));
    // Kind 4 makes the request from a level 100 user a question in the chat. With kind 2 or 3 it
    // would be refused without a line, and one of the seven chat lines counted below would not
    // come.
    TakeMyMic(4);

    for (const Bytes& packet :
         {MicTaken(MyId, "我自己", Odd, nick, -1, 4, Private), MicTaken(Odd, nick, Odd, nick, -1, 2, Private),
          MicReleased(-2, "", Odd, nick, 1, 3), MicReleased(Odd, nick, Yi, "乙", 1, 4),
          VideoRequest(Odd, 1, 100, nick), VideoAnswer(Odd, nick, MyId, 2, 1),
          VideoAnswer(Odd, nick, MyId, 2, 0)}) {
        // The copy shows whether the handler escapes or cuts strings inside the buffer it was
        // given.
        const Bytes before = packet;
        Deliver(packet);
        EXPECT_EQ(packet, before) << "the received bytes are left alone";
    }
    const auto lines = TakeLines();
    std::size_t chatLines = 0;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        if (line.starts_with("OnChatLine ")) {
            ++chatLines;
            EXPECT_TRUE(Contains(line, escaped));
            for (const char* twice : {"&amp;quot;", "&amp;lt;", "&amp;#39;", "&amp;amp;"})
                EXPECT_FALSE(Contains(line, twice));
            EXPECT_FALSE(Contains(line, "<'"));
        } else if (line.starts_with("OnUserMicChanged 13 ") || line.starts_with("OnMicOpened 0 13 ")) {
            // These calls get the nickname unescaped, with only the printer's quoting around it.
            // Escaping belongs to the text that goes into a chat line's HTML.
            EXPECT_TRUE(Contains(line, " " + Quote(nick) + " "));  // the window gets the nickname itself
        }
    }
    // Each of the seven packets gives one chat line. The count keeps the checks in the loop from
    // passing merely because no chat line came.
    EXPECT_EQ(chatLines, 7u);
    // Role 50 is accepted outright, so this request reaches the viewer call and not the chat, and
    // its nickname must arrive unescaped.
    Deliver(VideoRequest(Odd, 50, 100, nick));
    Deliver(room_answers::PersonMicCut({Odd, nick}));
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"OnPersonMicViewer 13 " + Quote(nick) + " 100 50 1",
                                                     "OnPersonMicCut 13 " + Quote(nick)}));
}

// The demo room's settings and its users' information: saving settings and
// notices, the own information, look-ups, favourites, the castle and closing
// the room.

#include <gtest/gtest.h>

#include <algorithm>

#include "Common/Records/CastleRecord.h"
#include "Common/Records/RoomInfo.h"
#include "Platform/Base/Crypto.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/RoomServer/DemoRoomFixture.h"
#include "tools/AccountStore/AccountNames.h"
#include "tools/AccountStore/AccountStore.h"
#include "tools/RoomServer/DemoSettings.h"

using namespace room_test;

namespace {

// Sends a change of the sender's own information: the login digest to be checked, the nickname, an
// empty new digest, which leaves the password as it is, and face 7. A 33-byte field holds the 32
// hex digits of an MD5 digest and one byte more.
void ModifyInfo(TRoomClient& from, const std::string& digest, const std::string& nick) {
    corvane::ByteWriter w = from.Standard(CMD_MODIFY_INFO, 130);
    w.ShortString(digest, 33).ShortString(nick, 31).ShortString("", 33).U16(7);
    from.Send(w.Take());
}

// The complete answer of 125 bytes, with its text at byte 24. An empty text says that the change
// was made.
Bytes ModifyAnswer(const std::string& error) {
    corvane::ByteWriter w = Expected(CMD_MODIFY_INFO_ANS, 125);
    w.Seek(24).ShortString(error, 100);
    return w.Take();
}

class DemoSettingsTest : public DemoRoomTest {};

}  // namespace

TEST_F(DemoSettingsTest, OwnersSaveTheSettingsAndEveryoneGetsThem) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& owner = Join(Owner);
    TRoomInfo info = room_->Room();
    info.RoomName = "新名字";
    info.GiftIntervalMs = 40;
    info.Unused110[0] = 9;  // unused bytes travel as they are
    SaveRoomInfo(ming, info);
    ASSERT_TRUE(ming.WaitFor(CMD_NO_RIGHT));

    // The room keeps its id; a new owner id ("代理号") is kept.
    TRoomInfo claimed = info;
    // `claimed` is what the owner sends and `info` what the room should keep of it: the new owner
    // id goes into both, while the 77 stays out of `info`.
    claimed.RoomId = 77;
    claimed.OwnerId = Owner + 1;
    info.OwnerId = Owner + 1;
    SaveRoomInfo(owner, claimed);
    ASSERT_TRUE(ming.WaitFor(CMD_ROOM_INFO_CHANGED));
    corvane::ByteWriter changed = Expected(CMD_ROOM_INFO_CHANGED, 156);
    changed.Seek(20);
    info.Write(changed);
    EXPECT_EQ(ming.Last(CMD_ROOM_INFO_CHANGED), changed.Buffer());
    EXPECT_EQ(room_->Room(), info);
}

TEST_F(DemoSettingsTest, OnlyAChangedNoticeIsSentCutTo500Bytes) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& owner = Join(Owner);
    SaveNotice(ming, 1, "我的公告");
    ASSERT_TRUE(ming.WaitFor(CMD_NO_RIGHT));
    SaveNotice(owner, 1, "新公告");
    SaveNotice(owner, 1, "新公告");
    SaveNotice(owner, 4, "没有这一条");
    // 499 letters and a character of more than one byte pass the limit of 500. A cut at exactly
    // 500 would split the character, so it is dropped whole and 499 bytes remain.
    SaveNotice(owner, 2, std::string(499, 'a') + "长");
    // The repeated text and index 4 cause no packet that could be waited for, so the room must be
    // done with the owner's saves before the packets are compared.
    Settle(owner);
    corvane::ByteWriter first = Expected(CMD_ROOM_NOTICE_MSG, 30);
    first.Seek(28).U16(1).CountedText("新公告");
    corvane::ByteWriter cut = Expected(CMD_ROOM_NOTICE_MSG, 30);
    cut.Seek(28).U16(2).CountedText(std::string(499, 'a'));
    EXPECT_EQ(ming.PacketsOf(CMD_ROOM_NOTICE_MSG), (std::vector<Bytes>{first.Buffer(), cut.Buffer()}));

    // Who enters gets the notices.
    TRoomClient late(Hong);
    ASSERT_TRUE(late.Enter(server_.Port(), RoomId));
    ASSERT_TRUE(late.WaitFor(CMD_ROOM_NOTICE_MSG, 2));
    EXPECT_EQ(late.PacketsOf(CMD_ROOM_NOTICE_MSG), (std::vector<Bytes>{first.Buffer(), cut.Buffer()}));
}

TEST_F(DemoSettingsTest, TheOwnInformationChangesWithTheLoginPassword) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    // Each of the first two requests has one thing wrong: the first its digest, the second its
    // nickname, where two spaces count as empty. The answers come in the order of the requests.
    ModifyInfo(ming, "ffffffffffffffffffffffffffffffff", "明明");
    ModifyInfo(ming, "0123456789abcdef0123456789abcdef", "  ");
    ModifyInfo(ming, "0123456789abcdef0123456789abcdef", "明明");
    ASSERT_TRUE(ming.WaitFor(CMD_MODIFY_INFO_ANS, 3));
    EXPECT_EQ(
        ming.PacketsOf(CMD_MODIFY_INFO_ANS),
        (std::vector<Bytes>{ModifyAnswer("原密码错误"), ModifyAnswer("昵称不能为空"), ModifyAnswer("")}));
    ASSERT_TRUE(hong.WaitFor(CMD_USER_RENAMED));
    corvane::ByteWriter renamed = Expected(CMD_USER_RENAMED, 58);
    // The id takes bytes 20 to 23 and the nickname 24 to 54; the face is written at 56, so byte 55
    // stays unused.
    renamed.Seek(20).I32(Ming).ShortString("明明", 31).Seek(56).U16(7);
    EXPECT_EQ(hong.Last(CMD_USER_RENAMED), renamed.Buffer());
    EXPECT_EQ(room_->Account(Ming).Nickname, "明明");
}

TEST_F(DemoSettingsTest, ANewNicknameAndPasswordAreStoredForTheNextLogin) {
    TTempFolder folder;
    auto store = TAccountStore::Open(folder / "community.db");
    ASSERT_TRUE(store);
    room_->SetAccountStore(store.get());
    // The test adds no account itself: the newly opened store already holds a user with this id
    // and the password below.
    constexpr std::int32_t kOwner = 10005;
    const std::string oldDigest = corvane::Md5HexOfText("owner123");
    const std::string newDigest = corvane::Md5HexOfText("new456");
    TRoomClient owner(kOwner);
    owner.SetDigest(oldDigest);
    ASSERT_TRUE(owner.Enter(server_.Port(), RoomId));
    const auto modify = [&](const std::string& digest, const std::string& nick, const std::string& next) {
        corvane::ByteWriter w = owner.Standard(CMD_MODIFY_INFO, 130);
        w.ShortString(digest, 33).ShortString(nick, 31).ShortString(next, 33).U16(4);
        owner.Send(w.Take());
    };
    // The login digest is right in both requests, so this one fails on its new password alone,
    // which does not have the form of a digest.
    modify(oldDigest, "坏密码", "not a digest");
    modify(oldDigest, "新室主", newDigest);
    ASSERT_TRUE(owner.WaitFor(CMD_MODIFY_INFO_ANS, 2));
    EXPECT_EQ(owner.PacketsOf(CMD_MODIFY_INFO_ANS),
              (std::vector<Bytes>{ModifyAnswer("新密码无效"), ModifyAnswer("")}));
    EXPECT_EQ(store->Find(kOwner)->Nickname, "新室主");
    EXPECT_EQ(store->Find(kOwner)->FaceIndex, 4);
    EXPECT_TRUE(store->Check(kOwner, newDigest));
    EXPECT_FALSE(store->Check(kOwner, oldDigest));

    // Changes one after another are stored and answered in order, each
    // judged on what the one before left: the second still names the
    // password the first has just replaced.
    const std::string thirdDigest = corvane::Md5HexOfText("third789");
    modify(newDigest, "甲", thirdDigest);
    // In turn: the change above sets thirdDigest, this one fails because it names newDigest, the
    // next has the right digest but a blank nickname, and the last is stored. Its empty new
    // password keeps thirdDigest, as the check on the store below shows.
    modify(newDigest, "乙", "");
    modify(thirdDigest, "  ", "");
    modify(thirdDigest, "丙", "");
    ASSERT_TRUE(owner.WaitFor(CMD_MODIFY_INFO_ANS, 6));
    EXPECT_EQ(
        owner.PacketsOf(CMD_MODIFY_INFO_ANS),
        (std::vector<Bytes>{ModifyAnswer("新密码无效"), ModifyAnswer(""), ModifyAnswer(""),
                            ModifyAnswer("原密码错误"), ModifyAnswer("昵称不能为空"), ModifyAnswer("")}));
    EXPECT_EQ(store->Find(kOwner)->Nickname, "丙");
    EXPECT_TRUE(store->Check(kOwner, thirdDigest));

    // The old passwords are refused from now on, the new one lets him in.
    TRoomClient stale(kOwner);
    // This digest was valid until thirdDigest replaced it, so its refusal shows that a login is
    // judged on the latest stored password.
    stale.SetDigest(newDigest);
    EXPECT_FALSE(stale.Enter(server_.Port(), RoomId));
    TRoomClient again(kOwner);
    again.SetDigest(thirdDigest);
    EXPECT_TRUE(again.Enter(server_.Port(), RoomId));
}

TEST_F(DemoSettingsTest, AFloodOfPasswordChangesDoesNotHoldAnotherMembersEntryBack) {
    TTempFolder folder;
    auto store = TAccountStore::Open(folder / "community.db");
    ASSERT_TRUE(store);
    room_->SetAccountStore(store.get());
    constexpr std::int32_t kBob = 10003;
    std::string digest = corvane::Md5HexOfText("bob123");
    TRoomClient flooder(kBob);
    flooder.SetDigest(digest);
    ASSERT_TRUE(flooder.Enter(server_.Port(), RoomId));
    // Forty changes, each naming the password the one before sets.
    constexpr int kFlood = 40;
    // Change 0 names the digest of bob123 and sets that of bob0xyz, change 1 names bob0xyz's and
    // sets bob1xyz's, and so on. The loop does not wait for answers, so the requests reach the
    // room in one rush.
    for (int i = 0; i < kFlood; ++i) {
        const std::string next = corvane::Md5HexOfText("bob" + std::to_string(i) + "xyz");
        corvane::ByteWriter w = flooder.Standard(CMD_MODIFY_INFO, 130);
        w.ShortString(digest, 33).ShortString("鲍勃", 31).ShortString(next, 33).U16(3);
        flooder.Send(w.Take());
        digest = next;
    }
    // The room has read them all (and put to work what it takes) before the owner comes.
    RoundTrip(flooder);
    const auto saved = [&] {
        const std::vector<Bytes> answers = flooder.PacketsOf(CMD_MODIFY_INFO_ANS);
        return std::count(answers.begin(), answers.end(), ModifyAnswer(""));
    };
    TRoomClient owner(10005);
    owner.SetDigest(corvane::Md5HexOfText("owner123"));
    ASSERT_TRUE(owner.Enter(server_.Port(), RoomId));
    // By order of events: the owner's entry waited for no more new
    // passwords' hashes than a member may set at once.
    EXPECT_LE(saved(), TDemoSettings::PasswordChangeBurst) << "changes stored before the owner was let in";

    ASSERT_TRUE(flooder.WaitFor(CMD_MODIFY_INFO_ANS, kFlood));
    // After the first refusal, each further change names a digest that was never stored. It still
    // gets the text about too frequent changes and not the one about a wrong password, so the
    // limit is judged before the old password.
    EXPECT_EQ(saved(), TDemoSettings::PasswordChangeBurst);
    const std::vector<Bytes> answers = flooder.PacketsOf(CMD_MODIFY_INFO_ANS);
    EXPECT_EQ(
        std::count(answers.begin(), answers.end(), ModifyAnswer(TDemoSettings::PasswordChangesTooOften)),
        kFlood - TDemoSettings::PasswordChangeBurst);
}

TEST_F(DemoSettingsTest, ANicknameChangedInTheRoomKeepsTheRuleOfSignUp) {
    TTempFolder folder;
    auto store = TAccountStore::Open(folder / "community.db");
    ASSERT_TRUE(store);
    room_->SetAccountStore(store.get());
    constexpr std::int32_t kBob = 10003;
    const std::string digest = corvane::Md5HexOfText("bob123");
    TRoomClient bob(kBob);
    bob.SetDigest(digest);
    ASSERT_TRUE(bob.Enter(server_.Port(), RoomId));
    TRoomClient alice(10002);
    alice.SetDigest(corvane::Md5HexOfText("alice123"));
    ASSERT_TRUE(alice.Enter(server_.Port(), RoomId));
    // What came in while the two entered is discarded, so the count of renames at the end starts
    // from zero.
    alice.Forget();
    // What GBK can carry of the rule's cases (the invisible characters and
    // malformed text are the sign-up's and the rule's own tests).
    struct TCase {
        const char* nickname;
        const char* answer;
    };
    // The cases keep only pointers into this string, so it must outlive them.
    const std::string unfit = TAccountNames::Explain(TNameRefusal::Unfit, "昵称");
    // In the mixed case the bytes D0 BE are the UTF-8 form of the Cyrillic letter. The literal is
    // split after them because a following b would be read as one more hex digit of the escape.
    const TCase cases[] = {
        {"<b>室主</b>\x01", unfit.c_str()},
        {"室主", "昵称已被使用"},
        {"爱丽丝", "昵称已被使用"},
        {"b\xD0\xBE"
         "b",
         "昵称不能混用容易混淆的文字"},  // Cyrillic o between Latin letters
        {"bob\x7F", unfit.c_str()},
        {"鲍勃二号", ""},
    };
    std::size_t answered = 0;
    for (const TCase& c : cases) {
        corvane::ByteWriter w = bob.Standard(CMD_MODIFY_INFO, 130);
        w.ShortString(digest, 33).ShortString(c.nickname, 31).ShortString("", 33).U16(3);
        bob.Send(w.Take());
        ASSERT_TRUE(bob.WaitFor(CMD_MODIFY_INFO_ANS, ++answered)) << c.nickname;
        EXPECT_EQ(bob.Last(CMD_MODIFY_INFO_ANS), ModifyAnswer(c.answer)) << c.nickname;
    }
    EXPECT_EQ(store->Find(kBob)->Nickname, "鲍勃二号");
    // The others heard of the one change that was made, and of no other.
    ASSERT_TRUE(alice.WaitFor(CMD_USER_RENAMED));
    // Bob's round trip comes first, so that the room has dealt with his requests; Alice's then
    // brings in whatever it sent her. Only after both does a count of one prove that no other
    // rename went out.
    RoundTrip(bob);
    RoundTrip(alice);
    EXPECT_EQ(alice.Count(CMD_USER_RENAMED), 1u);
}

TEST_F(DemoSettingsTest, LookUpsOfAUserNeedTheirRights) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TRoomClient& owner = Join(Owner);
    TRoomClient& service = Join(Service);
    const auto info = [](TRoomClient& from, std::int32_t userId) {
        corvane::ByteWriter w = from.NoSession(CMD_QUERY_USER_INFO, 36);
        w.Seek(20).U32(RoomId).I32(from.UserId()).U32(from.Session()).I32(userId);
        from.Send(w.Take());
    };
    const auto address = [](TRoomClient& from, std::int32_t userId) {
        corvane::ByteWriter w = from.NoSession(CMD_QUERY_USER_IP, 32);
        w.Seek(20).U32(from.Session()).I32(from.UserId()).I32(userId);
        from.Send(w.Take());
    };
    info(ming, Hong);
    info(service, Hong);
    info(service, 4242);
    ASSERT_TRUE(ming.WaitFor(CMD_QUERY_USER_INFO_ANS));
    ASSERT_TRUE(service.WaitFor(CMD_QUERY_USER_INFO_ANS, 2));
    TPacketReader refused(ming.Last(CMD_QUERY_USER_INFO_ANS));
    // The number at byte 20 is the outcome: 0 for a user who was found, 1 for an asker without the
    // right, 2 for a user who is not there, as with 4242.
    EXPECT_EQ(refused.Seek(20).U32(), 1u);
    corvane::ByteWriter found = Expected(CMD_QUERY_USER_INFO_ANS, 40);
    found.Seek(20).U32(0).I32(Hong).U32(100).U32(1000).U32(0x0100007F);
    corvane::ByteWriter gone = Expected(CMD_QUERY_USER_INFO_ANS, 40);
    gone.Seek(20).U32(2).I32(4242);
    EXPECT_EQ(service.PacketsOf(CMD_QUERY_USER_INFO_ANS),
              (std::vector<Bytes>{found.Buffer(), gone.Buffer()}));

    address(ming, Hong);
    // A refused address lookup is answered with the general packet, unlike the information lookup,
    // whose own answer carries the refusal.
    ASSERT_TRUE(ming.WaitFor(CMD_NO_RIGHT));
    address(owner, Hong);
    address(owner, 4242);
    ASSERT_TRUE(owner.WaitFor(CMD_QUERY_USER_IP_ANS, 2));
    corvane::ByteWriter here = Expected(CMD_QUERY_USER_IP_ANS, 137);
    here.Seek(20).U32(0).I32(Owner).I32(Hong).U32(0x0100007F).ShortString("本机", 100);
    corvane::ByteWriter away = Expected(CMD_QUERY_USER_IP_ANS, 137);
    // Here 1 stands for a user who is not there, which the information lookup reports as 2.
    away.Seek(20).U32(1).I32(Owner).I32(4242);
    EXPECT_EQ(owner.PacketsOf(CMD_QUERY_USER_IP_ANS), (std::vector<Bytes>{here.Buffer(), away.Buffer()}));
    EXPECT_EQ(hong.Count(CMD_QUERY_USER_IP_ANS), 0u);
}

TEST_F(DemoSettingsTest, AFavouriteIsConfirmed) {
    TRoomClient& ming = Join(Ming);
    corvane::ByteWriter w = ming.NoSession(CMD_ADD_FAVORITE, 28);
    w.Seek(20).I32(Ming).U32(RoomId);
    ming.Send(w.Take());
    ASSERT_TRUE(ming.WaitFor(CMD_ADD_FAVORITE_ANS));
    corvane::ByteWriter added = Expected(CMD_ADD_FAVORITE_ANS, 24);
    added.Seek(20).I32(Ming);
    EXPECT_EQ(ming.Last(CMD_ADD_FAVORITE_ANS), added.Buffer());
}

TEST_F(DemoSettingsTest, TheCastleChangesRolesForEveryone) {
    TRoomClient& gang = Join(Gang);
    TRoomClient& hong = Join(Hong);
    TCastleRecord castle;
    castle.KingId = Gang;
    castle.KingNick = "小刚";
    castle.QueenId = Hong;
    castle.QueenNick = "小红";
    castle.SinceTime = TDateTime(45000.5);
    castle.Cavalry = 12;
    room_->SetCastle(castle);
    ASSERT_TRUE(gang.WaitFor(CMD_CASTLE_CHANGED));
    corvane::ByteWriter changed = Expected(CMD_CASTLE_CHANGED, 114);
    // Byte 28 is the reset flag, 0 here and 1 after the second call, and the castle record starts
    // at byte 30.
    changed.Seek(28).U8(0).Seek(30);
    castle.Write(changed);
    EXPECT_EQ(gang.Last(CMD_CASTLE_CHANGED), changed.Buffer());
    EXPECT_EQ(room_->Member(Gang)->User.Role, 100);
    EXPECT_EQ(room_->Member(Hong)->User.Role, 200);

    // Castle roles only reset: they fall back to level div 100.
    room_->SetCastle(castle, true);
    ASSERT_TRUE(hong.WaitFor(CMD_CASTLE_CHANGED, 2));
    TPacketReader reset(hong.Last(CMD_CASTLE_CHANGED));
    EXPECT_EQ(reset.Seek(28).U8(), 1u);
    // By that division Gang's 10 comes from a level of 1000 to 1099, and Hong's 1 from one of 100
    // to 199.
    EXPECT_EQ(room_->Member(Gang)->User.Role, 10);
    EXPECT_EQ(room_->Member(Hong)->User.Role, 1);
}

TEST_F(DemoSettingsTest, ClosingTheRoomSendsEveryoneButTheOwnersOut) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& owner = Join(Owner);
    TRoomInfo info = room_->Room();
    info.RoomClosed = 1;
    SaveRoomInfo(owner, info);
    ASSERT_TRUE(ming.WaitFor(CMD_PUNISH_ANS));
    corvane::ByteWriter closed = Expected(CMD_PUNISH_ANS, 29);
    // A member learns of the closing through this packet, with 0 at byte 24 and 4 at byte 28,
    // before his link is closed.
    closed.Seek(24).U32(0).U8(4);
    EXPECT_EQ(ming.Last(CMD_PUNISH_ANS), closed.Buffer());
    ASSERT_TRUE(ming.WaitClosed());
    // The end of Ming's link alone does not say that the room has updated its members, so the
    // owner's news of the departure is awaited first.
    ASSERT_TRUE(owner.WaitFor(CMD_USER_LEAVE));
    EXPECT_EQ(room_->Members(), std::vector<std::int32_t>{Owner});

    TRoomClient back(Hong);
    // Connect and SendLogin take the place of Enter here so that the test can read the reason in
    // the answer.
    ASSERT_TRUE(back.Connect(server_.Port()));
    back.SendLogin(RoomId);
    ASSERT_TRUE(back.WaitFor(CMD_ROOM_LOGIN_ANS));
    TPacketReader refused(back.Last(CMD_ROOM_LOGIN_ANS));
    EXPECT_EQ(refused.Seek(28).ShortString(100), "房间已关闭");
}

TEST_F(DemoSettingsTest, ARoomOfEveryIdShowsEachMemberTheIdHeAskedFor) {
    // Zero makes the room accept the id that a login names. It is set on the room directly, since
    // a save by the owner does not change the id.
    room_->Room().RoomId = 0;
    TRoomClient& owner = Join(Owner);
    // Gang, who can pay for the horn below, asks for another id.
    TRoomClient gang(Gang);
    ASSERT_TRUE(gang.Enter(server_.Port(), 67));
    TPacketReader login(gang.Last(CMD_ROOM_LOGIN_ANS));
    EXPECT_EQ(login.Seek(131).U32(), 67u);

    SaveRoomInfo(owner, room_->Room());
    ASSERT_TRUE(owner.WaitFor(CMD_ROOM_INFO_CHANGED));
    ASSERT_TRUE(gang.WaitFor(CMD_ROOM_INFO_CHANGED));
    // One save gives two different packets: each member's copy carries the id he logged in with,
    // RoomId for the owner and 67 for Gang, while the room's own id stays 0.
    TPacketReader ownerView(owner.Last(CMD_ROOM_INFO_CHANGED));
    TPacketReader gangView(gang.Last(CMD_ROOM_INFO_CHANGED));
    EXPECT_EQ(ownerView.Seek(20).U32(), static_cast<std::uint32_t>(RoomId));
    EXPECT_EQ(gangView.Seek(20).U32(), 67u);
    EXPECT_EQ(room_->Room().RoomId, 0u);

    corvane::ByteWriter horn = gang.HeaderSession(CMD_HORN, 327);
    horn.Seek(20).I32(Gang).U32(67).U32(gang.Session()).Seek(38).U16(1).U16(0).ShortString("小刚", 31);
    gang.Send(horn.Take());
    // The horn's line keeps its sender's id: the owner, who came in under RoomId, reads 67.
    ASSERT_TRUE(owner.WaitFor(CMD_HORN_MSG));
    TPacketReader line(owner.Last(CMD_HORN_MSG));
    EXPECT_EQ(line.Seek(24).U32(), 67u);
}

// The community's servers share one store: a room admits only the account's
// password, what a room moves is in the store at once, survives a restart
// and shows at the next login. A world horn and a world gift reach every
// room.

#include <httplib.h>

#include <array>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

#include "Common/Messages/GiftMessages.h"
#include "Common/Records/RoomInfo.h"
#include "CorvaneTestPaths.h"
#include "tests/tools/Community/CommunityFixture.h"
#include "tools/RoomServer/DemoChat.h"
#include "tools/RoomServer/DemoSealPrices.h"

using namespace community_test;

namespace {

Bytes Gift(const TRoomClient& from, std::int32_t to, std::int32_t giftId, std::int32_t count,
           std::uint8_t worldFlag = 0) {
    corvane::ByteWriter w = from.Standard(CMD_GIFT, 70);
    w.I32(to).I32(giftId).I32(count).U16(1).U8(worldFlag).CountedText("").Zeros(23);
    return w.Take();
}

TEST_F(CommunityTest, ARoomRefusesAWrongPasswordAndAdmitsTheRightOne) {
    Start();
    TRoomClient wrong(10001);
    wrong.SetDigest(corvane::Md5HexOfText("demo124"));
    ASSERT_TRUE(wrong.Connect(community_->RoomPorts()[0]));
    wrong.SendLogin(1001);
    ASSERT_TRUE(wrong.WaitFor(CMD_ROOM_LOGIN_ANS));
    room_test::TPacketReader answer(wrong.Last(CMD_ROOM_LOGIN_ANS));
    EXPECT_NE(answer.Seek(28).U8(), 0) << "refused";
    Enter(10001, "demo123");
    EXPECT_EQ(community_->Members(0), std::vector<std::int32_t>{10001});
}

// The password flag of room 1001's link on the hall page a member gets.
std::string HallPasswordFlag(std::uint16_t sitePort) {
    httplib::Client client("127.0.0.1", sitePort);
    const auto page =
        client.Get("/hall/rooms.html?UserID=10001&UserPass=" + corvane::Md5HexOfText("demo123"));
    if (!page || page->status != 200)
        return "no page";
    const std::size_t link = page->body.find("room:1001,");
    const std::size_t end = page->body.find('"', link);
    if (link == std::string::npos || end == std::string::npos)
        return "no link";
    return page->body.substr(end - 1, 1);
}

// The demo owner owns the rooms; the password he sets is listed by the hall
// (which then asks for it) and asked of everyone who enters; who enters
// while he is in gets his welcome.
TEST_F(CommunityTest, TheOwnersRoomPasswordIsListedByTheHallAndAskedOfWhoEnters) {
    Start();
    for (std::size_t room = 0; room < 3; ++room)
        EXPECT_EQ(community_->RoomInfo(room).OwnerId, 10005u);
    EXPECT_EQ(HallPasswordFlag(community_->SitePort()), "0");
    TRoomClient& owner = Enter(10005, "owner123");
    TRoomInfo info = community_->RoomInfo(0);
    info.HasPassword = 1;
    info.RoomPassword = "abc";
    corvane::ByteWriter save = owner.Standard(CMD_SAVE_ROOM_INFO, 164);
    info.Write(save);
    owner.Send(save.Take());
    ASSERT_TRUE(owner.WaitFor(CMD_ROOM_INFO_CHANGED));
    EXPECT_EQ(HallPasswordFlag(community_->SitePort()), "1");

    TRoomClient without(10001);
    without.SetDigest(corvane::Md5HexOfText("demo123"));
    EXPECT_FALSE(without.Enter(community_->RoomPorts()[0], 1001));
    TRoomClient with(10001);
    with.SetDigest(corvane::Md5HexOfText("demo123"));
    with.SetRoomPassword("abc");
    ASSERT_TRUE(with.Enter(community_->RoomPorts()[0], 1001));
    corvane::ByteWriter welcome = room_test::Expected(CMD_ROOM_NOTICE_MSG, 30);
    welcome.Seek(28).U16(0).CountedText("欢迎来到演示房间");
    ASSERT_TRUE(with.WaitFor(CMD_ROOM_NOTICE_MSG));
    EXPECT_EQ(with.PacketsOf(CMD_ROOM_NOTICE_MSG).front(), welcome.Buffer());

    // Cleared again: the hall no longer asks.
    info.HasPassword = 0;
    info.RoomPassword = "";
    corvane::ByteWriter clear = owner.Standard(CMD_SAVE_ROOM_INFO, 164);
    info.Write(clear);
    owner.Send(clear.Take());
    ASSERT_TRUE(owner.WaitFor(CMD_ROOM_INFO_CHANGED, 2));
    EXPECT_EQ(HallPasswordFlag(community_->SitePort()), "0");
}

TEST_F(CommunityTest, AGiftLowersTheGiversGoldInTheStoreAcrossARestartAndAtTheNextLogin) {
    Start();
    TRoomClient& demo = Enter(10001, "demo123");
    TRoomClient& bob = Enter(10003, "bob123");
    // 跑车 (gift 6) costs 10000 in the shipped catalogue; kind 2 pays points.
    demo.Send(Gift(demo, 10003, 6, 3));
    ASSERT_TRUE(demo.WaitFor(CMD_GIFT_RECORD));
    ASSERT_TRUE(bob.WaitFor(CMD_GIFT_RECORD));
    EXPECT_EQ(community_->Store().Find(10001)->Gold, 100000 - 30000);
    EXPECT_EQ(community_->Store().Find(10003)->Score, 100 + 30000);
    EXPECT_EQ(community_->Store().GiftsGivenValue(10001), 30000);

    clients_.clear();
    community_.reset();
    Start();
    EXPECT_EQ(GoldAtLogin(10001, "demo123"), 70000);
    EXPECT_EQ(community_->Store().GiftsReceivedValue(10003), 30000);
}

TEST_F(CommunityTest, GoldBankedAtTheLoginServerIsWhatTheRoomSpends) {
    Start();
    ASSERT_EQ(community_->Store()
                  .Bank(10003, corvane::Md5HexOfText("bob123"), TAccountStore::TBankOperation::Deposit, 995)
                  .Error,
              "");
    TRoomClient& bob = Enter(10003, "bob123");
    Enter(10001, "demo123");
    // Bob carries 5 now: a rose (10) is too dear, even though the room saw him with 1000.
    bob.Send(Gift(bob, 10001, 1, 1));
    ASSERT_TRUE(bob.WaitFor(CMD_GIFT_ANS));
    EXPECT_EQ(community_->Store().Find(10003)->Gold, 5);
    EXPECT_EQ(community_->Store().Find(10003)->Bank, 995);
}

TEST_F(CommunityTest, TheRoomsSellEveryGiftOfTheShippedCatalogue) {
    Start();
    TRoomClient& alice = Enter(10002, "alice123");
    Enter(10001, "demo123");
    // 烟花 (201) is a world gift of 8888.
    alice.Send(Gift(alice, 10001, 201, 1));
    ASSERT_TRUE(alice.WaitFor(CMD_GIFT_RECORD));
    EXPECT_EQ(community_->Store().Find(10002)->Gold, 50000 - 8888);
}

TEST_F(CommunityTest, SealsCostTheCataloguesPriceAndSealsItDoesNotListAreRefused) {
    Start();
    TRoomClient& demo = Enter(10001, "demo123");
    Enter(10003, "bob123");
    const auto seal = [&](std::int32_t sealId) {
        corvane::ByteWriter w = demo.NoSession(CMD_SEAL_USER, 106);
        w.Seek(20).I32(10001).ShortString("演示用户", 31).U32(1001).U32(demo.Session()).I32(10003);
        w.ShortString("鲍勃", 31).I32(sealId);
        demo.Send(w.Take());
    };
    const auto prices = ReadSealPrices(CORVANE_TEST_DATA "/../assets/data/Seal/seal.ini");
    ASSERT_TRUE(prices && prices->contains(1101));
    seal(101);  // an id without its type is no seal key: dropped, nothing paid
    seal(1101);
    ASSERT_TRUE(demo.WaitFor(CMD_SEAL_USER_ANS));
    EXPECT_EQ(demo.Count(CMD_SEAL_USER_ANS), 1u);
    EXPECT_EQ(community_->Store().Find(10001)->Gold, 100000 - prices->at(1101));
}

TEST(SealPricesTest, PricesAreKeyedByTypeAndIdWithTheProgramsDefaults) {
    struct Case {
        const char* name;
        const char* ini;
        TSealPrices prices;
    };
    const Case cases[] = {
        {"key is type x 1000 + id",
         "[Count]\nCount=2\n[1]\nID=101\nType=1\nValue=250\n[2]\nID=7\nType=5\nValue=0\n",
         {{1101, 250}, {5007, 0}}},
        {"a section without keys is seal 1101 at 500", "[Count]\nCount=1\n[1]\n", {{1101, 500}}},
        {"a price that is no number is the default",
         "[Count]\nCount=1\n[1]\nID=102\nValue=x\n",
         {{1102, 500}}},
        {"the first of two sections with one key holds",
         "[Count]\nCount=2\n[1]\nID=3\nType=2\nValue=10\n[2]\nID=3\nType=2\nValue=20\n",
         {{2003, 10}}},
    };
    for (const Case& c : cases) {
        TTempFolder folder;
        folder.AddFile("seal.ini", c.ini);
        EXPECT_EQ(ReadSealPrices(folder / "seal.ini"), c.prices) << c.name;
    }
    TTempFolder folder;
    folder.AddFile("empty.ini", "[Count]\nCount=0\n");
    EXPECT_FALSE(ReadSealPrices(folder / "empty.ini"));
    EXPECT_FALSE(ReadSealPrices(folder / "missing.ini"));
}

Bytes Horn(const TRoomClient& from, std::uint32_t roomId, std::uint16_t kind, const std::string& text) {
    corvane::ByteWriter w = from.HeaderSession(CMD_HORN, 327);
    w.Seek(20).I32(from.UserId()).U32(roomId).U32(from.Session());
    w.Seek(38).U16(1).U16(kind).ShortString("演示用户", 31).ShortString(text, 250);
    return w.Take();
}

// The horn kind of a CMD_HORN_MSG line and the room it was sent from.
std::pair<std::uint16_t, std::uint32_t> KindAndRoom(const Bytes& line) {
    room_test::TPacketReader reader(line);
    const std::uint32_t room = reader.Seek(24).U32();
    return {reader.Seek(70).U16(), room};
}

}  // namespace

namespace {

// Whether the login server accepts the password of the account.
bool LoginAccepted(std::uint16_t port, std::uint32_t account, const std::string& password) {
    TRoomClient client(0);
    if (!client.Connect(port))
        return false;
    client.Send(LoginReq(account, password));
    if (!client.WaitFor(CMD_LOGIN_ANS))
        return false;
    room_test::TPacketReader answer(client.Last(CMD_LOGIN_ANS));
    return answer.Seek(24).U8() == 0;
}

TEST_F(CommunityTest, APasswordChangedInARoomLogsInAfterwardsAndTheOldOneDoesNot) {
    Start();
    TRoomClient& bob = Enter(10003, "bob123");
    corvane::ByteWriter w = bob.Standard(CMD_MODIFY_INFO, 130);
    w.ShortString(corvane::Md5HexOfText("bob123"), 33).ShortString("新鲍勃", 31);
    w.ShortString(corvane::Md5HexOfText("bobnew9"), 33).U16(3);
    bob.Send(w.Take());
    ASSERT_TRUE(bob.WaitFor(CMD_MODIFY_INFO_ANS));
    EXPECT_TRUE(LoginAccepted(community_->LoginPort(), 10003, "bobnew9"));
    EXPECT_FALSE(LoginAccepted(community_->LoginPort(), 10003, "bob123"));
    EXPECT_EQ(community_->Store().Find(10003)->Nickname, "新鲍勃");
    // The rooms and the bank take the new one alone as well.
    TRoomClient stale(10003);
    stale.SetDigest(corvane::Md5HexOfText("bob123"));
    EXPECT_FALSE(stale.Enter(community_->RoomPorts()[1], 1002));
    TRoomClient fresh(10003);
    fresh.SetDigest(corvane::Md5HexOfText("bobnew9"));
    EXPECT_TRUE(fresh.Enter(community_->RoomPorts()[1], 1002));
    EXPECT_EQ(community_->Store()
                  .Bank(10003, corvane::Md5HexOfText("bobnew9"), TAccountStore::TBankOperation::Query, 0)
                  .Error,
              "");
}

TEST_F(CommunityTest, AGiftThatWouldTakeABalanceOutside32BitsIsNotStored) {
    Start();
    constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max() - 10;
    const std::vector<TStoredBalance> top = {{10003, 1000, kTop}};
    ASSERT_TRUE(community_->Store().SaveBalances(top));
    TRoomClient& demo = Enter(10001, "demo123");
    Enter(10003, "bob123");
    // 跑车 (gift 6) gives the receiver 10000 points each.
    demo.Send(Gift(demo, 10003, 6, 1));
    demo.Send(demo.Standard(CMD_KEEPALIVE, 28).Take());
    ASSERT_TRUE(demo.WaitFor(CMD_KEEPALIVE_ANS));
    EXPECT_EQ(demo.Count(CMD_GIFT_RECORD), 0u);
    EXPECT_EQ(community_->Store().Find(10003)->Score, kTop);
    EXPECT_EQ(community_->Store().Find(10001)->Gold, 100000);
    EXPECT_EQ(community_->Store().GiftsGivenValue(10001), 0);
}

TEST_F(CommunityTest, GuessingAPasswordAtTheLoginServerSoonWaitsWhateverItSends) {
    Start();
    for (int i = 0; i < TLoginThrottle::AccountFailures; ++i)
        EXPECT_FALSE(LoginAccepted(community_->LoginPort(), 10003, "guess" + std::to_string(i)));
    EXPECT_FALSE(LoginAccepted(community_->LoginPort(), 10003, "bob123")) << "the right one waits too";
    EXPECT_TRUE(LoginAccepted(community_->LoginPort(), 10002, "alice123")) << "others log in";
    // The server answered at once each time, and the wait ends.
    EXPECT_TRUE(corvane::test::PumpUntil(
        [&] { return LoginAccepted(community_->LoginPort(), 10003, "bob123"); }, std::chrono::seconds(10)));
}

}  // namespace

// The demo user and bob in the first room, alice in the second and the
// manager in the third.
class CommunityWorldTest : public CommunityTest {
protected:
    void SetUp() override {
        CommunityTest::SetUp();
        Start();
        sender_ = &Enter(10001, "demo123", 0);
        neighbour_ = &Enter(10003, "bob123", 0);
        second_ = &Enter(10002, "alice123", 1);
        third_ = &Enter(10004, "manager123", 2);
    }
    std::array<TRoomClient*, 4> Everyone() const { return {sender_, neighbour_, second_, third_}; }

    TRoomClient* sender_ = nullptr;
    TRoomClient* neighbour_ = nullptr;
    TRoomClient* second_ = nullptr;
    TRoomClient* third_ = nullptr;
};

TEST_F(CommunityWorldTest, AWorldHornReachesEveryRoomOnceAndARoomHornOnlyItsOwn) {
    TRoomClient& sender = *sender_;
    TRoomClient& neighbour = *neighbour_;
    TRoomClient& second = *second_;
    TRoomClient& third = *third_;
    const auto everyone = Everyone();

    sender.Send(Horn(sender, 1001, 1, "world"));
    for (TRoomClient* member : everyone) {
        ASSERT_TRUE(member->WaitFor(CMD_HORN_MSG)) << member->UserId();
        EXPECT_EQ(KindAndRoom(member->Last(CMD_HORN_MSG)),
                  (std::pair<std::uint16_t, std::uint32_t>{1, 1001}));
    }
    EXPECT_EQ(community_->Store().Find(10001)->Gold, 100000 - TDemoChat::WorldHornPrice);

    // A room horn stays in its room; a second world horn behind it shows
    // the other rooms got nothing in between.
    sender.Send(Horn(sender, 1001, 0, "room"));
    ASSERT_TRUE(neighbour.WaitFor(CMD_HORN_MSG, 2));
    EXPECT_EQ(KindAndRoom(neighbour.Last(CMD_HORN_MSG)).first, 0);
    sender.Send(Horn(sender, 1001, 1, "world again"));
    for (TRoomClient* member : everyone)
        ASSERT_TRUE(member->WaitFor(CMD_HORN_MSG, member == &second || member == &third ? 2 : 3))
            << member->UserId();
    for (TRoomClient* member : {&second, &third}) {
        EXPECT_EQ(member->Count(CMD_HORN_MSG), 2u);
        EXPECT_EQ(KindAndRoom(member->Last(CMD_HORN_MSG)).first, 1);
    }
}

TEST_F(CommunityWorldTest, AWorldGiftIsToldInEveryRoomOnceAndARoomGiftOnlyInItsOwn) {
    TRoomClient& sender = *sender_;
    TRoomClient& receiver = *neighbour_;
    const auto everyone = Everyone();

    // 烟花 (201) from the world catalogue, sent as a world gift.
    sender.Send(Gift(sender, 10003, 201, 1, 1));
    for (TRoomClient* member : everyone) {
        ASSERT_TRUE(member->WaitFor(CMD_WORLD_GIFT_MSG)) << member->UserId();
        const auto told = TWorldGiftMsg::Read(member->Last(CMD_WORLD_GIFT_MSG));
        ASSERT_TRUE(told) << member->UserId();
        EXPECT_EQ(std::tie(told->SenderId, told->ReceiverId, told->GiftId, told->Count, told->RoomId),
                  std::make_tuple(10001u, 10003u, 201u, 1u, 1001u))
            << member->UserId();
    }
    EXPECT_EQ(community_->Store().Find(10001)->Gold, 100000 - 8888);

    // A gift without the flag is no world gift; a second world gift behind
    // it shows the other rooms got nothing in between.
    sender.Send(Gift(sender, 10003, 201, 1));
    ASSERT_TRUE(receiver.WaitFor(CMD_GIFT_RECORD, 2));
    sender.Send(Gift(sender, 10003, 201, 1, 1));
    for (TRoomClient* member : everyone)
        ASSERT_TRUE(member->WaitFor(CMD_WORLD_GIFT_MSG, 2)) << member->UserId();
    for (TRoomClient* member : everyone)
        EXPECT_EQ(member->Count(CMD_WORLD_GIFT_MSG), 2u) << member->UserId();
}

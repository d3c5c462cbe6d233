// The demo room's gifts, cheques and score exchange: what each costs, what
// the receiver earns, who hears of it and the refusals.

#include <gtest/gtest.h>

#include "Common/Records/ChequeRecord.h"
#include "Common/Records/GiftShowRecord.h"
#include "Platform/Base/Crypto.h"
#include "tests/support/TempFolder.h"
#include "tools/AccountStore/AccountStore.h"

#include "tests/tools/RoomServer/DemoRoomFixture.h"

using namespace room_test;

namespace {

// Builds a gift request; a `world` of 1 asks for a world gift. The 23 zero bytes come after the
// text and move back with its length: with an empty text the fields end at 47, and 47 + 23 gives
// the 70 of the fixed size.
Bytes Gift(const TRoomClient& from, std::int32_t to, std::int32_t giftId, std::int32_t count,
           const std::string& text = "", std::uint8_t world = 0) {
    corvane::ByteWriter w = from.Standard(CMD_GIFT, 70);
    w.I32(to).I32(giftId).I32(count).U16(1).U8(world).CountedText(text).Zeros(23);
    return w.Take();
}

// Reads the result code from a CMD_GIFT_ANS packet, where it stands at offset 24.
std::uint32_t GiftCode(const Bytes& answer) {
    corvane::ByteReader r(answer);
    return r.Seek(24).U32();
}

class DemoGiftsTest : public DemoRoomTest {};

}  // namespace

TEST_F(DemoGiftsTest, AGiftIsQueuedForEveryoneAndRecordedForBothSides) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TRoomClient& gang = Join(Gang);
    // Three roses at 10 coins: Ming pays 30, Hong earns 30 points.
    ming.Send(Gift(ming, Hong, 1, 3));
    ASSERT_TRUE(gang.WaitFor(CMD_GIFT_GIVEN));
    corvane::ByteWriter given = Expected(CMD_GIFT_GIVEN, 143);
    given.Seek(20).I32(Ming).I32(Hong).Seek(92).U32(1).ShortString("玫瑰", 20);
    // Ming is left with 1000 - 3 * 10 = 970 coins, and Hong's score rises from 100 to 130 while
    // her 1000 coins stay. The count stands at 121 and her total before the gift, still 0, at 125.
    given.U32(0).U32(3).U32(0).I16(1).I32(970).I32(1000).I32(130);
    EXPECT_EQ(gang.Last(CMD_GIFT_GIVEN), given.Buffer());

    corvane::ByteWriter record = Expected(CMD_GIFT_RECORD, 147);
    record.Seek(20).U32(0).I32(Ming).ShortString("小明", 31).I32(Hong).ShortString("小红", 31);
    // The names end at 96. From there come the giver's gold, the receiver's gold at 100 and her
    // score at 104; the I16 is at 141 and the earned amount at 143. Later tests read single fields
    // at these offsets.
    record.I32(970).I32(1000).I32(130).U32(30).U32(3).ShortString("玫瑰", 20).U32(1).I16(1).U32(30);
    ASSERT_TRUE(ming.WaitFor(CMD_GIFT_RECORD));
    ASSERT_TRUE(hong.WaitFor(CMD_GIFT_RECORD));
    EXPECT_EQ(ming.Last(CMD_GIFT_RECORD), record.Buffer());
    EXPECT_EQ(hong.Last(CMD_GIFT_RECORD), record.Buffer());
    // Gang is neither giver nor receiver, so what he must not get is counted only once the room
    // has settled.
    Settle(ming);
    EXPECT_EQ(gang.Count(CMD_GIFT_RECORD), 0u);
    EXPECT_EQ(gang.Count(CMD_GIFT_BROADCAST), 0u) << "a cheap gift stays off the marquee";

    // The receiver's total before the gift travels with the next one.
    ming.Send(Gift(ming, Hong, 1, 2));
    ASSERT_TRUE(gang.WaitFor(CMD_GIFT_GIVEN, 2));
    TPacketReader second(gang.Last(CMD_GIFT_GIVEN));
    EXPECT_EQ(second.Seek(121).U32(), 2u);
    // The total is 3, the roses of the first gift, and not 5: this gift is not yet counted in it.
    EXPECT_EQ(second.U32(), 3u);
    EXPECT_EQ(room_->Account(Ming).Gold, 950);
    EXPECT_EQ(room_->Account(Hong).Score, 150);
}

TEST_F(DemoGiftsTest, RefusalsCarryTheirCodes) {
    TRoomClient& ming = Join(Ming);
    // Hong's client is not used directly, but she has to be in the room, or the cases that name
    // her would end with code 3.
    Join(Hong);
    struct Case {
        std::int32_t to;
        std::int32_t gift;
        std::int32_t count;
        std::uint32_t code;
    } cases[] = {
        {Ming, 1, 1, 2},      // to oneself
        {4242, 1, 1, 3},      // nobody there
        {Hong, 99, 1, 10},    // no such gift
        {Hong, 1, 0, 9},      // no count
        {Hong, 1, 10000, 9},  // too many
        {Hong, 6, 1, 7},      // a car of 10000 coins for 1000
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ming.Send(Gift(ming, cases[i].to, cases[i].gift, cases[i].count));
        // Answers add up over the visit, so case i waits for answer i + 1.
        ASSERT_TRUE(ming.WaitFor(CMD_GIFT_ANS, i + 1));
        EXPECT_EQ(GiftCode(ming.Last(CMD_GIFT_ANS)), cases[i].code) << i;
    }
    // Forbidden only after the loop, so that the ban cannot hide the other codes. The gift that
    // follows is one Ming could pay for, which leaves the ban as the only reason for code 1.
    room_->ForbidGifts(true);
    ming.Send(Gift(ming, Hong, 1, 1));
    ASSERT_TRUE(ming.WaitFor(CMD_GIFT_ANS, std::size(cases) + 1));
    EXPECT_EQ(ming.Last(CMD_GIFT_ANS), [] {
        corvane::ByteWriter w = Expected(CMD_GIFT_ANS, 72);
        w.Seek(24).U32(1);
        return w.Take();
    }());
    Settle(ming);
    // Seven requests were refused by now: none was shown to the room and none cost a coin.
    EXPECT_EQ(ming.Count(CMD_GIFT_GIVEN), 0u);
    EXPECT_EQ(room_->Account(Ming).Gold, 1000);
}

TEST_F(DemoGiftsTest, WhoCannotPayForAllGivesWhatHeCanAndIsTold) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    // 1000 coins buy 20 kisses of 50, not 25.
    ming.Send(Gift(ming, Hong, 3, 25));
    ASSERT_TRUE(ming.WaitFor(CMD_GIFT_ANS));
    TPacketReader answer(ming.Last(CMD_GIFT_ANS));
    // Code 6 comes with a gift that does go through, cut to 1000 / 50 = 20 pieces. The number
    // given is at 68 in the answer and at 121 in the packet for the room, and the two must agree.
    EXPECT_EQ(answer.Seek(24).U32(), 6u);
    EXPECT_EQ(answer.Seek(68).U32(), 20u);
    ASSERT_TRUE(hong.WaitFor(CMD_GIFT_GIVEN));
    TPacketReader given(hong.Last(CMD_GIFT_GIVEN));
    EXPECT_EQ(given.Seek(121).U32(), 20u);
    EXPECT_EQ(room_->Account(Ming).Gold, 0);

    // With nothing left: code 5.
    ming.Send(Gift(ming, Hong, 1, 1));
    ASSERT_TRUE(ming.WaitFor(CMD_GIFT_ANS, 2));
    // Code 5 stands for an empty purse. Someone who has coins but too few for a single piece gets
    // code 7, as with the car in the refusals above.
    EXPECT_EQ(GiftCode(ming.Last(CMD_GIFT_ANS)), 5u);
}

TEST_F(DemoGiftsTest, ADearOrWorldGiftGoesOnTheMarqueeAndIntoTheHistory) {
    TRoomClient& gang = Join(Gang);
    TRoomClient& hong = Join(Hong);
    // A ring of 1000 coins with a text, as a world gift.
    gang.Send(Gift(gang, Hong, 4, 1, "生日快乐", 1));
    ASSERT_TRUE(hong.WaitFor(CMD_GIFT_BROADCAST));
    ASSERT_TRUE(hong.WaitFor(CMD_WORLD_GIFT_MSG));
    const Bytes marquee = hong.Last(CMD_GIFT_BROADCAST);
    // The size is checked before the record is read, so a short packet ends the test here.
    ASSERT_EQ(marquee.size(), 183u);
    corvane::ByteReader show(marquee);
    show.Seek(30);
    // The record holds the time of giving, which the test cannot know beforehand, so its fields
    // are checked one by one instead of against a finished packet.
    const TGiftShowRecord record = TGiftShowRecord::Read(show);
    EXPECT_EQ(record.SenderId, static_cast<std::uint32_t>(Gang));
    EXPECT_EQ(record.ReceiverNick, "小红");
    EXPECT_EQ(record.GiftId, 4u);
    EXPECT_EQ(record.Count, 1u);
    EXPECT_EQ(record.GiftName, "钻戒");
    EXPECT_EQ(record.GiftText, "生日快乐");
    EXPECT_TRUE(record.GiveTime.ToCalendar().has_value());

    corvane::ByteWriter world = Expected(CMD_WORLD_GIFT_MSG, 129);
    // The ids and nicknames end at 92, the gift's id and name at 117. The Seek passes over four
    // bytes to put the count at 121, as in CMD_GIFT_GIVEN.
    world.Seek(20).I32(Gang).I32(Hong).ShortString("小刚", 31).ShortString("小红", 31);
    world.U32(4).ShortString("钻戒", 20).Seek(121).U32(1).U32(RoomId);
    EXPECT_EQ(hong.Last(CMD_WORLD_GIFT_MSG), world.Buffer());

    // Who enters later sees it in his session values.
    TRoomClient late(Manager);
    ASSERT_TRUE(late.Enter(server_.Port(), RoomId));
    TPacketReader session(late.Last(CMD_SESSION_INFO));
    // The number of gifts in the history, followed directly by the first record at 38.
    EXPECT_EQ(session.Seek(34).I32(), 1);
    session.Seek(38);
    // Equal in every compared field to the record from the marquee, so the history keeps the gift
    // as it was shown.
    EXPECT_EQ(TGiftShowRecord::Read(session), record);
}

TEST_F(DemoGiftsTest, AGiftOfCoinsPaysTheReceiverHalfInCoins) {
    TRoomClient& gang = Join(Gang);
    TRoomClient& hong = Join(Hong);
    gang.Send(Gift(gang, Hong, 5, 4));
    ASSERT_TRUE(hong.WaitFor(CMD_GIFT_RECORD));
    TPacketReader record(hong.Last(CMD_GIFT_RECORD));
    // Four gifts of 100 cost Gang 400. Half of that, 200, goes to Hong's 1000 coins, and her score
    // stays at 100.
    EXPECT_EQ(record.Seek(100).I32(), 1200);  // receiver's gold
    EXPECT_EQ(record.I32(), 100);             // receiver's score
    EXPECT_EQ(record.U32(), 400u);            // paid
    // The roses' record has 1 in this place.
    EXPECT_EQ(record.Seek(141).I16(), 3);
    EXPECT_EQ(record.U32(), 200u);  // earned
}

TEST_F(DemoGiftsTest, ACheque) {
    TRoomClient& owner = Join(Owner);
    TRoomClient& ming = Join(Ming);
    // Sends a cheque over `amount` units of 10000 coins each.
    const auto cheque = [](TRoomClient& from, const std::string& nick, std::int32_t to,
                           std::uint16_t amount) {
        corvane::ByteWriter w = from.NoSession(CMD_GIVE_CHEQUE, 104);
        w.Seek(20).I32(from.UserId()).U32(from.Session()).U32(RoomId).U16(6).U16(amount);
        w.ShortString(nick, 31).I32(to).ShortString("小明", 31);
        from.Send(w.Take());
    };
    cheque(owner, "室主", Ming, 5);
    ASSERT_TRUE(owner.WaitFor(CMD_GIVE_CHEQUE_ANS));
    corvane::ByteWriter paid = Expected(CMD_GIVE_CHEQUE_ANS, 36);
    // Five units take 50000 from the owner's 1000000.
    paid.Seek(20).I32(Owner).Seek(28).U32(0).I32(950000);
    EXPECT_EQ(owner.Last(CMD_GIVE_CHEQUE_ANS), paid.Buffer());
    ASSERT_TRUE(ming.WaitFor(CMD_CHEQUE_MSG));
    const Bytes message = ming.Last(CMD_CHEQUE_MSG);
    ASSERT_EQ(message.size(), 108u);
    corvane::ByteReader r(message);
    r.Seek(20);
    const TChequeRecord record = TChequeRecord::Read(r);
    EXPECT_EQ(record.PictureId, 6);
    EXPECT_EQ(record.Amount, 5);
    EXPECT_EQ(record.SenderId, Owner);
    EXPECT_EQ(record.ReceiverNick, "小明");
    // 1000 + 5 * 10000.
    EXPECT_EQ(room_->Account(Ming).Gold, 51000);
    // The receiver is told his new gold in an answer naming him.
    ASSERT_TRUE(ming.WaitFor(CMD_GIVE_CHEQUE_ANS));
    corvane::ByteWriter received = Expected(CMD_GIVE_CHEQUE_ANS, 36);
    received.Seek(20).I32(Ming).Seek(28).U32(0).I32(51000);
    EXPECT_EQ(ming.Last(CMD_GIVE_CHEQUE_ANS), received.Buffer());
    Settle(owner);
    // Still one: the answer that tells Ming his new gold does not go to the owner as well.
    EXPECT_EQ(owner.Count(CMD_GIVE_CHEQUE_ANS), 1u);

    // Ming cannot cover even one unit: code 7, and nothing for the owner.
    cheque(ming, "小明", Owner, 6);
    // The second for Ming, since the first told him of the cheque he received. Six units cost
    // 60000 and he has 51000. Unlike a gift, a cheque is not cut down to what can be paid.
    ASSERT_TRUE(ming.WaitFor(CMD_GIVE_CHEQUE_ANS, 2));
    Settle(ming);
    EXPECT_EQ(owner.Count(CMD_GIVE_CHEQUE_ANS), 1u);
    TPacketReader refused(ming.Last(CMD_GIVE_CHEQUE_ANS));
    EXPECT_EQ(refused.Seek(28).U32(), 7u);
    EXPECT_EQ(refused.I32(), 51000);
}

TEST_F(DemoGiftsTest, TheScoreExchange) {
    TRoomClient& gang = Join(Gang);
    const auto exchange = [&](std::int32_t amount) {
        corvane::ByteWriter w = gang.Standard(CMD_EXCHANGE_SCORE, 66);
        w.Seek(62).I32(amount);
        gang.Send(w.Take());
    };
    // Builds the expected answer. An empty error text means the exchange was made; a refusal
    // carries its reason and the unchanged balances. 24 + 101 + 4 + 4 = 133.
    const auto answer = [](const std::string& error, std::int32_t gold, std::int32_t score) {
        corvane::ByteWriter w = Expected(CMD_EXCHANGE_SCORE_ANS, 133);
        w.Seek(24).ShortString(error, 100).I32(gold).I32(score);
        return w.Take();
    };
    // Sent without waiting in between: 999 is under the minimum, 6000 is more than the 5000 points
    // Gang has, and 2000 goes through. At 80 percent it brings 1600 coins, so 51600 and 3000
    // points remain.
    exchange(999);
    exchange(6000);
    exchange(2000);
    ASSERT_TRUE(gang.WaitFor(CMD_EXCHANGE_SCORE_ANS, 3));
    // The list is compared in order, so the answers have to come in the order of the requests.
    EXPECT_EQ(gang.PacketsOf(CMD_EXCHANGE_SCORE_ANS),
              (std::vector<Bytes>{answer("积分大于1000才能兑换！", 50000, 5000),
                                  answer("兑换的积分不能超过现有礼品积分！", 50000, 5000),
                                  answer("", 51600, 3000)}));
}

TEST_F(DemoGiftsTest, WithTheStoreTheGoldMovesOnWhatTheStoreHolds) {
    // Declared before the store, so the store is closed before the folder goes.
    TTempFolder folder;
    auto store = TAccountStore::Open(folder / "community.db");
    ASSERT_TRUE(store);
    room_->SetAccountStore(store.get());
    constexpr std::int32_t kBob = 10003, kAlice = 10002;
    // Enters with the digest of the account's password, set before Enter. The lambda returns a
    // value, so it uses EXPECT_TRUE: ASSERT_TRUE works only in functions returning void.
    const auto enter = [&](std::int32_t id, const char* password) {
        auto client = std::make_unique<TRoomClient>(id);
        client->SetDigest(corvane::Md5HexOfText(password));
        EXPECT_TRUE(client->Enter(server_.Port(), RoomId));
        return client;
    };
    auto bob = enter(kBob, "bob123");
    auto alice = enter(kAlice, "alice123");
    // Five roses at 10: bob's 1000 gold less 50, alice's 2000 points and 50.
    bob->Send(Gift(*bob, kAlice, 1, 5));
    // The store is read only after the record has arrived, so the gift must already be saved when
    // the receiver hears of it.
    ASSERT_TRUE(alice->WaitFor(CMD_GIFT_RECORD));
    EXPECT_EQ(store->Find(kBob)->Gold, 950);
    EXPECT_EQ(store->Find(kAlice)->Score, 2050);
    EXPECT_EQ(store->Find(kAlice)->Gold, 50000);
    EXPECT_EQ(store->GiftsGivenValue(kBob), 50);

    // Another server leaves bob 20 gold: three roses are more than the
    // store holds, two are what he can pay.
    const std::vector<TStoredBalance> spent = {{kBob, 20, 100}};
    // Written past the room, which last left bob with 950. From here the room's own figure and the
    // store's differ.
    ASSERT_TRUE(store->SaveBalances(spent));
    bob->Send(Gift(*bob, kAlice, 1, 3));
    ASSERT_TRUE(alice->WaitFor(CMD_GIFT_RECORD, 2));
    // Bob pays for two roses with his 20 gold, and alice's points go from 2050 to 2070.
    EXPECT_EQ(store->Find(kBob)->Gold, 0);
    EXPECT_EQ(store->Find(kAlice)->Score, 2070);
    TPacketReader record(alice->Last(CMD_GIFT_RECORD));
    // The sum is the header, a number, the giver's id and nickname, and the receiver's id and
    // nickname: 96. A balance remembered by the room would give 950 - 30 = 920 here.
    EXPECT_EQ(record.Seek(20 + 4 + 4 + 32 + 4 + 32).I32(), 0) << "the giver's gold as the store has it";
}

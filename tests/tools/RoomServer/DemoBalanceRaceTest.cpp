// The room's paid requests and the login server's bank move the same
// account's gold at the same time, on different threads: none of the gold
// is lost or made, whichever change reaches the store first.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Platform/Base/Crypto.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/RoomServer/DemoRoomFixture.h"
#include "tools/AccountStore/AccountStore.h"
#include "tools/RoomServer/DemoChat.h"
#include "tools/RoomServer/DemoGifts.h"

using namespace room_test;

namespace {

constexpr std::int32_t kDemo = 10001;
constexpr std::int32_t kStartGold = 5'000'000;
constexpr std::int32_t kStartScore = 1'000'000;
constexpr std::int32_t kExchanged = 1000;

// What the room says it charged, from its answers.
struct TCharged {
    std::int64_t Horns = 0;
    std::int64_t Dice = 0;
    std::int64_t Exchanges = 0;

    std::int64_t Gold() const {
        return Horns * TDemoChat::RoomHornPrice + Dice * TDemoChat::DicePrice -
               Exchanges * kExchanged * TDemoGifts::ExchangePercent / 100;
    }
};

class DemoBalanceRaceTest : public DemoRoomTest {
protected:
    void Horn(TRoomClient& from) {
        corvane::ByteWriter w = from.HeaderSession(CMD_HORN, 327);
        w.Seek(20).I32(from.UserId()).U32(RoomId).U32(from.Session());
        w.Seek(38).U16(1).U16(0).ShortString("演示用户", 31).ShortString("喇叭", 250);
        from.Send(w.Take());
    }
    void Dice(TRoomClient& from) {
        corvane::ByteWriter w = from.NoSession(CMD_DICE, 26);
        w.Seek(20).I32(from.UserId()).U16(1);
        from.Send(w.Take());
    }
    void Exchange(TRoomClient& from) {
        corvane::ByteWriter w = from.Standard(CMD_EXCHANGE_SCORE, 66);
        w.Seek(62).I32(kExchanged);
        from.Send(w.Take());
    }

    // Counts what the answers since the last Forget say was paid.
    static void Count(TRoomClient& client, TCharged& charged) {
        for (const Bytes& packet : client.PacketsOf(CMD_HORN_ANS))
            charged.Horns += TPacketReader(packet).Seek(28).U32() == 0 ? 1 : 0;
        for (const Bytes& packet : client.PacketsOf(CMD_DICE_ANS))
            charged.Dice += TPacketReader(packet).Seek(66).U16() == 0 ? 1 : 0;
        for (const Bytes& packet : client.PacketsOf(CMD_EXCHANGE_SCORE_ANS))
            charged.Exchanges += TPacketReader(packet).Seek(24).U8() == 0 ? 1 : 0;
        client.Forget();
    }

    TTempFolder folder_;
};

TEST_F(DemoBalanceRaceTest, HornsDiceAndExchangesAgainstBankMovesLoseNoGold) {
    auto store = TAccountStore::Open(folder_ / "community.db");
    ASSERT_TRUE(store);
    const std::vector<TStoredBalance> seed = {{kDemo, kStartGold, kStartScore}};
    ASSERT_TRUE(store->SaveBalances(seed));
    const std::int64_t startBank = store->Find(kDemo)->Bank;
    room_->SetAccountStore(store.get());
    TRoomClient demo(kDemo);
    const std::string digest = corvane::Md5HexOfText("demo123");
    demo.SetDigest(digest);
    ASSERT_TRUE(demo.Enter(server_.Port(), RoomId));
    demo.Forget();

    // The bank moves one gold in and out, as fast as its password checks let
    // it: on the room's store, as the community's login server does, and on
    // a second link to the file, as a server in a process of its own would.
    auto otherLink = TAccountStore::Open(folder_ / "community.db");
    ASSERT_TRUE(otherLink);
    std::atomic<bool> stop = false;
    std::atomic<int> moves = 0;
    const auto moveGold = [&](TAccountStore* bank) {
        for (int i = 0; !stop; ++i) {
            const auto op =
                i % 2 == 0 ? TAccountStore::TBankOperation::Deposit : TAccountStore::TBankOperation::Withdraw;
            if (bank->Bank(kDemo, digest, op, 1).Error.empty())
                ++moves;
        }
    };
    std::thread bank(moveGold, store.get());
    std::thread otherBank(moveGold, otherLink.get());

    // A lost update needs a bank move to land inside one request's change:
    // rare per request, so the rounds go on for a few seconds, each ending
    // with the balances checked (a bank move leaves gold plus bank as it was).
    constexpr int kPerRound = 20;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    TCharged charged;
    int rounds = 0;
    while (std::chrono::steady_clock::now() < until && !HasFailure()) {
        for (int i = 0; i < kPerRound; ++i) {
            Horn(demo);
            Dice(demo);
            Exchange(demo);
        }
        ASSERT_TRUE(demo.WaitFor(CMD_HORN_ANS, kPerRound));
        ASSERT_TRUE(demo.WaitFor(CMD_DICE_ANS, kPerRound));
        ASSERT_TRUE(demo.WaitFor(CMD_EXCHANGE_SCORE_ANS, kPerRound));
        Count(demo, charged);
        ++rounds;
        const TStoredAccount now = *store->Find(kDemo);
        EXPECT_EQ(std::int64_t{now.Gold} + now.Bank, kStartGold + startBank - charged.Gold())
            << "round " << rounds << ", " << moves << " bank moves so far";
        EXPECT_EQ(now.Score, kStartScore - charged.Exchanges * kExchanged) << "round " << rounds;
    }
    stop = true;
    bank.join();
    otherBank.join();
    EXPECT_GT(moves, 0);
    EXPECT_EQ(charged.Horns, std::int64_t{rounds} * kPerRound) << "every request could be paid";
}

}  // namespace

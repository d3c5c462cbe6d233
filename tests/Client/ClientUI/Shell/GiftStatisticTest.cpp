// The gift tallies of a visit: merged by gift and other user within each
// list, costs kept positive, names as first recorded and cut on whole
// characters.

#include "Client/ClientUI/Shell/GiftStatistic.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GiftTally.h"

namespace {

using test_support::Tally;

TEST(GiftStatistic, MergesByGiftAndUserWithinEachListAndKeepsCostsPositive) {
    // User 7 with gift 5 occurs in both lists, and the two must not be merged with each other. The
    // sent records carry costs of either sign.
    struct Record {
        std::int32_t user, gift;
        std::int64_t count, cost, gain;
        bool received;
    } records[] = {
        {7, 5, 3, 30, 30, true},  {7, 5, 2, 20, 20, true},  {8, 5, 1, 10, 10, true}, {7, 6, 1, 60, 60, true},
        {7, 5, 4, -40, 0, false}, {7, 5, 1, -10, 0, false}, {7, 5, 2, 20, 0, false}, {9, 5, 1, -10, 0, false},
    };
    TGiftStatistic statistic;
    for (const Record& r : records)
        statistic.Add(Tally(r.user, r.gift, r.count, r.cost, r.gain), r.received);

    // Received entry 0 adds counts 3 and 2 and costs 30 and 20. Sent entry 0 adds counts 4, 1 and
    // 2 to 7 and takes the costs -40, -10 and 20 by size to reach 70, where a plain sum would give
    // -30.
    struct Expect {
        bool received;
        int index;
        std::int32_t user, gift;
        std::int64_t count, cost, gain;
    } expected[] = {
        {true, 0, 7, 5, 5, 50, 50}, {true, 1, 8, 5, 1, 10, 10}, {true, 2, 7, 6, 1, 60, 60},
        {false, 0, 7, 5, 7, 70, 0}, {false, 1, 9, 5, 1, 10, 0},
    };
    EXPECT_EQ(statistic.GetCount(true), 3);
    EXPECT_EQ(statistic.GetCount(false), 2);
    for (const Expect& e : expected) {
        const TGiftTally* tally = statistic.GetItem(e.index, e.received);
        // An ASSERT, because the checks below dereference the pointer.
        ASSERT_NE(tally, nullptr);
        SCOPED_TRACE(std::to_string(e.received) + "/" + std::to_string(e.index));
        EXPECT_EQ(tally->OtherUserId, e.user);
        EXPECT_EQ(tally->GiftId, e.gift);
        EXPECT_EQ(tally->Count, e.count);
        EXPECT_EQ(tally->Cost, e.cost);
        EXPECT_EQ(tally->Gain, e.gain);
    }
    // Three received entries have indexes 0 to 2, so 3 is the first one past the end; it gives
    // null, as a negative index does.
    EXPECT_EQ(statistic.GetItem(3, true), nullptr);
    EXPECT_EQ(statistic.GetItem(-1, false), nullptr);
}

TEST(GiftStatistic, NamesStayAsFirstRecordedAndAreCutOnWholeCharacters) {
    TGiftStatistic statistic;
    TGiftTally first = Tally(7, 5, 1, 10, 10, 1, "一二三四五六七八九十一二三四五六七八九十");
    // Twenty double-byte characters, 40 bytes in GBK, so the name has to be cut.
    first.OtherNickName = "很长的昵称很长的昵称很长的昵称很长的昵称";
    statistic.Add(first, true);
    // Same gift and user under other names. Only the ids decide what is merged, so this raises the
    // count to 2 and leaves the names alone.
    TGiftTally later = Tally(7, 5, 1, 10, 10, 1, "别的名字");
    later.OtherNickName = "改了名";
    statistic.Add(later, true);
    const TGiftTally& tally = *statistic.GetItem(0, true);
    EXPECT_EQ(tally.GiftName, "一二三四五六七八九十一二三四五");       // 30 bytes
    EXPECT_EQ(tally.OtherNickName, "很长的昵称很长的昵称很长的昵称");  // 30 of 31 bytes: no half character
    EXPECT_EQ(tally.Count, 2);
}

}  // namespace

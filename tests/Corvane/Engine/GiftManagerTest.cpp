// The gift display queue: rotation, merging, running totals and purges.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Corvane/Engine/GiftManager.h"

namespace {

// The nickname follows from the id, so Party(1) is "u1". The other members are the same for each
// party, so entries in these tests differ only by the ids passed in.
TGiftParty Party(std::int32_t id) {
    // Appended, not "literal + string": GCC 12 warns falsely (-Wrestrict) on that at -O3.
    return TGiftParty{id, std::string("u").append(std::to_string(id)), 1, 100, -1};
}

// The part of a gift line that the tests compare as a whole. The member order matters, because the
// expected lists are written as bare braces: sender, receiver, gift id, count, total.
struct Shown {
    std::int32_t Sender;
    std::int32_t Receiver;
    std::int32_t GiftId;
    std::int32_t Count;
    std::int32_t Total;
    bool operator==(const Shown&) const = default;
};

// Takes lines until the queue reports itself empty, and checks on the way that each line stands
// for exactly one unit. A gift with a count of zero or less yields a line with Shown 0, so it
// can't go through here.
std::vector<Shown> Drain(TGiftManager& gifts) {
    std::vector<Shown> out;
    while (auto line = gifts.NextGift()) {
        EXPECT_EQ(line->Shown, 1);
        out.push_back({line->Sender.UserId, line->Receiver.UserId, line->GiftId, line->Count, line->Total});
    }
    return out;
}

}  // namespace

TEST(GiftManagerTest, EmptyQueueYieldsNothing) {
    TGiftManager gifts;
    EXPECT_FALSE(gifts.NextGift());
}

// Three units are queued and one is shown, which leaves two; the merge adds two more, so four
// lines remain. The total runs on to 5, while Count stays at the 3 of the gift that opened the
// entry.
TEST(GiftManagerTest, MergedGiftShowsEveryUnitWithTheFirstCount) {
    TGiftManager gifts;
    gifts.QueueGift(Party(1), Party(2), 7, 3, 0, 0, 0, "rose");
    ASSERT_TRUE(gifts.NextGift());
    gifts.QueueGift(Party(1), Party(2), 7, 2, 0, 0, 0, "rose");
    const auto rest = Drain(gifts);
    ASSERT_EQ(rest.size(), 4u);  // 5 lines in all
    for (const auto& line : rest)
        EXPECT_EQ(line.Count, 3);
    EXPECT_EQ(rest.back().Total, 5);
}

TEST(GiftManagerTest, PendingGiftsAlternateLineByLine) {
    TGiftManager gifts;
    gifts.QueueGift(Party(1), Party(2), 7, 2, 0, 0, 0, "rose");
    gifts.QueueGift(Party(3), Party(4), 8, 2, 0, 0, 0, "car");
    const std::vector<Shown> expected = {{1, 2, 7, 2, 1}, {3, 4, 8, 2, 1}, {1, 2, 7, 2, 2}, {3, 4, 8, 2, 2}};
    EXPECT_EQ(Drain(gifts), expected);
}

// The stored total is the value before this gift, so 10 becomes 11 and 12. The later gift comes
// from another sender but has the same receiver and gift id, and it gives 13 instead of 51: the
// total belongs to that pair, not to the sender.
TEST(GiftManagerTest, TotalsStartFromTheStoredTotal) {
    TGiftManager gifts;
    gifts.QueueGift(Party(1), Party(2), 7, 2, 10, 0, 0, "rose");
    const auto lines = Drain(gifts);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Total, 11);
    EXPECT_EQ(lines[1].Total, 12);
    // A later gift of the same kind keeps counting from there, whatever the packet says.
    gifts.QueueGift(Party(3), Party(2), 7, 1, 50, 0, 0, "rose");
    EXPECT_EQ(Drain(gifts).at(0).Total, 13);
}

TEST(GiftManagerTest, PurgeRemovesEveryEntryOfTheUserWhateverTheGiftId) {
    struct Case {
        const char* Name;
        std::int32_t GiftId;
    };
    for (const Case& c : {Case{"ordinary", 7}, Case{"zero", 0}, Case{"negative", -5}}) {
        SCOPED_TRACE(c.Name);
        TGiftManager gifts;
        gifts.QueueGift(Party(1), Party(2), c.GiftId, 3, 0, 0, 0, "g");
        gifts.QueueGift(Party(3), Party(1), 9, 3, 0, 0, 0, "g");
        gifts.QueueGift(Party(3), Party(4), 9, 1, 0, 0, 0, "g");
        gifts.QueueGift(Party(1), Party(4), 9, 1, 0, 0, 0, "g");
        // User 1 is the sender of the first and fourth entries and the receiver of the second. The
        // result counts entries, not units: 3, although seven units were waiting.
        EXPECT_EQ(gifts.PurgeUserGifts(1), 3u);
        gifts.DropUserTotals(1);
        const auto rest = Drain(gifts);
        ASSERT_EQ(rest.size(), 1u);
        EXPECT_EQ(rest[0].Sender, 3);
        EXPECT_EQ(rest[0].Receiver, 4);
    }
}

TEST(GiftManagerTest, PurgeLeavesTheRotationPositionAlone) {
    struct Case {
        const char* Name;
        std::int32_t Purged;
        std::vector<std::int32_t> Senders;  // the senders of the lines after the purge
    };
    // Three entries of two units each; two lines shown, so the rotation stands at the third.
    // Removing an entry in front of the position does not move the position
    // back: the round ends there and the next one starts from the first entry.
    for (const Case& c : {Case{"first entry", 1, {3, 5, 5}}, Case{"entry before the position", 3, {1, 5, 5}},
                          Case{"entry at the position", 5, {1, 3}}}) {
        SCOPED_TRACE(c.Name);
        TGiftManager gifts;
        gifts.QueueGift(Party(1), Party(2), 7, 2, 0, 0, 0, "a");
        gifts.QueueGift(Party(3), Party(4), 8, 2, 0, 0, 0, "b");
        gifts.QueueGift(Party(5), Party(6), 9, 2, 0, 0, 0, "c");
        ASSERT_EQ(gifts.NextGift()->Sender.UserId, 1);
        ASSERT_EQ(gifts.NextGift()->Sender.UserId, 3);
        // The rotation stands at index 2 of three entries. Purging user 1 leaves two entries, so
        // index 2 is past the end and the next round begins with 3, then shows both units of 5. If
        // the position moved back with the removal, 5 would come first.
        gifts.PurgeUserGifts(c.Purged);
        std::vector<std::int32_t> senders;
        for (const Shown& line : Drain(gifts))
            senders.push_back(line.Sender);
        EXPECT_EQ(senders, c.Senders);
    }
}

TEST(GiftManagerTest, DroppedTotalsStartAgainFromThePacket) {
    TGiftManager gifts;
    gifts.QueueGift(Party(1), Party(2), 7, 1, 10, 0, 0, "rose");
    Drain(gifts);
    // User 2 is the receiver here. Without this call the next total would be 12, carried on from
    // 11; with it the packet's 3 counts again and gives 4.
    gifts.DropUserTotals(2);
    gifts.QueueGift(Party(1), Party(2), 7, 1, 3, 0, 0, "rose");
    EXPECT_EQ(Drain(gifts).at(0).Total, 4);
}

TEST(GiftManagerTest, NonPositiveCountsAreDroppedWithoutALoop) {
    TGiftManager gifts;
    gifts.QueueGift(Party(1), Party(2), 7, 0, 0, 0, 0, "a");
    gifts.QueueGift(Party(1), Party(3), 7, -4, 0, 0, 0, "a");
    // The two gifts have different receivers, so they stay separate entries. Each gives one line
    // with no unit shown and is then gone.
    auto first = gifts.NextGift();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Shown, 0);
    ASSERT_TRUE(gifts.NextGift());
    EXPECT_FALSE(gifts.NextGift());
}

TEST(GiftManagerTest, EntriesKeepTheirOwnCopiesOfTheUsers) {
    TGiftManager gifts;
    TGiftParty sender = Party(1);
    gifts.QueueGift(sender, Party(2), 7, 1, 0, 42, 4, "rose");
    sender.Nickname = "changed";
    const auto line = gifts.NextGift();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Sender.Nickname, "u1");
    EXPECT_EQ(line->Carried, 42);
    EXPECT_EQ(line->GiftKind, 4);
    EXPECT_EQ(line->GiftName, "rose");
}

TEST(GiftManagerTest, CountsAndTotalsAtTheTopOfTheRangeStayThere) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    TGiftManager gifts;
    // One more unit on top of Max would wrap to a negative number, both in the total and in the
    // units left after the merge. The queue is not drained here, since that would take billions of
    // lines.
    gifts.QueueGift(Party(1), Party(2), 7, Max, Max, 0, 0, "rose");
    gifts.QueueGift(Party(1), Party(2), 7, Max, Max, 0, 0, "rose");
    const auto line = gifts.NextGift();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Shown, 1);
    EXPECT_EQ(line->Total, Max);
    EXPECT_EQ(gifts.PendingCount(), 1u) << "the merged gift still has units to show";
    EXPECT_EQ(gifts.NextGift()->Total, Max);
}

TEST(GiftManagerTest, TheQueueStopsAtItsBoundAndMergesStillCount) {
    TGiftManager gifts;
    // Each sender is different, so no two gifts merge and the last ten find the queue full.
    for (std::int32_t id = 1; id <= static_cast<std::int32_t>(TGiftManager::MaxPending) + 10; ++id)
        gifts.QueueGift(Party(id), Party(0), 5, 1, 0, 0, 0, "g");
    EXPECT_EQ(gifts.PendingCount(), TGiftManager::MaxPending);
    gifts.QueueGift(Party(1), Party(0), 5, 2, 0, 0, 0, "g");  // merges into the first entry
    EXPECT_EQ(gifts.PendingCount(), TGiftManager::MaxPending);
    // One line for each of the MaxPending entries, plus the two units merged into the first.
    EXPECT_EQ(Drain(gifts).size(), TGiftManager::MaxPending + 2);
}

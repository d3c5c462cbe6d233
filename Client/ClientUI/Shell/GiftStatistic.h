#pragma once
// The gift tallies of one visit to a room: per other user and gift, what
// the local user received and what he gave, in order of first appearance.
// The gift records fill it; the room window hands it to the hall when it
// closes, and the my-gifts window shows it.

#include <cstdint>
#include <string>
#include <vector>

// One tally. Counts and amounts are summed in 64 bits: a long visit of dear
// gifts must not wrap.
struct TGiftTally {
    static constexpr std::size_t NickNameBytes = 31;
    static constexpr std::size_t GiftNameBytes = 30;

    std::int32_t OtherUserId = 0;  // the giver of a received gift, the receiver of a given one
    std::string OtherNickName;     // at most 31 GBK bytes
    std::int32_t GiftId = 0;
    std::int32_t GiftKind = 0;
    std::string GiftName;  // at most 30 GBK bytes
    std::int64_t Count = 0;
    std::int64_t Cost = 0;  // coins paid, never negative once added
    std::int64_t Gain = 0;  // coins for kinds 3 and 5, points for the others

    friend bool operator==(const TGiftTally&, const TGiftTally&) = default;
};

class TGiftStatistic {
public:
    // Merges the tally into the list's one of the same gift and other user
    // (names stay as first recorded), or appends it. Costs are kept as
    // their absolute values, however often the list is shown.
    void Add(const TGiftTally& tally, bool received);
    int GetCount(bool received) const;
    // Null when `index` is outside the list.
    const TGiftTally* GetItem(int index, bool received) const;
    bool Empty() const { return received_.empty() && given_.empty(); }

private:
    std::vector<TGiftTally> received_;
    std::vector<TGiftTally> given_;
};

#pragma once
// The gift display queue: gifts given in the room are shown one unit per line,
// at most one line per room gift interval, rotating over the pending gifts,
// with a running total per receiver and gift. Entries hold copies of the two
// users, so a user leaving the table never leaves an entry pointing at him.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The parts of a user a gift or chat line shows.
struct TGiftParty {
    std::int32_t UserId = 0;
    std::string Nickname;
    std::uint16_t Role = 0;
    std::uint16_t Level = 0;
    std::int32_t SealId = -1;
};

// One line to show: `Shown` units of the gift, the receiver's total after it.
struct TGiftLine {
    TGiftParty Sender;
    TGiftParty Receiver;
    std::int32_t GiftId = -1;
    std::string GiftName;
    std::int32_t Carried = 0;  // taken over from the packet, not used
    std::int16_t GiftKind = 0;
    std::int32_t Shown = 0;
    std::int32_t Total = 0;
    std::int32_t Count = 0;  // the count of the first gift queued
};

class TGiftManager {
public:
    // Pending entries kept at most; a flood of distinct gifts past it is not
    // shown line by line (the totals still count it).
    static constexpr std::size_t MaxPending = 4096;

    void QueueGift(const TGiftParty& sender, const TGiftParty& receiver, std::int32_t giftId,
                   std::int32_t count, std::int32_t receiverTotal, std::int32_t carried,
                   std::int16_t giftKind, const std::string& giftName);
    // The next line, or nothing when the queue is empty.
    std::optional<TGiftLine> NextGift();
    // Drops every pending entry the user gives or receives; returns how many.
    std::size_t PurgeUserGifts(std::int32_t userId);
    // Drops the user's totals as a receiver.
    void DropUserTotals(std::int32_t userId);
    // Resets the queue; the queued handler stays.
    void Reset();
    // Called after every QueueGift: the engine's next line may be due sooner.
    void SetOnQueued(std::function<void()> onQueued) { onQueued_ = std::move(onQueued); }

    std::size_t PendingCount() const { return pending_.size(); }

private:
    struct Pending {
        TGiftLine Gift;  // Shown and Total are filled per line
        std::int32_t Remaining = 0;
    };
    struct Total {
        std::int32_t GiftId = 0;
        std::string GiftName;
        std::int32_t Value = 0;
    };
    Total& TotalOf(std::int32_t receiverId, std::int32_t giftId, const std::string& giftName,
                   std::int32_t initial);

    std::int32_t batch_ = 1;  // units per line
    std::size_t nextIndex_ = 0;
    std::vector<Pending> pending_;
    std::map<std::int32_t, std::vector<Total>> totals_;  // per receiver, in order of first gift
    std::function<void()> onQueued_;
};

/*
 * Queues gifts and hands them out in portions, taking the waiting entries in turn, while a running
 * total is kept per receiver and gift. QueueGift fills both stores and NextGift moves amounts from
 * the queue to the totals. Purging a user's gifts leaves the totals alone, and dropping totals
 * leaves the queue alone.
 */
#include "Corvane/Engine/GiftManager.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Counts come from the server: a sum beyond the 32-bit range stays at its end.
std::int32_t SaturatedSum(std::int32_t a, std::int32_t b) {
    // Widened first, since overflow of a signed 32-bit sum is undefined: 2147483647 + 1 stays
    // 2147483647.
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void TGiftManager::QueueGift(const TGiftParty& sender, const TGiftParty& receiver, std::int32_t giftId,
                             std::int32_t count, std::int32_t receiverTotal, std::int32_t carried,
                             std::int16_t giftKind, const std::string& giftName) {
    auto same = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
        return p.Gift.Sender.UserId == sender.UserId && p.Gift.Receiver.UserId == receiver.UserId &&
               p.Gift.GiftId == giftId;
    });
    if (same != pending_.end()) {
        // Only Remaining grows; the entry keeps its first Count and names. Queuing 10, then 5
        // gives Remaining 15, Count 10.
        same->Remaining = SaturatedSum(same->Remaining, count);
    } else if (pending_.size() < MaxPending) {
        TGiftLine gift{.Sender = sender,
                       .Receiver = receiver,
                       .GiftId = giftId,
                       .GiftName = giftName,
                       .Carried = carried,
                       .GiftKind = giftKind,
                       .Count = count};
        pending_.push_back(Pending{std::move(gift), count});
    }
    // receiverTotal counts only when this pair has no total yet.
    TotalOf(receiver.UserId, giftId, giftName, receiverTotal);
    if (onQueued_)
        onQueued_();
}

// Use the returned reference at once: adding or dropping totals later may invalidate it.
TGiftManager::Total& TGiftManager::TotalOf(std::int32_t receiverId, std::int32_t giftId,
                                           const std::string& giftName, std::int32_t initial) {
    auto& chain = totals_[receiverId];
    auto it = std::find_if(chain.begin(), chain.end(), [&](const Total& t) { return t.GiftId == giftId; });
    if (it != chain.end())
        return *it;
    chain.push_back(Total{giftId, giftName, initial});
    return chain.back();
}

std::optional<TGiftLine> TGiftManager::NextGift() {
    if (pending_.empty())
        return std::nullopt;
    // Erasing entries can leave the position past the end.
    if (nextIndex_ >= pending_.size())
        nextIndex_ = 0;
    Pending& entry = pending_[nextIndex_];
    Total& total = TotalOf(entry.Gift.Receiver.UserId, entry.Gift.GiftId, entry.Gift.GiftName, 0);

    // A copy, because the entry may be erased below.
    TGiftLine line = entry.Gift;
    // Remaining 10 with a batch of 4 is shown as 4, 4, 2. A negative count shows 0 and ends the
    // entry.
    line.Shown = std::max<std::int32_t>(0, std::min(batch_, entry.Remaining));
    entry.Remaining -= line.Shown;
    // After an erase the next entry has moved into this position, so advancing would skip it.
    if (entry.Remaining > 0)
        ++nextIndex_;
    else
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(nextIndex_));

    total.Value = SaturatedSum(total.Value, line.Shown);
    line.Total = total.Value;
    return line;
}

std::size_t TGiftManager::PurgeUserGifts(std::int32_t userId) {
    std::size_t removed = 0;
    for (std::size_t i = 0; i < pending_.size();) {
        const TGiftLine& gift = pending_[i].Gift;
        if (gift.Sender.UserId == userId || gift.Receiver.UserId == userId) {
            // The rotation position stays where it is: the entries behind move up.
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
            ++removed;
        } else {
            ++i;
        }
    }
    return removed;
}

// Gifts still queued for this user then count from 0.
void TGiftManager::DropUserTotals(std::int32_t userId) {
    totals_.erase(userId);
}

// The onQueued_ callback stays set.
void TGiftManager::Reset() {
    pending_.clear();
    totals_.clear();
    nextIndex_ = 0;
    batch_ = 1;
}

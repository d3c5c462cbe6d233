/*
 * Keeps two lists of tallies, one for received and one for given gifts, with the `received` flag
 * choosing between them. Add folds a tally into the entry with the same gift and other user, or
 * appends a shortened copy; GetCount and GetItem read by position.
 */
#include "Client/ClientUI/Shell/GiftStatistic.h"

#include <algorithm>

#include "Platform/Base/Text.h"

namespace {

std::int64_t Magnitude(std::int64_t value) {
    return value < 0 ? -value : value;
}

}  // namespace

void TGiftStatistic::Add(const TGiftTally& tally, bool received) {
    std::vector<TGiftTally>& list = received ? received_ : given_;
    const auto same = std::find_if(list.begin(), list.end(), [&](const TGiftTally& t) {
        return t.GiftId == tally.GiftId && t.OtherUserId == tally.OtherUserId;
    });
    if (same != list.end()) {
        same->Count += tally.Count;
        // The sign goes before summing, so costs of -30 and 20 add up to 50.
        same->Cost += Magnitude(tally.Cost);
        same->Gain += tally.Gain;
        return;
    }
    TGiftTally copy = tally;
    copy.OtherNickName = corvane::TruncateToGbkBudget(tally.OtherNickName, TGiftTally::NickNameBytes);
    copy.GiftName = corvane::TruncateToGbkBudget(tally.GiftName, TGiftTally::GiftNameBytes);
    copy.Cost = Magnitude(tally.Cost);
    list.push_back(std::move(copy));
}

int TGiftStatistic::GetCount(bool received) const {
    return static_cast<int>((received ? received_ : given_).size());
}

const TGiftTally* TGiftStatistic::GetItem(int index, bool received) const {
    const std::vector<TGiftTally>& list = received ? received_ : given_;
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    // Points into the vector: an Add that appends may move the entries, so the pointer must not be
    // kept across one.
    return &list[static_cast<std::size_t>(index)];
}

/*
 * Keeps an ordered list with one record per user id; a second record for a listed id is dropped,
 * and removing an unlisted id changes nothing.
 */
#include "Client/ClientUI/AV/PersonMicManage.h"

#include <algorithm>

#include "Platform/Base/Text.h"

void TPersonMicManage::Add(const TPersonMicInfo& info) {
    const bool listed = std::any_of(items_.begin(), items_.end(),
                                    [&](const TPersonMicInfo& item) { return item.UserId == info.UserId; });
    if (listed)
        return;
    // The caller's record stays untouched; only the stored copy is shortened.
    TPersonMicInfo copy = info;
    copy.NickName = corvane::TruncateToGbkBudget(copy.NickName, NickNameBytes);
    items_.push_back(std::move(copy));
}

void TPersonMicManage::Remove(std::int32_t userId) {
    std::erase_if(items_, [&](const TPersonMicInfo& item) { return item.UserId == userId; });
}

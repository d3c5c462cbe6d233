/*
 * Keeps one token bucket per member behind a lock, as several threads may call.
 */
#include "tools/RoomServer/PasswordChanges.h"

bool TPasswordChanges::Take(std::int32_t userId, std::int64_t nowMs) {
    std::lock_guard lock(mutex_);
    // try_emplace leaves an existing bucket as it is; a new one starts with 3 tokens and regains
    // 60 / 3600 a second, one a minute.
    const auto limit = members_.try_emplace(userId, PerHour / 3600.0, Burst).first;
    return limit->second.Take(nowMs);
}

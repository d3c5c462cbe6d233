#pragma once
// The new passwords each member may set: a few at once, then one in a while.
// Every slow hash of a new password holds up the logins of the room that
// makes it, so the allowance is the member's, wherever he asks: the rooms of
// one community share one of these (calls may come from their threads).

#include <cstdint>
#include <map>
#include <mutex>

#include "tools/RoomServer/RateLimit.h"

class TPasswordChanges {
public:
    // New passwords a member may set at once, and how many more an hour.
    static constexpr int Burst = 3;
    static constexpr int PerHour = 60;

    // Takes one of the member's changes at `nowMs`; false when he has to wait.
    bool Take(std::int32_t userId, std::int64_t nowMs);

private:
    std::mutex mutex_;
    std::map<std::int32_t, TRateLimit> members_;
};

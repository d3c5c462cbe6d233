#pragma once
// A gift tally as a room records it, for the tests of the tallies and of the
// window that shows them: the other user named "用户<id>".

#include <cstdint>
#include <string>

#include "Client/ClientUI/Shell/GiftStatistic.h"

namespace test_support {

inline TGiftTally Tally(std::int32_t user, std::int32_t gift, std::int64_t count, std::int64_t cost,
                        std::int64_t gain, std::int32_t kind = 1, const std::string& name = "玫瑰") {
    TGiftTally tally;
    tally.OtherUserId = user;
    tally.OtherNickName = "用户" + std::to_string(user);
    tally.GiftId = gift;
    tally.GiftKind = kind;
    tally.GiftName = name;
    tally.Count = count;
    tally.Cost = cost;
    tally.Gain = gain;
    return tally;
}

}  // namespace test_support

#pragma once
// The users watching the local user's private microphone, in the order they
// came, one record per user.

#include <cstdint>
#include <string>
#include <vector>

#include "Common/DateTime.h"

struct TPersonMicInfo {
    std::int32_t UserId = 0;
    std::string NickName;  // at most 31 GBK bytes, whole characters
    std::uint16_t Level = 0;
    std::uint16_t Role = 0;
    TDateTime ConnectTime;  // local time the viewer came
};

class TPersonMicManage {
public:
    static constexpr std::size_t NickNameBytes = 31;

    // Appends a copy (nickname cut to its byte limit) unless the user is
    // listed already: the first record and its connect time stay.
    void Add(const TPersonMicInfo& info);
    void Remove(std::int32_t userId);
    const TPersonMicInfo& GetItem(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    int GetCount() const { return static_cast<int>(items_.size()); }

private:
    std::vector<TPersonMicInfo> items_;
};

#pragma once
// Seals in the demo room: anyone may stamp a seal on anyone present, himself
// included, for 100 coins or the catalogue's price (a seal the catalogue does
// not list is refused then), and clear one for 10000 coins, the price the
// program's clear-seal question names. The payer gets the
// result with his new balance (code 7 when he cannot pay, 1 when the user is
// not here, 2 when there is no seal to clear); everyone sees the change.
// Expired seals are cleared by the system.

#include <cstdint>
#include <optional>

#include "Common/Messages/ModerationMessages.h"
#include "tools/RoomServer/DemoSealPrices.h"
#include "tools/RoomServer/RoomContext.h"
#include "tools/RoomServer/RoomRequest.h"

class TDemoSeals {
public:
    static constexpr std::int32_t SealPrice = 100;
    static constexpr std::int32_t ClearPrice = 10000;
    static constexpr std::uint32_t SealNoUser = 1;
    static constexpr std::uint32_t SealNone = 2;

    explicit TDemoSeals(const TRoomContext& room);

    void SetPrices(TSealPrices prices) { prices_ = std::move(prices); }

    // The user's seal has run out: the system clears it.
    void Expire(std::int32_t userId);

private:
    void OnSeal(TRoomMember& actor, const TSealUser& request);
    void OnClear(TRoomMember& actor, const TClearSeal& request);

    TRoomContext room_;
    std::optional<TSealPrices> prices_;
};

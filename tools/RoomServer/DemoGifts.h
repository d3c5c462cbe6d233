#pragma once
// The demo room's gifts, cheques and score exchange, paid from the members'
// accounts.
//
// A gift is refused (CMD_GIFT_ANS) when the room forbids gifts, when it is to
// oneself, when the receiver is not here, when the gift is unknown (code 10,
// an error number the client does not know), when the count is below 1 or
// above 9999, or when the giver cannot pay for one. Who can pay for some but
// not all gives what he can pay for and is told the count. A given gift goes
// to everyone's display queue (CMD_GIFT_GIVEN, with the receiver's total of
// that gift before it), its record to giver and receiver (CMD_GIFT_RECORD);
// gifts worth 1000 coins or more and world gifts also go on the room's
// marquee and become the latest gift shown on entry, and world gifts to the
// horn view of every room (through whoever carries lines to every room, the
// community; else this room's). The receiver earns the value in points, or half of it in coins
// for gifts of kinds 3 and 5. A cheque costs its amount times 10,000 coins,
// which the receiver gets; after the cheque line he is sent a cheque answer
// of his own with his new gold. The exchange turns 1000 points or more into
// coins at 80%.

#include <cstdint>
#include <map>
#include <utility>

#include "Common/Messages/GiftMessages.h"
#include "tools/RoomServer/DemoGiftCatalog.h"
#include "tools/RoomServer/RoomContext.h"
#include "tools/RoomServer/RoomRequest.h"

class TDemoGifts {
public:
    static constexpr std::uint32_t GiftUnknown = 10;
    static constexpr std::int32_t MaxCount = 9999;
    static constexpr std::int32_t MarqueeValue = 1000;
    static constexpr std::int64_t ChequeUnit = 10000;
    static constexpr std::int32_t ExchangeMinimum = 1000;
    static constexpr std::int32_t ExchangePercent = 80;

    explicit TDemoGifts(const TRoomContext& room);

    TDemoGiftCatalog& Catalog() { return catalog_; }

private:
    // Refusal code of a gift, 0 when it can go ahead.
    std::uint32_t Refusal(const TRoomMember& sender, const TGift& request) const;
    void OnGift(TRoomMember& sender, const TGift& request);
    void Give(TRoomMember& sender, TRoomMember& receiver, const TDemoGift& gift, std::int32_t count,
              const TGift& request);
    void ShowOnMarquee(const TRoomMember& sender, const TRoomMember& receiver, const TDemoGift& gift,
                       std::int32_t count, const TGift& request);
    void OnCheque(TRoomMember& sender, const TGiveCheque& request);
    void OnExchange(TRoomMember& member, const TExchangeScore& request);

    TRoomContext room_;
    TDemoGiftCatalog catalog_;
    // Each receiver's total per gift.
    std::map<std::pair<std::int32_t, std::int32_t>, std::uint32_t> totals_;
};

#pragma once
// The demo room's chat side: chat lines and whispers relayed, window shakes
// forwarded, dice thrown, temporary and system notices and horns spread.
//
// A public line goes to everyone, the sender too (his client shows nothing
// for it). A whisper goes to its sender, its receiver and every member of
// role 235 or above, who see whispers. A banned member's lines are dropped,
// and so are whispers from role 1 or lower. A dice throw costs 10 coins, a
// room horn 2000 and a world horn 30000, what the program's dialogs tell the
// user before he throws or sends. A room horn reaches the room; a world horn
// goes to whoever carries it to every room (the community), else the room.
// Temporary notices need role 29 (and the room's temporary notices on below
// role 235), system notices role 235; without them the sender gets
// CMD_NO_RIGHT.

#include <cstdint>
#include <functional>
#include <random>

#include "Common/Messages/ChatMessages.h"
#include "Common/Messages/NoticeMessages.h"
#include "tools/RoomServer/RoomContext.h"
#include "tools/RoomServer/RoomRequest.h"

class TDemoChat {
public:
    static constexpr std::int32_t DicePrice = 10;
    static constexpr std::int32_t RoomHornPrice = 2000;
    static constexpr std::int32_t WorldHornPrice = 30000;
    static constexpr std::uint16_t WorldHornKind = 1;

    explicit TDemoChat(const TRoomContext& room);

    // What a throw shows; by default 1 to 6 at random.
    void SetDice(std::function<std::int16_t()> dice) { dice_ = std::move(dice); }

private:
    void OnChat(TRoomMember& sender, const TChat& request);
    void OnShake(TRoomMember& sender, const TShakeWindow& request);
    void OnDice(TRoomMember& player, const TDice& request);
    void OnTempNotice(TRoomMember& author, const TTempNotice& request);
    void OnSystemNotice(TRoomMember& author, const TSystemNotice& request);
    void OnHorn(TRoomMember& sender, const THorn& request);

    TRoomContext room_;
    std::minstd_rand random_;
    std::function<std::int16_t()> dice_;
};

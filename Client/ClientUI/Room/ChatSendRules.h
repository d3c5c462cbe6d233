#pragma once
// The room window's own refusals of a chat line, a colour word and a window
// shake, with their texts. Ticks are the system's 32-bit millisecond tick:
// elapsed times are taken by unsigned subtraction, so they stay right when
// the tick wraps.

#include <cstdint>
#include <optional>
#include <string>

struct TMyselfInfo;
struct TRoomInfo;

namespace chatsend {

constexpr std::uint32_t GuestSilenceMs = 10000;
constexpr std::uint32_t MinSendIntervalMs = 300;
constexpr std::uint32_t MinShakeIntervalMs = 10000;
constexpr std::uint16_t GuestRoleMax = 1;
constexpr std::uint16_t ShakeRoleMin = 10;
constexpr std::uint16_t NoWhisperRole = 1;
// The role that passes the room's chat switches.
constexpr std::uint16_t SwitchBypassRole = 255;

// What the send button and Enter may refuse, in this order: the own chat
// ban, a guest's first ten seconds in the room, two lines within 300 ms.
// The length check is the caller's (it needs a message box, not a line).
// No last tick: nothing sent yet.
std::optional<std::string> SendRefusal(const TMyselfInfo& myself, std::uint32_t now, std::uint32_t enterTick,
                                       std::optional<std::uint32_t> lastSendTick);

// The room's public and private chat switches (role 255 passes both).
std::optional<std::string> RoomSwitchRefusal(const TRoomInfo& room, std::uint16_t ownRole, bool stealthily);

// A whisper from a user of `ownRole`: the engine sends none from role 1
// (registered users); the window says so before it echoes the line.
std::optional<std::string> WhisperRefusal(std::uint16_t ownRole);

// A window shake to `targetId`: role 10 and up, a real user, one per ten
// seconds.
std::optional<std::string> ShakeRefusal(std::uint16_t ownRole, std::int32_t targetId, std::uint32_t now,
                                        std::optional<std::uint32_t> lastShakeTick);

// The system line of a shake that went out (the nickname escaped).
std::string ShakeSentLine(const std::string& nickname, std::int32_t id);

// A VIP emotion (flag "1") needs a role above guest and a level above 100.
bool MayUseVipEmotion(std::uint16_t role, std::uint16_t level, const std::string& vipFlag);

}  // namespace chatsend

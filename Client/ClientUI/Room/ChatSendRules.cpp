/*
 * Decides whether the room window lets a user's action through. The refusal functions return the
 * text to show, or nullopt to let the action pass, and the first failing test decides which text
 * that is. Nothing is remembered here: the caller supplies the roles and ticks and has to keep the
 * last ones itself.
 */
#include "Client/ClientUI/Room/ChatSendRules.h"

#include "Client/ClientUI/Shell/EmotionManager.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Common/Utility/ChatText.h"
#include "Platform/Base/Clock.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"

namespace chatsend {

std::optional<std::string> SendRefusal(const TMyselfInfo& myself, std::uint32_t now, std::uint32_t enterTick,
                                       std::optional<std::uint32_t> lastSendTick) {
    if (myself.ChatBanned != 0)
        return "您在本房间被禁止发言，请联系房主或巡管申请解禁。";
    // Exactly 10000 ms is already enough. Across a tick wrap, entering at 0xFFFFFF00 and sending
    // at 0x100 counts as 512 ms.
    if (myself.Role <= GuestRoleMax && corvane::TickElapsed(now, enterTick) < GuestSilenceMs)
        return "游客进房间十秒后才能发言!";
    if (lastSendTick && corvane::TickElapsed(now, *lastSendTick) < MinSendIntervalMs)
        return "对不起，您说话太快了，请坐下来休息会！";
    return std::nullopt;
}

// A whisper is tested against the private switch alone, a public line against the public switch
// alone.
std::optional<std::string> RoomSwitchRefusal(const TRoomInfo& room, std::uint16_t ownRole, bool stealthily) {
    if (ownRole == SwitchBypassRole)
        return std::nullopt;
    if (stealthily && room.PrivateChatOn == 0)
        return "本房间不允许私聊！";
    if (!stealthily && room.PublicChatOn == 0)
        return "本房间不允许公聊！";
    return std::nullopt;
}

std::optional<std::string> WhisperRefusal(std::uint16_t ownRole) {
    if (ownRole == NoWhisperRole)
        return "注册用户和游客不能使用私聊功能！请购买会员！";
    return std::nullopt;
}

std::optional<std::string> ShakeRefusal(std::uint16_t ownRole, std::int32_t targetId, std::uint32_t now,
                                        std::optional<std::uint32_t> lastShakeTick) {
    if (ownRole < ShakeRoleMin)
        return "您没有发送窗口抖动的权限。";
    if (targetId <= 0)
        return "请选择一个有效用户。";
    // No last tick means no shake yet, so the first one skips the interval test.
    if (lastShakeTick && corvane::TickElapsed(now, *lastShakeTick) < MinShakeIntervalMs)
        return "您发送窗口抖动过于频繁，请稍候再发。";
    return std::nullopt;
}

std::string ShakeSentLine(const std::string& nickname, std::int32_t id) {
    return corvane::Format("您向%s(%d)发送了一个窗口抖动。", {EscapeChatText(nickname), id});
}

// Level 100 is still refused; 101 is the first that passes, given a role of at least 2.
bool MayUseVipEmotion(std::uint16_t role, std::uint16_t level, const std::string& vipFlag) {
    return !IsMembersEmotion(vipFlag) || (role > GuestRoleMax && level > 100);
}

}  // namespace chatsend

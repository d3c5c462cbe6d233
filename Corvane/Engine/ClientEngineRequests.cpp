// The room window's requests of IClientEngine. The engine's own requests
// (login, entry, keepalive, leave) are in ClientEngine.cpp.
//
// None of them goes out before the room login has been accepted: until then
// the session values are zeros and the server would take the request for
// someone else's, or for nobody's. After leaving or losing the link they are
// dropped as well. A request refused here shows a system line in the private
// view, never filtered.

#include <optional>
#include <string>
#include <string_view>

#include "Common/Records/RoomUserInfo.h"
#include "Common/Utility/ChatText.h"
#include "Corvane/Engine/ClientEngine.h"
#include "Corvane/Engine/EngineRequests.h"
#include "Platform/Base/Clock.h"
#include "Platform/Base/Format.h"

namespace {

const char* const TextNoFreePublicMic = "本房间不允许注册用户自由上公麦";
const char* const TextNoFreePrivateMic = "本房间不允许注册用户自由上私麦";
const char* const TextNotOnMic = "您没有上麦!";
const char* const TextNoWhisper = "注册用户和游客不能使用私聊功能！请购买会员！";
const char* const TextGiftTooFast = "您送礼的速度太快了,请休息一会";
// Takes the nickname, already escaped for the HTML line, and then the user id.
const char* const TextNoPrivateMic = "%s(%d) 没有上私麦, 视频无法连接!";

constexpr std::uint32_t GiftFloodMs = 200;
constexpr std::int16_t FreeMicLevelLimit = 100;  // this level and below need the room's leave
constexpr std::uint16_t RoleRegistered = 1;
// A lower bound: this role and higher ones may send a temporary notice. RoleSystemNotice, by
// contrast, must match exactly.
constexpr std::uint16_t RoleTempNotice = 29;
constexpr std::uint16_t RoleSystemNotice = 255;

// Turns a null from the window into an empty text. The view borrows the caller's characters, so it
// must not be kept beyond the request being built.
std::string_view TextOf(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}

// Tests the phase and not the user id, because the id stays above zero after leaving or losing the
// link and would let requests through.
bool InRoom(const TClientEngine& engine) {
    return engine.Phase() == TClientEngine::TPhase::InRoom;
}

}  // namespace

// ---- microphones and video ------------------------------------------------

void TClientEngine::RequestMic(std::int16_t mode) {
    if (!InRoom(*this))
        return;
    const TMyselfInfo& me = records_.Myself;
    // The level is compared as the signed 16-bit value the server keeps.
    const bool needsLeave = static_cast<std::int16_t>(me.Level) <= FreeMicLevelLimit;
    // Mode 1 depends on the public setting and higher modes on the private one. With the setting
    // at 0, level 100 is refused and 101 passes; a level of 40000 reads as -25536 in signed 16
    // bits and is refused as well.
    if (mode == 1 && records_.RoomInfo.FreePublicMic == 0 && needsLeave) {
        reporter_.ReportSystemLine(TextNoFreePublicMic, false, IClientViewSink::LineSystem);
        return;
    }
    if (mode > 1 && records_.RoomInfo.FreePrivateMic == 0 && needsLeave) {
        reporter_.ReportSystemLine(TextNoFreePrivateMic, false, IClientViewSink::LineSystem);
        return;
    }
    // Mode 0 reaches this point without either room setting being consulted; negative modes are
    // dropped without a line.
    if (mode >= 0)
        SendPacket(engine_requests::TakeMic(me, mode));
}

void TClientEngine::InviteToMic(std::int16_t micKind, std::int32_t userId) {
    // Zero and negative kinds are dropped silently, so no invitation goes out without a microphone
    // kind above zero.
    if (InRoom(*this) && micKind > 0)
        SendPacket(engine_requests::InviteToMic(records_.Myself, userId, micKind));
}

void TClientEngine::ReleaseMic() {
    if (!InRoom(*this))
        return;
    TMyselfInfo& me = records_.Myself;
    // Both fields must be negative to count as off the microphone; if either is zero or more, the
    // release still goes out.
    if (me.MicKind < 0 && me.MicIndex < 0) {
        reporter_.ReportSystemLine(TextNotOnMic, false, IClientViewSink::LineSystem);
        return;
    }
    // Forgotten at once, so a second release before the server answers is refused.
    me.MicKind = -1;
    me.MicIndex = -1;
    SendPacket(engine_requests::ReleaseMic(me));
}

void TClientEngine::CancelUserMic(std::int32_t userId) {
    if (InRoom(*this))
        SendPacket(engine_requests::CancelUserMic(records_.Myself, userId));
}

void TClientEngine::RequestVideo(std::int32_t userId) {
    if (!InRoom(*this))
        return;
    // A user missing from the table is skipped silently. The pointer leads into the table, so it
    // is used only to build the text below and not after the line has been reported.
    const TRoomUserInfo* user = users_->FindUser(userId);
    if (user == nullptr)
        return;
    // Any negative kind means the user has no microphone, so the request stops here with a line in
    // the private view. Kind 0 and above go to the server.
    if (user->MicKind <= -1) {
        const std::string text = corvane::Format(TextNoPrivateMic, {EscapeChatText(user->Nickname), userId});
        reporter_.ReportSystemLine(text, false, IClientViewSink::LineSystem);
        return;
    }
    SendPacket(engine_requests::RequestVideo(records_.Myself, userId));
}

void TClientEngine::CloseVideo(std::int32_t userId) {
    if (InRoom(*this))
        SendPacket(engine_requests::CloseVideo(records_.Myself, userId));
}

void TClientEngine::CutPersonMic(std::int32_t userId) {
    if (InRoom(*this))
        SendPacket(engine_requests::CutPersonMic(records_.Myself, userId));
}

void TClientEngine::AnswerVideoRequest(std::int32_t userId, std::uint8_t agree) {
    if (!InRoom(*this))
        return;
    // The answer goes out whether the request was accepted or declined, and even if the user has
    // since left the table. Only an accepted one goes on to tell the window about the viewer.
    SendPacket(engine_requests::AnswerVideo(records_.Myself, userId, agree));
    if (agree == 0)
        return;
    // Copied out of the table: the sink call may change it.
    const std::optional<TRoomUserInfo> viewer = room_->CopyOfUser(userId);
    if (!viewer)
        return;
    if (IClientViewSink* sink = ViewSink())
        sink->OnPersonMicViewer(userId, viewer->Nickname.c_str(), viewer->Level, viewer->Role, 1);
}

// ---- chat, gifts and money ------------------------------------------------

void TClientEngine::SendChat(std::int32_t toUserId, const char* toNickname, std::uint8_t stealthily,
                             std::uint8_t autoReply, const char* html) {
    if (!InRoom(*this))
        return;
    // Only a stealthy line from role 1 is stopped; the same user's open chat passes. The check
    // comes before the packet is built, so a refused line leaves no trace on the link.
    if (stealthily != 0 && records_.Myself.Role == RoleRegistered) {
        reporter_.ReportSystemLine(TextNoWhisper, false, IClientViewSink::LineSystem);
        return;
    }
    SendPacket(engine_requests::Chat(records_.Myself, toUserId, TextOf(toNickname), stealthily, autoReply,
                                     TextOf(html)));
}

void TClientEngine::SendGift(std::int32_t receiverId, std::int32_t giftId, std::int32_t count,
                             const char* text, std::uint8_t worldFlag) {
    if (!InRoom(*this))
        return;
    const std::uint32_t now = Now();
    // The wait must be longer than 200 ms: after a gift at tick 5000, one at 5200 is refused and
    // one at 5201 passes. Login sets GiftTick too, so the limit already holds just after entering.
    if (corvane::TickElapsed(now, records_.Myself.GiftTick) <= GiftFloodMs) {
        reporter_.ReportSystemLine(TextGiftTooFast, false, IClientViewSink::LineSystem);
        return;
    }
    SendPacket(engine_requests::Gift(records_.Myself, receiverId, giftId, count, TextOf(text), worldFlag));
    // Moved only when a gift was sent. Refused attempts do not extend the wait, so repeated
    // clicking cannot lock the user out.
    records_.Myself.GiftTick = now;
}

void TClientEngine::GiveCheque(std::int32_t receiverId, std::uint16_t pictureId, std::uint16_t amount,
                               const char* receiverNick) {
    // The own balance is not changed here; the answer to the request carries the new one. The room
    // id comes from the record filled at login, not from the caller.
    if (InRoom(*this))
        SendPacket(engine_requests::GiveCheque(records_.Myself, records_.RoomInfo.RoomId, receiverId,
                                               pictureId, amount, TextOf(receiverNick)));
}

void TClientEngine::ExchangeScore(std::int32_t amount) {
    // As with cheques, gold and score stay as they are until the server's answer brings new
    // values.
    if (InRoom(*this))
        SendPacket(engine_requests::ExchangeScore(records_.Myself, amount));
}

void TClientEngine::PlayDice(std::uint16_t value) {
    if (InRoom(*this))
        SendPacket(engine_requests::Dice(records_.Myself, value));
}

void TClientEngine::ShakeWindow(std::int32_t userId) {
    if (InRoom(*this))
        SendPacket(engine_requests::ShakeWindow(records_.Myself, userId));
}

// ---- own details, the room and its users ----------------------------------

void TClientEngine::ModifyMyInfo(const char* passwordDigest, const char* nickname,
                                 const char* newPasswordDigest, std::uint16_t faceIndex) {
    // Null texts go out as empty ones. The own record keeps its old nickname and face here;
    // sending the request is the whole effect.
    if (InRoom(*this))
        SendPacket(engine_requests::ModifyInfo(records_.Myself, TextOf(passwordDigest), TextOf(nickname),
                                               TextOf(newPasswordDigest), faceIndex));
}

void TClientEngine::AddFavoriteRoom() {
    if (InRoom(*this))
        SendPacket(engine_requests::AddFavorite(records_.Myself, records_.RoomInfo.RoomId));
}

void TClientEngine::QueryUserInfo(std::int32_t userId) {
    if (InRoom(*this))
        SendPacket(engine_requests::QueryUserInfo(records_.Myself, records_.RoomInfo.RoomId, userId));
}

void TClientEngine::QueryUserIP(std::int32_t userId) {
    if (InRoom(*this))
        SendPacket(engine_requests::QueryUserIP(records_.Myself, userId));
}

void TClientEngine::SealUser(std::int32_t userId, std::int32_t sealId, const char* targetNick) {
    // The seal shown for the user does not change here, since neither this request nor ClearSeal
    // touches the user table.
    if (InRoom(*this))
        SendPacket(engine_requests::SealUser(records_.Myself, records_.RoomInfo.RoomId, userId, sealId,
                                             TextOf(targetNick)));
}

void TClientEngine::ClearSeal(std::int32_t userId, const char* targetNick) {
    if (InRoom(*this))
        SendPacket(engine_requests::ClearSeal(records_.Myself, records_.RoomInfo.RoomId, userId,
                                              TextOf(targetNick)));
}

// ---- moderation -----------------------------------------------------------

void TClientEngine::AddTempManager(std::int32_t userId) {
    // Sends the request and leaves the role in the user table as it was; RemoveTempManager and
    // AddRoomManager work the same way.
    if (InRoom(*this))
        SendPacket(engine_requests::AddTempManager(records_.Myself, userId));
}

void TClientEngine::RemoveTempManager(std::int32_t userId) {
    if (InRoom(*this))
        SendPacket(engine_requests::RemoveTempManager(records_.Myself, userId));
}

void TClientEngine::AddRoomManager(std::int32_t userId) {
    if (InRoom(*this))
        SendPacket(engine_requests::AddRoomManager(records_.Myself, userId));
}

void TClientEngine::PunishUser(std::uint8_t kind, std::int32_t userId) {
    if (InRoom(*this))
        SendPacket(engine_requests::Punish(records_.Myself, kind, userId));
}

void TClientEngine::BanChat(std::int32_t userId, std::int32_t kind, std::int32_t durationMs,
                            std::uint8_t on) {
    if (InRoom(*this))
        SendPacket(engine_requests::BanChat(records_.Myself, userId, kind, durationMs, on));
}

// ---- notices, horns and the room's settings -------------------------------

void TClientEngine::SendTempNotice(const char* text) {
    // Role 29 passes and 28 does not. Unlike a refused microphone or gift request, a role too low
    // here is dropped without a system line.
    if (InRoom(*this) && records_.Myself.Role >= RoleTempNotice)
        SendPacket(engine_requests::TempNotice(records_.Myself, TextOf(text)));
}

void TClientEngine::SendSystemNotice(const char* text) {
    // Only role 255 itself passes. Role 254 may send a temporary notice but not this one, and is
    // dropped just as silently.
    if (InRoom(*this) && records_.Myself.Role == RoleSystemNotice)
        SendPacket(engine_requests::SystemNotice(records_.Myself, records_.RoomInfo.RoomId, TextOf(text)));
}

void TClientEngine::SendHorn(const char* text, std::uint16_t kind) {
    if (InRoom(*this))
        SendPacket(engine_requests::Horn(records_.Myself, records_.RoomInfo.RoomId, TextOf(text), kind));
}

void TClientEngine::SaveRoomSettings(const TRoomInfo* roomInfo, std::uint8_t infoChanged,
                                     const TRoomNotices* notices, std::uint8_t noticesChanged) {
    if (!InRoom(*this))
        return;
    // Room details and notices are saved independently: each needs its flag set and a record that
    // is not null. The details are taken from the caller's record, and the engine's own copy is
    // not updated here.
    if (infoChanged != 0 && roomInfo != nullptr)
        SendPacket(engine_requests::SaveRoomInfo(records_.Myself, *roomInfo));
    // Leaving here does not undo the details sent above; it only skips the notices. Each notice
    // travels in its own packet with its index, so the server gets them one by one in index order.
    if (noticesChanged == 0 || notices == nullptr)
        return;
    // All four go out, an empty one too.
    for (std::uint16_t index = 0; index < TRoomNotices::Count; ++index)
        SendPacket(engine_requests::SaveRoomNotice(records_.Myself, index, notices->Notices[index]));
}

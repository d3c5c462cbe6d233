/*
 * Builds the engine's requests as byte buffers: each function fills one message type from the own
 * record and its arguments, and returns what Write() yields. Nothing is sent or remembered here,
 * so a buffer reflects the record as it was at the call. Messages name the sender by the standard
 * prefix, by the header session pair with id and session placed separately, or by the bare user id
 * with or without the session. Values are matched to message fields by position, so the order
 * inside the braces matters more than the parameter order.
 */
#include "Corvane/Engine/EngineRequests.h"

#include "Common/Messages/ChatMessages.h"
#include "Common/Messages/GiftMessages.h"
#include "Common/Messages/MicMessages.h"
#include "Common/Messages/ModerationMessages.h"
#include "Common/Messages/NoticeMessages.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomNotices.h"
#include "Platform/Base/Text.h"

namespace {

// The own session values, session and id, as most requests carry them.
TStandardPrefix PrefixOf(const TMyselfInfo& myself) {
    return {myself.SessionA, myself.SessionB, myself.Session, myself.UserId};
}

// Just the pair: SystemNotice and Horn place the user id and the session themselves, with the room
// id between them.
THeaderSession HeaderSessionOf(const TMyselfInfo& myself) {
    return {myself.SessionA, myself.SessionB};
}

}  // namespace

namespace engine_requests {

// EnterKey and the session values are read from the record now, so they must be filled in before
// this call.
std::vector<std::uint8_t> EnterRoom(const TMyselfInfo& myself) {
    return TEnterRoom{PrefixOf(myself), myself.EnterKey}.Write();
}

// Carries nothing but the prefix. Build it anew for each sending, as a stored buffer would keep
// old session values.
std::vector<std::uint8_t> Keepalive(const TMyselfInfo& myself) {
    return TKeepalive{PrefixOf(myself)}.Write();
}

std::vector<std::uint8_t> LeaveRoom(const TMyselfInfo& myself, std::uint32_t roomId) {
    return TLeaveRoom{PrefixOf(myself), roomId}.Write();
}

// ---- microphones and video ------------------------------------------------

std::vector<std::uint8_t> TakeMic(const TMyselfInfo& myself, std::int16_t mode) {
    return TTakeMic{PrefixOf(myself), mode}.Write();
}

std::vector<std::uint8_t> ReleaseMic(const TMyselfInfo& myself) {
    return TReleaseMic{PrefixOf(myself)}.Write();
}

// Two users are named here: the prefix and nickname are the sender's, userId is the one invited.
std::vector<std::uint8_t> InviteToMic(const TMyselfInfo& myself, std::int32_t userId, std::int16_t micKind) {
    return TInviteToMic{PrefixOf(myself), myself.Nickname, userId, micKind}.Write();
}

std::vector<std::uint8_t> CancelUserMic(const TMyselfInfo& myself, std::int32_t userId) {
    return TCancelUserMic{PrefixOf(myself), myself.Nickname, userId}.Write();
}

std::vector<std::uint8_t> RequestVideo(const TMyselfInfo& myself, std::int32_t userId) {
    return TRequestVideo{PrefixOf(myself), myself.Nickname, userId}.Write();
}

// Sends no session values, only the own id. The media address and port go in whatever agree holds.
// The cast is explicit because braces refuse a narrowing conversion; a negative MicKind would
// wrap, -1 becoming 65535.
std::vector<std::uint8_t> AnswerVideo(const TMyselfInfo& myself, std::int32_t userId, std::uint8_t agree) {
    return TAnswerVideo{
        myself.UserId,   myself.Nickname, userId,           static_cast<std::uint16_t>(myself.MicKind),
        myself.MediaIp1, myself.MediaIp2, myself.MediaPort, agree}
        .Write();
}

// The own id comes first, then the other user's; nothing but the position tells them apart.
std::vector<std::uint8_t> CloseVideo(const TMyselfInfo& myself, std::int32_t userId) {
    return TCloseVideo{myself.UserId, userId}.Write();
}

std::vector<std::uint8_t> CutPersonMic(const TMyselfInfo& myself, std::int32_t userId) {
    return TCutPersonMic{myself.UserId, myself.Nickname, userId}.Write();
}

// ---- chat, gifts and money ------------------------------------------------

std::vector<std::uint8_t> Chat(const TMyselfInfo& myself, std::int32_t toUserId, std::string_view toNickname,
                               std::uint8_t stealthily, std::uint8_t autoReply, std::string_view html) {
    // The views are copied into strings, so the caller's buffers need to last only until the
    // return. The html goes in unchanged, without escaping or shortening.
    return TChat{PrefixOf(myself), toUserId,  std::string(toNickname),
                 stealthily,       autoReply, std::string(html)}
        .Write();
}

std::vector<std::uint8_t> Gift(const TMyselfInfo& myself, std::int32_t receiverId, std::int32_t giftId,
                               std::int32_t count, std::string_view text, std::uint8_t worldFlag) {
    // The message wants worldFlag before the text, the reverse of the parameter order.
    return TGift{PrefixOf(myself), receiverId, giftId, count, worldFlag, std::string(text)}.Write();
}

std::vector<std::uint8_t> GiveCheque(const TMyselfInfo& myself, std::uint32_t roomId, std::int32_t receiverId,
                                     std::uint16_t pictureId, std::uint16_t amount,
                                     std::string_view receiverNick) {
    // pictureId and amount are neighbours of the same type, so swapping them would still compile
    // and give a cheque with the wrong amount.
    return TGiveCheque{myself.UserId, myself.Session,  roomId,     pictureId,
                       amount,        myself.Nickname, receiverId, std::string(receiverNick)}
        .Write();
}

std::vector<std::uint8_t> ExchangeScore(const TMyselfInfo& myself, std::int32_t amount) {
    return TExchangeScore{PrefixOf(myself), amount}.Write();
}

// The value is the caller's; no dice are rolled here.
std::vector<std::uint8_t> Dice(const TMyselfInfo& myself, std::uint16_t value) {
    return TDice{myself.UserId, value}.Write();
}

std::vector<std::uint8_t> ShakeWindow(const TMyselfInfo& myself, std::int32_t userId) {
    return TShakeWindow{myself.UserId, myself.Nickname, userId}.Write();
}

// ---- own details, the room and its users ----------------------------------

std::vector<std::uint8_t> ModifyInfo(const TMyselfInfo& myself, std::string_view passwordDigest,
                                     std::string_view nickname, std::string_view newPasswordDigest,
                                     std::uint16_t faceIndex) {
    // Both passwords arrive as digests and are not hashed here. The order is current digest,
    // nickname, new digest; all three are strings, so the compiler would not notice a mix-up.
    return TModifyInfo{PrefixOf(myself), std::string(passwordDigest), std::string(nickname),
                       std::string(newPasswordDigest), faceIndex}
        .Write();
}

std::vector<std::uint8_t> AddFavorite(const TMyselfInfo& myself, std::uint32_t roomId) {
    return TAddFavorite{myself.UserId, roomId}.Write();
}

std::vector<std::uint8_t> QueryUserInfo(const TMyselfInfo& myself, std::uint32_t roomId,
                                        std::int32_t userId) {
    // The room id leads here, unlike in most requests, and the user asked about comes last.
    return TQueryUserInfo{roomId, myself.UserId, myself.Session, userId}.Write();
}

std::vector<std::uint8_t> QueryUserIP(const TMyselfInfo& myself, std::int32_t userId) {
    // Here the session comes before the own id, the opposite of QueryUserInfo.
    return TQueryUserIp{myself.Session, myself.UserId, userId}.Write();
}

std::vector<std::uint8_t> SealUser(const TMyselfInfo& myself, std::uint32_t roomId, std::int32_t userId,
                                   std::int32_t sealId, std::string_view targetNick) {
    // The own id and nickname come first, the target's id and nickname only after the room and
    // session.
    return TSealUser{myself.UserId, myself.Nickname,         roomId, myself.Session,
                     userId,        std::string(targetNick), sealId}
        .Write();
}

std::vector<std::uint8_t> ClearSeal(const TMyselfInfo& myself, std::uint32_t roomId, std::int32_t userId,
                                    std::string_view targetNick) {
    // Same order as in SealUser, with a fixed 0 where that one puts sealId.
    return TClearSeal{myself.UserId, myself.Nickname,         roomId, myself.Session,
                      userId,        std::string(targetNick), 0}
        .Write();
}

// ---- moderation -----------------------------------------------------------

std::vector<std::uint8_t> AddTempManager(const TMyselfInfo& myself, std::int32_t userId) {
    return TAddTempManager{PrefixOf(myself), userId}.Write();
}

std::vector<std::uint8_t> RemoveTempManager(const TMyselfInfo& myself, std::int32_t userId) {
    return TRemoveTempManager{PrefixOf(myself), userId}.Write();
}

std::vector<std::uint8_t> AddRoomManager(const TMyselfInfo& myself, std::int32_t userId) {
    return TAddRoomManager{PrefixOf(myself), userId}.Write();
}

std::vector<std::uint8_t> Punish(const TMyselfInfo& myself, std::uint8_t kind, std::int32_t userId) {
    return TPunish{PrefixOf(myself), kind, userId}.Write();
}

// userId, kind and durationMs are three 32-bit integers in a row, so a swapped pair would compile.
// The duration is in milliseconds: ten minutes are 600000, and the type ends at about 24 days.
std::vector<std::uint8_t> BanChat(const TMyselfInfo& myself, std::int32_t userId, std::int32_t kind,
                                  std::int32_t durationMs, std::uint8_t on) {
    return TBanChat{myself.UserId, myself.Session, userId, kind, durationMs, on}.Write();
}

// ---- notices, horns and the room's settings -------------------------------

std::vector<std::uint8_t> TempNotice(const TMyselfInfo& myself, std::string_view text) {
    return TTempNotice{PrefixOf(myself), myself.Nickname, std::string(text)}.Write();
}

std::vector<std::uint8_t> SystemNotice(const TMyselfInfo& myself, std::uint32_t roomId,
                                       std::string_view text) {
    return TSystemNotice{HeaderSessionOf(myself), myself.UserId, roomId, myself.Session, std::string(text)}
        .Write();
}

std::vector<std::uint8_t> Horn(const TMyselfInfo& myself, std::uint32_t roomId, std::string_view text,
                               std::uint16_t kind) {
    // kind goes ahead of the nickname and text, although it is the last parameter.
    return THorn{HeaderSessionOf(myself), myself.UserId,    roomId, myself.Session, kind,
                 myself.Nickname,         std::string(text)}
        .Write();
}

// The message takes the whole room record, not just the changed settings, so the caller should
// start from the current one.
std::vector<std::uint8_t> SaveRoomInfo(const TMyselfInfo& myself, const TRoomInfo& room) {
    return TSaveRoomInfo{PrefixOf(myself), room}.Write();
}

std::vector<std::uint8_t> SaveRoomNotice(const TMyselfInfo& myself, std::uint16_t index,
                                         std::string_view notice) {
    // Without a zero, find returns npos and substr keeps the whole text; a leading zero leaves it
    // empty. The limit counts GBK bytes while the text is UTF-8: 公告 takes 4 of them, not its 6
    // UTF-8 bytes.
    const std::string kept =
        corvane::TruncateToGbkBudget(notice.substr(0, notice.find('\0')), TRoomNotices::TextSize);
    // Trimming comes after the cut, so a space left at the cut end goes too. Leading spaces have
    // therefore already used up part of the limit.
    return TSaveRoomNotice{PrefixOf(myself), index, std::string(corvane::TrimControls(kept))}.Write();
}

}  // namespace engine_requests

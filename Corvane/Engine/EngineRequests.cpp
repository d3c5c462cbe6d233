#include "Corvane/Engine/EngineRequests.h"

#include "Common/Commands.h"
#include "Common/MsgHeader.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomNotices.h"
#include "Platform/Base/Text.h"

namespace {

constexpr std::size_t NickCapacity = 31;
constexpr std::size_t DigestCapacity = 33;
constexpr std::size_t BroadcastCapacity = 250;

// Requests whose size grows with a counted text: the fixed part.
constexpr std::size_t ChatFixedSize = 70;
constexpr std::size_t GiftFixedSize = 70;  // the text sits at 47, yet 70 bytes go with it
constexpr std::size_t TempNoticeFixedSize = 68;
constexpr std::size_t SaveNoticeFixedSize = 38;

// A zero-filled request of `size` bytes with its header; the writer stands at 20.
corvane::ByteWriter Request(std::uint32_t cmd, std::size_t size, std::uint32_t sessionA = 0,
                            std::uint16_t sessionB = 0) {
    corvane::ByteWriter w(size);
    TMsgHeader header;
    header.Cmd = cmd;
    header.SessionA = sessionA;
    header.SessionB = sessionB;
    header.Write(w);
    return w;
}

// A request with no session values.
corvane::ByteWriter NoSessionRequest(std::uint32_t cmd, std::size_t size) {
    return Request(cmd, size);
}

// A request whose header carries the own session values and nothing else of
// the session.
corvane::ByteWriter HeaderSessionRequest(std::uint32_t cmd, std::size_t size, const TMyselfInfo& myself) {
    return Request(cmd, size, myself.SessionA, myself.SessionB);
}

// A request whose header carries the own session values, with the own session
// at 20 and the own id at 24; the writer stands at 28.
corvane::ByteWriter StandardRequest(std::uint32_t cmd, std::size_t size, const TMyselfInfo& myself) {
    corvane::ByteWriter w = HeaderSessionRequest(cmd, size, myself);
    w.U32(myself.Session).I32(myself.UserId);
    return w;
}

// The own id, own nick and target that several no-session requests share.
corvane::ByteWriter UserToUserRequest(std::uint32_t cmd, std::size_t size, const TMyselfInfo& myself,
                                      std::int32_t userId) {
    corvane::ByteWriter w = NoSessionRequest(cmd, size);
    w.I32(myself.UserId).ShortString(myself.Nickname, NickCapacity).I32(userId);
    return w;
}

}  // namespace

namespace engine_requests {

std::vector<std::uint8_t> RoomLogin(const TRoomLoginRequest& login) {
    corvane::ByteWriter w = NoSessionRequest(CMD_ROOM_LOGIN, RoomLoginSize);
    w.Seek(24).I32(login.UserId);
    w.Seek(28).ShortString(login.PasswordDigest, 33);
    w.Seek(62).ShortString(login.MacAddress, 18);
    w.Seek(85).I32(login.RoomId);
    w.Seek(89).ShortString(login.RoomPassword, 33);
    w.Seek(123).U8(login.VideoDeviceFlag).U8(login.Hidden);
    return w.Take();
}

std::vector<std::uint8_t> EnterRoom(const TMyselfInfo& myself) {
    corvane::ByteWriter w = StandardRequest(CMD_ENTER_ROOM, EnterRoomSize, myself);
    w.ShortString(myself.EnterKey, 33);
    return w.Take();
}

std::vector<std::uint8_t> Keepalive(const TMyselfInfo& myself) {
    return StandardRequest(CMD_KEEPALIVE, KeepaliveSize, myself).Take();
}

std::vector<std::uint8_t> LeaveRoom(const TMyselfInfo& myself, std::uint32_t roomId) {
    corvane::ByteWriter w = StandardRequest(CMD_LEAVE_ROOM, LeaveRoomSize, myself);
    w.U32(roomId);
    return w.Take();
}

// ---- microphones and video ------------------------------------------------

std::vector<std::uint8_t> TakeMic(const TMyselfInfo& myself, std::int16_t mode) {
    corvane::ByteWriter w = StandardRequest(CMD_TAKE_MIC, 30, myself);
    w.I16(mode);
    return w.Take();
}

std::vector<std::uint8_t> ReleaseMic(const TMyselfInfo& myself) {
    return StandardRequest(CMD_RELEASE_MIC, 28, myself).Take();
}

std::vector<std::uint8_t> InviteToMic(const TMyselfInfo& myself, std::int32_t userId, std::int16_t micKind) {
    corvane::ByteWriter w = StandardRequest(CMD_INVITE_TO_MIC, 66, myself);
    w.ShortString(myself.Nickname, NickCapacity).I32(userId).I16(micKind);
    return w.Take();
}

std::vector<std::uint8_t> CancelUserMic(const TMyselfInfo& myself, std::int32_t userId) {
    corvane::ByteWriter w = StandardRequest(CMD_CANCEL_USER_MIC, 64, myself);
    w.ShortString(myself.Nickname, NickCapacity).I32(userId);
    return w.Take();
}

std::vector<std::uint8_t> RequestVideo(const TMyselfInfo& myself, std::int32_t userId) {
    corvane::ByteWriter w = StandardRequest(CMD_REQUEST_VIDEO, 68, myself);
    w.Seek(32).ShortString(myself.Nickname, NickCapacity).I32(userId);
    return w.Take();
}

std::vector<std::uint8_t> AnswerVideo(const TMyselfInfo& myself, std::int32_t userId, std::uint8_t agree) {
    corvane::ByteWriter w = UserToUserRequest(CMD_ANSWER_VIDEO, 73, myself, userId);
    w.I16(myself.MicKind).U32(myself.MediaIp1).U32(myself.MediaIp2).U16(myself.MediaPort).U8(agree);
    return w.Take();
}

std::vector<std::uint8_t> CloseVideo(const TMyselfInfo& myself, std::int32_t userId) {
    corvane::ByteWriter w = NoSessionRequest(CMD_CLOSE_VIDEO, 28);
    w.I32(myself.UserId).I32(userId);
    return w.Take();
}

std::vector<std::uint8_t> CutPersonMic(const TMyselfInfo& myself, std::int32_t userId) {
    return UserToUserRequest(CMD_CUT_PERSON_MIC, 60, myself, userId).Take();
}

// ---- chat, gifts and money ------------------------------------------------

std::vector<std::uint8_t> Chat(const TMyselfInfo& myself, std::int32_t toUserId, std::string_view toNickname,
                               std::uint8_t stealthily, std::uint8_t autoReply, std::string_view html) {
    const std::string text = corvane::Utf8ToGbk(html);
    corvane::ByteWriter w = StandardRequest(CMD_CHAT, ChatFixedSize + text.size(), myself);
    w.I32(toUserId).ShortString(toNickname, NickCapacity).U8(stealthily).U8(autoReply);
    w.CountedTextRaw(text);
    return w.Take();
}

std::vector<std::uint8_t> Gift(const TMyselfInfo& myself, std::int32_t receiverId, std::int32_t giftId,
                               std::int32_t count, std::string_view text, std::uint8_t worldFlag) {
    const std::string gbk = corvane::Utf8ToGbk(text);
    corvane::ByteWriter w = StandardRequest(CMD_GIFT, GiftFixedSize + gbk.size(), myself);
    w.I32(receiverId).I32(giftId).I32(count).U16(1).U8(worldFlag);
    w.CountedTextRaw(gbk);
    return w.Take();
}

std::vector<std::uint8_t> GiveCheque(const TMyselfInfo& myself, std::uint32_t roomId, std::int32_t receiverId,
                                     std::uint16_t pictureId, std::uint16_t amount,
                                     std::string_view receiverNick) {
    corvane::ByteWriter w = NoSessionRequest(CMD_GIVE_CHEQUE, 104);
    w.I32(myself.UserId).U32(myself.Session).U32(roomId).U16(pictureId).U16(amount);
    w.ShortString(myself.Nickname, NickCapacity).I32(receiverId).ShortString(receiverNick, NickCapacity);
    return w.Take();
}

std::vector<std::uint8_t> ExchangeScore(const TMyselfInfo& myself, std::int32_t amount) {
    corvane::ByteWriter w = StandardRequest(CMD_EXCHANGE_SCORE, 66, myself);
    w.ShortString("", DigestCapacity).I32(amount);
    return w.Take();
}

std::vector<std::uint8_t> Dice(const TMyselfInfo& myself, std::uint16_t value) {
    corvane::ByteWriter w = NoSessionRequest(CMD_DICE, 26);
    w.I32(myself.UserId).U16(value);
    return w.Take();
}

std::vector<std::uint8_t> ShakeWindow(const TMyselfInfo& myself, std::int32_t userId) {
    return UserToUserRequest(CMD_SHAKE_WINDOW, 92, myself, userId).Take();
}

// ---- own details, the room and its users ----------------------------------

std::vector<std::uint8_t> ModifyInfo(const TMyselfInfo& myself, std::string_view passwordDigest,
                                     std::string_view nickname, std::string_view newPasswordDigest,
                                     std::uint16_t faceIndex) {
    corvane::ByteWriter w = StandardRequest(CMD_MODIFY_INFO, 130, myself);
    w.ShortString(passwordDigest, DigestCapacity).ShortString(nickname, NickCapacity);
    w.ShortString(newPasswordDigest, DigestCapacity).U16(faceIndex);
    return w.Take();
}

std::vector<std::uint8_t> AddFavorite(const TMyselfInfo& myself, std::uint32_t roomId) {
    corvane::ByteWriter w = NoSessionRequest(CMD_ADD_FAVORITE, 28);
    w.I32(myself.UserId).U32(roomId);
    return w.Take();
}

std::vector<std::uint8_t> QueryUserInfo(const TMyselfInfo& myself, std::uint32_t roomId,
                                        std::int32_t userId) {
    corvane::ByteWriter w = NoSessionRequest(CMD_QUERY_USER_INFO, 36);
    w.U32(roomId).I32(myself.UserId).U32(myself.Session).I32(userId);
    return w.Take();
}

std::vector<std::uint8_t> QueryUserIP(const TMyselfInfo& myself, std::int32_t userId) {
    corvane::ByteWriter w = NoSessionRequest(CMD_QUERY_USER_IP, 32);
    w.U32(myself.Session).I32(myself.UserId).I32(userId);
    return w.Take();
}

std::vector<std::uint8_t> SealUser(const TMyselfInfo& myself, std::uint32_t roomId, std::int32_t userId,
                                   std::int32_t sealId, std::string_view targetNick) {
    corvane::ByteWriter w = NoSessionRequest(CMD_SEAL_USER, 106);
    w.I32(myself.UserId).ShortString(myself.Nickname, NickCapacity).U32(roomId).U32(myself.Session);
    w.I32(userId).ShortString(targetNick, NickCapacity).I32(sealId);
    return w.Take();
}

std::vector<std::uint8_t> ClearSeal(const TMyselfInfo& myself, std::uint32_t roomId, std::int32_t userId,
                                    std::string_view targetNick) {
    corvane::ByteWriter w = NoSessionRequest(CMD_CLEAR_SEAL, 104);
    w.I32(myself.UserId).ShortString(myself.Nickname, NickCapacity).U32(roomId).U32(myself.Session);
    w.I32(userId).ShortString(targetNick, NickCapacity);
    return w.Take();
}

// ---- moderation -----------------------------------------------------------

std::vector<std::uint8_t> AddTempManager(const TMyselfInfo& myself, std::int32_t userId) {
    corvane::ByteWriter w = StandardRequest(CMD_ADD_TEMP_MANAGER, 32, myself);
    w.I32(userId);
    return w.Take();
}

std::vector<std::uint8_t> RemoveTempManager(const TMyselfInfo& myself, std::int32_t userId) {
    corvane::ByteWriter w = StandardRequest(CMD_REMOVE_TEMP_MANAGER, 32, myself);
    w.I32(userId);
    return w.Take();
}

std::vector<std::uint8_t> AddRoomManager(const TMyselfInfo& myself, std::int32_t userId) {
    corvane::ByteWriter w = StandardRequest(CMD_ADD_ROOM_MANAGER, 34, myself);
    w.U16(1).I32(userId);
    return w.Take();
}

std::vector<std::uint8_t> Punish(const TMyselfInfo& myself, std::uint8_t kind, std::int32_t userId) {
    corvane::ByteWriter w = StandardRequest(CMD_PUNISH, 33, myself);
    w.U8(kind).I32(userId);
    return w.Take();
}

std::vector<std::uint8_t> BanChat(const TMyselfInfo& myself, std::int32_t userId, std::int32_t kind,
                                  std::int32_t durationMs, std::uint8_t on) {
    corvane::ByteWriter w = NoSessionRequest(CMD_BAN_CHAT, 41);
    w.I32(myself.UserId).U32(myself.Session).I32(userId).I32(kind).I32(durationMs).U8(on);
    return w.Take();
}

// ---- notices, horns and the room's settings -------------------------------

std::vector<std::uint8_t> TempNotice(const TMyselfInfo& myself, std::string_view text) {
    const std::string gbk = corvane::Utf8ToGbk(text);
    corvane::ByteWriter w = StandardRequest(CMD_TEMP_NOTICE, TempNoticeFixedSize + gbk.size(), myself);
    w.Seek(32).ShortString(myself.Nickname, NickCapacity).CountedTextRaw(gbk);
    return w.Take();
}

std::vector<std::uint8_t> SystemNotice(const TMyselfInfo& myself, std::uint32_t roomId,
                                       std::string_view text) {
    corvane::ByteWriter w = HeaderSessionRequest(CMD_SYSTEM_NOTICE, 283, myself);
    w.I32(myself.UserId).U32(roomId).U32(myself.Session).ShortString(text, BroadcastCapacity);
    return w.Take();
}

std::vector<std::uint8_t> Horn(const TMyselfInfo& myself, std::uint32_t roomId, std::string_view text,
                               std::uint16_t kind) {
    corvane::ByteWriter w = HeaderSessionRequest(CMD_HORN, 327, myself);
    w.I32(myself.UserId).U32(roomId).U32(myself.Session);
    w.Seek(38)
        .U16(1)
        .U16(kind)
        .ShortString(myself.Nickname, NickCapacity)
        .ShortString(text, BroadcastCapacity);
    return w.Take();
}

std::vector<std::uint8_t> SaveRoomInfo(const TMyselfInfo& myself, const TRoomInfo& room) {
    corvane::ByteWriter w = StandardRequest(CMD_SAVE_ROOM_INFO, 28 + TRoomInfo::Size, myself);
    room.Write(w);
    return w.Take();
}

std::vector<std::uint8_t> SaveRoomNotice(const TMyselfInfo& myself, std::uint16_t index,
                                         std::string_view notice) {
    std::string gbk = corvane::Utf8ToGbk(notice.substr(0, notice.find('\0')));
    gbk.resize(corvane::GbkPrefixLength(gbk, TRoomNotices::TextSize));
    const std::string text(corvane::TrimControls(gbk));
    corvane::ByteWriter w = StandardRequest(CMD_SAVE_ROOM_NOTICE, SaveNoticeFixedSize + text.size(), myself);
    w.Seek(32).U16(index).CountedTextRaw(text);
    return w.Take();
}

}  // namespace engine_requests

#pragma once
// The requests the engine sends: its own (the room login, the entry
// confirmation, the keepalive and the leave) and those the room window asks
// for, filled from the own records and written by their message types
// (Common/Messages). Texts are UTF-8 here.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Messages/RoomEntryMessages.h"

struct TMyselfInfo;
struct TRoomInfo;

namespace engine_requests {

std::vector<std::uint8_t> EnterRoom(const TMyselfInfo& myself);
std::vector<std::uint8_t> Keepalive(const TMyselfInfo& myself);
std::vector<std::uint8_t> LeaveRoom(const TMyselfInfo& myself, std::uint32_t roomId);

// Microphones and video.
std::vector<std::uint8_t> TakeMic(const TMyselfInfo& myself, std::int16_t mode);
std::vector<std::uint8_t> ReleaseMic(const TMyselfInfo& myself);
std::vector<std::uint8_t> InviteToMic(const TMyselfInfo& myself, std::int32_t userId, std::int16_t micKind);
std::vector<std::uint8_t> CancelUserMic(const TMyselfInfo& myself, std::int32_t userId);
std::vector<std::uint8_t> RequestVideo(const TMyselfInfo& myself, std::int32_t userId);
std::vector<std::uint8_t> AnswerVideo(const TMyselfInfo& myself, std::int32_t userId, std::uint8_t agree);
std::vector<std::uint8_t> CloseVideo(const TMyselfInfo& myself, std::int32_t userId);
std::vector<std::uint8_t> CutPersonMic(const TMyselfInfo& myself, std::int32_t userId);

// Chat, gifts and money.
std::vector<std::uint8_t> Chat(const TMyselfInfo& myself, std::int32_t toUserId, std::string_view toNickname,
                               std::uint8_t stealthily, std::uint8_t autoReply, std::string_view html);
std::vector<std::uint8_t> Gift(const TMyselfInfo& myself, std::int32_t receiverId, std::int32_t giftId,
                               std::int32_t count, std::string_view text, std::uint8_t worldFlag);
std::vector<std::uint8_t> GiveCheque(const TMyselfInfo& myself, std::uint32_t roomId, std::int32_t receiverId,
                                     std::uint16_t pictureId, std::uint16_t amount,
                                     std::string_view receiverNick);
std::vector<std::uint8_t> ExchangeScore(const TMyselfInfo& myself, std::int32_t amount);
std::vector<std::uint8_t> Dice(const TMyselfInfo& myself, std::uint16_t value);
std::vector<std::uint8_t> ShakeWindow(const TMyselfInfo& myself, std::int32_t userId);

// Own details, the room and its users.
std::vector<std::uint8_t> ModifyInfo(const TMyselfInfo& myself, std::string_view passwordDigest,
                                     std::string_view nickname, std::string_view newPasswordDigest,
                                     std::uint16_t faceIndex);
std::vector<std::uint8_t> AddFavorite(const TMyselfInfo& myself, std::uint32_t roomId);
std::vector<std::uint8_t> QueryUserInfo(const TMyselfInfo& myself, std::uint32_t roomId, std::int32_t userId);
std::vector<std::uint8_t> QueryUserIP(const TMyselfInfo& myself, std::int32_t userId);
std::vector<std::uint8_t> SealUser(const TMyselfInfo& myself, std::uint32_t roomId, std::int32_t userId,
                                   std::int32_t sealId, std::string_view targetNick);
std::vector<std::uint8_t> ClearSeal(const TMyselfInfo& myself, std::uint32_t roomId, std::int32_t userId,
                                    std::string_view targetNick);

// Moderation.
std::vector<std::uint8_t> AddTempManager(const TMyselfInfo& myself, std::int32_t userId);
std::vector<std::uint8_t> RemoveTempManager(const TMyselfInfo& myself, std::int32_t userId);
std::vector<std::uint8_t> AddRoomManager(const TMyselfInfo& myself, std::int32_t userId);
std::vector<std::uint8_t> Punish(const TMyselfInfo& myself, std::uint8_t kind, std::int32_t userId);
std::vector<std::uint8_t> BanChat(const TMyselfInfo& myself, std::int32_t userId, std::int32_t kind,
                                  std::int32_t durationMs, std::uint8_t on);

// Notices, horns and the room's settings.
std::vector<std::uint8_t> TempNotice(const TMyselfInfo& myself, std::string_view text);
std::vector<std::uint8_t> SystemNotice(const TMyselfInfo& myself, std::uint32_t roomId,
                                       std::string_view text);
std::vector<std::uint8_t> Horn(const TMyselfInfo& myself, std::uint32_t roomId, std::string_view text,
                               std::uint16_t kind);
std::vector<std::uint8_t> SaveRoomInfo(const TMyselfInfo& myself, const TRoomInfo& room);
// One notice as stored: the text up to its first zero, at most
// TRoomNotices::TextSize GBK bytes, trimmed of spaces and control characters.
std::vector<std::uint8_t> SaveRoomNotice(const TMyselfInfo& myself, std::uint16_t index,
                                         std::string_view notice);

}  // namespace engine_requests

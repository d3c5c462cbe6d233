#pragma once
// The contract between the room engine (in libCorvane.so) and the room window:
// IClientEngine is what the window calls, IClientViewSink is how the engine
// reports back, IUserManager is the engine's own table of the room's users.
// Slot orders are fixed. Texts cross as zero-terminated UTF-8, valid for the
// call only: the receiver copies what it keeps. Every call comes on the main
// thread.

#include <cstdint>

#include "Platform/Base/Interface.h"

struct TMyselfInfo;
struct TRoomInfo;
struct TRoomNotices;
struct TRoomUserInfo;

// How the engine reports to the room window: 26 events and 3 queries. The
// engine reads the host's sink variable anew at every call and takes no
// reference. The window must not release or replace its engine from inside
// one of these calls; it defers that until the call has returned.
class IClientViewSink : public corvane::IInterface {
public:
    static constexpr corvane::TGUID IID = corvane::GuidFromText("{83C12571-31B7-4D51-AD31-7C4F1B5A28AE}");

    // Kinds of chat lines (the third argument of OnChatLine).
    enum ChatLineKind : std::int32_t {
        LineSystem = 0,  // system and notice lines, never filtered
        LinePublic = 1,
        LinePrivate = 2,
        LineEnterLeave = 3,
        LineGift = 4,
    };
    // Blocking switches the engine asks through IsMasked.
    enum MaskIndex : std::int32_t {
        MaskWorldGift = 4,
        MaskGiftRecord = 5,
        MaskGiftSound = 6,
        MaskTopGiftShake = 7,
        MaskPrivateGiftLine = 8,
        MaskLuckyGift = 9,
    };

    // isPublic 1: the public view; 0: the private view.
    virtual void OnChatLine(const char* html, std::uint8_t isPublic, std::int32_t kind) = 0;
    virtual void OnRoomEntered(const char* roomName, const char* emptyText, std::int32_t roomId,
                               std::int32_t gold, std::int32_t score, std::uint16_t role,
                               std::uint16_t level) = 0;
    virtual void OnMoneyChanged(std::int32_t gold, std::int32_t score) = 0;
    virtual void OnEnterFailed(const char* text) = 0;
    virtual void OnRollingTip(const char* html) = 0;
    virtual void OnRoomNote(const char* html) = 0;
    virtual void OnHornLine(const char* html) = 0;
    virtual void OnUserEnter(std::int32_t userId, const char* nickname, std::int32_t faceIndex,
                             std::int32_t role, std::int32_t level, std::int32_t starTitle,
                             std::int32_t micKind, std::int32_t hasCamera, std::int32_t hidden,
                             std::int32_t chatBanned, std::int32_t sealId) = 0;
    virtual void OnUserLeave(std::int32_t userId) = 0;
    // A user off his microphone comes with role, level and kind -1.
    virtual void OnUserMicChanged(std::int32_t userId, const char* nickname, std::int32_t role,
                                  std::int32_t level, std::int32_t micKind) = 0;
    virtual void OnUserRoleChanged(std::int32_t userId, std::int32_t role) = 0;
    virtual void OnUserRenamed(std::int32_t userId, const char* nickname, std::int32_t faceIndex) = 0;
    // ip: IPv4 in network byte order.
    virtual void OnUserInfo(std::int32_t userId, std::int32_t giftScore, std::int32_t gold,
                            std::uint32_t ip) = 0;
    virtual void OnRoomNameChanged(std::int32_t roomId, const char* roomName) = 0;
    virtual void OnMicOpened(std::uint8_t isMine, std::int32_t userId, const char* nickname,
                             std::int32_t role, std::int32_t level, std::int32_t micKind,
                             std::int32_t micIndex, std::uint32_t mediaIp1, std::uint32_t mediaIp2,
                             std::int32_t mediaPort) = 0;
    // userId -1: close public slot micIndex; micIndex -1: close userId's private window.
    virtual void OnMicClosed(std::int32_t userId, std::int32_t micIndex) = 0;
    virtual void OnPersonMicCut(std::int32_t userId, const char* nickname) = 0;
    // mode 0: forced out (show and close); mode 1: link lost (show and reconnect).
    virtual void OnDisconnected(const char* text, std::int32_t mode) = 0;
    virtual void OnPrivateMessage(std::int32_t fromUserId, const char* fromNickname,
                                  std::uint8_t stealthily) = 0;
    virtual void OnColorWordMessage(const char* senderNick, const char* receiverNick, const char* text,
                                    std::int32_t senderId, std::int32_t receiverId, std::int32_t senderRole,
                                    std::int32_t senderLevel, std::int32_t receiverRole,
                                    std::int32_t receiverLevel, std::int32_t senderSeal,
                                    std::int32_t receiverSeal) = 0;
    virtual void OnChatBanChanged(std::int32_t userId, std::int32_t kind, std::uint8_t banned) = 0;
    virtual void OnGiftRecord(std::int32_t senderId, std::int32_t receiverId, const char* senderNick,
                              const char* receiverNick, std::int32_t giftId, std::int16_t giftKind,
                              std::int32_t count, const char* giftName, std::int32_t value,
                              std::int32_t received) = 0;
    // op 1: a viewer joined my private microphone; 0: left.
    virtual void OnPersonMicViewer(std::int32_t userId, const char* nickname, std::int32_t level,
                                   std::int32_t role, std::int32_t op) = 0;
    virtual void OnUserSealChanged(std::int32_t userId, std::int32_t sealId) = 0;
    virtual void OnShakeWindow() = 0;
    virtual std::uint8_t IsTopGift(std::int32_t giftId) = 0;
    // The gift's counting word; the engine copies it at once.
    virtual const char* GetGiftUnit(std::int32_t giftId) = 0;
    virtual void OnResetCastleRoles() = 0;
    virtual std::uint8_t IsMasked(std::int32_t index) = 0;
};

// The room engine as the room window drives it. The records returned by
// GetMyself, GetRoomInfo and GetRoomNotices stay owned by the engine and valid
// while it lives.
class IClientEngine : public corvane::IInterface {
public:
    static constexpr corvane::TGUID IID = corvane::GuidFromText("{CAD39E0B-CF59-4349-A5EC-2BB004F049E1}");

    // The address of the host's sink variable; it must hold the sink for the
    // engine's whole life. No reference is taken.
    virtual void SetViewSink(IClientViewSink* const* sinkVar) = 0;
    // IPv4 in network byte order; 0 is ignored.
    virtual void AddServerAddress(std::uint32_t ip) = 0;
    virtual void ClearServerAddresses() = 0;
    virtual void EnterRoom(std::int32_t roomId, std::int32_t userId, const char* roomPassword,
                           const char* passwordDigest, std::uint16_t port, std::uint8_t hidden) = 0;
    virtual void LeaveRoom() = 0;
    virtual void RequestMic(std::int16_t mode) = 0;
    virtual void InviteToMic(std::int16_t micKind, std::int32_t userId) = 0;
    virtual void ReleaseMic() = 0;
    virtual void CancelUserMic(std::int32_t userId) = 0;
    virtual void SetHasVideoDevice(std::uint8_t value) = 0;
    virtual void SendChat(std::int32_t toUserId, const char* toNickname, std::uint8_t stealthily,
                          std::uint8_t autoReply, const char* html) = 0;
    virtual void SendGift(std::int32_t receiverId, std::int32_t giftId, std::int32_t count, const char* text,
                          std::uint8_t worldFlag) = 0;
    virtual void GiveCheque(std::int32_t receiverId, std::uint16_t pictureId, std::uint16_t amount,
                            const char* receiverNick) = 0;
    virtual const TMyselfInfo* GetMyself() = 0;
    virtual void ModifyMyInfo(const char* passwordDigest, const char* nickname, const char* newPasswordDigest,
                              std::uint16_t faceIndex) = 0;
    virtual void ExchangeScore(std::int32_t amount) = 0;
    virtual void PlayDice(std::uint16_t value) = 0;
    virtual void AddFavoriteRoom() = 0;
    virtual void QueryUserInfo(std::int32_t userId) = 0;
    virtual void SealUser(std::int32_t userId, std::int32_t sealId, const char* targetNick) = 0;
    virtual void ClearSeal(std::int32_t userId, const char* targetNick) = 0;
    virtual void QueryUserIP(std::int32_t userId) = 0;
    virtual void AddTempManager(std::int32_t userId) = 0;
    virtual void RemoveTempManager(std::int32_t userId) = 0;
    virtual void AddRoomManager(std::int32_t userId) = 0;
    // kind: 1 kick, 2 kick and blacklist, 3 kick and ban the address, 4 blacklist.
    virtual void PunishUser(std::uint8_t kind, std::int32_t userId) = 0;
    virtual void SendTempNotice(const char* text) = 0;
    virtual void SendSystemNotice(const char* text) = 0;
    // kind: 0 room horn, 1 world horn.
    virtual void SendHorn(const char* text, std::uint16_t kind) = 0;
    virtual const TRoomInfo* GetRoomInfo() = 0;
    virtual const TRoomNotices* GetRoomNotices() = 0;
    // The records are copied during the call.
    virtual void SaveRoomSettings(const TRoomInfo* roomInfo, std::uint8_t infoChanged,
                                  const TRoomNotices* notices, std::uint8_t noticesChanged) = 0;
    virtual void RequestVideo(std::int32_t userId) = 0;
    virtual void CloseVideo(std::int32_t userId) = 0;
    virtual void CutPersonMic(std::int32_t userId) = 0;
    virtual void AnswerVideoRequest(std::int32_t userId, std::uint8_t agree) = 0;
    virtual void BanChat(std::int32_t userId, std::int32_t kind, std::int32_t durationMs,
                         std::uint8_t on) = 0;
    // Detaches the engine from its socket; the host calls it before its last release.
    virtual void DetachSocket() = 0;
    virtual void ShakeWindow(std::int32_t userId) = 0;
};

// The engine's table of the users present in the room. It never leaves the
// engine library.
class IUserManager : public corvane::IInterface {
public:
    static constexpr corvane::TGUID IID = corvane::GuidFromText("{598DDDC7-CD29-4DB7-BA6F-8EB48E6E1DCA}");

    // Copies the record; a user already present takes the new content in place.
    virtual void AddUser(const TRoomUserInfo* user) = 0;
    // The kept record, or nullptr. Valid until the entry is removed or the
    // table cleared: callers never keep it across a call into the view sink.
    virtual TRoomUserInfo* FindUser(std::int32_t userId) = 0;
    virtual void RemoveUser(std::int32_t userId) = 0;
    virtual void ClearUsers() = 0;
    virtual std::int32_t GetUserCount() = 0;
    virtual void SetUserRole(std::int32_t userId, std::uint16_t role) = 0;
    // Castle roles (100 and 200) fall back to level div 100.
    virtual void ResetCastleRoles() = 0;
};

// Signatures of the engine library's exports.
extern "C" {
typedef void (*TCreateClientEngine)(IClientEngine** engine);
}

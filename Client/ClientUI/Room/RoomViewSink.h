#pragma once
// The room window's view sink: what the window does with each engine report.
// Chat lines pass the message-blocking switches and the bad-word filter on
// their way to the views; user events reach the user list, the chat frame's
// targets, the gift panel and the microphone table.

#include <string>
#include <vector>

#include "Common/ClientEngineInterfaces.h"

namespace corvane {
class TStringList;
}

class TfrmRoom;

class TRoomViewSink final : public IClientViewSink {
public:
    explicit TRoomViewSink(TfrmRoom& room) : room_(room) {}

    // Own roles that see hidden users.
    static bool SeesHiddenUsers(std::uint16_t ownRole);
    // The seal's picture in the seal list, -1 for none.
    static std::int32_t SealImageIndex(std::int32_t sealId);

    // The window is no counted object: the engine holds no reference to it.
    std::int32_t QueryInterface(const corvane::TGUID& iid, void** object) override;
    std::int32_t AddRef() override { return 1; }
    std::int32_t Release() override { return 1; }

    void OnChatLine(const char* html, std::uint8_t isPublic, std::int32_t kind) override;
    void OnRoomEntered(const char* roomName, const char* emptyText, std::int32_t roomId, std::int32_t gold,
                       std::int32_t score, std::uint16_t role, std::uint16_t level) override;
    void OnMoneyChanged(std::int32_t gold, std::int32_t score) override;
    void OnEnterFailed(const char* text) override;
    void OnRollingTip(const char* html) override;
    void OnRoomNote(const char* html) override;
    void OnHornLine(const char* html) override;
    void OnUserEnter(std::int32_t userId, const char* nickname, std::int32_t faceIndex, std::int32_t role,
                     std::int32_t level, std::int32_t starTitle, std::int32_t micKind, std::int32_t hasCamera,
                     std::int32_t hidden, std::int32_t chatBanned, std::int32_t sealId) override;
    void OnUserLeave(std::int32_t userId) override;
    void OnUserMicChanged(std::int32_t userId, const char* nickname, std::int32_t role, std::int32_t level,
                          std::int32_t micKind) override;
    void OnUserRoleChanged(std::int32_t userId, std::int32_t role) override;
    void OnUserRenamed(std::int32_t userId, const char* nickname, std::int32_t faceIndex) override;
    void OnUserInfo(std::int32_t userId, std::int32_t giftScore, std::int32_t gold,
                    std::uint32_t ip) override;
    void OnRoomNameChanged(std::int32_t roomId, const char* roomName) override;
    void OnMicOpened(std::uint8_t isMine, std::int32_t userId, const char* nickname, std::int32_t role,
                     std::int32_t level, std::int32_t micKind, std::int32_t micIndex, std::uint32_t mediaIp1,
                     std::uint32_t mediaIp2, std::int32_t mediaPort) override;
    void OnMicClosed(std::int32_t userId, std::int32_t micIndex) override;
    void OnPersonMicCut(std::int32_t userId, const char* nickname) override;
    void OnDisconnected(const char* text, std::int32_t mode) override;
    void OnPrivateMessage(std::int32_t fromUserId, const char* fromNickname,
                          std::uint8_t stealthily) override;
    void OnColorWordMessage(const char* senderNick, const char* receiverNick, const char* text,
                            std::int32_t senderId, std::int32_t receiverId, std::int32_t senderRole,
                            std::int32_t senderLevel, std::int32_t receiverRole, std::int32_t receiverLevel,
                            std::int32_t senderSeal, std::int32_t receiverSeal) override;
    void OnChatBanChanged(std::int32_t userId, std::int32_t kind, std::uint8_t banned) override;
    void OnGiftRecord(std::int32_t senderId, std::int32_t receiverId, const char* senderNick,
                      const char* receiverNick, std::int32_t giftId, std::int16_t giftKind,
                      std::int32_t count, const char* giftName, std::int32_t value,
                      std::int32_t received) override;
    void OnPersonMicViewer(std::int32_t userId, const char* nickname, std::int32_t level, std::int32_t role,
                           std::int32_t op) override;
    void OnUserSealChanged(std::int32_t userId, std::int32_t sealId) override;
    void OnShakeWindow() override;
    std::uint8_t IsTopGift(std::int32_t giftId) override;
    const char* GetGiftUnit(std::int32_t giftId) override;
    void OnResetCastleRoles() override;
    std::uint8_t IsMasked(std::int32_t index) override;

private:
    std::int32_t OwnId() const;
    std::uint16_t OwnRole() const;
    // Whether a message-blocking switch drops a line of `kind` in that view.
    static bool Dropped(bool isPublic, std::int32_t kind);
    // The program's filter words, copied from its list only when they differ
    // from those of the last line, not for every line.
    const std::vector<std::string>& FilterWordList();

    TfrmRoom& room_;
    const corvane::TStringList* wordsFrom_ = nullptr;
    int wordsCount_ = -1;
    std::vector<std::string> words_;
    // The last gift unit handed out: it stays readable after the call.
    std::string giftUnit_;
};

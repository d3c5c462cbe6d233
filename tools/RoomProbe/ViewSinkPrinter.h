/*
 * Declares a sink that records what the engine tells its view and plays the view's part in
 * answering it. Control runs two ways: notifications go out through the handler given at
 * construction, and queries return what the setters stored earlier. The tables start empty, so
 * before a setter runs no gift is top, no index is masked and units are empty texts. The members
 * are shared without a lock, so setters and engine calls must not overlap on different threads.
 */
#pragma once
// A view sink that turns every call into one line of text: the method name
// and its arguments separated by spaces, texts in double quotes (UTF-8, with
// backslash, quote, CR and LF escaped). The room probe prints the lines; the
// engine's tests compare them. Queries are answered from settable tables.

#include <functional>
#include <map>
#include <set>
#include <string>

#include "Common/ClientEngineInterfaces.h"

class TViewSinkPrinter final : public IClientViewSink {
public:
    using LineFunction = std::function<void(const std::string& line)>;

    // An empty handler is allowed: notifications are then dropped while queries are still
    // answered.
    explicit TViewSinkPrinter(LineFunction onLine);

    // Queries (IsTopGift, GetGiftUnit, IsMasked) are printed too when set.
    void SetPrintQueries(bool value) { printQueries_ = value; }
    // A second call for the same gift replaces its unit.
    void SetGiftUnit(std::int32_t giftId, std::string unit) { units_[giftId] = std::move(unit); }
    // Marks a gift for the life of the sink; there is no setter that takes it back.
    void SetTopGift(std::int32_t giftId) { topGifts_.insert(giftId); }
    void SetMasked(std::int32_t index, bool masked);

    // A quoted, escaped text as it appears in a line.
    static std::string Quote(const char* text);

    // IInterface: the engine does not count references to its sink.
    std::int32_t QueryInterface(const corvane::TGUID& iid, void** object) override;
    // A constant stands in for the count, so Release never deletes the object; its owner must keep
    // it alive as long as the engine may call it.
    std::int32_t AddRef() override { return 1; }
    std::int32_t Release() override { return 1; }

    // The texts of a notification are read during the call and copied into the line, so the sink
    // does not need them once it returns.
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
    // Answers 1 for a gift given to SetTopGift and 0 for others.
    std::uint8_t IsTopGift(std::int32_t giftId) override;
    const char* GetGiftUnit(std::int32_t giftId) override;
    void OnResetCastleRoles() override;
    std::uint8_t IsMasked(std::int32_t index) override;

private:
    // Declared here and defined in the source file, since its use is confined to the methods
    // there.
    class Line;
    void Emit(const std::string& line);

    LineFunction onLine_;
    // Off at first, so that queries leave no lines among the notifications unless asked for.
    bool printQueries_ = false;
    std::map<std::int32_t, std::string> units_;
    std::set<std::int32_t> topGifts_;
    // Holds the masked indexes alone; absence means not masked.
    std::set<std::int32_t> masked_;
    // Keeps the text behind the pointer GetGiftUnit last returned; a local string would be gone
    // before the engine reads it.
    std::string unitReturned_;
};

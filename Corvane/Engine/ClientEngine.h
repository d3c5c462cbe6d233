#pragma once
// The room engine: one per room window. It connects to the room servers in
// turn, logs into the room, keeps the link alive, reports link loss, leaves,
// and runs a tick on a 20 ms grid that sends the keepalive, draws queued gift
// lines and re-shows notice 1.
//
//   state                 Myself.UserId  timer
//   created               0              running, idle
//   connecting/logging in -1             running, idle (login time-out only)
//   in the room           > 0            running, active
//   link lost             > 0            stopped
//   left                  > 0            stopped
//
// A running timer wakes only at the grid ticks where something is due: the
// host timer is armed for the earliest such tick and armed again whenever a
// due moment moves (a packet, a gift queued, entering, leaving, the tick
// itself), so an engine at rest costs nothing between keepalives.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/ClientEngineInterfaces.h"
#include "Common/SocketInterfaces.h"
#include "Corvane/Engine/EngineRecords.h"
#include "Corvane/Engine/GiftManager.h"
#include "Corvane/Engine/MessageHandlerHost.h"
#include "Corvane/Engine/RoomLink.h"
#include "Corvane/Engine/RoomState.h"
#include "Corvane/Engine/ViewReporter.h"
#include "Corvane/Html/HtmlContext.h"
#include "Platform/Host/HostApplication.h"

class TMessageHandler;

class TClientEngine final : public corvane::TInterfacedObject<IClientEngine, ISocketSink>,
                            private IMessageHandlerHost,
                            private IRoomLink {
public:
    static constexpr std::uint32_t TimerIntervalMs = 20;
    static constexpr std::uint32_t KeepaliveIntervalMs = 30000;
    static constexpr std::uint32_t LinkLossMs = 120000;
    static constexpr std::uint32_t NoticeRepeatMs = 300000;
    // How long a connected server may take to answer the room login before
    // the next server is tried.
    static constexpr std::uint32_t LoginTimeoutMs = 20000;

    using LogFunction = std::function<void(const std::string& line)>;

    struct TOptions {
        std::string MacAddress;           // sent in the room login
        std::uint8_t HasVideoDevice = 0;  // initial video-device flag
        LogFunction Log;                  // where failures are logged (WriteLog when empty)
    };

    // A new engine holding one reference for the caller. `socket` may be
    // empty (no socket library): entering then fails at once.
    static corvane::TInterfacePtr<IClientEngine> Create(corvane::IHostApplication& host,
                                                        corvane::TInterfacePtr<ITarnwick> socket,
                                                        TOptions options);

    // IClientEngine
    void SetViewSink(IClientViewSink* const* sinkVar) override;
    void AddServerAddress(std::uint32_t ip) override;
    void ClearServerAddresses() override;
    void EnterRoom(std::int32_t roomId, std::int32_t userId, const char* roomPassword,
                   const char* passwordDigest, std::uint16_t port, std::uint8_t hidden) override;
    void LeaveRoom() override;
    void RequestMic(std::int16_t mode) override;
    void InviteToMic(std::int16_t micKind, std::int32_t userId) override;
    void ReleaseMic() override;
    void CancelUserMic(std::int32_t userId) override;
    void SetHasVideoDevice(std::uint8_t value) override;
    void SendChat(std::int32_t toUserId, const char* toNickname, std::uint8_t stealthily,
                  std::uint8_t autoReply, const char* html) override;
    void SendGift(std::int32_t receiverId, std::int32_t giftId, std::int32_t count, const char* text,
                  std::uint8_t worldFlag) override;
    void GiveCheque(std::int32_t receiverId, std::uint16_t pictureId, std::uint16_t amount,
                    const char* receiverNick) override;
    const TMyselfInfo* GetMyself() override;
    void ModifyMyInfo(const char* passwordDigest, const char* nickname, const char* newPasswordDigest,
                      std::uint16_t faceIndex) override;
    void ExchangeScore(std::int32_t amount) override;
    void PlayDice(std::uint16_t value) override;
    void AddFavoriteRoom() override;
    void QueryUserInfo(std::int32_t userId) override;
    void SealUser(std::int32_t userId, std::int32_t sealId, const char* targetNick) override;
    void ClearSeal(std::int32_t userId, const char* targetNick) override;
    void QueryUserIP(std::int32_t userId) override;
    void AddTempManager(std::int32_t userId) override;
    void RemoveTempManager(std::int32_t userId) override;
    void AddRoomManager(std::int32_t userId) override;
    void PunishUser(std::uint8_t kind, std::int32_t userId) override;
    void SendTempNotice(const char* text) override;
    void SendSystemNotice(const char* text) override;
    void SendHorn(const char* text, std::uint16_t kind) override;
    const TRoomInfo* GetRoomInfo() override;
    const TRoomNotices* GetRoomNotices() override;
    void SaveRoomSettings(const TRoomInfo* roomInfo, std::uint8_t infoChanged, const TRoomNotices* notices,
                          std::uint8_t noticesChanged) override;
    void RequestVideo(std::int32_t userId) override;
    void CloseVideo(std::int32_t userId) override;
    void CutPersonMic(std::int32_t userId) override;
    void AnswerVideoRequest(std::int32_t userId, std::uint8_t agree) override;
    void BanChat(std::int32_t userId, std::int32_t kind, std::int32_t durationMs, std::uint8_t on) override;
    void DetachSocket() override;
    void ShakeWindow(std::int32_t userId) override;

    // ISocketSink
    void OnConnectResult(std::int32_t errorCode, std::int32_t reserved, ITarnwick* socket) override;
    void OnPacket(const std::uint8_t* data, std::int32_t length, ITarnwick* socket) override;
    void OnClosed(ITarnwick* socket, std::int32_t code) override;

    // For tests: the engine's own view of where it stands.
    enum class TPhase { Created, Connecting, LoggingIn, Refused, InRoom, LinkLost, Left };
    TPhase Phase() const { return phase_; }
    bool TimerRunning() const { return timerOn_; }
    IUserManager& Users() { return *users_.Get(); }
    TGiftManager& Gifts() { return gifts_; }

private:
    TClientEngine(corvane::IHostApplication& host, corvane::TInterfacePtr<ITarnwick> socket,
                  TOptions options);
    ~TClientEngine() override;
    void Init();

    // IMessageHandlerHost
    void SendPacket(const std::vector<std::uint8_t>& packet) override;
    void PlaySound(const std::string& path) override;
    std::uint32_t TickCount() override;
    void Log(const std::string& line) override;

    // IRoomLink
    void OnKeepaliveAnswer(const TKeepaliveAns& m) override;
    void OnLoginAnswer(const TRoomLoginAns& m) override;

    IClientViewSink* ViewSink() const { return reporter_.Sink(); }

    std::uint32_t Now() const;
    void StartTimer();
    void StopTimer();
    void EngineTimerTick();
    // Milliseconds from `now` to the earliest moment something is due; none
    // while nothing is.
    std::optional<std::uint32_t> NextDueMs(std::uint32_t now) const;
    // Arms the host timer for the first grid tick at or after the earliest
    // due moment, or disarms it.
    void Reschedule();
    void Disarm();
    void OnWake();
    void DrainGiftQueue(std::uint32_t now);
    bool CheckServerAlive(std::uint32_t now);
    // The notice line when notice 1 is due again (its moment then moves on).
    std::optional<std::string> DueNotice(std::uint32_t now);
    void ReportLinkLoss();

    void ConnectFirstServer();
    // The current server failed (refused, closed or silent): try the next or give up.
    void TryNextServer(bool closeFirst);
    void ReportEnterFailed(const std::string& text);

    corvane::IHostApplication& host_;
    corvane::TInterfacePtr<ITarnwick> socket_;
    TOptions options_;

    // Login parameters, set by EnterRoom.
    std::int32_t loginUserId_ = 0;
    std::string passwordDigest_;
    std::uint8_t hidden_ = 0;
    std::int32_t loginRoomId_ = 0;
    std::string roomPassword_;
    std::uint16_t port_ = 0;

    bool timerOn_ = false;
    std::uint32_t gridOrigin_ = 0;      // the tick grid: every TimerIntervalMs from here
    corvane::TimerId wakeId_ = 0;       // the host timer, armed only while something is due
    std::uint32_t wakeAt_ = 0;          // the grid tick it fires at next
    std::uint32_t wakeIntervalMs_ = 0;  // its period: it fires again this much later
    TEngineRecords records_;
    std::deque<std::string> servers_;
    corvane::TInterfacePtr<IUserManager> users_;
    TGiftManager gifts_;
    std::unique_ptr<corvane::THtmlContext> html_;
    std::unique_ptr<TRoomState> room_;
    // How the engine and its handlers report to the room window.
    TViewReporter reporter_;
    std::unique_ptr<TMessageHandler> handler_;
    std::uint32_t noticeRepeatTick_ = 0;
    std::uint32_t giftLineTick_ = 0;
    std::uint8_t videoDeviceFlag_ = 0;

    TPhase phase_ = TPhase::Created;
    std::uint32_t loginSentTick_ = 0;
    bool linkClosed_ = false;  // the server closed the link in the room; reported from the next tick
};

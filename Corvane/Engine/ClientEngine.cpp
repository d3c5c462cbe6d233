/*
 * Runs one room session as a state machine fed by window calls, socket callbacks and a host timer.
 * EnterRoom tries the front server address; a failed connect, a close during login or an
 * unanswered login drops it and moves to the next. An accepted login opens the InRoom phase.
 * EngineTimerTick does the timed work, while NextDueMs predicts it from the same tick fields, so
 * the two must change together. Packets pass through OnPacket to handler_, which calls back with
 * keepalive and login answers. Code that moves a due moment must call Reschedule afterwards.
 */
#include "Corvane/Engine/ClientEngine.h"

#include <algorithm>
#include <exception>

#include "Common/Commands.h"
#include "Common/MsgHeader.h"
#include "Common/Utility/LogWriter.h"
#include "Common/Utility/NetText.h"
#include "Corvane/Engine/EngineRequests.h"
#include "Corvane/Engine/MessageHandler.h"
#include "Corvane/Engine/UserManager.h"
#include "Corvane/Html/ChatLines.h"
#include "Corvane/Html/GiftLines.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"

namespace {

const char* const TextNoServer = "与服务器连接失败";
// Reported once the last known address has failed. servers_ is empty by then, so another EnterRoom
// ends in TextNoServer until addresses are added again.
const char* const TextAllServersFailed = "与服务器连接超时";
// The text announces a reconnect, but the engine starts none itself: after ReportLinkLoss it rests
// until EnterRoom is called.
const char* const TextLinkLost = "与服务器连接已断开，稍后将自动重连...";

// Milliseconds until `elapsed` passes `limit` (strictly, or reaches it).
std::uint32_t Remaining(std::uint32_t elapsed, std::uint32_t limit, bool strictly) {
    // A strict test first holds one past the limit: with a limit of 20000 and 19990 elapsed, 11 ms
    // remain, against 10 for a test that holds on reaching it. The sum is 64 bits wide so that the
    // largest limit plus one cannot wrap to zero.
    const std::uint64_t due = std::uint64_t{limit} + (strictly ? 1 : 0);
    return elapsed >= due ? 0 : static_cast<std::uint32_t>(due - elapsed);
}

// Texts are passed on unescaped. The caller keeps both line and unit alive until the HTML is
// built, so it does not matter here whether the arguments copy or merely view them.
corvane::TGiftLineArgs GiftLineArgs(const TGiftLine& line, const std::string& unit) {
    corvane::TGiftLineArgs args;
    args.SenderNick = line.Sender.Nickname;
    args.ReceiverNick = line.Receiver.Nickname;
    args.GiftName = line.GiftName;
    args.Unit = unit;
    args.SenderId = line.Sender.UserId;
    args.ReceiverId = line.Receiver.UserId;
    args.GiftId = line.GiftId;
    args.Total = line.Total;
    args.Count = line.Count;
    args.Shown = line.Shown;
    args.GiftKind = line.GiftKind;
    args.SenderRole = line.Sender.Role;
    args.SenderLevel = line.Sender.Level;
    args.ReceiverRole = line.Receiver.Role;
    args.ReceiverLevel = line.Receiver.Level;
    args.SenderSeal = line.Sender.SealId;
    args.ReceiverSeal = line.Receiver.SealId;
    return args;
}

}  // namespace

corvane::TInterfacePtr<IClientEngine> TClientEngine::Create(corvane::IHostApplication& host,
                                                            corvane::TInterfacePtr<ITarnwick> socket,
                                                            TOptions options) {
    // The reference is taken before Init: handing ourselves to the socket
    // queries an interface, which must not see a count of zero.
    auto* engine = new TClientEngine(host, std::move(socket), std::move(options));
    corvane::TInterfacePtr<IClientEngine> result(static_cast<IClientEngine*>(engine));
    engine->Init();
    return result;
}

TClientEngine::TClientEngine(corvane::IHostApplication& host, corvane::TInterfacePtr<ITarnwick> socket,
                             TOptions options)
    : host_(host), socket_(std::move(socket)), options_(std::move(options)) {}

// Builds from the bottom up: room_ is given records_, the user table and gifts_, and handler_ is
// given room_, reporter_ and html_. The socket gets its sink only after that, because OnPacket
// uses handler_ without a check.
void TClientEngine::Init() {
    StartTimer();
    records_.Myself.UserId = -1;
    giftLineTick_ = Now();
    noticeRepeatTick_ = giftLineTick_;
    users_ = corvane::TInterfacePtr<IUserManager>(new TUserManager());
    // The picture look-ups of the line builders are trusted for a while on the host's tick.
    html_ = std::make_unique<corvane::THtmlContext>(
        host_.ProgramFolder(), corvane::THtmlContext::TNowFunction{}, [this] { return Now(); });
    room_ = std::make_unique<TRoomState>(records_, *users_.Get(), gifts_);
    handler_ = std::make_unique<TMessageHandler>(
        THandlerContext{*room_, reporter_, *html_, static_cast<IMessageHandlerHost&>(*this)},
        static_cast<IRoomLink&>(*this));
    if (socket_)
        socket_->SetSink(static_cast<ISocketSink*>(this));
    videoDeviceFlag_ = options_.HasVideoDevice;
    gifts_.Reset();
    // A gift queued while the engine rests has no wake armed for it; this callback arms one.
    gifts_.SetOnQueued([this] { Reschedule(); });
    records_.Myself = TMyselfInfo{};
    records_.Myself.UserId = 0;
}

// Cuts the callbacks first: the sink is removed before Close, so a close report cannot reach a
// half-destroyed engine. handler_ then goes before room_, and room_ before users_, since each was
// given the next by reference.
TClientEngine::~TClientEngine() {
    servers_.clear();
    StopTimer();
    if (socket_) {
        socket_->SetSink(nullptr);
        socket_->Close(0);
    }
    handler_.reset();
    room_.reset();
    users_.Reset();
    socket_.Reset();
    gifts_.Reset();
}

// ---- host and timer -------------------------------------------------------

std::uint32_t TClientEngine::Now() const {
    return host_.Clock().TickCount();
}

// Only a change from stopped to running sets a new grid origin; on a running timer EnterRoom keeps
// the old grid and merely reschedules.
void TClientEngine::StartTimer() {
    if (!timerOn_) {
        timerOn_ = true;
        gridOrigin_ = Now();
    }
    Reschedule();
}

void TClientEngine::StopTimer() {
    // With the flag down Reschedule finds nothing due, so a packet that arrives after leaving or
    // link loss cannot arm the timer again.
    timerOn_ = false;
    Disarm();
}

void TClientEngine::Disarm() {
    if (wakeId_ != 0)
        host_.StopTimer(std::exchange(wakeId_, 0));
}

std::optional<std::uint32_t> TClientEngine::NextDueMs(std::uint32_t now) const {
    // Mirrors the checks of EngineTimerTick: each term is the wait until its
    // comparison there first holds.
    std::optional<std::uint32_t> next;
    const auto consider = [&](std::uint32_t ms) { next = next ? std::min(*next, ms) : ms; };
    // Comes before the user id test because the id is still -1 during login, when this time-out is
    // the one thing that can fall due.
    if (phase_ == TPhase::LoggingIn)
        consider(Remaining(corvane::TickElapsed(now, loginSentTick_), LoginTimeoutMs, true));
    if (records_.Myself.UserId <= 0)
        return next;
    if (linkClosed_)
        consider(0);
    consider(
        Remaining(corvane::TickElapsed(now, records_.Myself.KeepaliveSentTick), KeepaliveIntervalMs, true));
    if (gifts_.PendingCount() > 0)
        consider(
            Remaining(corvane::TickElapsed(now, giftLineTick_), records_.RoomInfo.GiftIntervalMs, false));
    consider(Remaining(corvane::TickElapsed(now, records_.Myself.KeepaliveAnswerTick), LinkLossMs, true));
    // A blank notice is not due; a notice arriving is a packet, which reschedules.
    if (!corvane::TrimControls(records_.Notices.Notices[1]).empty())
        consider(Remaining(corvane::TickElapsed(now, noticeRepeatTick_), NoticeRepeatMs, true));
    return next;
}

void TClientEngine::Reschedule() {
    const std::uint32_t now = Now();
    const std::optional<std::uint32_t> due = timerOn_ ? NextDueMs(now) : std::nullopt;
    if (!due) {
        Disarm();
        return;
    }
    // The first grid tick after now that is not before the due moment.
    const std::uint32_t earliest = std::max<std::uint32_t>(*due, 1);
    // Example: origin 1000, now 1007, due in 5 ms. That lies 12 ms past the origin, so 8 more
    // reach the grid, and a delay of 13 fires at 1020. The outer remainder turns a full 20 into 0
    // when the moment is already on the grid.
    const std::uint32_t sinceOrigin = corvane::TickElapsed(now, gridOrigin_) + earliest;
    const std::uint32_t toGrid = (TimerIntervalMs - sinceOrigin % TimerIntervalMs) % TimerIntervalMs;
    const std::uint32_t delay = earliest + toGrid;
    const std::uint32_t at = now + delay;
    if (wakeId_ != 0 && at == wakeAt_)
        return;
    Disarm();
    wakeId_ = host_.StartTimer(delay, [this] { OnWake(); });
    wakeAt_ = at;
    wakeIntervalMs_ = delay;
}

// Moves wakeAt_ on before the tick so that Reschedule compares against the next repeat. Armed at
// 1000 for 20 ms, the timer fires at 1020 and wakeAt_ becomes 1040; if the next work is due then,
// the same timer is kept.
void TClientEngine::OnWake() {
    // The host timer repeats: unless rearmed, it would fire again one period on.
    wakeAt_ += wakeIntervalMs_;
    EngineTimerTick();
}

void TClientEngine::SendPacket(const std::vector<std::uint8_t>& packet) {
    if (socket_)
        socket_->Send(packet.data(), static_cast<std::int32_t>(packet.size()));
}

void TClientEngine::PlaySound(const std::string& path) {
    host_.PlaySoundFile(path);
}

std::uint32_t TClientEngine::TickCount() {
    return Now();
}

void TClientEngine::Log(const std::string& line) {
    if (options_.Log)
        options_.Log(line);
    else
        WriteLog(line);
}

// Reads the clock once so that its tests agree on the moment. The branches that report a failure
// return at once, as the host may release the engine during such a report.
void TClientEngine::EngineTimerTick() {
    const std::uint32_t now = Now();
    if (phase_ == TPhase::LoggingIn && corvane::TickElapsed(now, loginSentTick_) > LoginTimeoutMs) {
        TryNextServer(true);  // reschedules before it reports
        return;
    }
    if (records_.Myself.UserId <= 0) {
        Reschedule();
        return;
    }
    if (linkClosed_) {
        ReportLinkLoss();
        return;
    }
    if (corvane::TickElapsed(now, records_.Myself.KeepaliveSentTick) > KeepaliveIntervalMs) {
        SendPacket(engine_requests::Keepalive(records_.Myself));
        records_.Myself.KeepaliveSentTick = now;
    }
    DrainGiftQueue(now);
    if (!CheckServerAlive(now))
        return;
    // The notice is the tick's last act: the next wake is armed before it is reported.
    const std::optional<std::string> notice = DueNotice(now);
    Reschedule();
    if (notice)
        reporter_.ReportChatLine(*notice, true, IClientViewSink::LineSystem);
}

// Shows at most one gift line per interval. The tick moves only when a real line was taken, so
// after a quiet spell the next gift need not wait; it moves even without a sink, which keeps the
// pace the same.
void TClientEngine::DrainGiftQueue(std::uint32_t now) {
    if (corvane::TickElapsed(now, giftLineTick_) < records_.RoomInfo.GiftIntervalMs)
        return;
    const auto line = gifts_.NextGift();
    if (!line || line->GiftId <= 0)
        return;
    giftLineTick_ = now;
    if (ViewSink() == nullptr)
        return;
    const std::string unit = reporter_.GiftUnit(line->GiftId);
    reporter_.ReportChatLine(corvane::FormatGiftLine(*html_, GiftLineArgs(*line, unit)), true,
                             IClientViewSink::LineGift);
}

// The limit of 120000 ms spans four keepalive intervals. On false the loss has already been
// reported, so the caller must return without touching the engine.
bool TClientEngine::CheckServerAlive(std::uint32_t now) {
    if (corvane::TickElapsed(now, records_.Myself.KeepaliveAnswerTick) <= LinkLossMs)
        return true;
    ReportLinkLoss();
    return false;
}

void TClientEngine::ReportLinkLoss() {
    StopTimer();
    phase_ = TPhase::LinkLost;
    linkClosed_ = false;
    // The last thing this tick does: the host may release the engine once the call returns.
    if (IClientViewSink* sink = ViewSink())
        sink->OnDisconnected(TextLinkLost, 1);
}

// The tick moves only when a line is returned. A blank notice leaves it alone, so if the interval
// has already passed, text arriving later is due at the next grid tick.
std::optional<std::string> TClientEngine::DueNotice(std::uint32_t now) {
    if (corvane::TickElapsed(now, noticeRepeatTick_) <= NoticeRepeatMs)
        return std::nullopt;
    if (corvane::TrimControls(records_.Notices.Notices[1]).empty())
        return std::nullopt;
    noticeRepeatTick_ = now;
    return corvane::FormatRoomNotice(*html_, records_.Notices.Notices[1], "", 0);
}

// ---- entering and leaving -------------------------------------------------

void TClientEngine::SetViewSink(IClientViewSink* const* sinkVar) {
    reporter_.SetSinkVar(sinkVar);
}

// Addresses are tried in the order added. Zero is skipped; a duplicate is kept and would be tried
// twice.
void TClientEngine::AddServerAddress(std::uint32_t ip) {
    if (ip != 0)
        servers_.push_back(IpToStr(ip));
}

void TClientEngine::ClearServerAddresses() {
    servers_.clear();
}

void TClientEngine::ReportEnterFailed(const std::string& text) {
    if (IClientViewSink* sink = ViewSink())
        sink->OnEnterFailed(text.c_str());
}

void TClientEngine::EnterRoom(std::int32_t roomId, std::int32_t userId, const char* roomPassword,
                              const char* passwordDigest, std::uint16_t port, std::uint8_t hidden) {
    // Without a socket library nothing can connect: fail as with no server.
    if (servers_.empty() || !socket_) {
        ReportEnterFailed(TextNoServer);
        return;
    }
    loginRoomId_ = roomId;
    loginUserId_ = userId;
    roomPassword_ = roomPassword ? roomPassword : "";
    passwordDigest_ = passwordDigest ? passwordDigest : "";
    port_ = port;
    hidden_ = hidden;
    // Until OnLoginAnswer fills the record, -1 holds back keepalive, gift and notice work; the
    // requested id waits in loginUserId_.
    records_.Myself.UserId = -1;
    linkClosed_ = false;
    StartTimer();
    socket_->Close(0);
    ConnectFirstServer();
}

// The phase is set first so that a result delivered from inside Connect passes the test in
// OnConnectResult. The local copy also survives TryNextServer dropping the front address during
// that call.
void TClientEngine::ConnectFirstServer() {
    phase_ = TPhase::Connecting;
    Reschedule();
    const std::string host = servers_.front();  // Connect may not keep our text
    socket_->Connect(host.c_str(), port_);
}

// closeFirst is set for a silent server, whose link is still open; after a failed connect or a
// close there is none to drop. The failure report comes last, when phase and timer are settled.
void TClientEngine::TryNextServer(bool closeFirst) {
    if (!servers_.empty())
        servers_.pop_front();
    if (servers_.empty()) {
        if (closeFirst && socket_)
            socket_->Close(0);
        phase_ = TPhase::Refused;
        Reschedule();
        ReportEnterFailed(TextAllServersFailed);
        return;
    }
    if (closeFirst)
        socket_->Close(0);
    ConnectFirstServer();
}

void TClientEngine::OnConnectResult(std::int32_t errorCode, std::int32_t, ITarnwick*) {
    if (phase_ != TPhase::Connecting)
        return;  // a late result after leaving or giving up
    if (errorCode != 0) {
        TryNextServer(false);
        return;
    }
    TRoomLogin login;
    login.UserId = loginUserId_;
    login.PasswordDigest = passwordDigest_;
    login.MacAddress = options_.MacAddress;
    login.RoomId = loginRoomId_;
    login.RoomPassword = roomPassword_;
    login.VideoDeviceFlag = videoDeviceFlag_;
    login.Hidden = hidden_;
    phase_ = TPhase::LoggingIn;
    loginSentTick_ = Now();
    Reschedule();
    SendPacket(login.Write());
}

void TClientEngine::OnClosed(ITarnwick*, std::int32_t) {
    switch (phase_) {
        // A failed connect is reported by its result; only a link that closes
        // after connecting counts here.
        case TPhase::LoggingIn:
            TryNextServer(false);
            break;
        case TPhase::InRoom:
            // Only noted here, so the sink is called from the timer tick and not from within the
            // socket's callback.
            linkClosed_ = true;
            Reschedule();
            break;
        default:
            break;
    }
}

void TClientEngine::OnPacket(const std::uint8_t* data, std::int32_t length, ITarnwick*) {
    if (data == nullptr || length <= 0)
        return;
    const std::span<const std::uint8_t> packet(data, static_cast<std::size_t>(length));
    const auto cmd = TMsgHeader::PeekCmd(packet);
    const auto failure = [&](std::string_view what) {
        Log(corvane::Format("Client Handle the Msg[0x%x] Error.", {cmd.value_or(0)}) + std::string(what));
    };
    if (!cmd) {
        failure("short packet: header");
        return;
    }
    // Exceptions end here as log lines and do not reach the socket. A failed packet still leads to
    // Reschedule, as its handler may have changed state before failing.
    try {
        if (handler_->Dispatch(*cmd, packet) == TMessageHandler::TResult::Malformed)
            failure("short or malformed packet: " + std::string(CommandName(*cmd)));
    } catch (const std::exception& e) {
        failure(e.what());
    } catch (...) {
        failure("");
    }
    // A packet may move a due moment: entering, a keepalive answer, a notice,
    // the room's gift interval.
    Reschedule();
}

void TClientEngine::OnKeepaliveAnswer(const TKeepaliveAns&) {
    records_.Myself.KeepaliveAnswerTick = Now();
}

void TClientEngine::OnLoginAnswer(const TRoomLoginAns& m) {
    // Only the answer to our own login counts: not one that comes after a
    // refusal, after leaving, or in the room.
    if (phase_ != TPhase::LoggingIn)
        return;
    // A refusal in the answer is final: unlike a time-out, it does not lead to the next address.
    if (!m.Error.empty()) {
        phase_ = TPhase::Refused;
        ReportEnterFailed(m.Error);
        return;
    }

    const std::uint32_t now = Now();
    records_.RoomInfo = m.RoomInfo;
    records_.Myself = m.Myself;
    // The assignment above replaced the whole record, so session and ticks must follow it.
    // Starting them at now leaves 30 s until the first keepalive and the full 120 s before link
    // loss.
    records_.Myself.Session = m.Session;
    records_.Myself.KeepaliveSentTick = now;
    records_.Myself.KeepaliveAnswerTick = now;
    records_.Myself.LoginTick = now;
    records_.Myself.GiftTick = now;
    phase_ = TPhase::InRoom;
    SendPacket(engine_requests::EnterRoom(records_.Myself));

    const TMyselfInfo& me = records_.Myself;
    if (IClientViewSink* sink = ViewSink())
        sink->OnRoomEntered(records_.RoomInfo.RoomName.c_str(), "",
                            static_cast<std::int32_t>(records_.RoomInfo.RoomId), me.Gold, me.Score, me.Role,
                            me.Level);
}

void TClientEngine::LeaveRoom() {
    // The id stays above zero after link loss too, so this branch also closes up a lost room.
    if (records_.Myself.UserId > 0) {
        SendPacket(engine_requests::LeaveRoom(records_.Myself, records_.RoomInfo.RoomId));
        if (socket_)
            socket_->Close(0);
        StopTimer();
        phase_ = TPhase::Left;
        return;
    }
    // Still connecting: drop the link so that no late answer enters the room.
    if (phase_ == TPhase::Connecting || phase_ == TPhase::LoggingIn) {
        if (socket_)
            socket_->Close(0);
        phase_ = TPhase::Left;
        Reschedule();
    }
}

// Takes effect with the next login packet; a session already logged in is not told.
void TClientEngine::SetHasVideoDevice(std::uint8_t value) {
    videoDeviceFlag_ = value;
}

// Points at the live record, not a copy: later packets and requests change what the caller sees.
const TMyselfInfo* TClientEngine::GetMyself() {
    return &records_.Myself;
}

const TRoomInfo* TClientEngine::GetRoomInfo() {
    return &records_.RoomInfo;
}

const TRoomNotices* TClientEngine::GetRoomNotices() {
    return &records_.Notices;
}

void TClientEngine::DetachSocket() {
    if (socket_)
        socket_->SetSink(nullptr);
}

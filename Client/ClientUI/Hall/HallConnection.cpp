/*
 * Walks one login attempt from connect through the version exchange to the login exchange, with
 * state_ deciding which socket event may move it on. Login starts at the front of servers_; a
 * failed connect, or a close while an answer is awaited, removes that entry and tries the next
 * until the list is empty. Socket events arrive through sink_, whose callbacks hold a bare pointer
 * to this object, so the destructor cuts that tie first. Results leave through the callbacks in
 * events_, and state_ is settled before each of them runs.
 */
#include "Client/ClientUI/Hall/HallConnection.h"

#include <chrono>
#include <utility>

#include "Client/ClientUI/Hall/LoginServerAnswer.h"
#include "Client/ClientUI/Hall/SocketEventRelay.h"

#include "Platform/Base/Crypto.h"
#include "Platform/Base/Text.h"

namespace {

// The cast keeps the low 32 bits, so the value wraps to 0 after about 49.7 days of steady time.
std::uint32_t SteadyTickMs() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

}  // namespace

THallConnection::THallConnection(corvane::TInterfacePtr<ITarnwick> socket, TSettings settings, TEvents events)
    : socket_(std::move(socket)),
      sink_(TSocketEventRelay::Create(
          [this](std::int32_t code) { OnConnectResult(code); },

          [this](std::uint32_t cmd, TPacketView packet) { OnPacket(cmd, packet); }, [this] { OnClosed(); })),
      settings_(std::move(settings)),
      events_(std::move(events)) {
    // LoginRequest calls TickMs without checking it, so an empty one must be filled here.
    if (!settings_.TickMs)
        settings_.TickMs = SteadyTickMs;
    if (settings_.LoadServers)
        servers_ = settings_.LoadServers();
    if (socket_)
        socket_->SetSink(sink_.Get());
}

THallConnection::~THallConnection() {
    // Forget comes before Close, so a close event raised by the socket finds no callback into an
    // object being destroyed.
    sink_->Forget();
    if (socket_) {
        socket_->SetSink(nullptr);
        socket_->Close(0);
    }
}

void THallConnection::Login(const std::string& account, const std::string& password) {
    loginRequested_ = true;
    accountText_ = account;
    password_ = password;
    // NextServer removes entries for good, so an exhausted list is the one case that loads again;
    // a list with entries left resumes at its front.
    if (servers_.empty() && settings_.LoadServers)
        servers_ = settings_.LoadServers();
    if (servers_.empty()) {
        Fail(NoServerText);
        return;
    }
    ConnectFirst();
}

void THallConnection::LoginTimedOut() {
    if (!Waiting())
        return;
    Close();
    Fail(TimeOutText);
}

void THallConnection::Close() {
    if (socket_)
        socket_->Close(0);
    // A finished login stays LoggedIn after its link is closed, so the account and room servers
    // still count as valid.
    if (state_ != TState::LoggedIn)
        state_ = TState::Idle;
}

void THallConnection::ConnectFirst() {
    if (!socket_) {
        Fail(TimeOutText);
        return;
    }
    // Connect drops a link left open by an earlier attempt.
    state_ = TState::Connecting;
    // state_ is already Connecting here, so a result delivered from inside this call is not
    // dropped by OnConnectResult.
    socket_->Connect(servers_.front().c_str(), settings_.Port);
}

void THallConnection::OnConnectResult(std::int32_t errorCode) {
    // A result arriving after the attempt was given up finds another state and must not cost the
    // list a server.
    if (state_ != TState::Connecting)
        return;
    if (errorCode != 0) {
        NextServer();
        return;
    }
    TVersionReq request;
    request.ServerIp = TLoginServerAnswer::DottedAddress(servers_.front());
    request.Port = settings_.Port;
    // A text that is not wholly a number, such as a name, goes out as 0 here; the name itself
    // follows in the login request.
    request.Account = static_cast<std::uint32_t>(AccountNumber(accountText_).value_or(0));
    state_ = TState::VersionSent;
    Send(request.Write());
}

// A server that takes the link and drops it before answering is out of
// service like one that cannot be reached; waiting on it would leave the login
// window disabled.
void THallConnection::OnClosed() {
    // While still connecting, the connect result alone decides, so one failure cannot remove two
    // servers.
    if (state_ == TState::VersionSent || state_ == TState::LoginSent)
        NextServer();
}

void THallConnection::NextServer() {
    // Connecting and the two sent states are entered only with a server in the list, so there is a
    // front entry to erase. With A and B listed, a failing A leads to B, and a failing B leads to
    // Fail.
    servers_.erase(servers_.begin());
    if (servers_.empty())
        Fail(TimeOutText);
    else
        ConnectFirst();
}

void THallConnection::OnPacket(std::uint32_t cmd, TPacketView packet) {
    TLoginServerAnswer answer = TLoginServerAnswer::Read(cmd, packet);
    if (answer.Version)
        OnVersionAnswer(*answer.Version);
    else if (answer.Login)
        OnLoginAnswer(*answer.Login, std::move(answer.RoomServers));
}

void THallConnection::OnVersionAnswer(const TVersionAns& answer) {
    serverValue_ = answer.ServerValue;
    if (!loginRequested_ || state_ != TState::VersionSent)
        return;
    // Any difference counts, so a client newer than the required version takes the update road
    // too.
    if (answer.RequiredVersion != settings_.ClientVersion) {
        state_ = TState::Idle;
        if (events_.UpdateRequired)
            events_.UpdateRequired();
        return;
    }
    state_ = TState::LoginSent;
    Send(LoginRequest().Write());
}

void THallConnection::OnLoginAnswer(const TLoginAns& answer, std::vector<TRoomServerEntry> roomServers) {
    if (state_ != TState::LoginSent)
        return;
    serverValue_ = 0;
    if (!answer.Error.empty()) {
        // The link stays open; the next attempt starts afresh.
        state_ = TState::Idle;
        if (events_.LoginError)
            events_.LoginError(answer.Error);
        return;
    }
    // State, account and room servers are all stored before the event, so its handler can already
    // read them through the accessors.
    state_ = TState::LoggedIn;
    account_ = answer;
    roomServers_ = std::move(roomServers);
    if (events_.LoggedIn)
        events_.LoggedIn(answer);
}

void THallConnection::Fail(const std::string& text) {
    // Idle is set first, so a handler that starts a new login does not have its state overwritten
    // afterwards.
    state_ = TState::Idle;
    if (events_.LoginError)
        events_.LoginError(text);
}

void THallConnection::Send(const TPacketBytes& packet) {
    // Packets are sent only after ConnectFirst has found a socket, hence no null check.
    socket_->Send(packet.data(), static_cast<std::int32_t>(packet.size()));
}

TLoginReq THallConnection::LoginRequest() const {
    const std::string account(corvane::TrimControls(accountText_));
    const std::optional<std::int32_t> number = AccountNumber(account);
    TLoginReq request;
    // "10001" goes as a number; "player1", "-1" and "99999999999", which overflows 32 bits, go by
    // name.
    request.ByName = !number || *number == -1 ? 1 : 0;
    if (request.ByName != 0)
        request.AccountName = account;
    else
        request.Account = static_cast<std::uint32_t>(*number);
    request.Tick = settings_.TickMs();
    request.PasswordDigest = corvane::Md5HexOfText(password_);
    request.Password = password_;
    request.MacAddress = settings_.MacAddress;
    return request;
}

std::optional<std::int32_t> THallConnection::AccountNumber(const std::string& text) {
    return TLoginServerAnswer::AccountNumber(text);
}

std::vector<TRoomServerEntry> THallConnection::OrderRoomServers(const std::vector<std::string>& entries,
                                                                std::uint16_t lineCode) {
    return TLoginServerAnswer::OrderRoomServers(entries, lineCode);
}

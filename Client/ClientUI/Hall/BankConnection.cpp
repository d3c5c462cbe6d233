/*
 * Keeps the link to the login server for bank requests and holds the state a window shows: status,
 * balances and whether input is allowed. Confirm sends at once when the link is up; otherwise it
 * parks the request in waiting_ and reconnects, and OnConnectResult sends it. Answers arrive
 * through OnPacket, and changes of status reach the window through onChange_.
 */
#include "Client/ClientUI/Hall/BankConnection.h"

#include <utility>

#include "Client/ClientUI/Hall/BankAnswer.h"
#include "Client/ClientUI/Hall/LoginServerAnswer.h"
#include "Platform/Base/Crypto.h"

TBankConnection::TBankConnection(corvane::TInterfacePtr<ITarnwick> socket)
    : socket_(std::move(socket)),
      sink_(TSocketEventRelay::Create(
          [this](std::int32_t code) { OnConnectResult(code); },
          [this](std::uint32_t cmd, TPacketView packet) { OnPacket(cmd, packet); }, [this] { OnClosed(); })) {
    if (socket_)
        socket_->SetSink(sink_.Get());
}

TBankConnection::~TBankConnection() {
    // The relay's callbacks capture this, so they are cut off before the socket is closed; an
    // event raised by closing must not reach an object being destroyed.
    sink_->Forget();
    if (socket_) {
        socket_->SetSink(nullptr);
        socket_->Close(0);
    }
}

void TBankConnection::SetConnection(std::uint32_t userId, std::string address, std::uint16_t port) {
    userId_ = userId;
    address_ = std::move(address);
    port_ = port;
}

void TBankConnection::Refresh() {
    inputsEnabled_ = false;
    // A parked request is dropped, so refreshing never carries out an earlier operation; with a
    // password set, the new link leads to a balance query.
    waiting_.reset();
    if (onChange_)
        onChange_();
    Reconnect();
}

void TBankConnection::Reconnect() {
    linkUp_ = false;
    if (!socket_) {
        SetStatus(TimeOutText);
        return;
    }
    socket_->Close(0);
    socket_->Connect(address_.c_str(), port_);
}

// True means the request was accepted for sending, not that the bank carried it out; that comes
// later as a status.
bool TBankConnection::Confirm(TBankReq::TOperation operation, const std::string& amountText) {
    const std::optional<std::int32_t> amount = TLoginServerAnswer::AccountNumber(amountText);
    if (!amount || *amount <= 0) {
        SetStatus(BadAmountText);
        return false;
    }
    if (!linkUp_) {
        // There is room for one request, so a second Confirm before the link is up replaces the
        // first.
        waiting_ = TRequest{operation, *amount};
        SetStatus(ConnectingText);
        Reconnect();
        return true;
    }
    SendBankRequest(operation, *amount);
    return true;
}

void TBankConnection::SendBankRequest(TBankReq::TOperation operation, std::int32_t amount) {
    TBankReq request;
    request.UserId = userId_;
    request.PasswordDigest = corvane::Md5HexOfText(password_);
    request.Operation = operation;
    request.Amount = amount;
    const TPacketBytes packet = request.Write();
    if (socket_)
        socket_->Send(packet.data(), static_cast<std::int32_t>(packet.size()));
}

void TBankConnection::OnConnectResult(std::int32_t errorCode) {
    if (errorCode != 0) {
        waiting_.reset();
        inputsEnabled_ = false;
        SetStatus(TimeOutText);
        return;
    }
    linkUp_ = true;
    inputsEnabled_ = true;
    if (waiting_) {
        const TRequest request = *waiting_;
        // Cleared before sending, so that a later reconnect cannot send the same operation twice.
        waiting_.reset();
        SendBankRequest(request.Operation, request.Amount);
        return;
    }
    // An empty password is no user's mistake yet: he is asked for it, and
    // the server is spared a refused check.
    if (password_.empty()) {
        SetStatus(PasswordPromptText);
        return;
    }
    SetStatus(ConnectedText);
    SendBankRequest(TBankReq::Query);
}

void TBankConnection::OnClosed() {
    // Quietly: the next request makes the link again.
    linkUp_ = false;
}

void TBankConnection::OnPacket(std::uint32_t cmd, TPacketView packet) {
    std::optional<TBankAnswer> answer = TBankAnswer::Read(cmd, packet);
    if (!answer)
        return;
    // A refusal leaves the last known balances in place. They are stored before SetStatus because
    // that call notifies the window.
    if (answer->Done) {
        carried_ = answer->Carried;
        bank_ = answer->Bank;
    }
    SetStatus(std::move(answer->Status));
}

void TBankConnection::SetStatus(std::string text) {
    status_ = std::move(text);
    if (onChange_)
        onChange_();
}

#pragma once
// The personal bank's own link to a login server: it connects, asks for the
// two balances and then deposits or withdraws on request. Each answer ends in
// a status text for the bank window; the inputs are usable only while the
// link is up.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Client/ClientUI/Hall/BankAnswer.h"
#include "Client/ClientUI/Hall/SocketEventRelay.h"
#include "Common/Messages/LoginMessages.h"
#include "Common/SocketInterfaces.h"
#include "Platform/Base/Interface.h"

class TBankConnection {
public:
    static constexpr const char* ConnectingText = "正在连接服务器...";
    static constexpr const char* TimeOutText = "与服务器连接超时！请检查网络状况！";
    static constexpr const char* ConnectedText = "恭喜你，与服务器连接成功";
    // Connected while the password box is empty: nothing was asked yet.
    static constexpr const char* PasswordPromptText = "请输入登录密码后点击“刷新资料”";
    static constexpr const char* BadAmountText = "您输入的金币数量不正确，请重新输入！";
    static constexpr const char* DoneText = TBankAnswer::DoneText;

    explicit TBankConnection(corvane::TInterfacePtr<ITarnwick> socket);
    ~TBankConnection();
    TBankConnection(const TBankConnection&) = delete;
    TBankConnection& operator=(const TBankConnection&) = delete;

    void SetConnection(std::uint32_t userId, std::string address, std::uint16_t port);
    // Reconnects from scratch; a query follows the connection once a
    // password was typed (without one the server could only refuse it).
    void Refresh();
    // What the password box holds: every request carries its digest.
    void SetPassword(std::string password) { password_ = std::move(password); }
    // The confirm button: a deposit or withdrawal of the amount box's number,
    // which must be above 0 (false, with the status text, otherwise: the
    // window empties the box). A link the server closed meanwhile (it closes
    // a link that has not proved a password within its time) is made again
    // and the request goes once it is up, so no press goes unanswered.
    bool Confirm(TBankReq::TOperation operation, const std::string& amountText);
    void SendBankRequest(TBankReq::TOperation operation, std::int32_t amount = 0);

    const std::string& Status() const { return status_; }
    bool InputsEnabled() const { return inputsEnabled_; }
    std::int32_t Carried() const { return carried_; }
    std::int32_t Bank() const { return bank_; }
    // Called after each change of the values above.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    struct TRequest {
        TBankReq::TOperation Operation = TBankReq::Query;
        std::int32_t Amount = 0;
    };
    void Reconnect();
    void OnConnectResult(std::int32_t errorCode);
    void OnClosed();
    void OnPacket(std::uint32_t cmd, TPacketView packet);
    void SetStatus(std::string text);

    corvane::TInterfacePtr<ITarnwick> socket_;
    corvane::TInterfacePtr<TSocketEventRelay> sink_;
    std::uint32_t userId_ = 0;
    std::string address_;
    std::uint16_t port_ = 0;
    std::string password_;
    std::string status_ = ConnectingText;
    bool inputsEnabled_ = false;
    bool linkUp_ = false;
    // Confirmed while the link was down: sent once it is up again.
    std::optional<TRequest> waiting_;
    std::int32_t carried_ = 0;
    std::int32_t bank_ = 0;
    std::function<void()> onChange_;
};

#pragma once
// The hall's connection to a login server: the version check, then the login
// by account number or by name. Connecting goes down the login-server list;
// a server that cannot be reached is dropped from the list for the rest of
// the run, so a later attempt starts at the one that worked. The connection
// stays open after the login; it carries nothing further.
//
// The login protocol is not encrypted: the password travels beside its
// digest, as the login servers expect.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Client/ClientUI/Hall/RoomServerEntry.h"
#include "Client/ClientUI/Hall/SocketEventRelay.h"
#include "Common/Messages/LoginMessages.h"
#include "Common/SocketInterfaces.h"
#include "Platform/Base/Interface.h"

class THallConnection {
public:
    static constexpr std::uint16_t DefaultPort = 7400;
    static constexpr const char* NoServerText = "无法获取到登录服务器IP，请检查网络状况！";
    static constexpr const char* TimeOutText = "与服务器连接超时！请检查网络状况！";

    struct TSettings {
        std::uint16_t Port = DefaultPort;
        // The program's own version, a shl 24 or b shl 16 or c shl 8 or d.
        std::uint32_t ClientVersion = 0;
        std::string MacAddress;
        // Dotted login-server addresses, read again when the list ran out.
        std::function<std::vector<std::string>()> LoadServers;
        // The millisecond tick the login request carries.
        std::function<std::uint32_t()> TickMs;
    };

    // What the login window and the hall hear; each may be left empty.
    struct TEvents {
        std::function<void(const std::string& text)> LoginError;
        // The server demands another client version: the update road.
        std::function<void()> UpdateRequired;
        std::function<void(const TLoginAns& answer)> LoggedIn;
    };

    THallConnection(corvane::TInterfacePtr<ITarnwick> socket, TSettings settings, TEvents events);
    ~THallConnection();
    THallConnection(const THallConnection&) = delete;
    THallConnection& operator=(const THallConnection&) = delete;

    // Starts a login with the texts of the login window's boxes.
    void Login(const std::string& account, const std::string& password);
    // The owner's login timer ran out: an attempt still waiting is given up.
    void LoginTimedOut();
    // Ends the link (the update road, shut-down).
    void Close();

    bool Waiting() const { return state_ != TState::Idle && state_ != TState::LoggedIn; }
    bool LoggedIn() const { return state_ == TState::LoggedIn; }
    const std::vector<std::string>& LoginServers() const { return servers_; }
    std::uint16_t Port() const { return settings_.Port; }
    // The port of the servers read later.
    void SetPort(std::uint16_t port) { settings_.Port = port; }
    // The accepted login's answer, once logged in.
    const std::optional<TLoginAns>& Account() const { return account_; }
    // The login's own line first, then the others in the answer's order.
    const std::vector<TRoomServerEntry>& RoomServers() const { return roomServers_; }
    // The version answer's value, kept until the login answer.
    std::uint32_t ServerValue() const { return serverValue_; }

    // The account as a number: decimal, the whole text; nothing otherwise.
    static std::optional<std::int32_t> AccountNumber(const std::string& text);
    // "host,line" entries: empty ones and those without a numeric line are
    // skipped; entries on `lineCode` go to the front, the last one first.
    static std::vector<TRoomServerEntry> OrderRoomServers(const std::vector<std::string>& entries,
                                                          std::uint16_t lineCode);

private:
    enum class TState { Idle, Connecting, VersionSent, LoginSent, LoggedIn };
    void ConnectFirst();
    void OnConnectResult(std::int32_t errorCode);
    void OnClosed();
    void NextServer();
    void OnPacket(std::uint32_t cmd, TPacketView packet);
    void OnVersionAnswer(const TVersionAns& answer);
    void OnLoginAnswer(const TLoginAns& answer, std::vector<TRoomServerEntry> roomServers);
    void Fail(const std::string& text);
    void Send(const TPacketBytes& packet);
    TLoginReq LoginRequest() const;

    corvane::TInterfacePtr<ITarnwick> socket_;
    corvane::TInterfacePtr<TSocketEventRelay> sink_;
    TSettings settings_;
    TEvents events_;
    std::vector<std::string> servers_;
    TState state_ = TState::Idle;
    bool loginRequested_ = false;
    std::string accountText_;
    std::string password_;
    std::uint32_t serverValue_ = 0;
    std::optional<TLoginAns> account_;
    std::vector<TRoomServerEntry> roomServers_;
};

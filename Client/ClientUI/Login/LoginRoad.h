#pragma once
// The login as the hall runs it for the login window: the login-server list
// read off the event loop (its host names are resolved there), the
// connection's version check and login, a time-out for servers that take the
// link and never answer, the update question, and the per-account lock.
//
// Every answer reaches the login window on the main thread. A new attempt
// first closes whatever link an earlier one left open.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Client/ClientUI/Hall/AccountLock.h"
#include "Client/ClientUI/Hall/HallConnection.h"
#include "Client/ClientUI/Hall/LoginServerList.h"
#include "Client/ClientUI/Login/LoginHall.h"

class QObject;
class ILoginWindow;
namespace corvane {
class TTimer;
}

class TLoginRoad : public ILoginHall {
public:
    static constexpr std::uint32_t LoginTimeOutMs = 30000;
    static constexpr const char* UpdateQuestion = "您的软件需要更新才能够正常登录，请选择“是”";

    struct TSettings {
        std::string ServerListFile;  // "loginsl.dat"
        TLoginServerList::TResolver Resolve;
        std::uint32_t ClientVersion = 0;
        std::string MacAddress;
        std::filesystem::path LockFolder;
        std::string SiteAddress;  // names the lock with the account
    };
    struct TEvents {
        // The login was accepted and the account locked.
        std::function<void(const TLoginAns& answer)> LoggedIn;
        // The update road: the program ends once the login window returns.
        std::function<void()> Ending;
    };

    TLoginRoad(corvane::TInterfacePtr<ITarnwick> socket, TSettings settings, TEvents events = {});
    ~TLoginRoad() override;
    TLoginRoad(const TLoginRoad&) = delete;
    TLoginRoad& operator=(const TLoginRoad&) = delete;

    void SetWindow(ILoginWindow* window) { window_ = window; }

    void ConnectLoginServer(const std::string& account, const std::string& password) override;
    bool LockAccount(const std::string& account) override;
    void ReleaseAccountMutex() override;

    // Null until the server list was first read.
    const THallConnection* Connection() const { return connection_.get(); }
    bool AccountLocked() const { return lock_ != nullptr; }
    bool ListReading() const { return reader_.joinable(); }

private:
    void ReadServerList();
    void OnServerList(TLoginServerList list);
    void StartLogin();
    void OnLoginError(const std::string& text);
    void OnUpdateRequired();
    void OnLoggedIn(const TLoginAns& answer);
    void OnTimeOut();
    void Settle();

    corvane::TInterfacePtr<ITarnwick> socket_;
    TSettings settings_;
    TEvents events_;
    ILoginWindow* window_ = nullptr;
    std::unique_ptr<THallConnection> connection_;
    std::unique_ptr<TAccountLock> lock_;
    std::unique_ptr<corvane::TTimer> timer_;
    // The list last read, handed to the connection when it asks.
    std::vector<std::string> loaded_;
    bool pending_ = false;
    std::string account_;
    std::string password_;
    // Receives the reader's result; goes after the reader is joined.
    std::unique_ptr<QObject> context_;
    std::thread reader_;
};

#pragma once
// What the login window asks of the hall: a login with the texts of its
// boxes (answered later through the window's ILoginWindow), and the lock
// that keeps an account logged in once per machine.

#include <string>

class ILoginHall {
public:
    virtual ~ILoginHall() = default;
    virtual void ConnectLoginServer(const std::string& account, const std::string& password) = 0;
    virtual bool LockAccount(const std::string& account) = 0;
    virtual void ReleaseAccountMutex() = 0;
};

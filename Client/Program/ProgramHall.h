#pragma once
// The program's hall as start-up builds it: the hall window, which runs the
// login for the login window over its own login-server connection, with the
// shared emotion picker and the room windows its room links open; closing it asks the exit dialog once
// somebody is logged in.

#include <memory>
#include <string>

#include "Client/ClientUI/HallGui/HallCloseQuery.h"
#include "Client/ClientUI/HallWindows/frmHall.h"
#include "Client/Program/StartupHall.h"

class ILoginWindow;
class TfrmEmotion;
class TfrmExitMsg;
class TfrmNetChoose;
class THallRooms;
class TMediaParts;

class TProgramHall : public IStartupHall, private ILoginHall {
public:
    explicit TProgramHall(TfrmHall::TSettings settings);
    ~TProgramHall() override;

    corvane::TCustomForm& Form() override { return *hall_; }
    ILoginHall& LoginHall() override { return *this; }
    void ShowMain() override { hall_->ShowHall(); }
    // The window that hears of the logins this hall runs.
    void SetLoginWindow(ILoginWindow* window);
    TfrmHall& Hall() { return *hall_; }

private:
    void ConnectLoginServer(const std::string& account, const std::string& password) override;
    bool LockAccount(const std::string& account) override;
    void ReleaseAccountMutex() override;
    int ShowExitDialog();
    void ShowNetChoose();

    corvane::TskSkinData* skin_;
    // The room windows' media engines and sound devices, loaded when the
    // first room needs them; they outlive the hall, which owns the rooms.
    // None without a host.
    std::unique_ptr<TMediaParts> media_;
    // Forms go as components do (Free), whole while their frames go.
    corvane::TComponentPtr<TfrmHall> hall_;
    // Gives the hall's room-link handler back before the hall goes.
    std::unique_ptr<THallRooms> rooms_;
    corvane::TComponentPtr<TfrmEmotion> emotion_;
    corvane::TComponentPtr<TfrmExitMsg> exitMsg_;
    // Made on first use, owned by the hall.
    TfrmNetChoose* netChoose_ = nullptr;
    THallCloseQuery closeQuery_;
};

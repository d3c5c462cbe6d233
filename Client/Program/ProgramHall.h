#pragma once
// The program's hall as start-up builds it: a skinned main window that holds
// the login road over the socket library, takes the nickname into its caption
// after the login, and asks the exit dialog before it closes.

#include <memory>
#include <string>

#include "Client/ClientUI/Hall/HallCloseQuery.h"
#include "Client/ClientUI/Login/LoginRoad.h"
#include "Client/Program/StartupHall.h"
#include "Common/TarnwickHelper.h"

class ILoginWindow;
class TfrmExitMsg;
namespace corvane {
class TskSkinData;
}

class TProgramHall : public IStartupHall {
public:
    TProgramHall(corvane::TskSkinData* skin, TLoginRoad::TSettings settings);
    ~TProgramHall() override;

    corvane::TCustomForm& Form() override { return *form_; }
    ILoginHall& LoginHall() override { return *road_; }
    void SetLoginWindow(ILoginWindow* window) { road_->SetWindow(window); }
    bool LoggedIn() const { return loggedIn_; }

private:
    void OnLoggedIn(const TLoginAns& answer);
    int ShowExitDialog();

    corvane::TskSkinData* skin_;
    std::unique_ptr<corvane::TForm> form_;
    TTarnwickHelper socketLoader_;
    std::unique_ptr<TLoginRoad> road_;
    std::unique_ptr<TfrmExitMsg> exitMsg_;
    THallCloseQuery closeQuery_;
    bool loggedIn_ = false;
};

#pragma once
// The program's start-up and shut-down order: the data module, then the
// login window, shown modally; the hall (hidden, the main window) and the
// quick-gift pop-up are built once the login window has painted (and, where
// it can tell, has its final look), or at once when a login asks for the
// hall before that. Only the login window's result
// 1 runs the message loop with the hall; everything goes again in a fixed
// order, the data module last.

#include <functional>
#include <memory>

#include "Client/ClientUI/Login/LoginHall.h"
#include "Client/Program/StartupHall.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/WindowProcHook.h"

namespace corvane {
class TApplication;
}

class TClientStartup {
public:
    struct TParts {
        std::function<void()> CreateDataModule;
        std::function<std::unique_ptr<IStartupHall>()> CreateHall;
        // The login window; its side of the hall stands in for the hall until it exists.
        std::function<std::unique_ptr<corvane::TCustomForm>(ILoginHall& hall)> CreateLogin;
        // Hands the login window to the hall once both exist.
        std::function<void(IStartupHall& hall, corvane::TCustomForm& login)> BindLogin;
        std::function<std::unique_ptr<corvane::TCustomForm>()> CreateSimpleGift;
        std::function<void()> DestroyDataModule;
        // Runs a call later on the message loop; without it the hall is
        // built before the login window shows.
        std::function<void(std::function<void()> call)> Post;
        // Calls `settled` once the login window has its final look (what it
        // fetches once shown has come); the hall waits for it, so that its
        // building delays nothing the user sees. Without it the hall
        // follows the login window's first paint.
        std::function<void(corvane::TCustomForm& login, std::function<void()> settled)> WhenLoginSettled;
    };

    TClientStartup(corvane::TApplication& application, TParts parts);
    ~TClientStartup();
    TClientStartup(const TClientStartup&) = delete;
    TClientStartup& operator=(const TClientStartup&) = delete;

    // The whole run; gives the login window's result.
    int Run();

    // The hall, built now when it is not yet; null without one.
    IStartupHall* BuildHall();

    IStartupHall* Hall() const { return hall_.get(); }
    corvane::TCustomForm* Login() const { return login_.get(); }
    corvane::TCustomForm* SimpleGift() const { return simpleGift_.get(); }

private:
    // What the login window asks of the hall, passed on to the hall, which
    // is built for it when it does not exist yet.
    class TLoginRoad : public ILoginHall {
    public:
        explicit TLoginRoad(TClientStartup& startup) : startup_(startup) {}
        void ConnectLoginServer(const std::string& account, const std::string& password) override;
        bool LockAccount(const std::string& account) override;
        void ReleaseAccountMutex() override;

    private:
        TClientStartup& startup_;
    };

    void Create();
    // Once the login window's first paint is done (or its look is final),
    // the rest is built.
    void BuildAfterFirstPaint();
    void CreateSimpleGift();
    void Destroy();

    corvane::TApplication& application_;
    TParts parts_;
    TLoginRoad loginRoad_{*this};
    bool dataModule_ = false;
    bool building_ = false;
    bool simpleGiftMade_ = false;
    // Whether a posted build may still run: false once the run is over.
    std::shared_ptr<bool> running_ = std::make_shared<bool>(false);
    std::unique_ptr<IStartupHall> hall_;
    corvane::TComponentPtr<corvane::TCustomForm> login_;
    // Posts the hall's building after the login window's first paint.
    corvane::TWindowProcHook firstPaint_;
    corvane::TComponentPtr<corvane::TCustomForm> simpleGift_;
};

#pragma once
// The program's fixed start-up and shut-down order: the data module, the
// hall (hidden, the main window), the login window and the quick-gift pop-up
// are created in this order; the login window is shown modally and only its
// result 1 runs the message loop with the hall; everything goes again in the
// reverse order of its creation, the data module last.

#include <functional>
#include <memory>

#include "Client/Program/StartupHall.h"
#include "Platform/Gui/Form.h"

namespace corvane {
class TApplication;
}

class TClientStartup {
public:
    struct TParts {
        std::function<void()> CreateDataModule;
        std::function<std::unique_ptr<IStartupHall>()> CreateHall;
        std::function<std::unique_ptr<corvane::TCustomForm>(IStartupHall& hall)> CreateLogin;
        std::function<std::unique_ptr<corvane::TCustomForm>()> CreateSimpleGift;
        std::function<void()> DestroyDataModule;
    };

    TClientStartup(corvane::TApplication& application, TParts parts);
    ~TClientStartup();
    TClientStartup(const TClientStartup&) = delete;
    TClientStartup& operator=(const TClientStartup&) = delete;

    // The whole run; gives the login window's result.
    int Run();

    IStartupHall* Hall() const { return hall_.get(); }
    corvane::TCustomForm* Login() const { return login_.get(); }
    corvane::TCustomForm* SimpleGift() const { return simpleGift_.get(); }

private:
    void Create();
    void Destroy();

    corvane::TApplication& application_;
    TParts parts_;
    bool dataModule_ = false;
    std::unique_ptr<IStartupHall> hall_;
    std::unique_ptr<corvane::TCustomForm> login_;
    std::unique_ptr<corvane::TCustomForm> simpleGift_;
};

#include "Client/Program/ClientStartup.h"

#include <utility>

#include "Platform/Base/Messages.h"
#include "Platform/Gui/Application.h"

namespace {

// Forms are freed as components are: their frames and controls go while the
// form is still whole.
corvane::TComponentPtr<corvane::TCustomForm> Owned(std::unique_ptr<corvane::TCustomForm> form) {
    return corvane::TComponentPtr<corvane::TCustomForm>(form.release());
}

}  // namespace

TClientStartup::TClientStartup(corvane::TApplication& application, TParts parts)
    : application_(application), parts_(std::move(parts)) {}

TClientStartup::~TClientStartup() {
    Destroy();
}

int TClientStartup::Run() {
    *running_ = true;
    Create();
    const int result = login_ ? login_->ShowModal() : corvane::mrCancel;
    *running_ = false;
    if (result == corvane::mrOk && BuildHall()) {
        hall_->ShowMain();
        application_.Run();  // ends when the hall closes
    }
    Destroy();
    return result;
}

void TClientStartup::Create() {
    if (parts_.CreateDataModule)
        parts_.CreateDataModule();
    dataModule_ = true;
    // Without a way to wait for the first paint the hall comes first.
    if (!parts_.Post)
        BuildHall();
    if (parts_.CreateLogin)
        login_ = Owned(parts_.CreateLogin(loginRoad_));
    if (login_ && hall_ && parts_.BindLogin)
        parts_.BindLogin(*hall_, *login_);
    if (hall_ || !parts_.Post)
        CreateSimpleGift();
    else if (login_)
        BuildAfterFirstPaint();
}

void TClientStartup::CreateSimpleGift() {
    if (!std::exchange(simpleGiftMade_, true) && parts_.CreateSimpleGift)
        simpleGift_ = Owned(parts_.CreateSimpleGift());
}

void TClientStartup::BuildAfterFirstPaint() {
    // The user sees the login window while the hall, the media engine and
    // the pictures only the hall and rooms need are still being built.
    if (parts_.WhenLoginSettled) {
        parts_.WhenLoginSettled(*login_, [this, post = parts_.Post, running = running_] {
            post([this, running] {
                if (*running)
                    BuildHall();
            });
        });
        return;
    }
    firstPaint_.Install(*login_, [this, posted = false](corvane::TMessage& m) mutable {
        firstPaint_.CallNext(m);
        if (m.Msg != corvane::WM_PAINT || std::exchange(posted, true))
            return;
        parts_.Post([this, running = running_] {
            if (*running)
                BuildHall();
        });
    });
}

IStartupHall* TClientStartup::BuildHall() {
    if (hall_ || std::exchange(building_, true) || !parts_.CreateHall)
        return hall_.get();
    hall_ = parts_.CreateHall();
    if (hall_)
        application_.SetMainForm(&hall_->Form());
    if (!login_)
        return hall_.get();  // the rest follows the login window
    if (hall_ && parts_.BindLogin)
        parts_.BindLogin(*hall_, *login_);
    CreateSimpleGift();
    return hall_.get();
}

void TClientStartup::Destroy() {
    *running_ = false;
    simpleGift_.reset();
    firstPaint_.Release();
    login_.reset();
    if (hall_)
        application_.SetMainForm(nullptr);
    hall_.reset();
    if (std::exchange(dataModule_, false) && parts_.DestroyDataModule)
        parts_.DestroyDataModule();
}

void TClientStartup::TLoginRoad::ConnectLoginServer(const std::string& account, const std::string& password) {
    if (IStartupHall* hall = startup_.BuildHall())
        hall->LoginHall().ConnectLoginServer(account, password);
}

bool TClientStartup::TLoginRoad::LockAccount(const std::string& account) {
    IStartupHall* hall = startup_.BuildHall();
    return hall && hall->LoginHall().LockAccount(account);
}

void TClientStartup::TLoginRoad::ReleaseAccountMutex() {
    // Only a built hall can hold the lock.
    if (IStartupHall* hall = startup_.Hall())
        hall->LoginHall().ReleaseAccountMutex();
}

#include "Client/Program/ClientStartup.h"

#include <utility>

#include "Platform/Gui/Application.h"

TClientStartup::TClientStartup(corvane::TApplication& application, TParts parts)
    : application_(application), parts_(std::move(parts)) {}

TClientStartup::~TClientStartup() {
    Destroy();
}

int TClientStartup::Run() {
    Create();
    const int result = login_ ? login_->ShowModal() : corvane::mrCancel;
    if (result == corvane::mrOk && hall_) {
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
    if (parts_.CreateHall)
        hall_ = parts_.CreateHall();
    if (hall_)
        application_.SetMainForm(&hall_->Form());
    if (parts_.CreateLogin && hall_)
        login_ = parts_.CreateLogin(*hall_);
    if (parts_.CreateSimpleGift)
        simpleGift_ = parts_.CreateSimpleGift();
}

void TClientStartup::Destroy() {
    simpleGift_.reset();
    login_.reset();
    if (hall_)
        application_.SetMainForm(nullptr);
    hall_.reset();
    if (std::exchange(dataModule_, false) && parts_.DestroyDataModule)
        parts_.DestroyDataModule();
}

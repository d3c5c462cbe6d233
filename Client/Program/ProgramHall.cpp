#include "Client/Program/ProgramHall.h"

#include "Client/ClientUI/Login/FrmExitMsg.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Frame/SkinFrame.h"

using namespace corvane;

TProgramHall::TProgramHall(TskSkinData* skin, TLoginRoad::TSettings settings)
    : skin_(skin),
      form_(std::make_unique<TForm>(nullptr)),
      closeQuery_([this] { return ShowExitDialog(); }, [] { THallCloseQuery::StartOwnExecutable(); }) {
    form_->SetClientSize(997, 632);
    form_->SetPosition(poScreenCenter);
    form_->SetOwnerWindow(GetDesktopWindow());
    auto* frame = new TskSkinFrame(form_.get());
    frame->SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    frame->SetSkinData(skin);
    form_->OnCloseQuery = [this](TObject*, bool& canClose) { canClose = closeQuery_.CanClose(loggedIn_); };
    socketLoader_.CreateInstance();
    TLoginRoad::TEvents events;
    events.LoggedIn = [this](const TLoginAns& answer) { OnLoggedIn(answer); };
    road_ = std::make_unique<TLoginRoad>(*socketLoader_.GetSocket(), std::move(settings), std::move(events));
}

TProgramHall::~TProgramHall() {
    road_.reset();
    socketLoader_.CloseInstance();
}

void TProgramHall::OnLoggedIn(const TLoginAns& answer) {
    loggedIn_ = true;
    form_->SetCaption("大厅(" + answer.Nickname + ")");
}

int TProgramHall::ShowExitDialog() {
    if (!exitMsg_)
        exitMsg_ = std::make_unique<TfrmExitMsg>(nullptr, skin_);
    return exitMsg_->ShowModal();
}

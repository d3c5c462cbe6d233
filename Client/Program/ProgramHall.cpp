/*
 * Ties the hall window to its rooms, media, emotion picker and dialogs. The constructor builds the
 * parts and hooks the hall's events to them; login calls pass through to the hall, and
 * SetLoginWindow routes the results back. The hooks capture this object or bare pointers, so
 * lifetimes rest on member order and on the destructor's explicit steps.
 */
#include "Client/Program/ProgramHall.h"

#include "Client/ClientUI/Audio/MediaParts.h"
#include "Client/ClientUI/Emotion/frmEmotion.h"
#include "Client/ClientUI/HallRooms/HallRooms.h"
#include "Client/ClientUI/Login/LoginWindow.h"
#include "Client/ClientUI/Login/frmExitMsg.h"
#include "Client/ClientUI/Login/frmNetChoose.h"
#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinSpeedButton.h"

using namespace corvane;

// The skin, host and folder are read before hall_ takes the settings by move, which holds because
// skin_ and media_ are declared ahead of hall_.
TProgramHall::TProgramHall(TfrmHall::TSettings settings)
    : skin_(settings.Skin),
      media_(settings.Host != nullptr
                 ? std::make_unique<TMediaParts>(
                       *settings.Host, settings.ProgramFolder,
                       settings.ProgramFolder.empty() ? AppPath : settings.ProgramFolder, RegistryFileName())
                 : nullptr),
      hall_(new TfrmHall(nullptr, std::move(settings))),
      closeQuery_([this] { return ShowExitDialog(); }, [] { THallCloseQuery::StartOwnExecutable(); }) {
    frmHall = hall_.get();
    rooms_ = std::make_unique<THallRooms>(*hall_);
    // The rooms get a bare pointer to the media parts, so media_ must outlive them.
    if (media_)
        rooms_->SetMediaParts(media_->Engines(),
                              [media = media_.get()]() -> const TAudioDevices& { return media->Devices(); });
    hall_->SetOwnerWindow(GetDesktopWindow());
    hall_->OnCloseQuery = [this](TObject*, bool& canClose) {
        canClose = closeQuery_.CanClose(hall_->LoggedIn());
    };
    // Each room leaves its room before the hall goes.
    hall_->OnClose = [this](TObject*, TCloseAction&) { rooms_->Opener().CloseAllRooms(); };
    hall_->OnNetChoose = [this](TObject*) { ShowNetChoose(); };
    hall_->btnInRoom->OnClick = [this](TObject*) {
        rooms_->Opener().EnterDebugRoom(hall_->edtRoomID->Text(), hall_->DebugRoomAddress());
    };
    if (gEmotionManager) {
        emotion_.reset(new TfrmEmotion(nullptr, *gEmotionManager, AppPath + "emotions/", skin_,
                                       TfrmEmotion::TLoadPictures::WhenFirstShown));
        frmEmotion = emotion_.get();
    }
}

// The picker and rooms go while the hall is still whole, then the account lock is given back. The
// global is cleared only if it still points at this hall. The members left are destroyed in
// reverse order, the hall before the media parts.
TProgramHall::~TProgramHall() {
    emotion_.reset();
    rooms_.reset();
    hall_->ReleaseAccountMutex();
    if (frmHall == hall_.get())
        frmHall = nullptr;
}

void TProgramHall::SetLoginWindow(ILoginWindow* window) {
    // Null unbinds: empty events replace callbacks that hold the earlier window's pointer.
    if (!window) {
        hall_->SetLoginWindow({});
        return;
    }
    TfrmHall::TLoginWindow events;
    events.ShowLoginError = [window](const std::string& text) { window->ShowLoginError(text); };
    events.FinishLogin = [window](int result) { window->FinishLogin(result); };
    events.RunUpdate = [window] { window->RunUpdate(); };
    hall_->SetLoginWindow(std::move(events));
}

void TProgramHall::ConnectLoginServer(const std::string& account, const std::string& password) {
    hall_->ConnectLoginServer(account, password);
}

bool TProgramHall::LockAccount(const std::string& account) {
    return hall_->LockAccount(account);
}

void TProgramHall::ReleaseAccountMutex() {
    hall_->ReleaseAccountMutex();
}

void TProgramHall::ShowNetChoose() {
    // Made once and reused; the hall owns it, so it is not deleted here.
    if (!netChoose_)
        netChoose_ = new TfrmNetChoose(hall_.get(), skin_, RegistryFileName());
    netChoose_->ShowModal();
}

int TProgramHall::ShowExitDialog() {
    // Has no owner form, so exitMsg_ frees it.
    if (!exitMsg_)
        exitMsg_.reset(new TfrmExitMsg(nullptr, skin_));
    return exitMsg_->ShowModal();
}

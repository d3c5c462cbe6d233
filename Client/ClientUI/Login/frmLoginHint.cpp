#include "Client/ClientUI/Login/frmLoginHint.h"

#include <utility>

#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Client/ClientUI/ShellGui/ResDll.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/Timer.h"

using namespace corvane;

TfrmLoginHint::TfrmLoginHint(TComponent* owner, TCustomForm* hall) : TForm(owner), hall_(hall) {
    SetBorderStyle(bsNone);
    SetPosition(poOwnerFormCenter);
    SetClientSize(266, 87);
    if (hall_)
        SetOwnerWindow(hall_->Handle());
    imgBack = new TImage(this);
    imgBack->SetParent(this);
    imgBack->SetBounds(0, 0, 266, 87);
    Label1 = new TLabel(this);
    Label1->SetParent(this);
    // Beside the picture's icon (its left 56 pixels), level with its middle.
    Label1->SetBounds(64, 36, 194, 16);
    Label1->SetTransparent(true);
    tmrTimeOver = new TTimer(this);
    tmrTimeOver->SetEnabled(false);
    tmrTimeOver->SetInterval(TimeOverMs);
    tmrTimeOver->OnTimer = [this](TObject*) { TimeOver(); };
    OnShow = [this](TObject*) { FormShow(); };
    OnHide = [this](TObject*) { FormHide(); };
}

TfrmLoginHint::~TfrmLoginHint() {
    ForgetRoom();
    if (timedOutRoom_)
        timedOutRoom_->RemoveFreeNotification(this);
}

void TfrmLoginHint::SetHintText(const std::string& text) {
    Label1->SetCaption(text);
    Label1->Repaint();
}

void TfrmLoginHint::SetPendingRoom(TCustomForm* room) {
    ForgetRoom();
    pendingRoom_ = room;
    if (room)
        room->FreeNotification(this);
    tmrTimeOver->SetEnabled(true);
}

void TfrmLoginHint::Notification(TComponent* component, TOperation operation) {
    TForm::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == pendingRoom_)
        pendingRoom_ = nullptr;
    if (component == timedOutRoom_)
        timedOutRoom_ = nullptr;
}

void TfrmLoginHint::FormShow() {
    if (gResDll)
        gResDll->LoadJpegRes(imgBack->Picture(), "loginhint", "JPG");
    SetHintText(CreatingText);
}

void TfrmLoginHint::FormHide() {
    // Loaded again by the next showing: a hidden splash keeps no picture.
    imgBack->Picture().SetGraphic(nullptr);
    if (hall_)
        hall_->SetEnabled(true);
    tmrTimeOver->SetEnabled(false);
    ForgetRoom();
}

void TfrmLoginHint::TimeOver() {
    tmrTimeOver->SetEnabled(false);
    // Taken before the box: a room that enters or a new one set meanwhile is
    // not the one that timed out.
    // The taken room stays watched: the box lets it go away meanwhile.
    timedOutRoom_ = std::exchange(pendingRoom_, nullptr);
    if (timedOutRoom_) {
        MessageBox(hall_ ? hall_->Handle() : nullptr, FailedText, "提示", MB_ICONERROR);
        if (TCustomForm* room = std::exchange(timedOutRoom_, nullptr)) {
            room->RemoveFreeNotification(this);
            room->Close();
        }
    }
    Hide();
}

void TfrmLoginHint::ForgetRoom() {
    if (pendingRoom_ && pendingRoom_ != timedOutRoom_)
        pendingRoom_->RemoveFreeNotification(this);
    pendingRoom_ = nullptr;
}

#include "Client/ClientUI/RoomViews/RoomMicFrame.h"

#include "Client/ClientUI/Audio/AVWizardForm.h"
#include "Client/ClientUI/Audio/ControlFrame.h"
#include "Client/ClientUI/Audio/frmExpertSettings.h"
#include "Client/ClientUI/Room/RoomMicrophones.h"
#include "Client/ClientUI/Room/frmRoom.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinPanel.h"

using namespace corvane;

namespace {

TskSkinData* RoomSkin() {
    return gKestrine != nullptr ? gKestrine->skinData1.get() : nullptr;
}

}  // namespace

TRoomMicFrame::TRoomMicFrame(TfrmRoom& room, const TAudioDevices& devices)
    : room_(room), devices_(devices), frame_(new TframeControl(&room, RoomSkin(), devices)) {
    frame_->SetParent(room.Places().MicFrame);
    frame_->SetAlign(alClient);
    frame_->OnMicModeSelect = [this](int mode) { room_.Microphones().ControlMicModeSelect(mode); };
    frame_->btnPersonMicmanager->OnClick = [this](TObject*) { room_.Microphones().ShowViewers(); };
    frame_->btnAdvanceSet->OnClick = [this](TObject*) { ShowExpertSettings(); };
}

void TRoomMicFrame::SetMicState(int micKind) {
    frame_->SetMicState(micKind);
}

void TRoomMicFrame::SetPrivateMicManagerEnabled(bool enabled) {
    frame_->btnPersonMicmanager->SetEnabled(enabled);
}

void TRoomMicFrame::ShowExpertSettings() {
    if (expert_ == nullptr)
        expert_ = new TfrmExpertSettings(&room_, RoomSkin(), devices_);
    expert_->Show();
}

void TRoomMicFrame::ShowAVWizard() {
    if (AVWizardForm == nullptr)
        AVWizardForm = new TAVWizardForm(&room_, RoomSkin(), devices_);
    AVWizardForm->BringToFront();
    AVWizardForm->ShowModal();
}

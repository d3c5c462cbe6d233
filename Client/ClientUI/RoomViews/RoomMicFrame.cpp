/*
 * Binds one microphone frame to the room's microphones: mode choices and the manager button go out
 * through callbacks, while microphone state and button enabling come in through the two setters.
 * The dialogs are made on demand with the window as owner.
 */
#include "Client/ClientUI/RoomViews/RoomMicFrame.h"

#include "Client/ClientUI/Audio/AVWizardForm.h"
#include "Client/ClientUI/Audio/ControlFrame.h"
#include "Client/ClientUI/Audio/frmExpertSettings.h"
#include "Client/ClientUI/Room/RoomMicrophones.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinPanel.h"

using namespace corvane;

namespace {

// Null when there is no shell; the frame and dialogs are then built without skin data.
TskSkinData* RoomSkin() {
    return gKestrine != nullptr ? gKestrine->skinData1.get() : nullptr;
}

}  // namespace

TRoomMicFrame::TRoomMicFrame(TComponent& window, TWinControl& place, TRoomMicrophones& microphones,
                             const TAudioDevices& devices)
    : window_(window),
      microphones_(microphones),
      devices_(devices),
      frame_(new TframeControl(&window, RoomSkin(), devices)) {
    frame_->SetParent(&place);
    frame_->SetAlign(alClient);
    // These handlers keep this object's pointer, so it must exist for as long as the frame can
    // fire them.
    frame_->OnMicModeSelect = [this](int mode) { microphones_.ControlMicModeSelect(mode); };
    frame_->btnPersonMicmanager->OnClick = [this](TObject*) { microphones_.ShowViewers(); };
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
        expert_ = new TfrmExpertSettings(&window_, RoomSkin(), devices_);
    expert_->Show();
}

void TRoomMicFrame::ShowAVWizard() {
    // An existing wizard is reused as it is; this window and these devices count only when a new
    // one is made.
    if (AVWizardForm == nullptr)
        AVWizardForm = new TAVWizardForm(&window_, RoomSkin(), devices_);
    AVWizardForm->BringToFront();
    AVWizardForm->ShowModal();
}

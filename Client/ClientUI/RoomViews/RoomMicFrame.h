#pragma once
// The room's microphone strip: the microphone frame in its placeholder
// (frameUserCtr), its mode choice and "私麦管理" bound to the room's
// microphones, "高级设置" opening the advanced sound settings, made on the
// first click and kept by the room; and the device wizard, opened modally
// from the room's video set-up button.

#include "Platform/Gui/Component.h"

namespace corvane {
class TWinControl;
}  // namespace corvane

struct TAudioDevices;
class TframeControl;
class TfrmExpertSettings;
class TRoomMicrophones;

class TRoomMicFrame {
public:
    // The frame goes into `place`; it and its dialogs are owned by `window`.
    TRoomMicFrame(corvane::TComponent& window, corvane::TWinControl& place, TRoomMicrophones& microphones,
                  const TAudioDevices& devices);
    TRoomMicFrame(const TRoomMicFrame&) = delete;
    TRoomMicFrame& operator=(const TRoomMicFrame&) = delete;

    TframeControl& Frame() const { return *frame_; }
    // The own microphone's kind, 0 when it is left.
    void SetMicState(int micKind);
    void SetPrivateMicManagerEnabled(bool enabled);
    // Null until "高级设置" was first clicked.
    TfrmExpertSettings* ExpertSettings() const { return expert_; }
    // The program's one wizard (AVWizardForm), made when there is none, in
    // front and shown modally. The room owns it, since the devices it tests
    // go with the rooms: the next room makes it again.
    void ShowAVWizard();

private:
    void ShowExpertSettings();

    corvane::TComponent& window_;
    TRoomMicrophones& microphones_;
    const TAudioDevices& devices_;
    TframeControl* frame_;                  // owned by the window
    TfrmExpertSettings* expert_ = nullptr;  // owned by the window
};

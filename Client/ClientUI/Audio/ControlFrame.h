#pragma once
// The strip at the bottom of the room's left column: the microphone button
// with its request menu, a volume slider and mute button for what the user
// sends and a pair for what he hears, and the "私麦管理" and "高级设置"
// buttons, whose clicks the room window assigns. The chosen microphone mode
// goes to the room through OnMicModeSelect.
//
// The room window places it in its placeholder for the strip (frameUserCtr),
// assigns OnMicModeSelect, btnPersonMicmanager->OnClick and
// btnAdvanceSet->OnClick, and calls SetMicState when its own microphone
// opens (with the microphone kind) and when it leaves it (with 0).

#include <functional>
#include <memory>

#include "Client/ClientUI/Audio/AudioDevices.h"
#include "Platform/Gui/Form.h"

namespace corvane {
class TMenuItem;
class TskSkinButton;
class TskSkinData;
class TskSkinPanel;
class TskSkinPopupMenu;
class TskSkinSpeedButton;
class TskSkinTrackBar;
namespace media {
class TAudioSet;
}
}  // namespace corvane

class TframeControl : public corvane::TFrame {
public:
    TframeControl(corvane::TComponent* owner, corvane::TskSkinData* skin, const TAudioDevices& devices);
    ~TframeControl() override;

    corvane::TskSkinPanel* skSkinPanel1 = nullptr;
    corvane::TskSkinButton* btnAddMic = nullptr;
    corvane::TskSkinButton* btnPersonMicmanager = nullptr;
    corvane::TskSkinButton* btnAdvanceSet = nullptr;
    corvane::TskSkinSpeedButton* btnVolumeSend = nullptr;
    corvane::TskSkinTrackBar* trdVolumeSend = nullptr;
    corvane::TskSkinSpeedButton* btnVolumeRece = nullptr;
    corvane::TskSkinTrackBar* trdVolumeRece = nullptr;
    corvane::TskSkinPopupMenu* skSkinPopupMenu1 = nullptr;
    corvane::TMenuItem* N1 = nullptr;
    corvane::TMenuItem* N2 = nullptr;
    corvane::TMenuItem* VIP1 = nullptr;
    corvane::TMenuItem* N3 = nullptr;
    corvane::TMenuItem* N4 = nullptr;
    corvane::TskSkinPopupMenu* popAudioSet = nullptr;
    corvane::TMenuItem* NMisuc = nullptr;
    corvane::TMenuItem* NKalaOK = nullptr;
    corvane::TMenuItem* NSpeak = nullptr;
    corvane::TMenuItem* NMicPhoneIncrease = nullptr;
    corvane::TMenuItem* NSelectSourceLine = nullptr;

    // The microphone mode the user asked for: 1 to 4, or 0 to leave.
    std::function<void(int mode)> OnMicModeSelect;

    // -1 or 0: no microphone; 1 to 4: the microphone kind.
    void SetMicState(int state);
    void btnAddMicClick();
    void btnAudiosetClick();

    corvane::media::TAudioSet* AudioSet() const { return audioSet_.get(); }

private:
    corvane::TskSkinButton* AddButton(const char* name, const char* caption, int left, int top, int width,
                                      int height);
    corvane::TskSkinSpeedButton* AddMuteButton(const char* name, int left);
    corvane::TskSkinTrackBar* AddTrackBar(int left, int top);
    corvane::TMenuItem* AddItem(corvane::TMenuItem* parent, const char* caption, int image,
                                std::function<void()> click);
    void BuildMicMenu();
    void BuildAudioMenu();
    void LoadSliders();
    void AudioMenuPopup();
    void DisableForNoSound(const std::string& why);

    corvane::TskSkinData* skin_;
    std::unique_ptr<corvane::media::TAudioSet> audioSet_;
    bool loading_ = false;
};

#pragma once
// The advanced audio settings ("高级设置"): the audio mode, the playback and
// recording volumes, the microphone boost, a link to the desktop's volume
// control and one to the camera window. Owns its own TAudioSet.

#include <memory>
#include <string>

#include "Client/ClientUI/Audio/AudioDevices.h"
#include "Platform/Gui/Form.h"

namespace corvane {
class TLabel;
class TskSkinButton;
class TskSkinCheckRadioBox;
class TskSkinData;
class TskSkinFrame;
class TskSkinLinkLabel;
class TskSkinStdLabel;
class TskSkinTrackBar;
namespace media {
class TAudioSet;
}
}  // namespace corvane

class TfrmVideoWizzard;

class TfrmExpertSettings : public corvane::TForm {
public:
    TfrmExpertSettings(corvane::TComponent* owner, corvane::TskSkinData* skin, const TAudioDevices& devices);
    ~TfrmExpertSettings() override;

    corvane::TskSkinCheckRadioBox* crbOK = nullptr;
    corvane::TskSkinCheckRadioBox* crbSay = nullptr;
    corvane::TskSkinCheckRadioBox* crbSong = nullptr;
    corvane::TskSkinTrackBar* tbMasterVolume = nullptr;
    corvane::TskSkinTrackBar* tbWaveVolume = nullptr;
    corvane::TskSkinTrackBar* tbMicOutVolume = nullptr;
    corvane::TskSkinTrackBar* tbStereoVolume = nullptr;
    corvane::TskSkinTrackBar* tbMicInVolume = nullptr;
    corvane::TskSkinCheckRadioBox* crbMicPhoneIncrease = nullptr;
    corvane::TskSkinLinkLabel* lblMoreVolume = nullptr;
    corvane::TskSkinLinkLabel* lblLocalVideo = nullptr;
    corvane::TskSkinButton* btnClose = nullptr;
    corvane::TskSkinStdLabel* lblNoSound = nullptr;
    corvane::TskSkinFrame* skinFrame = nullptr;

    corvane::media::TAudioSet* AudioSet() const { return audioSet_.get(); }
    // The camera window, once "打开本地视频" created it.
    TfrmVideoWizzard* VideoWizzard() const { return videoWizzard_; }
    // The desktop's volume control, run by "更多音量调节" when it exists.
    void SetVolumeControlProgram(std::string path) { volumeControl_ = std::move(path); }

private:
    corvane::TskSkinTrackBar* AddTrackBar(const char* caption, int top, int line);
    corvane::TskSkinCheckRadioBox* AddRadio(const char* caption, int top, void (TfrmExpertSettings::*mode)());
    corvane::TskSkinStdLabel* AddLabel(const char* caption, int left, int top, int width);
    void FormShow();
    void ApplyKaraoke();
    void ApplySpeech();
    void ApplyMusic();
    void MoreVolumeClick();
    void LocalVideoClick();

    corvane::TskSkinData* skin_;
    TAudioDevices devices_;
    std::unique_ptr<corvane::media::TAudioSet> audioSet_;
    // Set while the window shows the mixer's values: nothing is written back.
    bool loading_ = false;
    std::string volumeControl_;
    TfrmVideoWizzard* videoWizzard_ = nullptr;
};

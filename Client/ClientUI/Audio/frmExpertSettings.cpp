/*
 * Builds the audio settings window and connects its controls to a TAudioSet made on the program's
 * mixer. User changes go straight to the audio set; FormShow() goes the other way and fills the
 * controls from it. Both directions share loading_, which keeps the handlers quiet while code sets
 * values. Without a sound server the audio controls are disabled and show the reason, while the
 * links to the volume program and the camera window stay usable.
 */
#include "Client/ClientUI/Audio/frmExpertSettings.h"

#include <spawn.h>

#include <filesystem>

#include "Client/ClientUI/Audio/frmVideoWizzard.h"
#include "Platform/Media/Mixer/AudioSet.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Controls/SkinTrackBar.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Tabs/SkinLinkLabel.h"

extern char** environ;

using namespace corvane;

namespace {

// The top of each volume bar; a bar's value goes to the audio set unscaled.
constexpr int kVolumeMax = 65535;
constexpr int kTrackLeft = 110;
constexpr int kTrackWidth = 190;

}  // namespace

// devices_ is a copy of the record, but the mixer and cameras it points to belong to others and
// must outlive the window.
TfrmExpertSettings::TfrmExpertSettings(TComponent* owner, TskSkinData* skin, const TAudioDevices& devices)
    : TForm(owner), skin_(skin), devices_(devices), volumeControl_("/usr/bin/pavucontrol") {
    SetCaption("高级设置");
    SetPosition(poScreenCenter);
    SetClientSize(385, 450);
    skinFrame = new TskSkinFrame(this);
    skinFrame->SetBorderIcons(biSystemMenu);
    skinFrame->SetSkinData(skin);
    // Made before the controls, because their handlers and FormShow() use it without a null test.
    audioSet_ = std::make_unique<media::TAudioSet>(SoundMixer(devices_));

    AddLabel("请根据您的需要进行选择：", 16, 12, 300);
    crbOK = AddRadio("在麦上唱歌，打开混音", 36, &TfrmExpertSettings::ApplyKaraoke);
    crbSay = AddRadio("在麦上对话，只需要麦克风声音", 60, &TfrmExpertSettings::ApplySpeech);
    crbSong = AddRadio("只在麦上放歌，麦克风静音", 84, &TfrmExpertSettings::ApplyMusic);

    AddLabel("播放源控制：", 16, 120, 200);
    // The last argument is the audio set's line number. FormShow() repeats the same pairs of bar
    // and line, so a change here must be made there too.
    tbMasterVolume = AddTrackBar("总音量", 146, 0);
    tbWaveVolume = AddTrackBar("伴奏", 176, 3);
    tbMicOutVolume = AddTrackBar("麦克风", 206, 2);
    crbMicPhoneIncrease = new TskSkinCheckRadioBox(this);
    crbMicPhoneIncrease->SetParent(this);
    crbMicPhoneIncrease->SetBounds(310, 206, 60, 20);
    crbMicPhoneIncrease->SetCaption("加强");
    crbMicPhoneIncrease->SetSkinDataName("checkbox_tool");
    crbMicPhoneIncrease->SetSkinData(skin);
    crbMicPhoneIncrease->OnClick = [this](TObject*) {
        if (!loading_) {
            audioSet_->SetMicBoost(crbMicPhoneIncrease->Checked());
        }
    };

    AddLabel("录音源控制：", 16, 244, 200);
    tbStereoVolume = AddTrackBar("立体声混音", 270, 4);
    tbMicInVolume = AddTrackBar("麦克风", 300, 1);

    // Each handler keeps its own copy of `click`, since this lambda and its arguments are gone
    // when the constructor returns.
    auto link = [this, skin](const char* caption, int left, std::function<void()> click) {
        auto* label = new TskSkinLinkLabel(this);
        label->SetParent(this);
        label->SetBounds(left, 346, 120, 18);
        label->SetCaption(caption);
        label->SetSkinDataName("stdlabel");
        label->SetSkinData(skin);
        label->OnClick = [click](TObject*) { click(); };
        return label;
    };
    lblMoreVolume = link("更多音量调节", 32, [this] { MoreVolumeClick(); });
    lblLocalVideo = link("打开本地视频", 200, [this] { LocalVideoClick(); });

    // The label is made even when there is no reason to show, so lblNoSound is not null; it is
    // only hidden then.
    lblNoSound = AddLabel(devices_.NoSoundServer.c_str(), 16, 376, 350);
    lblNoSound->SetVisible(!devices_.NoSoundServer.empty());

    btnClose = new TskSkinButton(this);
    btnClose->SetParent(this);
    btnClose->SetBounds(290, 410, 75, 25);
    btnClose->SetCaption("关闭");
    btnClose->SetSkinDataName("button");
    btnClose->SetSkinData(skin);
    btnClose->OnClick = [this](TObject*) { Close(); };

    // The design's choice, shown without applying it: the modes are never read back.
    loading_ = true;
    crbOK->SetChecked(true);
    loading_ = false;

    // The two links and the close button are left out on purpose of this list's test: neither the
    // camera window nor closing needs a sound server.
    if (!devices_.NoSoundServer.empty()) {
        for (TControl* control : std::initializer_list<TControl*>{
                 crbOK, crbSay, crbSong, tbMasterVolume, tbWaveVolume, tbMicOutVolume, tbStereoVolume,
                 tbMicInVolume, crbMicPhoneIncrease}) {
            control->SetEnabled(false);
            control->SetHint(devices_.NoSoundServer);
            control->SetShowHint(true);
        }
    }
    OnShow = [this](TObject*) { FormShow(); };
}

// Defined here, where TAudioSet is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TfrmExpertSettings::~TfrmExpertSettings() = default;

TskSkinStdLabel* TfrmExpertSettings::AddLabel(const char* caption, int left, int top, int width) {
    auto* label = new TskSkinStdLabel(this);
    label->SetParent(this);
    label->SetBounds(left, top, width, 18);
    label->SetCaption(caption);
    label->SetSkinDataName("stdlabel");
    label->SetSkinData(skin_);
    return label;
}

// `mode` is the member function to run when the user picks this box. All boxes made here share
// group 1.
TskSkinCheckRadioBox* TfrmExpertSettings::AddRadio(const char* caption, int top,
                                                   void (TfrmExpertSettings::*mode)()) {
    auto* box = new TskSkinCheckRadioBox(this);
    box->SetParent(this);
    box->SetRadio(true);
    box->SetGroupIndex(1);
    box->SetBounds(32, top, 320, 20);
    box->SetCaption(caption);
    box->SetSkinDataName("radiobox");
    box->SetSkinData(skin_);
    // The test of Checked() lets only the box that ends up chosen apply its mode, not one that is
    // being switched off.
    box->OnClick = [this, box, mode](TObject*) {
        if (!loading_ && box->Checked()) {
            (this->*mode)();
        }
    };
    return box;
}

// Places a caption and its bar on one row. The caption is 110 - 36 = 74 wide from 32, so it ends
// at 106, four short of the track.
TskSkinTrackBar* TfrmExpertSettings::AddTrackBar(const char* caption, int top, int line) {
    AddLabel(caption, 32, top + 2, kTrackLeft - 36);
    auto* bar = new TskSkinTrackBar(this);
    bar->SetParent(this);
    bar->SetBounds(kTrackLeft, top, kTrackWidth, 20);
    bar->SetMinValue(0);
    bar->SetMaxValue(kVolumeMax);
    bar->SetSkinDataName("htrackbar_expert_settings1");
    bar->SetSkinData(skin_);
    // `line` is captured by value, so each bar keeps writing to its own line.
    bar->OnChange = [this, bar, line](TObject*) {
        if (!loading_) {
            audioSet_->SetVolume(line, static_cast<std::uint32_t>(bar->Value()));
        }
    };
    return bar;
}

void TfrmExpertSettings::FormShow() {
    // Showing reads the mixer and writes nothing back, so the balance of
    // each line stays as it was.
    loading_ = true;
    // The order here does not matter, but each bar must stand with the line it was given in the
    // constructor.
    const std::pair<TskSkinTrackBar*, int> bars[] = {
        {tbMasterVolume, 0}, {tbWaveVolume, 3}, {tbMicOutVolume, 2}, {tbStereoVolume, 4}, {tbMicInVolume, 1},
    };
    for (const auto& [bar, line] : bars) {
        bar->SetValue(static_cast<int>(audioSet_->GetVolume(line)));
    }
    crbMicPhoneIncrease->SetChecked(audioSet_->GetMicBoost());
    loading_ = false;
}

// This and the two methods below reach the audio set only through AddRadio's handler, which holds
// them as member pointers.
void TfrmExpertSettings::ApplyKaraoke() {
    audioSet_->SetKaraokeMode();
}

void TfrmExpertSettings::ApplySpeech() {
    audioSet_->SetSpeechMode();
}

void TfrmExpertSettings::ApplyMusic() {
    audioSet_->SetMusicMode();
}

void TfrmExpertSettings::MoreVolumeClick() {
    // With an error code given, exists() reports a failure as false instead of throwing, and the
    // click then does nothing.
    std::error_code error;
    if (volumeControl_.empty() || !std::filesystem::exists(volumeControl_, error)) {
        return;
    }
    pid_t pid = 0;
    // The argument list must end with a null pointer. The program gets its own path as its only
    // argument.
    char* argv[] = {volumeControl_.data(), nullptr};
    // The path is used as it stands, with no search through PATH, and the call does not wait for
    // the program to end.
    posix_spawn(&pid, volumeControl_.c_str(), nullptr, nullptr, argv, environ);
}

void TfrmExpertSettings::LocalVideoClick() {
    // Created on the first click with this form as owner, then shown again on later clicks with
    // its choice of camera kept in the list.
    if (videoWizzard_ == nullptr) {
        videoWizzard_ = new TfrmVideoWizzard(this, skin_, devices_);
        videoWizzard_->SetOwnerWindow(Handle());
    }
    videoWizzard_->Show();
}

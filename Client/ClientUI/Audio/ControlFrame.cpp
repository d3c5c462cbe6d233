#include "Client/ClientUI/Audio/ControlFrame.h"

#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Windows.h"
#include "Platform/Media/Mixer/AudioSet.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Controls/SkinTrackBar.h"
#include "Skin/Menus/SkinPopupMenu.h"

using namespace corvane;

namespace {

constexpr int kVolumeMax = 65535;
constexpr int kSliderDesignValue = 50;
constexpr int kMaster = 0;
constexpr int kMicRecording = 1;
constexpr int kMicPlayback = 2;
constexpr int kRecordingDestination = 5;

}  // namespace

TframeControl::TframeControl(TComponent* owner, TskSkinData* skin, const TAudioDevices& devices)
    : TFrame(owner), skin_(skin) {
    SetBounds(0, 0, 235, 62);
    skSkinPanel1 = new TskSkinPanel(this);
    skSkinPanel1->SetParent(this);
    skSkinPanel1->SetAlign(alClient);
    skSkinPanel1->SetSkinDataName("panel_room_left_bottom");
    skSkinPanel1->SetSkinData(skin);

    btnAddMic = AddButton("button_mic_state_-1", "", 5, 1, 144, 32);
    btnAddMic->OnClick = [this](TObject*) { btnAddMicClick(); };
    btnPersonMicmanager = AddButton("button_control_mic_manager", "私麦管理", 154, 4, 76, 23);
    btnAdvanceSet = AddButton("button_control_advance_set", "高级设置", 154, 29, 76, 23);

    btnVolumeSend = AddMuteButton("button_volumesend", 5);
    trdVolumeSend = AddTrackBar(24, 39);
    btnVolumeRece = AddMuteButton("button_volumerece", 79);
    trdVolumeRece = AddTrackBar(102, 37);

    audioSet_ = std::make_unique<media::TAudioSet>(SoundMixer(devices));
    BuildMicMenu();
    trdVolumeSend->OnChange = [this](TObject*) {
        if (!loading_) {
            audioSet_->SetVolume(kMicRecording, static_cast<std::uint32_t>(trdVolumeSend->Value()));
            audioSet_->SetVolume(kMicPlayback, static_cast<std::uint32_t>(trdVolumeSend->Value()));
        }
    };
    trdVolumeRece->OnChange = [this](TObject*) {
        if (!loading_) {
            audioSet_->SetVolume(kMaster, static_cast<std::uint32_t>(trdVolumeRece->Value()));
        }
    };
    btnVolumeSend->OnClick = [this](TObject*) {
        audioSet_->SetMute(kMicRecording, btnVolumeSend->Down());
        audioSet_->SetMute(kMicPlayback, btnVolumeSend->Down());
    };
    btnVolumeRece->OnClick = [this](TObject*) { audioSet_->SetMute(kMaster, btnVolumeRece->Down()); };
    LoadSliders();
    BuildAudioMenu();
    if (!devices.NoSoundServer.empty()) {
        DisableForNoSound(devices.NoSoundServer);
    }
}

TframeControl::~TframeControl() = default;

TskSkinButton* TframeControl::AddButton(const char* name, const char* caption, int left, int top, int width,
                                        int height) {
    auto* button = new TskSkinButton(this);
    button->SetParent(skSkinPanel1);
    button->SetBounds(left, top, width, height);
    button->SetCaption(caption);
    button->SetSkinDataName(name);
    button->SetSkinData(skin_);
    return button;
}

TskSkinSpeedButton* TframeControl::AddMuteButton(const char* name, int left) {
    auto* button = new TskSkinSpeedButton(this);
    button->SetParent(skSkinPanel1);
    button->SetBounds(left, 36, 18, 18);
    // A group of its own that may be all up: the button toggles.
    button->SetGroupIndex(left + 1);
    button->SetAllowAllUp(true);
    button->SetSkinDataName(name);
    button->SetSkinData(skin_);
    return button;
}

TskSkinTrackBar* TframeControl::AddTrackBar(int left, int top) {
    auto* bar = new TskSkinTrackBar(this);
    bar->SetParent(skSkinPanel1);
    bar->SetBounds(left, top, 50, 14);
    bar->SetMinValue(0);
    bar->SetMaxValue(kVolumeMax);
    bar->SetValue(kSliderDesignValue);
    bar->SetJumpWhenClick(false);
    bar->SetSkinDataName("htrackbar");
    bar->SetSkinData(skin_);
    return bar;
}

void TframeControl::LoadSliders() {
    // The master position is only shown: applying it would write one value
    // to every channel and reset the speakers' balance at each room opened.
    loading_ = true;
    trdVolumeRece->SetValue(static_cast<int>(audioSet_->GetVolume(kMaster)));
    loading_ = false;
    // The send slider applies what it takes, so both microphone lines end
    // at the larger of the two levels.
    const auto recording = static_cast<int>(audioSet_->GetVolume(kMicRecording));
    trdVolumeSend->SetValue(static_cast<int>(audioSet_->GetVolume(kMicPlayback)));
    if (recording > trdVolumeSend->Value()) {
        trdVolumeSend->SetValue(recording);
    }
}

TMenuItem* TframeControl::AddItem(TMenuItem* parent, const char* caption, int image,
                                  std::function<void()> click) {
    auto* item = new TMenuItem(this);
    item->SetCaption(caption);
    item->SetImageIndex(image);
    if (click) {
        item->OnClick = [click](TObject*) { click(); };
    }
    parent->Add(item);
    return item;
}

void TframeControl::BuildMicMenu() {
    skSkinPopupMenu1 = new TskSkinPopupMenu(this);
    skSkinPopupMenu1->SetSkinData(skin_);
    if (gKestrine != nullptr) {
        skSkinPopupMenu1->SetImages(gKestrine->imgLstMicro);
    }
    TMenuItem* root = skSkinPopupMenu1->Items();
    auto select = [this](int mode) {
        return [this, mode] {
            if (OnMicModeSelect) {
                OnMicModeSelect(mode);
            }
        };
    };
    N1 = AddItem(root, "公麦", 0, select(1));
    N2 = AddItem(root, "私麦(所有人可连)", 1, select(2));
    VIP1 = AddItem(root, "私麦(VIP可连)", 2, select(3));
    N3 = AddItem(root, "私麦(需我同意可连)", 3, select(4));
    N4 = AddItem(root, "下麦", -1, select(0));
}

void TframeControl::BuildAudioMenu() {
    popAudioSet = new TskSkinPopupMenu(this);
    popAudioSet->SetSkinData(skin_);
    TMenuItem* root = popAudioSet->Items();
    NMisuc = AddItem(root, "放歌", -1, [this] {
        NMisuc->SetChecked(true);
        audioSet_->SetMusicMode();
    });
    NKalaOK = AddItem(root, "卡拉OK", -1, [this] {
        NKalaOK->SetChecked(true);
        audioSet_->SetKaraokeMode();
    });
    NSpeak = AddItem(root, "语音", -1, [this] {
        NSpeak->SetChecked(true);
        audioSet_->SetSpeechMode();
    });
    for (TMenuItem* item : {NMisuc, NKalaOK, NSpeak}) {
        item->SetRadioItem(true);
        item->SetGroupIndex(1);
    }
    AddItem(root, "-", -1, {});
    NMicPhoneIncrease =
        AddItem(root, "麦克加强", -1, [this] { audioSet_->SetMicBoost(!NMicPhoneIncrease->Checked()); });
    NSelectSourceLine = AddItem(root, "音源", -1, {});
    std::vector<std::string> sources;
    audioSet_->GetSourceNames(kRecordingDestination, sources);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const int index = static_cast<int>(i);
        TMenuItem* item = AddItem(NSelectSourceLine, sources[i].c_str(), -1, {});
        item->OnClick = [this, item, index](TObject*) {
            // A ticked source is switched off, an unticked one on.
            audioSet_->SetSourceOff(kRecordingDestination, index, item->Checked());
        };
        item->SetChecked(!audioSet_->IsSourceOff(kRecordingDestination, index));
    }
    popAudioSet->OnPopup = [this](TObject*) { AudioMenuPopup(); };
}

void TframeControl::AudioMenuPopup() {
    NMicPhoneIncrease->SetChecked(audioSet_->GetMicBoost());
    for (int i = 0; i < NSelectSourceLine->Count(); ++i) {
        NSelectSourceLine->Items(i)->SetChecked(!audioSet_->IsSourceOff(kRecordingDestination, i));
    }
}

void TframeControl::SetMicState(int state) {
    std::string name;
    if (state >= 1 && state <= 4) {
        name = "button_mic_state_" + std::to_string(state);
    } else if (state == -1 || state == 0) {
        name = "button_mic_state_-1";
    }
    btnAddMic->SetSkinDataName(name);
    btnAddMic->ChangeSkinData();
}

void TframeControl::btnAddMicClick() {
    const TPoint at = GetCursorPos();
    skSkinPopupMenu1->Popup(at.X, at.Y);
}

void TframeControl::btnAudiosetClick() {
    const TPoint at = GetCursorPos();
    popAudioSet->Popup(at.X, at.Y);
}

void TframeControl::DisableForNoSound(const std::string& why) {
    for (TControl* control :
         std::initializer_list<TControl*>{btnVolumeSend, trdVolumeSend, btnVolumeRece, trdVolumeRece}) {
        control->SetEnabled(false);
        control->SetHint(why);
        control->SetShowHint(true);
    }
}

/*
 * Leads the user through choosing devices, testing sound, testing the camera and storing the
 * choices. BuildPages makes the pages once; the Next and Previous buttons go through Move, which
 * stops the running devices, lets Arrive start those of the new page or skip it, and then shows
 * the page. During the audio test deAudioOut1 plays what deAudioIn1 records, and the volume
 * sliders are tied to mixer controls. The combo boxes hold the choices between pages, and only
 * Finish writes them.
 */
#include "Client/ClientUI/Audio/AVWizardForm.h"

#include <cstdlib>

#include "Client/ClientUI/Audio/AVSetStore.h"
#include "Client/ClientUI/Audio/LevelMeter.h"
#include "Client/ClientUI/Audio/VideoPreview.h"
#include "Platform/Gui/Panel.h"
#include "Platform/Media/Devices/CameraDevices.h"
#include "Platform/Media/Mixer/MsMixer.h"
#include "Platform/Media/Mixer/MsMixerControl.h"
#include "Platform/Media/Mixer/MsMixerLine.h"
#include "Platform/Media/Mixer/MsMixerSystem.h"
#include "Platform/Media/Wave/AudioIn.h"
#include "Platform/Media/Wave/AudioOut.h"
#include "Platform/Media/Wave/FakeWaveBackend.h"
#include "Platform/Media/Wave/PcmPeakLevel.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Controls/SkinTrackBar.h"
#include "Skin/Frame/SkinFrame.h"

using namespace corvane;
using namespace corvane::media;

namespace {

// These numbers index nbWizard and give the order of the steps. Arrive relies on the two test
// pages lying between pages that need no device.
constexpr int kWelcome = 0;
constexpr int kDriverSelect = 1;
constexpr int kAudioTest = 2;
constexpr int kVideoTest = 3;
constexpr int kFinish = 4;
// Top of the sliders' range; FindVolumeControl also recognises a volume control by this maximum.
constexpr std::int32_t kVolumeMax = 65535;
constexpr int kHalfScale = 32767;
constexpr int kPageLeft = 130;
constexpr int kLabelLeft = 12;
constexpr int kLabelLineHeight = 18;
const TColor kPictureColor = RGB(40, 92, 160);

// Both audio components record and play 8000 Hz mono 16-bit PCM; 160 bytes are 10 ms.
TdeWaveFormat TestFormat() {
    TdeWaveFormat format;
    format.SetPcm(1, 8000, 16);
    return format;
}

// A stand-in for machines set up without wave devices.
IWaveBackend& WaveDevices(const TAudioDevices& devices) {
    // Static because a reference to it is returned and kept in use. It lists no devices, so the
    // combo boxes then offer "无" alone.
    static TFakeWaveBackend none({}, {});
    return devices.Wave != nullptr ? *devices.Wave : none;
}

}  // namespace

// self_ is handed to the mixer callback as a weak pointer, so that a change reported after the
// wizard is gone finds nothing to call.
TAVWizardForm::TAVWizardForm(TComponent* owner, TskSkinData* skin, const TAudioDevices& devices)
    : TForm(owner), skin_(skin), devices_(devices), self_(std::make_shared<TAVWizardForm*>(this)) {
    SetCaption("音频和视频调节向导");
    SetPosition(poScreenCenter);
    SetClientSize(449, 287);
    skinFrame = new TskSkinFrame(this);
    skinFrame->SetBorderIcons(biSystemMenu);
    skinFrame->SetSkinData(skin);

    deAudioIn1 = std::make_unique<TdeAudioIn>(WaveDevices(devices_));
    // With automatic opening off on both components, the wizard itself decides when a device is
    // taken: StartAudioTest opens them and StopAll closes them.
    deAudioIn1->SetAutoOpen(false);
    deAudioIn1->SetBufferSize(160);
    deAudioIn1->SetFormat(TestFormat());
    deAudioIn1->OnAudioRecorded = [this](TdeAudioIO&, const std::uint8_t* data, std::size_t size) {
        AudioRecorded(data, size);
    };
    deAudioOut1 = std::make_unique<TdeAudioOut>(WaveDevices(devices_));
    deAudioOut1->SetAutoOpen(false);
    deAudioOut1->SetFormat(TestFormat());
    // This link makes the test a loopback in which the user hears the microphone. The destructor
    // undoes it.
    deAudioOut1->SetAudioSource(deAudioIn1.get());

    auto* picture = new TPanel(this);
    picture->SetParent(this);
    picture->SetBounds(0, 0, kPageLeft - 6, 240);
    picture->SetColor(kPictureColor);
    BuildPages();

    btnPrevious = AddButton("< 上一步(&B)", 200, 80);
    btnPrevious->OnClick = [this](TObject*) { btnPreviousClick(); };
    btnNext = AddButton("下一步(&N) >", 284, 80);
    btnNext->OnClick = [this](TObject*) { btnNextClick(); };
    btnCancle = AddButton("取消", 372, 66);
    btnCancle->OnClick = [this](TObject*) { Close(); };
    OnShow = [this](TObject*) { FormShow(); };
    // However the wizard closes (its buttons, its frame), the loopback stops.
    OnClose = [this](TObject*, TCloseAction&) { StopAll(); };
    // Comes last because it touches both the pages and the buttons made above.
    ShowPage();
}

// The constructor leaves this pointer alone. The destructor clears it only when it points at the
// form being destroyed, so it does not dangle and another wizard's entry survives.
TAVWizardForm* AVWizardForm = nullptr;

TAVWizardForm::~TAVWizardForm() {
    if (AVWizardForm == this)
        AVWizardForm = nullptr;
    // The preview and recording callbacks use this form, so the devices are stopped before its
    // members go.
    StopAll();
    deAudioOut1->SetAudioSource(nullptr);
}

TskSkinStdLabel* TAVWizardForm::AddLabel(TWinControl* page, const std::string& caption, int left, int top,
                                         int width) {
    auto* label = new TskSkinStdLabel(this);
    label->SetParent(page);
    label->SetBounds(left, top, width, 18);
    label->SetCaption(caption);
    label->SetSkinDataName("stdlabel");
    label->SetSkinData(skin_);
    return label;
}

// Sentences wider than the page wrap onto lines of their own instead of
// being cut at the page's edge.
TskSkinStdLabel* TAVWizardForm::AddWrappedLabel(TWinControl* page, const std::string& caption, int top,
                                                int lines) {
    TskSkinStdLabel* label = AddLabel(page, caption, kLabelLeft, top);
    label->SetWordWrap(true);
    // Replaces the one-line bounds set by AddLabel. On a page 319 wide the text gets 319 - 24 =
    // 295 pixels, and two lines make 36 pixels of height.
    label->SetBounds(kLabelLeft, top, page->Width() - 2 * kLabelLeft, lines * kLabelLineHeight);
    return label;
}

// Item 0 is "无", so item n stands for device n - 1, and readers of the index subtract one. With
// two devices the list has three items and starts on item 1, which is device 0; with no device it
// stays on "无" and is disabled.
TskSkinComboBox* TAVWizardForm::AddCombo(TWinControl* page, const char* caption, int top,
                                         const std::vector<std::string>& devices) {
    AddLabel(page, caption, 12, top + 3, 90);
    auto* combo = new TskSkinComboBox(this);
    combo->SetParent(page);
    combo->SetBounds(104, top, 200, 22);
    combo->SetSkinDataName("combobox");
    combo->SetSkinData(skin_);
    combo->Items().Add("无");
    for (const std::string& device : devices) {
        combo->Items().Add(device);
    }
    combo->SetItemIndex(combo->Items().Count() > 1 ? 1 : 0);
    combo->SetEnabled(combo->Items().Count() > 1);
    return combo;
}

TskSkinTrackBar* TAVWizardForm::AddSlider(TWinControl* page, const char* caption, int top) {
    AddLabel(page, caption, 12, top, 90);
    auto* bar = new TskSkinTrackBar(this);
    bar->SetParent(page);
    bar->SetBounds(104, top, 200, 20);
    bar->SetMinValue(0);
    bar->SetMaxValue(kVolumeMax);
    bar->SetSkinDataName("htrackbar");
    bar->SetSkinData(skin_);
    return bar;
}

TskSkinButton* TAVWizardForm::AddButton(const char* caption, int left, int width) {
    auto* button = new TskSkinButton(this);
    button->SetParent(this);
    button->SetBounds(left, 252, width, 25);
    button->SetCaption(caption);
    button->SetSkinDataName("button");
    button->SetSkinData(skin_);
    return button;
}

// Stacks the pages at the same place and leaves it to ShowPage to pick the visible one. The pages
// must be pushed in the order of the page numbers, since they are looked up by index from here on.
void TAVWizardForm::BuildPages() {
    for (int i = 0; i < kPageCount; ++i) {
        auto* page = new TPanel(this);
        page->SetParent(this);
        page->SetBounds(kPageLeft, 0, 449 - kPageLeft, 240);
        page->SetColor(clWhite);
        page->SetBevelOuter(bvNone);
        nbWizard.push_back(page);
    }
    TPanel* welcome = nbWizard[kWelcome];
    AddWrappedLabel(welcome, "此向导可以帮助您验证摄像机，扬声器和麦克风是否工作正常。", 16, 2);
    AddLabel(welcome, "继续之前：", 12, 56);
    AddLabel(welcome, "1. 关闭显示视频、播放或记录声音的所有其他程序。", 12, 80);
    AddLabel(welcome, "2. 确保您的摄象机、扬声器和麦克风已经插好并打开。", 12, 104);
    AddLabel(welcome, "若要继续，请单击“下一步”。", 12, 200);

    TPanel* select = nbWizard[kDriverSelect];
    AddLabel(select, "请选择您要使用的摄像机、麦克风和扬声器：", 12, 16);
    const std::vector<std::string> cameras =
        devices_.Cameras != nullptr ? devices_.Cameras->Names() : std::vector<std::string>{};
    ComboBox1 = AddCombo(select, "摄象机(&C):", 56, cameras);
    ComboBox2 = AddCombo(select, "麦克风(M):", 96, GetWaveInDeviceNames(WaveDevices(devices_)));
    ComboBox3 = AddCombo(select, "扬声器(&S):", 136, GetWaveOutDeviceNames(WaveDevices(devices_)));
    ComboBox1->OnClick = [this](TObject*) {
        if (devices_.Cameras != nullptr) {
            devices_.Cameras->StopPreview();
        }
    };

    TPanel* audio = nbWizard[kAudioTest];
    AddLabel(audio, "调节麦克风和扬声器音量大小至您需要的大小。", 12, 16);
    PaintBox1 = new TLevelMeter(this, TLevelMeter::TStyle::Microphone);
    PaintBox1->SetParent(audio);
    PaintBox1->SetBounds(12, 48, 245, 6);
    RxSliderMic = AddSlider(audio, "麦克风音量:", 62);
    PaintBox2 = new TLevelMeter(this, TLevelMeter::TStyle::Speaker);
    PaintBox2->SetParent(audio);
    PaintBox2->SetBounds(12, 98, 245, 6);
    RxSliderSpk = AddSlider(audio, "扬声器音量:", 112);
    // Both handlers read the control id when the slider moves, not now, because PrepareMixer finds
    // the ids only on arrival at the audio page.
    RxSliderMic->OnChange = [this](TObject*) { WriteSlider(micControl_, RxSliderMic->Value()); };
    RxSliderSpk->OnChange = [this](TObject*) { WriteSlider(speakerControl_, RxSliderSpk->Value()); };
    AddLabel(audio, "说明：", 12, 156);
    AddLabel(audio, "假如回声很大或没有声音请看帮助，", 12, 176);
    AddLabel(audio, "帮助中有详细的设置说明。", 12, 196);
    if (!devices_.NoSoundServer.empty()) {
        AddLabel(audio, devices_.NoSoundServer, 12, 216);
    }

    TPanel* video = nbWizard[kVideoTest];
    AddLabel(video, "调整您的摄像机使下面显示的图像正是您所需要的。", 12, 8);
    VideoWindow = new TVideoPreview(this);
    VideoWindow->SetParent(video);
    VideoWindow->SetBounds(12, 30, 176, 132);
    Button1 = new TskSkinButton(this);
    Button1->SetParent(video);
    Button1->SetBounds(200, 30, 80, 24);
    Button1->SetCaption("画面调节");
    Button1->SetSkinDataName("button");
    Button1->SetSkinData(skin_);
    Button1->OnClick = [this](TObject*) {
        // "无" gives -1 here, and then no dialog is opened.
        const int camera = ComboBox1->ItemIndex() - 1;
        if (devices_.Cameras != nullptr && camera >= 0) {
            devices_.Cameras->ShowProperties(camera);
        }
    };
    AddLabel(video, "说明：", 12, 170);
    AddLabel(video, "在光线比较暗的情况下，请把“曝光” 值加大。", 12, 190);
    AddLabel(video, "也可以把亮度值加大。", 12, 210);

    TPanel* finish = nbWizard[kFinish];
    AddLabel(finish, "“音频和视频调节向导”现在已经运行完毕。", 12, 16);
    AddWrappedLabel(
        finish,
        "如果以后摄像机、扬声器或麦克风出现问题，或者需要更改其他程序中的音频或视频设置，请再次运行此向导。",
        56, 3);
    AddLabel(finish, "若要关闭该向导，请单击“完成”。", 12, 200);
}

// Each showing starts again from the first page with nothing running, while the combo boxes keep
// what was chosen before.
void TAVWizardForm::FormShow() {
    StopAll();
    page_ = kWelcome;
    btnPrevious->SetCaption("< 上一步(&B)");
    btnCancle->SetCaption("取消");
    ShowPage();
}

// Makes the page numbered page_ the only visible one. Arrive may move page_ on, so on a page
// change this has to run after it.
void TAVWizardForm::ShowPage() {
    for (int i = 0; i < kPageCount; ++i) {
        nbWizard[static_cast<std::size_t>(i)]->SetVisible(i == page_);
    }
    btnPrevious->SetEnabled(page_ > kWelcome);
    btnNext->SetCaption(page_ == kFinish ? "完成" : "下一步(&N) >");
}

void TAVWizardForm::btnNextClick() {
    if (page_ == kFinish) {
        Finish();
        return;
    }
    Move(1);
}

void TAVWizardForm::btnPreviousClick() {
    if (page_ > kWelcome) {
        Move(-1);
    }
}

// Stores device numbers, not list positions: "无" is written as -1 and the first device as 0. The
// change is reported after all three writes, so that whoever then reads the store finds the
// complete new choice. Closing stops the devices through OnClose.
void TAVWizardForm::Finish() {
    WriteVideoDriverIndex(ComboBox1->ItemIndex() - 1, devices_.ProgramFolder, devices_.RegistryFile);
    WriteAudioInDriverIndex(ComboBox2->ItemIndex() - 1, devices_.ProgramFolder);
    WriteAudioOutDriverIndex(ComboBox3->ItemIndex() - 1, devices_.ProgramFolder);
    ReportChoicesChanged(devices_);
    Close();
}

void TAVWizardForm::Move(int direction) {
    // The page being left gives up its devices before the next one opens its own, so audio, mixer
    // and camera never stay open from a page no longer shown.
    StopAll();
    page_ += direction;
    try {
        Arrive(direction);
    } catch (...) {
        // A device that cannot open raises; the page it was meant for still shows.
        ShowPage();
        // Passed on so that the caller learns of the failure. page_ is not set back, so the user
        // can go on or back from the page that failed.
        throw;
    }
    ShowPage();
}

// Starts what the page in page_ needs, or goes one page further in the same direction when there
// is nothing to test. With "无" chosen everywhere, Next from page 1 passes 2 and 3 and ends on 4,
// and Previous from 4 ends on 1. The recursion stops there because those pages start nothing.
void TAVWizardForm::Arrive(int direction) {
    const bool microphone = ComboBox2->ItemIndex() > 0;
    const bool speaker = ComboBox3->ItemIndex() > 0;
    if (page_ == kAudioTest) {
        // One of the two devices is enough to stay on this page; the slider of the other is
        // disabled.
        RxSliderMic->SetEnabled(microphone);
        RxSliderSpk->SetEnabled(speaker);
        if (!microphone && !speaker) {
            page_ += direction;
            Arrive(direction);
            return;
        }
        PrepareMixer();
        StartAudioTest();
    } else if (page_ == kVideoTest) {
        // "无" (index 0) is no camera.
        const int camera = ComboBox1->ItemIndex() - 1;
        const int cameras =
            devices_.Cameras != nullptr ? static_cast<int>(devices_.Cameras->Names().size()) : 0;
        // The cameras are counted afresh because the list was filled when the form was built, and
        // a chosen number may lie beyond the cameras present now.
        if (camera < 0 || camera >= cameras) {
            page_ += direction;
            Arrive(direction);
            return;
        }
        // Otherwise the last picture of an earlier visit would stay until the new preview delivers
        // one.
        VideoWindow->Clear();
        devices_.Cameras->StartPreview(
            camera, [this](std::shared_ptr<const TAVPicture> picture) { VideoWindow->ShowPicture(picture); });
    }
}

// Runs on each page change, on showing, on closing and in the destructor, so it has to cope with
// devices that were never opened. Anything new that a page starts must be stopped here too.
void TAVWizardForm::StopAll() {
    if (devices_.Cameras != nullptr) {
        devices_.Cameras->StopPreview();
    }
    CloseMixer();
    deAudioIn1->CloseQuietly();
    deAudioOut1->CloseQuietly();
}

bool TAVWizardForm::MixerOpen() const {
    return mixer_ != nullptr && mixer_->Active();
}

// Looks only at the first line of the given destination type and returns the id of its first
// control with a maximum of 65535. For the microphone the search moves from that line to its first
// microphone source. A result of 0 means none was found, and Control and MixerChange treat it so.
// mixer_ must not be null.
std::uint32_t TAVWizardForm::FindVolumeControl(std::uint32_t destinationType, bool microphone) {
    mixer_->LoadLines();
    for (int l = 0; l < mixer_->LineCount(); ++l) {
        tMsMixerLine* line = mixer_->Line(l);
        if (line->Info().dwComponentType != destinationType) {
            continue;
        }
        if (microphone) {
            line->LoadSources();
            tMsMixerLine* source = nullptr;
            for (int s = 0; s < line->SourceCount() && source == nullptr; ++s) {
                if (line->Source(s)->Info().dwComponentType == MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE) {
                    source = line->Source(s);
                }
            }
            line = source;
        }
        if (line == nullptr) {
            return 0;
        }
        line->LoadControls();
        for (int c = 0; c < line->ControlCount(); ++c) {
            if (line->Control(c)->Control().lMaximum == kVolumeMax) {
                return line->Control(c)->Control().dwControlID;
            }
        }
        return 0;
    }
    return 0;
}

// Searches each destination line and then its sources for the id, and gives null when there is no
// mixer or no match. The wizard keeps ids instead of pointers, so no member refers to a control
// after CloseMixer has destroyed the mixers.
tMsMixerControl* TAVWizardForm::Control(std::uint32_t id) {
    if (mixer_ == nullptr || id == 0) {
        return nullptr;
    }
    mixer_->LoadLines();
    for (int l = 0; l < mixer_->LineCount(); ++l) {
        tMsMixerLine* line = mixer_->Line(l);
        line->LoadSources();
        std::vector<tMsMixerLine*> lines{line};
        for (int s = 0; s < line->SourceCount(); ++s) {
            lines.push_back(line->Source(s));
        }
        for (tMsMixerLine* candidate : lines) {
            candidate->LoadControls();
            for (int c = 0; c < candidate->ControlCount(); ++c) {
                if (candidate->Control(c)->Control().dwControlID == id) {
                    return candidate->Control(c);
                }
            }
        }
    }
    return nullptr;
}

// Builds the mixer list anew on each visit to the audio page and works with the mixer whose device
// id is 0. Without one both control ids stay 0, and the sliders then have nothing to write to.
void TAVWizardForm::PrepareMixer() {
    mixers_ = std::make_unique<tMsMixerSystem>(SoundMixer(devices_));
    mixer_ = nullptr;
    for (int i = 0; i < mixers_->Count(); ++i) {
        if (mixers_->Item(i)->DeviceId() == 0) {
            mixer_ = mixers_->Item(i);
        }
    }
    micControl_ = speakerControl_ = 0;
    if (mixer_ == nullptr) {
        return;
    }
    // Both ids are set before the mixer is opened, because MixerChange compares each reported id
    // with them.
    micControl_ = FindVolumeControl(MIXERLINE_COMPONENTTYPE_DST_WAVEIN, true);
    speakerControl_ = FindVolumeControl(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, false);
    std::weak_ptr<TAVWizardForm*> self = self_;
    mixer_->SetCallback([self](std::uint32_t msg, std::uint32_t, std::uint32_t id) {
        if (auto alive = self.lock()) {
            (*alive)->MixerChange(msg, id);
        }
    });
    mixer_->Open();
    const std::pair<TskSkinTrackBar*, std::uint32_t> sliders[] = {{RxSliderMic, micControl_},
                                                                  {RxSliderSpk, speakerControl_}};
    for (const auto& [slider, id] : sliders) {
        if (tMsMixerControl* control = Control(id)) {
            updating_ = true;
            slider->SetValue(control->Value(0));
            updating_ = false;
        }
        slider->SetValue(kHalfScale);
    }
}

// mixer_ points into mixers_, so it is closed and cleared before its owner is destroyed.
// Afterwards Control returns null and slider moves write nothing. A second call does no harm.
void TAVWizardForm::CloseMixer() {
    if (mixer_ != nullptr && mixer_->Active()) {
        mixer_->Close();
    }
    mixer_ = nullptr;
    mixers_.reset();
}

void TAVWizardForm::WriteSlider(std::uint32_t id, int value) {
    // Set while a slider is being moved to match the mixer. Without this test that move would be
    // written back as if the user had made it.
    if (updating_) {
        return;
    }
    if (tMsMixerControl* control = Control(id)) {
        control->SetValue(0, 0, value);
    }
}

// Moves the matching slider when the mixer reports a changed volume. The message carries only the
// id, so the value is read from the control. Ids that belong to neither slider are ignored.
void TAVWizardForm::MixerChange(std::uint32_t msg, std::uint32_t id) {
    if (msg != MM_MIXM_CONTROL_CHANGE || mixer_ == nullptr || id == 0) {
        return;
    }
    TskSkinTrackBar* slider = id == micControl_ ? RxSliderMic : id == speakerControl_ ? RxSliderSpk : nullptr;
    tMsMixerControl* control = slider != nullptr ? Control(id) : nullptr;
    if (control == nullptr) {
        return;
    }
    updating_ = true;
    slider->SetValue(control->Value(0));
    updating_ = false;
}

// Opens only the devices that were chosen; item 2 of a list opens device number 1. The meters go
// back to 0 first so that they do not show levels from an earlier visit, and a failed open leaves
// by exception through Move.
void TAVWizardForm::StartAudioTest() {
    PaintBox1->SetLevel(0);
    PaintBox2->SetLevel(0);
    if (ComboBox2->ItemIndex() > 0) {
        deAudioIn1->SetDeviceNumber(static_cast<std::uint8_t>(ComboBox2->ItemIndex() - 1));
        deAudioIn1->Open();
    }
    if (ComboBox3->ItemIndex() > 0) {
        deAudioOut1->SetDeviceNumber(static_cast<std::uint8_t>(ComboBox3->ItemIndex() - 1));
        deAudioOut1->Open();
    }
}

// One peak drives both meters because the speaker plays what the microphone records. The format is
// mono, so the left value is enough. Its sign is dropped: a peak of -12000 shows as 12000.
void TAVWizardForm::AudioRecorded(const std::uint8_t* data, std::size_t size) {
    std::int32_t left = 0;
    std::int32_t right = 0;
    PcmPeakLevel(deAudioIn1->Format(), data, size, left, right);
    const int level = std::abs(left);
    PaintBox1->SetLevel(level);
    PaintBox2->SetLevel(level);
}

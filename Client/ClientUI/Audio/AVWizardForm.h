#pragma once
// The audio and video setup wizard ("音频和视频调节向导"): five pages
// (welcome, device choice, microphone and loud-speaker test, camera test,
// finish). The audio test plays the microphone back live on the chosen
// loud-speaker with a level meter, and sets both volumes through the mixer,
// whose change messages move the sliders. Only "完成" stores the choices.
// Any close stops the test, the mixer and the preview.

#include <cstdint>
#include <memory>
#include <vector>

#include "Client/ClientUI/Audio/AudioDevices.h"
#include "Platform/Gui/Form.h"

namespace corvane {
class TPanel;
class TskSkinButton;
class TskSkinComboBox;
class TskSkinData;
class TskSkinFrame;
class TskSkinStdLabel;
class TskSkinTrackBar;
namespace media {
class TdeAudioIn;
class TdeAudioOut;
class tMsMixer;
class tMsMixerControl;
class tMsMixerSystem;
}  // namespace media
}  // namespace corvane

class TLevelMeter;
class TVideoPreview;

class TAVWizardForm : public corvane::TForm {
public:
    static constexpr int kPageCount = 5;

    TAVWizardForm(corvane::TComponent* owner, corvane::TskSkinData* skin, const TAudioDevices& devices);
    ~TAVWizardForm() override;

    std::vector<corvane::TPanel*> nbWizard;  // the pages
    corvane::TskSkinButton* btnPrevious = nullptr;
    corvane::TskSkinButton* btnNext = nullptr;
    corvane::TskSkinButton* btnCancle = nullptr;
    corvane::TskSkinComboBox* ComboBox1 = nullptr;
    corvane::TskSkinComboBox* ComboBox2 = nullptr;
    corvane::TskSkinComboBox* ComboBox3 = nullptr;
    TLevelMeter* PaintBox1 = nullptr;
    TLevelMeter* PaintBox2 = nullptr;
    corvane::TskSkinTrackBar* RxSliderMic = nullptr;
    corvane::TskSkinTrackBar* RxSliderSpk = nullptr;
    TVideoPreview* VideoWindow = nullptr;
    corvane::TskSkinButton* Button1 = nullptr;
    corvane::TskSkinFrame* skinFrame = nullptr;
    std::unique_ptr<corvane::media::TdeAudioIn> deAudioIn1;
    std::unique_ptr<corvane::media::TdeAudioOut> deAudioOut1;

    int PageIndex() const { return page_; }
    void btnNextClick();
    void btnPreviousClick();
    // Whether the mixer is open for change messages.
    bool MixerOpen() const;
    std::uint32_t MicControlId() const { return micControl_; }
    std::uint32_t SpeakerControlId() const { return speakerControl_; }

private:
    void BuildPages();
    corvane::TskSkinStdLabel* AddLabel(corvane::TWinControl* page, const std::string& caption, int left,
                                       int top, int width = 300);
    corvane::TskSkinStdLabel* AddWrappedLabel(corvane::TWinControl* page, const std::string& caption, int top,
                                              int lines);
    corvane::TskSkinComboBox* AddCombo(corvane::TWinControl* page, const char* caption, int top,
                                       const std::vector<std::string>& devices);
    corvane::TskSkinTrackBar* AddSlider(corvane::TWinControl* page, const char* caption, int top);
    corvane::TskSkinButton* AddButton(const char* caption, int left, int width);
    void FormShow();
    void ShowPage();
    void Move(int direction);
    void Arrive(int direction);
    void StopAll();
    void PrepareMixer();
    void CloseMixer();
    std::uint32_t FindVolumeControl(std::uint32_t destinationType, bool microphone);
    corvane::media::tMsMixerControl* Control(std::uint32_t id);
    void WriteSlider(std::uint32_t id, int value);
    void MixerChange(std::uint32_t msg, std::uint32_t id);
    void StartAudioTest();
    void AudioRecorded(const std::uint8_t* data, std::size_t size);
    void Finish();

    corvane::TskSkinData* skin_;
    TAudioDevices devices_;
    int page_ = 0;
    bool updating_ = false;
    std::unique_ptr<corvane::media::tMsMixerSystem> mixers_;
    corvane::media::tMsMixer* mixer_ = nullptr;
    std::uint32_t micControl_ = 0;
    std::uint32_t speakerControl_ = 0;
    // Cut after each message: a message that comes after the mixer closed is dropped.
    std::shared_ptr<TAVWizardForm*> self_;
};

// The one wizard of the program, made on first use; null while there is none.
extern TAVWizardForm* AVWizardForm;

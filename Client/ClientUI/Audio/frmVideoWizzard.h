#pragma once
// The camera window ("视频设备"): the user picks a camera (or "禁用", stored
// as the camera count) and sees its preview; "确定" stores the choice.

#include "Client/ClientUI/Audio/AudioDevices.h"
#include "Platform/Gui/Form.h"

namespace corvane {
class TskSkinButton;
class TskSkinComboBox;
class TskSkinData;
class TskSkinFrame;
class TskSkinStdLabel;
}  // namespace corvane

class TVideoPreview;

class TfrmVideoWizzard : public corvane::TForm {
public:
    TfrmVideoWizzard(corvane::TComponent* owner, corvane::TskSkinData* skin, const TAudioDevices& devices);
    ~TfrmVideoWizzard() override;

    TVideoPreview* vwVideo = nullptr;
    corvane::TskSkinComboBox* cmbDevice = nullptr;
    corvane::TskSkinButton* btnAdjust = nullptr;
    corvane::TskSkinButton* btnOK = nullptr;
    corvane::TskSkinButton* btnCancel = nullptr;
    corvane::TskSkinFrame* skinFrame = nullptr;

private:
    corvane::TskSkinButton* AddButton(const char* caption, int left, int top);
    corvane::TskSkinStdLabel* AddLabel(const char* caption, int left, int top);
    int CameraCount() const { return static_cast<int>(cameraNames_.size()); }
    // The chosen camera, or -1 for "禁用" or no choice.
    int ChosenCamera() const;
    void ShowChosen();
    void StopPreview();

    corvane::TskSkinData* skin_;
    TAudioDevices devices_;
    std::vector<std::string> cameraNames_;
};

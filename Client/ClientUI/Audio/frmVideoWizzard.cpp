/*
 * Lists the cameras, previews the chosen one and stores the choice on confirmation. Position in
 * the list is the camera's index, with one extra entry for "禁用" behind the last camera. Showing
 * the window or picking an entry runs ShowChosen(), which stops the old preview before it starts
 * another; closing stops it too. The preview's callback points into this form, so no preview may
 * outlast it.
 */
#include "Client/ClientUI/Audio/frmVideoWizzard.h"

#include "Client/ClientUI/Audio/AVSetStore.h"
#include "Client/ClientUI/Audio/VideoPreview.h"
#include "Platform/Media/Devices/CameraDevices.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Frame/SkinFrame.h"

using namespace corvane;

TfrmVideoWizzard::TfrmVideoWizzard(TComponent* owner, TskSkinData* skin, const TAudioDevices& devices)
    : TForm(owner), skin_(skin), devices_(devices) {
    SetCaption("视频设备");
    SetPosition(poOwnerFormCenter);
    SetClientSize(430, 300);
    skinFrame = new TskSkinFrame(this);
    skinFrame->SetBorderIcons(biSystemMenu);
    skinFrame->SetSkinData(skin);

    AddLabel("请选择您的视频设备", 12, 12);
    vwVideo = new TVideoPreview(this);
    vwVideo->SetParent(this);
    vwVideo->SetBounds(12, 36, 280, 210);
    int top = 40;
    for (const char* line :
         {"提示：你可以通过", "画质调节优化图像", "质量，调节完成后", "需要重新进入聊天", "室才能生效。"}) {
        AddLabel(line, 304, top);
        top += 20;
    }
    cmbDevice = new TskSkinComboBox(this);
    cmbDevice->SetParent(this);
    cmbDevice->SetBounds(12, 258, 280, 22);
    cmbDevice->SetSkinDataName("combobox");
    cmbDevice->SetSkinData(skin);
    // Read once, when the window is made: list positions and CameraCount() both rest on this copy.
    if (devices_.Cameras != nullptr) {
        cameraNames_ = devices_.Cameras->Names();
    }
    for (const std::string& name : cameraNames_) {
        cmbDevice->Items().Add(name);
    }
    // Added last, so its index equals the camera count: with two cameras it is 2.
    cmbDevice->Items().Add("禁用");
    const int stored = ReadVideoDriverIndex(devices_.ProgramFolder);
    // With two cameras the list has three entries, so 0 to 2 are accepted; a stored 3, from a time
    // with more cameras, selects nothing.
    cmbDevice->SetItemIndex(stored >= 0 && stored < cmbDevice->Items().Count() ? stored : -1);
    cmbDevice->OnClick = [this](TObject*) { ShowChosen(); };

    btnAdjust = AddButton("画质调节", 304, 150);
    btnAdjust->SetWidth(80);
    btnAdjust->OnClick = [this](TObject*) {
        // A result of 0 or more also means that Cameras is not null.
        if (ChosenCamera() >= 0) {
            devices_.Cameras->ShowProperties(ChosenCamera());
        }
    };
    btnOK = AddButton("确定", 304, 256);
    btnOK->OnClick = [this](TObject*) {
        // Stored before it is reported, because the media parts' listener reads the choices anew
        // when it hears of a change.
        WriteVideoDriverIndex(cmbDevice->ItemIndex(), devices_.ProgramFolder, devices_.RegistryFile);
        ReportChoicesChanged(devices_);
        Close();
    };
    btnCancel = AddButton("取消", 366, 256);
    btnCancel->OnClick = [this](TObject*) { Close(); };
    OnShow = [this](TObject*) { ShowChosen(); };
    // Covers both buttons and the frame's own close, as they all close the form.
    OnClose = [this](TObject*, TCloseAction&) { StopPreview(); };
}

TfrmVideoWizzard::~TfrmVideoWizzard() {
    // The controls may already be gone with the owner's windows: only the camera stops.
    if (devices_.Cameras != nullptr)
        devices_.Cameras->StopPreview();
}

TskSkinButton* TfrmVideoWizzard::AddButton(const char* caption, int left, int top) {
    auto* button = new TskSkinButton(this);
    button->SetParent(this);
    button->SetBounds(left, top, 58, 24);
    button->SetCaption(caption);
    button->SetSkinDataName("button");
    button->SetSkinData(skin_);
    return button;
}

TskSkinStdLabel* TfrmVideoWizzard::AddLabel(const char* caption, int left, int top) {
    auto* label = new TskSkinStdLabel(this);
    label->SetParent(this);
    label->SetBounds(left, top, 120, 18);
    label->SetCaption(caption);
    label->SetSkinDataName("stdlabel");
    label->SetSkinData(skin_);
    return label;
}

int TfrmVideoWizzard::ChosenCamera() const {
    // Only an index of a listed camera is one: "禁用" and no choice (-1) are not.
    const int index = cmbDevice->ItemIndex();
    return devices_.Cameras != nullptr && index >= 0 && index < CameraCount() ? index : -1;
}

void TfrmVideoWizzard::ShowChosen() {
    // Done first, so that choosing "禁用" leaves a black picture and no running camera.
    StopPreview();
    const int camera = ChosenCamera();
    if (camera < 0) {
        return;
    }
    // The callback uses `this` and vwVideo; the destructor stops the preview for that reason.
    devices_.Cameras->StartPreview(
        camera, [this](std::shared_ptr<const media::TAVPicture> picture) { vwVideo->ShowPicture(picture); });
}

void TfrmVideoWizzard::StopPreview() {
    if (devices_.Cameras != nullptr) {
        devices_.Cameras->StopPreview();
    }
    // Cleared after the stop, since a picture delivered in between would replace the black again.
    vwVideo->Clear();
}

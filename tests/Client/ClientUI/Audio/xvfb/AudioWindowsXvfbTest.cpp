// The sound windows on the machine's devices in a real X server: the
// synthetic camera shows in the camera window and the wizard, and the
// wizard's loopback test moves its meter with the tone of a PulseAudio
// source (a server of the test's own), or with the synthetic tone where no
// server can start.

#include <gtest/gtest.h>

#include <QWindow>

#include "Client/ClientUI/Audio/AVSetStore.h"
#include "Client/ClientUI/Audio/AVWizardForm.h"
#include "Client/ClientUI/Audio/ControlFrame.h"
#include "Client/ClientUI/Audio/LevelMeter.h"
#include "Client/ClientUI/Audio/SoundDevices.h"
#include "Client/ClientUI/Audio/VideoPreview.h"
#include "Client/ClientUI/Audio/frmExpertSettings.h"
#include "Client/ClientUI/Audio/frmVideoWizzard.h"
#include "CorvaneTestPaths.h"
#include "Platform/Host/QtHost.h"
#include "Platform/Media/Devices/CameraDevices.h"
#include "Platform/Media/Devices/SyntheticSources.h"
#include "Platform/Media/Module/MediaModuleLoader.h"
#include "Platform/Media/Wave/AudioIn.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinTrackBar.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinMenuItem.h"
#include "Skin/Menus/SkinPopupWindow.h"
#include "XvfbFixture.h"
#include "tests/support/PulseServer.h"
#include "tests/support/ShippedSkinModule.h"
#include "tests/support/TempFolder.h"

namespace corvane {
namespace {

// Runs the sound windows in a real X server on the devices of the loaded media module. A test
// builds a window over Devices(), shows it, waits until it is exposed and then acts; pictures,
// levels and menu windows arrive through the event loop, so they are waited for before a check or
// a screenshot. A PulseAudio server is optional: the control frame's enabled state is compared
// with pulse_.Started(), and the wizard's tone is picked by name, where IndexOf gives the first
// matching entry or -1.
int IndexOf(TskSkinComboBox* combo, const std::function<bool(const std::string&)>& match) {
    for (int i = 0; i < combo->Items().Count(); ++i)
        if (match(combo->Items().Strings(i)))
            return i;
    return -1;
}

// Member order matters: devices_ comes last because its constructor takes the folder, the host and
// noModule_, which must exist by then and are destroyed after it.
class AudioWindowsXvfbTest : public XvfbTest {
protected:
    // The devices of the program's media module.
    AudioWindowsXvfbTest()
        : devices_(media::TMediaModuleLoader::Load(CORVANE_PROGRAM_DIR, noModule_), noModule_, host_,
                   folder_.Path() + "/", folder_ / "registry.ini") {}
    // A failed assertion here keeps the test body from running, so the tests can use the devices
    // without asking whether the module loaded.
    void SetUp() override { ASSERT_EQ(noModule_, ""); }

    TskSkinData* Skin() const { return skin_.Skin(); }
    // Where the window manager is to put it (the windows centre themselves otherwise).
    static void Place(TCustomForm& form, int left, int top) {
        form.SetPosition(poDesigned);
        form.SetBounds(left, top, form.Width(), form.Height());
    }
    const TAudioDevices& Devices() const { return devices_.Devices(); }
    // If the synthetic camera is not listed, the result is the list's size and not -1, a position
    // that no entry has.
    int SyntheticCamera() {
        const auto names = Devices().Cameras->Names();
        return static_cast<int>(std::find(names.begin(), names.end(), media::kSyntheticCameraName) -
                                names.begin());
    }

    // The server comes first: Qt's audio and the mixer connect to it.
    TPulseServer pulse_;
    TTempFolder folder_;
    TQtHost host_;
    test_support::TShippedSkinModule skin_;
    std::string noModule_;
    TSoundDevices devices_;
};

TEST_F(AudioWindowsXvfbTest, TheControlFrameAndTheAdvancedSettings) {
    if (!pulse_.Started())
        std::printf("no PulseAudio server (%s): the controls show disabled\n", pulse_.Why().c_str());
    TForm* room = NewForm(Bounds(40, 40, 300, 120));
    room->SetCaption("麦克风控制");
    auto* frame = new TframeControl(room, Skin(), Devices());
    frame->SetParent(room);
    frame->SetBounds(10, 10, 235, 55);
    frame->SetMicState(1);
    ASSERT_TRUE(ShowAndWait(room));
    // A missing server is a valid outcome here and not a failure: the slider must then be
    // disabled.
    EXPECT_EQ(frame->trdVolumeRece->Enabled(), pulse_.Started());
    Screenshot("audio-control-frame");

    TfrmExpertSettings settings(&gui.App(), Skin(), Devices());
    Place(settings, 380, 40);
    ASSERT_TRUE(ShowAndWait(&settings));
    Screenshot("audio-expert-settings");
    settings.Close();
}

TEST_F(AudioWindowsXvfbTest, TheMicrophoneMenuTakenByRealInputAsksForItsMode) {
    TForm* room = NewForm(Bounds(40, 200, 300, 160));
    room->SetCaption("房间");
    // The microphone menu opens in this frame's SkinMenu(), so the room needs the frame before the
    // button is clicked.
    auto* skinFrame = new TskSkinFrame(room);
    skinFrame->SetSkinData(Skin());
    auto* frame = new TframeControl(room, Skin(), Devices());
    frame->SetParent(room);
    frame->SetBounds(10, 10, 235, 55);
    std::vector<int> modes;
    frame->OnMicModeSelect = [&](int mode) { modes.push_back(mode); };
    room->Show();
    // The native window may not exist yet, so its handle is tested before it is asked; a click
    // sent before the window is exposed could miss it.
    ASSERT_TRUE(WaitFor(
        [&] { return room->Widget()->windowHandle() && room->Widget()->windowHandle()->isExposed(); }));
    ASSERT_TRUE(Click(frame->btnAddMic->ClientToScreen({40, 16})));
    TskSkinMenu* engine = skinFrame->SkinMenu();
    // The menu opens as a window of its own and needs the same wait. The level count is checked
    // first because Levels(0) needs an open level.
    ASSERT_TRUE(WaitFor([&] {
        if (engine->LevelCount() != 1)
            return false;
        QWindow* native = engine->Levels(0)->Widget()->windowHandle();
        return native && native->isExposed();
    }));
    TskSkinPopupWindow* level = engine->Levels(0);
    Screenshot("audio-microphone-menu");
    // "私麦(VIP可连)", the third item, asks for mode 3.
    const TRect third = level->Items(2)->ItemRect;
    const QPoint origin = level->Widget()->mapToGlobal(QPoint(0, 0));
    // ItemRect is relative to the popup, so the popup's origin on the screen is added: with an
    // origin at y 300, a Top of 44 and a height of 22, the click goes to y 355, the middle of the
    // item.
    ASSERT_TRUE(Click({origin.x() + third.Left + 20, origin.y() + third.Top + third.Height() / 2}));
    ASSERT_TRUE(WaitFor([&] { return !modes.empty(); }));
    EXPECT_EQ(modes, (std::vector<int>{3}));
    // The handler above only records the mode, so the test sets the new state itself.
    frame->SetMicState(3);
    ASSERT_TRUE(RunQueued());
    Screenshot("audio-microphone-state-3");
}

TEST_F(AudioWindowsXvfbTest, WithoutASoundServerTheVolumeControlsAreOffWithTheReason) {
    // A copy, so that the fixture's devices keep their mixer. Sound input and cameras stay those
    // of the machine, and the expected result is the same whether or not a server runs.
    TAudioDevices none = Devices();
    none.Mixer = nullptr;
    none.NoSoundServer = "未连接到声音服务器，音量调节不可用（Connection refused）";
    TForm* room = NewForm(Bounds(40, 40, 300, 120));
    room->SetCaption("麦克风控制");
    auto* frame = new TframeControl(room, Skin(), none);
    frame->SetParent(room);
    frame->SetBounds(10, 10, 235, 55);
    ASSERT_TRUE(ShowAndWait(room));
    EXPECT_FALSE(frame->trdVolumeSend->Enabled());
    TfrmExpertSettings settings(&gui.App(), Skin(), none);
    Place(settings, 380, 40);
    ASSERT_TRUE(ShowAndWait(&settings));
    EXPECT_FALSE(settings.tbMasterVolume->Enabled());
    Screenshot("audio-no-sound-server");
    settings.Close();
}

TEST_F(AudioWindowsXvfbTest, TheCameraWindowShowsTheSyntheticCamera) {
    const int camera = SyntheticCamera();
    // Stored before the window is built, because the device is already selected when the window is
    // checked, ahead of showing it.
    WriteVideoDriverIndex(camera, Devices().ProgramFolder, Devices().RegistryFile);
    TfrmVideoWizzard window(&gui.App(), Skin(), Devices());
    EXPECT_EQ(window.cmbDevice->ItemIndex(), camera);
    Place(window, 100, 100);
    ASSERT_TRUE(ShowAndWait(&window));
    ASSERT_TRUE(WaitFor([&] { return window.vwVideo->HasPicture(); }));
    ASSERT_TRUE(RunQueued());
    Screenshot("audio-camera-window");
    window.Close();
    // Closing must end the preview even though the window object still exists at this point.
    EXPECT_FALSE(Devices().Cameras->Previewing());
}

TEST_F(AudioWindowsXvfbTest, TheWizardsLoopbackMovesTheMeterWithATone) {
    TAVWizardForm wizard(&gui.App(), Skin(), Devices());
    Place(wizard, 100, 100);
    ASSERT_TRUE(ShowAndWait(&wizard));
    Screenshot("audio-wizard-welcome");
    wizard.btnNextClick();
    // The server's sine source where there is a server, else our own tone.
    int tone = IndexOf(wizard.ComboBox2, [](const std::string& name) {
        return name.find("corvane_tone") != std::string::npos || name.find("Sine") != std::string::npos;
    });
    if (tone < 0)
        tone = IndexOf(wizard.ComboBox2,
                       [](const std::string& name) { return name == media::kSyntheticToneName; });
    // Rules out both -1, where neither search matched, and the first item.
    ASSERT_GT(tone, 0);
    std::printf("microphone: %s\n", wizard.ComboBox2->Items().Strings(tone).c_str());
    wizard.ComboBox2->SetItemIndex(tone);
    // The box has one item ahead of the cameras, so camera 0 is item 1.
    wizard.ComboBox1->SetItemIndex(SyntheticCamera() + 1);
    ASSERT_TRUE(RunQueued());
    Screenshot("audio-wizard-devices");
    wizard.btnNextClick();
    // Index 2 is the sound test, and recording must already run on arrival, without a further
    // click.
    ASSERT_EQ(wizard.PageIndex(), 2);
    ASSERT_TRUE(wizard.deAudioIn1->Active());
    // The wizard starts both volumes at half scale, which on the server's
    // cubic scale leaves the tone quiet; the user raises the microphone's.
    wizard.RxSliderMic->SetValue(65535);
    // At half, a cubic scale leaves 0.5 x 0.5 x 0.5, an eighth of the amplitude, which is why the
    // slider was raised first. The level rises as sound arrives, so it is polled, with a limit
    // given for this wait.
    ASSERT_TRUE(WaitFor([&] { return wizard.PaintBox1->Level() > 4096; }, 10000));
    ASSERT_TRUE(RunQueued());
    Screenshot("audio-wizard-sound-test");
    wizard.btnNextClick();
    ASSERT_EQ(wizard.PageIndex(), 3);
    ASSERT_TRUE(WaitFor([&] { return wizard.VideoWindow->HasPicture(); }));
    ASSERT_TRUE(RunQueued());
    Screenshot("audio-wizard-camera");
    wizard.Close();
    // Closing from the camera page has to leave neither the microphone nor the camera running.
    EXPECT_FALSE(wizard.deAudioIn1->Active());
    EXPECT_FALSE(Devices().Cameras->Previewing());
}

}  // namespace
}  // namespace corvane

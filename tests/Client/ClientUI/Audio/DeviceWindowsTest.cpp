// The device wizard and the camera window on fake devices.

#include "Client/ClientUI/Audio/AVSetStore.h"
#include "Client/ClientUI/Audio/AVWizardForm.h"
#include "Client/ClientUI/Audio/DeviceChoices.h"
#include "Client/ClientUI/Audio/LevelMeter.h"
#include "Client/ClientUI/Audio/VideoPreview.h"
#include "Client/ClientUI/Audio/frmVideoWizzard.h"
#include "Platform/Base/IniFile.h"
#include "Platform/Gui/Panel.h"
#include "Platform/Media/Engine/MediaSettings.h"
#include "Platform/Media/Wave/AcmErrors.h"
#include "Platform/Media/Wave/AudioIn.h"
#include "Platform/Media/Wave/AudioOut.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Controls/SkinTrackBar.h"
#include "tests/Client/ClientUI/Audio/AudioWindowsFixture.h"

using namespace corvane;
using namespace audio_test;

namespace {

class DeviceWindowsTest : public AudioWindowsTest {
protected:
    // The default 99 is neither a device index used here nor the -1 of "none", so a key that was
    // never written cannot pass for a stored choice.
    int Stored(const char* key, int def = 99) {
        return TIniFile(devices_.ProgramFolder + "AVSet.ini").ReadInteger("AVSet", key, def);
    }
    // The registry is kept as an ini file in the tests' folder, with the key path as the section
    // name.
    int Registry() {
        return TIniFile(devices_.RegistryFile)
            .ReadInteger("HKEY_CURRENT_USER\\Software\\RuzuDizu", "VideoDrvIndex", 99);
    }
    // A 16-bit mono block whose loudest sample is `peak`.
    static std::vector<std::uint8_t> Block(std::int16_t peak) {
        // 160 bytes hold 80 samples, silent but for sample 20 at bytes 40 and 41, low byte first.
        // A peak of -20000 is 0xB1E0 and is stored as E0, B1.
        std::vector<std::uint8_t> block(160, 0);
        block[40] = static_cast<std::uint8_t>(peak & 0xFF);
        block[41] = static_cast<std::uint8_t>((peak >> 8) & 0xFF);
        return block;
    }
};

// Position 0 is "无", so the first real device is at 1, and that is what a wizard with nothing
// stored selects in each of its lists.
TEST_F(DeviceWindowsTest, TheWizardListsDevicesAfterNone) {
    TAVWizardForm wizard(&gui_.App(), Skin(), devices_);
    struct Case {
        TskSkinComboBox* combo;
        std::vector<std::string> items;
    };
    for (const Case& c : {Case{wizard.ComboBox1, {"无", "Synthetic Camera", "USB Camera"}},
                          Case{wizard.ComboBox2, {"无", "Fake Microphone", "Synthetic Tone"}},
                          Case{wizard.ComboBox3, {"无", "Fake Speakers"}}}) {
        ASSERT_EQ(c.combo->Items().Count(), static_cast<int>(c.items.size()));
        for (int i = 0; i < c.combo->Items().Count(); ++i) {
            EXPECT_EQ(c.combo->Items().Strings(i), c.items[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(c.combo->ItemIndex(), 1);
        EXPECT_TRUE(c.combo->Enabled());
    }
}

// Every text of every page is read whole: no label runs past its page.
TEST_F(DeviceWindowsTest, EveryLabelOfEveryPageLiesWithinItsPage) {
    TAVWizardForm wizard(&gui_.App(), Skin(), devices_);
    for (std::size_t page = 0; page < wizard.nbWizard.size(); ++page) {
        const TPanel* panel = wizard.nbWizard[page];
        for (int i = 0; i < panel->ControlCount(); ++i) {
            // Pages hold other controls too; the cast picks out the labels, and only their right
            // edge is compared with the page.
            const auto* label = dynamic_cast<const TskSkinStdLabel*>(panel->Controls(i));
            if (label == nullptr)
                continue;
            EXPECT_LE(label->Left() + label->Width(), panel->Width())
                << "page " << page << ": " << label->Caption();
        }
    }
}

// List positions count "无" as 0, but the file holds device indexes, so position 1 is stored as 0,
// 2 as 1 and 0 as -1. The camera's index goes to the registry file as well.
TEST_F(DeviceWindowsTest, FinishingStoresTheChoicesLessOne) {
    TAVWizardForm wizard(&gui_.App(), Skin(), devices_);
    wizard.Show();
    wizard.ComboBox1->SetItemIndex(1);
    wizard.ComboBox2->SetItemIndex(2);
    wizard.ComboBox3->SetItemIndex(0);
    std::vector<int> pages;
    // Next on the last page closes the wizard, which ends the loop. With a camera and a microphone
    // chosen no page is skipped, so the five pages come in order.
    while (wizard.Visible()) {
        pages.push_back(wizard.PageIndex());
        wizard.btnNextClick();
    }
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Stored("VideoDrvIndex"), 0);
    EXPECT_EQ(Stored("AudioInDrvIndex"), 1);
    EXPECT_EQ(Stored("AudioOutDrvIndex"), -1);
    EXPECT_EQ(Registry(), 0);
}

// Page 2 tests sound and appears when a microphone or a speaker is chosen, either being enough;
// page 3 needs a camera. Going back must skip the same pages, or the user would land on a test of
// a device that was not chosen.
TEST_F(DeviceWindowsTest, PagesWithoutTheirDevicesAreSkippedBothWays) {
    struct Case {
        int camera, microphone, speaker;
        std::vector<int> forward, backward;
    };
    const Case cases[] = {
        {0, 0, 0, {0, 1, 4}, {4, 1, 0}},
        {0, 1, 0, {0, 1, 2, 4}, {4, 2, 1, 0}},
        {1, 0, 0, {0, 1, 3, 4}, {4, 3, 1, 0}},
        {0, 0, 1, {0, 1, 2, 4}, {4, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        TAVWizardForm wizard(&gui_.App(), Skin(), devices_);
        wizard.Show();
        wizard.ComboBox1->SetItemIndex(c.camera);
        wizard.ComboBox2->SetItemIndex(c.microphone);
        wizard.ComboBox3->SetItemIndex(c.speaker);
        // The starting page is noted before the first click, so each list holds both ends of the
        // walk.
        std::vector<int> forward{wizard.PageIndex()};
        while (wizard.PageIndex() < 4) {
            wizard.btnNextClick();
            forward.push_back(wizard.PageIndex());
        }
        std::vector<int> backward{wizard.PageIndex()};
        while (wizard.PageIndex() > 0) {
            wizard.btnPreviousClick();
            backward.push_back(wizard.PageIndex());
        }
        EXPECT_EQ(forward, c.forward);
        EXPECT_EQ(backward, c.backward);
        EXPECT_FALSE(wizard.btnPrevious->Enabled());
        wizard.Close();
    }
}

class NoCameraTest : public DeviceWindowsTest {
protected:
    // Assigns into the existing member rather than replacing it, so the pointer in
    // devices_.Cameras still leads to the fake, now without cameras.
    NoCameraTest() { cameras_ = TFakeCameraDevices(std::vector<std::string>{}); }
};

TEST_F(NoCameraTest, WithoutACameraTheCameraChoiceIsOffAndItsPageSkipped) {
    TAVWizardForm wizard(&gui_.App(), Skin(), devices_);
    EXPECT_EQ(wizard.ComboBox1->Items().Count(), 1);
    EXPECT_FALSE(wizard.ComboBox1->Enabled());
    wizard.Show();
    wizard.btnNextClick();
    wizard.btnNextClick();
    // The sound page still appears because the first microphone is selected by default; the next
    // click passes over page 3 and reaches the last page, whose button finishes the wizard.
    ASSERT_EQ(wizard.PageIndex(), 2);
    wizard.btnNextClick();
    EXPECT_EQ(wizard.PageIndex(), 4);
    EXPECT_EQ(wizard.btnNext->Caption(), "完成");
    wizard.Close();
}

TEST_F(DeviceWindowsTest, TheAudioTestPlaysTheMicrophoneBackWithItsLevel) {
    TAVWizardForm wizard(&gui_.App(), Skin(), devices_);
    wizard.Show();
    wizard.btnNextClick();
    wizard.btnNextClick();
    ASSERT_EQ(wizard.PageIndex(), 2);
    ASSERT_TRUE(wizard.deAudioIn1->Active());
    ASSERT_TRUE(wizard.deAudioOut1->Active());
    // The 160 bytes are the size of one Block: 80 samples of 16 bits, or 10 ms at 8000 samples a
    // second.
    EXPECT_EQ(wizard.deAudioIn1->BufferSize(), 160u);
    EXPECT_EQ(wizard.deAudioIn1->Format().SamplesPerSec(), 8000u);

    // Loudest sample between 19 x 1024 and 20 x 1024: segments 0 to 19.
    const WaveHandle input = 1;
    // Record supplies the input with a block, and Deliver then lets the wizard receive it. The
    // peak is negative, so the level of 20000 shows that its magnitude is measured.
    ASSERT_TRUE(wave_.Record(input, Block(-20000)));
    wave_.Deliver();
    EXPECT_EQ(wizard.PaintBox1->Level(), 20000);
    EXPECT_EQ(wizard.PaintBox2->Level(), 20000);
    // 20000 / 1024 is about 19.5, and the segment begun counts as lit, which makes 20.
    EXPECT_EQ(TLevelMeter::Segments(20000), 20);
    const QImage mic = gui_.Render(wizard.PaintBox1);
    const int y = 3;
    // Segments are 8 pixels apart, and the added 4 aims inside one. Segment 18 is sampled at x =
    // 148 and is green, 19 at 156 is yellow, and 20 at 164 is past the level and stays white.
    EXPECT_EQ(TGuiHarness::PixelAt(mic, 8 * 18 + 4, y), RGB(0, 128, 0));
    EXPECT_EQ(TGuiHarness::PixelAt(mic, 8 * 19 + 4, y), RGB(255, 255, 0));
    EXPECT_EQ(TGuiHarness::PixelAt(mic, 8 * 20 + 4, y), clWhite);
    const QImage speaker = gui_.Render(wizard.PaintBox2);
    EXPECT_EQ(TGuiHarness::PixelAt(speaker, 8 * 19 + 4, y), RGB(0, 0, 128));

    // The block went on to the loud-speaker (the output prebuffers nothing).
    TFakeWaveBackend::TDevice* output = wave_.Device(2);
    ASSERT_NE(output, nullptr);
    ASSERT_EQ(output->Written.size(), 1u);
    EXPECT_EQ(output->Written[0], Block(-20000));

    // The same level again redraws nothing.
    const int repaints = wizard.PaintBox1->Repaints();
    // The peak differs, but 20100 / 1024 is about 19.6 and still lights 20 segments. Repainting
    // depends on the number of segments, not on the raw level.
    ASSERT_TRUE(wave_.Record(input, Block(20100)));
    wave_.Deliver();
    EXPECT_EQ(wizard.PaintBox1->Repaints(), repaints);
}

// Reaching the sound page opens the mixer and sets both volumes to 32767, half of 65535. Only
// channel 0 is written, so the master's second channel keeps its 40000.
TEST_F(DeviceWindowsTest, TheMixerSetsBothVolumesToHalfAndFollowsOutsideChanges) {
    TAVWizardForm wizard(&gui_.App(), Skin(), devices_);
    wizard.Show();
    wizard.btnNextClick();
    wizard.btnNextClick();
    ASSERT_TRUE(wizard.MixerOpen());
    EXPECT_EQ(wizard.MicControlId(), kRecMicVolume);
    EXPECT_EQ(wizard.SpeakerControlId(), kMasterVolume);
    EXPECT_EQ(wizard.RxSliderMic->Value(), 32767);
    EXPECT_EQ(ValuesOf(mixer_, kRecMicVolume)[0], 32767);
    EXPECT_EQ(ValuesOf(mixer_, kMasterVolume)[0], 32767);
    EXPECT_EQ(ValuesOf(mixer_, kMasterVolume)[1], 40000) << "one channel written";

    // A change made elsewhere moves the slider, and a slider that moves normally writes to the
    // mixer. The unchanged write count shows that this loop is broken; a move of the slider itself
    // still writes.
    const int writes = mixer_.WriteCount();
    mixer_.ChangeValues(kMasterVolume, {1234, 1234});
    EXPECT_EQ(wizard.RxSliderSpk->Value(), 1234);
    EXPECT_EQ(mixer_.WriteCount(), writes) << "a change from outside is not written back";
    wizard.RxSliderMic->SetValue(777);
    EXPECT_EQ(ValuesOf(mixer_, kRecMicVolume)[0], 777);
}

// Page 2 holds the audio loopback and the mixer open, page 3 the camera preview. Each way of
// closing has to release what its page holds, since the wizard object lives on after it is hidden.
TEST_F(DeviceWindowsTest, AnyCloseStopsTheLoopbackTheMixerAndThePreview) {
    struct Case {
        const char* how;
        int page;
        std::function<void(TAVWizardForm&)> close;
    };
    const Case cases[] = {
        {"frame", 2, [](TAVWizardForm& w) { w.Close(); }},
        {"cancel", 2,
         [this](TAVWizardForm& w) {
             gui_.Click(w.btnCancle, {5, 5});
         }},
        {"frame on the camera page", 3, [](TAVWizardForm& w) { w.Close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TAVWizardForm wizard(&gui_.App(), Skin(), devices_);
        wizard.Show();
        gui_.ProcessMessages();
        while (wizard.PageIndex() < c.page) {
            wizard.btnNextClick();
        }
        c.close(wizard);
        EXPECT_FALSE(wizard.Visible());
        EXPECT_FALSE(wizard.deAudioIn1->Active());
        EXPECT_FALSE(wizard.deAudioOut1->Active());
        // Handle 1 was the input's; a null device means that it was closed and not just stopped.
        EXPECT_EQ(wave_.Device(1), nullptr);
        EXPECT_FALSE(wizard.MixerOpen());
        EXPECT_EQ(mixer_.OpenCount(), 0u);
        EXPECT_FALSE(cameras_.Previewing());
        // A delivery after the close must find nothing that still calls into the wizard.
        wave_.Deliver();
    }
}

TEST_F(DeviceWindowsTest, AMicrophoneThatCannotOpenRaisesAndItsPageStillShows) {
    TAVWizardForm wizard(&gui_.App(), Skin(), devices_);
    wizard.Show();
    wizard.btnNextClick();
    // Makes the next opening of an input fail with code 4, which the message below renders as
    // "Device already allocated."
    wave_.FailNext("InOpen", 4);
    try {
        wizard.btnNextClick();
        FAIL();
    } catch (const media::EACMAudioInError& e) {
        EXPECT_STREQ(e.what(), "Error opening audio device for input.\r\nDevice already allocated.");
    }
    // The page is switched before its devices are opened, so the exception leaves page 2 showing
    // and Previous usable. Going back must also leave no mixer open.
    EXPECT_EQ(wizard.PageIndex(), 2);
    EXPECT_TRUE(wizard.nbWizard[2]->Visible());
    EXPECT_TRUE(wizard.btnPrevious->Enabled());
    wizard.btnPreviousClick();
    EXPECT_EQ(wizard.PageIndex(), 1);
    EXPECT_FALSE(wizard.MixerOpen());
}

TEST_F(DeviceWindowsTest, TheCameraPageShowsTheChosenCamera) {
    TAVWizardForm wizard(&gui_.App(), Skin(), devices_);
    wizard.Show();
    wizard.ComboBox1->SetItemIndex(2);
    while (wizard.PageIndex() < 3) {
        wizard.btnNextClick();
    }
    // Position 2 in the list is camera 1, as "无" takes position 0.
    EXPECT_EQ(cameras_.PreviewIndex(), 1);
    ASSERT_TRUE(cameras_.ShowPicture(0xFF2040C0));
    const QImage image = gui_.Render(wizard.VideoWindow);
    EXPECT_EQ(TGuiHarness::PixelAt(image, 50, 50), RGB(0x20, 0x40, 0xC0));  // B, G, R, A in memory
    gui_.Click(wizard.Button1, {5, 5});
    EXPECT_EQ(cameras_.PropertiesShown(), 1);
    // Leaving the page ends the preview, without waiting for the wizard to close.
    wizard.btnPreviousClick();
    EXPECT_FALSE(cameras_.Previewing());
    wizard.Close();
}

// Unlike the wizard, this window has no "无" in front: cameras 0 and 1 come first and "禁用" follows
// at 2, so the stored number is the list position itself. Stored 2 selects "禁用" without a preview,
// and 7 lies past the list and selects nothing.
TEST_F(DeviceWindowsTest, TheCameraWindowStoresItsListIndexAndPreviewsOnlyCameras) {
    struct Case {
        int stored;
        int selected;
        int preview;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{-1, -1, -1}, Case{2, 2, -1}, Case{7, -1, -1}}) {
        SCOPED_TRACE(c.stored);
        // Written before the window is built, so that its initial selection comes from this value.
        TIniFile(devices_.ProgramFolder + "AVSet.ini").WriteInteger("AVSet", "VideoDrvIndex", c.stored);
        TfrmVideoWizzard window(&gui_.App(), Skin(), devices_);
        ASSERT_EQ(window.cmbDevice->Items().Count(), 3);
        EXPECT_EQ(window.cmbDevice->Items().Strings(2), "禁用");
        EXPECT_EQ(window.cmbDevice->ItemIndex(), c.selected);
        window.Show();
        EXPECT_EQ(cameras_.PreviewIndex(), c.preview);
        window.Close();
        EXPECT_FALSE(cameras_.Previewing());
    }
}

// The preview follows the selection at once, but only OK stores it. With two cameras "禁用" is
// position 2, so the stored value equals the camera count and is no valid camera index.
TEST_F(DeviceWindowsTest, ChoosingDisabledStoresTheCameraCount) {
    TfrmVideoWizzard window(&gui_.App(), Skin(), devices_);
    window.Show();
    window.cmbDevice->SetItemIndex(1);
    EXPECT_EQ(cameras_.PreviewIndex(), 1);
    window.cmbDevice->SetItemIndex(2);
    EXPECT_FALSE(cameras_.Previewing());
    gui_.Click(window.btnOK, {5, 5});
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(Stored("VideoDrvIndex"), 2);
    EXPECT_EQ(Registry(), 2);
    EXPECT_EQ(ReadVideoDriverIndex(devices_.ProgramFolder), 2);

    // The same window is shown again to prove that a changed selection followed by Cancel leaves
    // the stored 2 alone.
    window.Show();
    window.cmbDevice->SetItemIndex(0);
    gui_.Click(window.btnCancel, {5, 5});
    EXPECT_EQ(Stored("VideoDrvIndex"), 2) << "cancel stores nothing";
}

TEST_F(DeviceWindowsTest, TheStoredChoicesAreTheDevicesTheMediaOpens) {
    int told = 0;
    devices_.ChoicesChanged = [&] { ++told; };
    // No stored choice must differ from a stored "none". Here both Off flags are false and sound
    // is played; after choosing "无" for everything, as in the last case below, both flags are true
    // and PlayAudio is false.
    const media::TMediaSettings none = ReadDeviceChoices(devices_, {});
    EXPECT_EQ(none.Camera, "");
    EXPECT_EQ(none.Microphone, "");
    EXPECT_EQ(none.Speaker, "");
    EXPECT_FALSE(none.CameraOff || none.MicrophoneOff);
    EXPECT_TRUE(none.PlayAudio) << "nothing stored: the default devices";

    struct TCase {
        int camera, microphone, speaker;  // wizard list positions ("无" = 0)
        std::string Camera, Microphone, Speaker;
        bool CameraOff, MicrophoneOff, PlayAudio;
    };
    const TCase cases[] = {
        {2, 2, 1, "USB Camera", "Synthetic Tone", "Fake Speakers", false, false, true},
        {1, 1, 0, "Synthetic Camera", "Fake Microphone", "", false, false, false},
        {0, 0, 0, "", "", "", true, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Camera + "/" + c.Microphone + "/" + c.Speaker);
        const int before = told;
        TAVWizardForm wizard(&gui_.App(), Skin(), devices_);
        wizard.Show();
        wizard.ComboBox1->SetItemIndex(c.camera);
        wizard.ComboBox2->SetItemIndex(c.microphone);
        wizard.ComboBox3->SetItemIndex(c.speaker);
        // Five pages need at most five clicks, and skipped pages need fewer. The bound keeps a
        // wizard that fails to close from looping forever and lets the assertion below report it.
        for (int i = 0; i < 6 && wizard.Visible(); ++i)
            gui_.Click(wizard.btnNext, {5, 5});
        ASSERT_FALSE(wizard.Visible());
        // One finished wizard gives exactly one notice, however many choices it stored.
        EXPECT_EQ(told, before + 1) << "the media hears of the new choices";
        const media::TMediaSettings chosen = ReadDeviceChoices(devices_, {});
        EXPECT_EQ(chosen.Camera, c.Camera);
        EXPECT_EQ(chosen.Microphone, c.Microphone);
        EXPECT_EQ(chosen.Speaker, c.Speaker);
        EXPECT_EQ(chosen.CameraOff, c.CameraOff);
        EXPECT_EQ(chosen.MicrophoneOff, c.MicrophoneOff);
        EXPECT_EQ(chosen.PlayAudio, c.PlayAudio);
    }

    // The camera window's "禁用" (after the cameras) is no camera, its others a camera.
    TfrmVideoWizzard window(&gui_.App(), Skin(), devices_);
    // "No camera" reaches the file in two forms, -1 from the wizard and the camera count, here 2,
    // from this window; both have to read back as CameraOff. Position 1 is "USB Camera" here,
    // where the wizard has it at 2.
    for (const auto& [index, camera, off] : {std::tuple{2, "", true}, std::tuple{1, "USB Camera", false}}) {
        const int before = told;
        window.Show();
        window.cmbDevice->SetItemIndex(index);
        gui_.Click(window.btnOK, {5, 5});
        EXPECT_EQ(told, before + 1);
        EXPECT_EQ(ReadDeviceChoices(devices_, {}).Camera, camera);
        EXPECT_EQ(ReadDeviceChoices(devices_, {}).CameraOff, off);
    }
    // A device gone since it was chosen leaves the default one.
    WriteAudioInDriverIndex(5, devices_.ProgramFolder);
    EXPECT_EQ(ReadDeviceChoices(devices_, {}).Microphone, "");
    // Index 5 is past the two fake microphones, yet it was a choice of a device and not of "none",
    // so the microphone must not count as switched off.
    EXPECT_FALSE(ReadDeviceChoices(devices_, {}).MicrophoneOff);
}

}  // namespace

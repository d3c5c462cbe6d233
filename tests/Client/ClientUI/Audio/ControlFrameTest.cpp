// The microphone control frame over a table-built sound card.

#include "Client/ClientUI/Audio/ControlFrame.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Media/Mixer/AudioSet.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Controls/SkinTrackBar.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/Client/ClientUI/Audio/AudioWindowsFixture.h"

using namespace corvane;
using namespace audio_test;

namespace {

class ControlFrameTest : public AudioWindowsTest {
protected:
    // Gives a frame a form to sit on, for tests that click its controls; the others build the
    // frame without a parent.
    std::unique_ptr<TForm> Host() {
        auto form = std::make_unique<TForm>(&gui_.App());
        form->SetClientSize(260, 80);
        return form;
    }
};

TEST_F(ControlFrameTest, MenuItemsRaiseTheirModes) {
    TframeControl frame(nullptr, Skin(), devices_);
    std::vector<int> modes;
    frame.OnMicModeSelect = [&](int mode) { modes.push_back(mode); };
    struct Case {
        TMenuItem* item;
        const char* caption;
    };
    for (const Case& c :
         {Case{frame.N1, "公麦"}, Case{frame.N2, "私麦(所有人可连)"}, Case{frame.VIP1, "私麦(VIP可连)"},
          Case{frame.N3, "私麦(需我同意可连)"}, Case{frame.N4, "下麦"}}) {
        EXPECT_EQ(c.item->Caption(), c.caption);
        c.item->Click();
    }
    // The modes follow the order of the clicks: the four ways of taking the microphone give 1 to
    // 4, and N4, which gives it up, reports 0.
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_EQ(frame.VIP1->ImageIndex(), 2);
    EXPECT_EQ(frame.N4->ImageIndex(), -1);
    // With no handler set, a click has to pass without a call.
    frame.OnMicModeSelect = nullptr;
    frame.N1->Click();
}

TEST_F(ControlFrameTest, TheMicrophoneButtonShowsTheState) {
    TframeControl frame(nullptr, Skin(), devices_);
    struct Case {
        int state;
        const char* name;
    };
    // States 0 and -1 share one skin name, so the number in the name is not always the state
    // passed in.
    for (const Case& c :
         {Case{1, "button_mic_state_1"}, Case{4, "button_mic_state_4"}, Case{0, "button_mic_state_-1"},
          Case{-1, "button_mic_state_-1"}, Case{5, ""}, Case{-2, ""}}) {
        frame.SetMicState(c.state);
        EXPECT_EQ(frame.btnAddMic->SkinDataName(), c.name) << c.state;
    }
}

// Building the frame treats the lines differently: the master volume is only read, while the
// microphone's recording and playback lines are brought to the higher of their two levels.
TEST_F(ControlFrameTest, CreationLoadsTheMasterWithoutWritingAndRaisesBothMicrophoneLines) {
    struct Case {
        std::int32_t recording, playback;
        std::vector<std::int32_t> recordingAfter, playbackAfter;
    };
    const Case cases[] = {
        // Playback below recording: both become the recording level.
        {30000, 20000, {30000, 30000}, {30000, 30000}},
        // Playback above: the slider takes it and applies it to both.
        {10000, 20000, {20000, 20000}, {20000, 20000}},
    };
    for (const Case& c : cases) {
        TTableMixerDriver mixer({SoundCard(c.recording, c.playback)});
        devices_.Mixer = &mixer;
        // Declared after the mixer it uses, so the frame is destroyed first in each round.
        TframeControl frame(nullptr, Skin(), devices_);
        EXPECT_EQ(frame.trdVolumeRece->Value(), 40000);
        // The slider shows the louder channel, 40000. Writing that back would have set both
        // channels alike, so the untouched 10000 proves that loading wrote nothing.
        EXPECT_EQ(ValuesOf(mixer, kMasterVolume), (std::vector<std::int32_t>{10000, 40000}))
            << "balance kept";
        EXPECT_EQ(frame.trdVolumeSend->Value(), std::max(c.recording, c.playback));
        EXPECT_EQ(ValuesOf(mixer, kRecMicVolume), c.recordingAfter);
        EXPECT_EQ(ValuesOf(mixer, kPlayMicVolume), c.playbackAfter);
    }
}

TEST_F(ControlFrameTest, SlidersAndMuteButtonsDriveTheirLines) {
    auto host = Host();
    auto* frame = new TframeControl(host.get(), Skin(), devices_);
    frame->SetParent(host.get());
    host->Show();
    gui_.ProcessMessages();
    frame->trdVolumeSend->SetValue(5000);
    EXPECT_EQ(ValuesOf(mixer_, kRecMicVolume), (std::vector<std::int32_t>{5000, 5000}));
    EXPECT_EQ(ValuesOf(mixer_, kPlayMicVolume), (std::vector<std::int32_t>{5000, 5000}));
    frame->trdVolumeRece->SetValue(9000);
    // Moving the slider, unlike loading it, sets both channels to 9000 and gives up the earlier
    // balance.
    EXPECT_EQ(ValuesOf(mixer_, kMasterVolume), (std::vector<std::int32_t>{9000, 9000}));

    gui_.Click(frame->btnVolumeSend, {5, 5});
    EXPECT_TRUE(frame->btnVolumeSend->Down());
    // One button mutes the microphone on its recording and its playback line together; -1 is the
    // value of a mute that is on.
    EXPECT_EQ(ValuesOf(mixer_, kRecMicMute)[0], -1);
    EXPECT_EQ(ValuesOf(mixer_, kPlayMicMute)[0], -1);
    gui_.Click(frame->btnVolumeSend, {5, 5});
    EXPECT_FALSE(frame->btnVolumeSend->Down());
    EXPECT_EQ(ValuesOf(mixer_, kRecMicMute)[0], 0);
    gui_.Click(frame->btnVolumeRece, {5, 5});
    EXPECT_EQ(ValuesOf(mixer_, kMasterMute)[0], -1);
}

TEST_F(ControlFrameTest, TheAudioMenuListsTheRecordingSourcesAndSwitchesThem) {
    TframeControl frame(nullptr, Skin(), devices_);
    TMenuItem* sources = frame.NSelectSourceLine;
    ASSERT_EQ(sources->Count(), 3);
    const char* names[] = {"Line In", "Stereo Mix", "Mic"};
    // A tick means the source is heard, the reverse of its mute control: switching a source on
    // writes 0 and switching it off writes -1.
    const bool ticked[] = {false, false, true};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sources->Items(i)->Caption(), names[i]);
        EXPECT_EQ(sources->Items(i)->Checked(), ticked[i]);
    }
    sources->Items(1)->Click();  // unticked: switched on
    EXPECT_EQ(ValuesOf(mixer_, kMixMute)[0], 0);
    sources->Items(2)->Click();  // ticked: switched off
    EXPECT_EQ(ValuesOf(mixer_, kRecMicMute)[0], -1);

    // SetChecked alters the tick without the click that would reach the mixer. The boost there is
    // still on, so opening the menu has to restore the tick, and it refreshes the sources' ticks
    // as well.
    frame.NMicPhoneIncrease->SetChecked(false);
    frame.popAudioSet->OnPopup(frame.popAudioSet);
    EXPECT_TRUE(frame.NMicPhoneIncrease->Checked()) << "read back from the mixer";
    EXPECT_TRUE(sources->Items(1)->Checked());
    EXPECT_FALSE(sources->Items(2)->Checked());
    // The tick was just restored, so this click turns the boost off and writes 0.
    frame.NMicPhoneIncrease->Click();
    EXPECT_EQ(ValuesOf(mixer_, kMicBoost)[0], 0);

    // NMisuc and NKalaOK exclude each other: the first mutes the microphone's playback line, the
    // second unmutes it and takes the tick from the first.
    frame.NMisuc->Click();
    EXPECT_TRUE(frame.NMisuc->Checked());
    EXPECT_EQ(ValuesOf(mixer_, kPlayMicMute)[0], -1);
    frame.NKalaOK->Click();
    EXPECT_FALSE(frame.NMisuc->Checked());
    EXPECT_EQ(ValuesOf(mixer_, kPlayMicMute)[0], 0);
}

class ControlFrameNoSoundTest : public AudioWindowsTest {
protected:
    // An empty card list stands for a machine without a mixer. The reason is set before a test
    // builds its frame, which shows it as the hint of the disabled controls.
    ControlFrameNoSoundTest() : AudioWindowsTest({}, {}) { devices_.NoSoundServer = "没有声音服务器"; }
};

TEST_F(ControlFrameNoSoundTest, VolumeControlsAreOffWithTheReasonAndTheMicrophoneButtonWorks) {
    TframeControl frame(nullptr, Skin(), devices_);
    // The list type is spelled out because the controls have different pointer types, from which a
    // bare braced list could not deduce TControl*.
    for (TControl* c : std::initializer_list<TControl*>{frame.btnVolumeSend, frame.trdVolumeSend,
                                                        frame.btnVolumeRece, frame.trdVolumeRece}) {
        EXPECT_FALSE(c->Enabled());
        EXPECT_EQ(c->Hint(), "没有声音服务器");
    }
    EXPECT_TRUE(frame.btnAddMic->Enabled());
    EXPECT_EQ(frame.NSelectSourceLine->Count(), 0);
}

}  // namespace

// The advanced settings window over a table-built sound card.

#include "Client/ClientUI/Audio/frmExpertSettings.h"
#include "Client/ClientUI/Audio/frmVideoWizzard.h"
#include "Platform/Media/Mixer/AudioSet.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Controls/SkinTrackBar.h"
#include "Skin/Tabs/SkinLinkLabel.h"
#include "tests/Client/ClientUI/Audio/AudioWindowsFixture.h"

using namespace corvane;
using namespace audio_test;

namespace {

// Drives the advanced settings window in both directions and reads the results back from mixer_.
// Showing the form carries the card's values into the track bars and the boost box without a
// write; moving a bar, unticking the box or ticking a mode writes to the controls behind them. The
// expected numbers are those SoundCard gives its lines. A second fixture covers a machine without
// a sound server.
class ExpertSettingsTest : public AudioWindowsTest {};

// A bar shows the louder channel of its line: the master volume holds 10000 and 40000, so its bar
// reads 40000. Writing that reading back would set both channels to 40000 and lose the balance,
// which is why the write count and the raw values are checked too.
TEST_F(ExpertSettingsTest, ShowingReadsEveryLineAndWritesNothingBack) {
    TfrmExpertSettings form(&gui_.App(), Skin(), devices_);
    // Counted after the form is built and before it is shown, so the comparison covers showing and
    // closing alone.
    const int writes = mixer_.WriteCount();
    for (int opening = 0; opening < 2; ++opening) {
        form.Show();
        gui_.ProcessMessages();
        struct Case {
            TskSkinTrackBar* bar;
            int value;
        };
        for (const Case& c : {Case{form.tbMasterVolume, 40000}, Case{form.tbWaveVolume, 6000},
                              Case{form.tbMicOutVolume, 20000}, Case{form.tbStereoVolume, 7000},
                              Case{form.tbMicInVolume, 30000}}) {
            EXPECT_EQ(c.bar->Value(), c.value);
        }
        EXPECT_TRUE(form.crbMicPhoneIncrease->Checked());
        form.Close();
    }
    EXPECT_EQ(mixer_.WriteCount(), writes) << "nothing written: balances and the boost stay";
    EXPECT_EQ(ValuesOf(mixer_, kMasterVolume), (std::vector<std::int32_t>{10000, 40000}));
    EXPECT_EQ(ValuesOf(mixer_, kMicBoost), (std::vector<std::int32_t>{-1}));
    EXPECT_TRUE(form.crbOK->Checked()) << "the design's mode is shown, not applied";
}

TEST_F(ExpertSettingsTest, EachTrackBarSetsItsLine) {
    TfrmExpertSettings form(&gui_.App(), Skin(), devices_);
    form.Show();
    struct Case {
        TskSkinTrackBar* bar;
        std::uint32_t control;
    };
    for (const Case& c : {Case{form.tbMasterVolume, kMasterVolume}, Case{form.tbWaveVolume, kWaveVolume},
                          Case{form.tbMicOutVolume, kPlayMicVolume}, Case{form.tbStereoVolume, kMixVolume},
                          Case{form.tbMicInVolume, kRecMicVolume}}) {
        // 12345 differs from each line's starting values, and it goes to both channels alike: the
        // wave line changes from 5000 and 6000 to 12345 twice.
        c.bar->SetValue(12345);
        EXPECT_EQ(ValuesOf(mixer_, c.control), (std::vector<std::int32_t>{12345, 12345}));
    }
    form.crbMicPhoneIncrease->SetChecked(false);
    EXPECT_EQ(ValuesOf(mixer_, kMicBoost), (std::vector<std::int32_t>{0}));
}

TEST_F(ExpertSettingsTest, TickingAModeAppliesIt) {
    TfrmExpertSettings form(&gui_.App(), Skin(), devices_);
    form.Show();
    gui_.ProcessMessages();
    struct Case {
        TskSkinCheckRadioBox* box;
        std::int32_t recordingMic, stereoMix, playbackMic;
    };
    // A mute value of -1 is muted and 0 is audible. The card starts at 0, -1, 0, so crbSong first
    // turns over the three values, crbSay turns them back, and crbOK then changes just the stereo
    // mix from -1 to 0.
    for (const Case& c :
         {Case{form.crbSong, -1, 0, -1}, Case{form.crbSay, 0, -1, 0}, Case{form.crbOK, 0, 0, 0}}) {
        gui_.Click(c.box, {5, 8});
        EXPECT_TRUE(c.box->Checked());
        EXPECT_EQ(ValuesOf(mixer_, kRecMicMute)[0], c.recordingMic);
        EXPECT_EQ(ValuesOf(mixer_, kMixMute)[0], c.stereoMix);
        EXPECT_EQ(ValuesOf(mixer_, kPlayMicMute)[0], c.playbackMic);
    }
}

TEST_F(ExpertSettingsTest, TheLocalVideoLinkOpensOneCameraWindow) {
    TfrmExpertSettings form(&gui_.App(), Skin(), devices_);
    form.Show();
    form.lblLocalVideo->Click();
    TfrmVideoWizzard* first = form.VideoWizzard();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Visible());
    first->Close();
    form.lblLocalVideo->Click();
    // Closing keeps the window object, so the second click has to show the same one again and not
    // make another.
    EXPECT_EQ(form.VideoWizzard(), first);
    EXPECT_TRUE(first->Visible());
    first->Close();
}

class NoSoundServerTest : public AudioWindowsTest {
protected:
    NoSoundServerTest() : AudioWindowsTest({}, {}) {
        // Set before the test body builds its form from devices_, since the controls take this
        // text as their hint.
        devices_.NoSoundServer = "没有声音服务器：音量调节不可用。";
    }
};

TEST_F(NoSoundServerTest, ControlsShowDisabledWithTheReason) {
    TfrmExpertSettings form(&gui_.App(), Skin(), devices_);
    form.Show();
    for (TControl* c : std::initializer_list<TControl*>{form.crbSay, form.tbMasterVolume, form.tbMicInVolume,
                                                        form.crbMicPhoneIncrease}) {
        EXPECT_FALSE(c->Enabled());
        EXPECT_EQ(c->Hint(), devices_.NoSoundServer);
    }
    EXPECT_TRUE(form.lblNoSound->Visible());
    EXPECT_EQ(form.tbMasterVolume->Value(), 0);
    EXPECT_FALSE(form.AudioSet()->HasMixer());
}

}  // namespace

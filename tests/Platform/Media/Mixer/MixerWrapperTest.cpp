/*
 * Drives the mixer wrappers against a driver that lives in memory, so that the expected numbers
 * come from tables built in the test. Each test fills device tables, hands them to a
 * TTableMixerDriver, wraps it in a tMsMixerSystem and walks down from device to line to control. A
 * level has to be loaded (LoadLines, LoadSources, LoadControls) before its count and items are
 * looked at. What the wrappers sent is checked on the driver itself, through FindControl and
 * WriteCount. The driver is declared before the system that uses it and so outlives it.
 */
#include <gtest/gtest.h>

#include "Platform/Media/Mixer/MsMixer.h"
#include "Platform/Media/Mixer/MsMixerControl.h"
#include "Platform/Media/Mixer/MsMixerLine.h"
#include "Platform/Media/Mixer/MsMixerSystem.h"
#include "Platform/Media/Mixer/TableMixerDriver.h"
#include "tests/Platform/Media/Mixer/OpenMixerWrite.h"

namespace corvane::media {
namespace {

// The number of values has to fit the line the control goes on: one per channel, or a single one
// with the uniform flag. For example, {1, 2} suits a two-channel line, and {3} with
// MIXERCONTROL_CONTROLF_UNIFORM suits any.
TTableControl Volume(std::vector<std::int32_t> values, std::uint32_t flags = 0) {
    TTableControl c;
    c.Type = MIXERCONTROL_CONTROLTYPE_VOLUME;
    c.Name = "Volume";
    c.Flags = flags;
    c.Values = std::move(values);
    return c;
}

TTableLine Line(std::uint32_t type, std::string name, std::vector<TTableControl> controls,
                std::uint32_t channels = 2) {
    TTableLine l;
    l.ComponentType = type;
    l.Name = std::move(name);
    l.Channels = channels;
    l.Controls = std::move(controls);
    return l;
}

// Device 0 "card A" (speakers with three sources), device 1 "card B".
std::vector<TTableDevice> TwoCards() {
    TTableDevice a;
    a.Name = "card A";
    TTableDestination speakers;
    speakers.Line = Line(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, "Speakers", {Volume({100, 200})});
    speakers.Sources = {
        Line(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, "Wave", {Volume({1, 2})}),
        Line(MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, "Mic", {Volume({3}, MIXERCONTROL_CONTROLF_UNIFORM)}),
        Line(MIXERLINE_COMPONENTTYPE_SRC_ANALOG, "Line In", {})};
    // The braces copy the destination, so its line and sources must be complete by here; a later
    // change to the local would not reach the device.
    a.Destinations = {speakers};
    TTableDevice b;
    b.Name = "card B";
    TTableDestination rec;
    rec.Line = Line(MIXERLINE_COMPONENTTYPE_DST_WAVEIN, "Recording", {});
    b.Destinations = {rec};
    return {a, b};
}

// Index and device number run in opposite directions: with two cards, Item(0) is device 1 and
// Item(1) is device 0. The other tests rely on this when they take Item(1) to get "card A". An
// index past either end gives null.
TEST(MixerWrapper, ListsDevicesAndSourcesFromTheHighestNumberDown) {
    TTableMixerDriver driver(TwoCards());
    tMsMixerSystem system(driver);
    ASSERT_EQ(system.Count(), 2);
    EXPECT_EQ(system.Item(0)->DeviceId(), 1u);
    EXPECT_EQ(system.Item(0)->Caps().szPname, "card B");
    EXPECT_EQ(system.Item(1)->DeviceId(), 0u);
    EXPECT_EQ(system.Item(2), nullptr);
    EXPECT_EQ(system.Item(-1), nullptr);

    tMsMixer& card = *system.Item(1);
    card.LoadLines();
    ASSERT_EQ(card.LineCount(), 1);
    tMsMixerLine& speakers = *card.Line(0);
    EXPECT_EQ(speakers.Info().dwComponentType, MIXERLINE_COMPONENTTYPE_DST_SPEAKERS);
    speakers.LoadSources();
    ASSERT_EQ(speakers.SourceCount(), 3);
    // The table lists Wave, Mic, Line In as sources 0, 1, 2; read from the highest number down,
    // index 0 is source 2, "Line In".
    const std::uint32_t expected[] = {2, 1, 0};
    const char* names[] = {"Line In", "Mic", "Wave"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(speakers.Source(i)->Info().dwSource, expected[i]);
        EXPECT_EQ(speakers.Source(i)->Info().szName, names[i]);
        EXPECT_TRUE(speakers.Source(i)->IsSource());
    }
    // A source has no sources below it, so loading them leaves the count at zero.
    speakers.Source(0)->LoadSources();
    EXPECT_EQ(speakers.Source(0)->SourceCount(), 0);
}

TEST(MixerWrapper, ChannelCountsFollowTheControlKind) {
    TTableDevice card;
    TTableDestination d;
    TTableControl custom;
    custom.Type = MIXERCONTROL_CONTROLTYPE_CUSTOM;
    custom.CustomData = {1, 2, 3, 4, 5, 6};
    // Controls, unlike devices and sources, keep the order of the table, so the case numbers below
    // are positions in this list.
    d.Line = Line(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, "S",
                  {Volume({5, 9}), Volume({7}, MIXERCONTROL_CONTROLF_UNIFORM), custom}, 2);
    card.Destinations = {d};
    TTableMixerDriver driver({card});
    tMsMixerSystem system(driver);
    system.Item(0)->LoadLines();
    tMsMixerLine& line = *system.Item(0)->Line(0);
    line.LoadControls();
    ASSERT_EQ(line.ControlCount(), 3);

    struct Case {
        int control;
        std::uint32_t channels;
        bool uniform;
        bool custom;
    };
    // On this two-channel line the plain volume counts 2 channels, the uniform one 1 whatever the
    // line has, and the custom one 0.
    for (const Case& c : {Case{0, 2, false, false}, Case{1, 1, true, false}, Case{2, 0, false, true}}) {
        SCOPED_TRACE(c.control);
        tMsMixerControl& control = *line.Control(c.control);
        EXPECT_EQ(control.ChannelCount(), c.channels);
        EXPECT_EQ(control.IsUniform(), c.uniform);
        EXPECT_EQ(control.IsCustom(), c.custom);
    }
    EXPECT_EQ(line.Control(0)->Value(0), 5);
    EXPECT_EQ(line.Control(0)->Value(1), 9);
    EXPECT_EQ(line.Control(0)->Value(2), 0) << "beyond the channels";
    EXPECT_EQ(line.Control(1)->Value(0), 7);
}

TEST(MixerWrapper, CustomControlsGetABufferForTheDataTheDriverWrites) {
    struct Case {
        std::vector<std::uint8_t> data;
        std::int32_t first;
    };
    // The first value is the first four bytes taken as a little-endian number: 1, 0, 0, 0 gives 1
    // and the two bytes after it are left out. Two bytes are too few for a value, so FF FF reads
    // as 0 and not as 65535; empty data also reads as 0 and is no error.
    for (const Case& c : {Case{{1, 0, 0, 0, 9, 9}, 1}, Case{{0xFF, 0xFF}, 0}, Case{{}, 0}}) {
        TTableDevice card;
        TTableDestination d;
        TTableControl custom;
        custom.Type = MIXERCONTROL_CONTROLTYPE_CUSTOM;
        custom.CustomData = c.data;
        d.Line = Line(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, "S", {custom});
        card.Destinations = {d};
        TTableMixerDriver driver({card});
        tMsMixerSystem system(driver);
        system.Item(0)->LoadLines();
        tMsMixerLine& line = *system.Item(0)->Line(0);
        line.LoadControls();
        tMsMixerControl& control = *line.Control(0);
        EXPECT_EQ(control.Details().size(), c.data.size());
        EXPECT_EQ(control.LastResult(), MMSYSERR_NOERROR);
        EXPECT_FALSE(control.DetailsPending());
        EXPECT_EQ(control.Value(0), c.first);
        EXPECT_EQ(control.Value(5, 3), 0);
        EXPECT_EQ(control.ItemText(0), "");
        control.SetValue(7, 0, 1);  // out of bounds: nothing written or sent
        EXPECT_EQ(driver.WriteCount(), 0);
    }
}

TEST(MixerWrapper, ListControlsReadTheirTextsAndItemValues) {
    TTableDevice card;
    TTableDestination d;
    TTableControl mux;
    mux.Type = MIXERCONTROL_CONTROLTYPE_MUX;
    // Uniform means one set of item values for the whole line, hence three values for three items
    // although the line has two channels.
    mux.Flags = MIXERCONTROL_CONTROLF_UNIFORM | MIXERCONTROL_CONTROLF_MULTIPLE;
    mux.Items = {"Mic", "立体声混音", "Line"};
    mux.Values = {0, 1, 0};
    TTableControl mixer;
    mixer.Type = MIXERCONTROL_CONTROLTYPE_MIXER;
    mixer.Flags = MIXERCONTROL_CONTROLF_MULTIPLE;
    mixer.Items = {"A", "B"};
    mixer.Values = {1, 2, 3, 4};  // channel 0: A B, channel 1: A B
    d.Line = Line(MIXERLINE_COMPONENTTYPE_DST_WAVEIN, "Rec", {mux, mixer}, 2);
    card.Destinations = {d};
    TTableMixerDriver driver({card});
    tMsMixerSystem system(driver);
    system.Item(0)->LoadLines();
    tMsMixerLine& line = *system.Item(0)->Line(0);
    line.LoadControls();

    tMsMixerControl& m = *line.Control(0);
    EXPECT_TRUE(m.IsMultiple());
    ASSERT_EQ(m.ItemTexts().size(), 3u);
    EXPECT_EQ(m.ItemText(0, 1), "立体声混音");
    EXPECT_TRUE(m.AsBoolean(0, 1));
    EXPECT_FALSE(m.AsBoolean(0, 2));

    tMsMixerControl& x = *line.Control(1);
    // Values lie channel after channel, so the position is channel * item count + item. Channel 1,
    // item 0 is 1 * 2 + 0 = 2, which holds 3. The texts are given once in the table and serve both
    // channels.
    EXPECT_EQ(x.Value(0, 1), 2);
    EXPECT_EQ(x.Value(1, 0), 3);
    EXPECT_EQ(x.Value(1, 1), 4);
    EXPECT_EQ(x.ItemText(1, 1), "B");

    // True is stored as -1, not 1. The 1 already set for item 1 stays, since this control allows
    // several items at once.
    m.SetBoolean(0, 2, true);
    EXPECT_EQ(driver.FindControl(m.Control().dwControlID)->Values, (std::vector<std::int32_t>{0, 1, -1}));
}

TEST(MixerWrapper, SettingWritesOneValueAndSendsTheWholeBuffer) {
    TTableMixerDriver driver(TwoCards());
    tMsMixerSystem system(driver);
    tMsMixer& card = *system.Item(1);
    card.LoadLines();
    card.Line(0)->LoadControls();
    tMsMixerControl& volume = *card.Line(0)->Control(0);
    // Only channel 1 is changed, yet both values are sent, so the 100 of channel 0 must come back
    // unharmed. Each setter call makes one write, which gives the count of 2 below.
    volume.SetValue(1, 0, 4242);
    EXPECT_EQ(driver.FindControl(volume.Control().dwControlID)->Values,
              (std::vector<std::int32_t>{100, 4242}));
    volume.SetBoolean(0, 0, true);
    EXPECT_EQ(driver.FindControl(volume.Control().dwControlID)->Values,
              (std::vector<std::int32_t>{-1, 4242}));
    EXPECT_EQ(driver.WriteCount(), 2);

    volume.SetSuspended(true);
    volume.SetValue(0, 0, 5);
    EXPECT_EQ(volume.Value(0), 5);
    EXPECT_EQ(driver.WriteCount(), 2) << "suspended: kept, not sent";
}

TEST(MixerWrapper, ValuesAreCachedUntilTheControlIsLookedUpAgain) {
    TTableMixerDriver driver(TwoCards());
    tMsMixerSystem system(driver);
    tMsMixer& card = *system.Item(1);
    card.LoadLines();
    tMsMixerLine& speakers = *card.Line(0);
    speakers.LoadControls();
    // This read has to come before the driver's change, so that the wrapper already holds 100 when
    // the table turns to 300.
    EXPECT_EQ(speakers.Control(0)->Value(0), 100);
    const std::uint32_t id = speakers.Control(0)->Control().dwControlID;
    driver.ChangeValues(id, {300, 300});
    EXPECT_EQ(speakers.Control(0)->Value(0), 100);
    // The control is fetched from the line again after the reload; no reference to the earlier one
    // is kept across it.
    speakers.LoadControls();
    EXPECT_EQ(speakers.Control(0)->Value(0), 300);
}

TEST(MixerWrapper, FailuresKeepTheReadFlagsAndTheResults) {
    std::vector<TTableDevice> cards = TwoCards();
    // Table positions and wrapper positions differ here: cards[1] becomes Item(0), and Sources[0],
    // "Wave", becomes Source(2). "Mic" is the middle one of three and is at 1 both ways.
    cards[1].CapsFail = true;
    cards[0].Destinations[0].Line.ControlsFail = true;
    cards[0].Destinations[0].Sources[1].InfoFails = true;  // "Mic", listed second
    TTableControl boost;
    boost.Type = MIXERCONTROL_CONTROLTYPE_BASS_BOOST;
    cards[0].Destinations[0].Sources[0].Controls.push_back(boost);
    TTableMixerDriver driver(cards);
    tMsMixerSystem system(driver);

    tMsMixer& broken = *system.Item(0);
    broken.LoadLines();
    EXPECT_EQ(broken.LineCount(), 0);
    EXPECT_NE(broken.LastResult(), MMSYSERR_NOERROR);

    tMsMixer& card = *system.Item(1);
    card.LoadLines();
    tMsMixerLine& speakers = *card.Line(0);
    speakers.LoadControls();
    EXPECT_EQ(speakers.ControlCount(), 0);
    EXPECT_NE(speakers.LastResult(), MMSYSERR_NOERROR);

    speakers.LoadSources();
    // A source whose info cannot be read still takes its place in the list, with an empty name and
    // its pending flag set. The error is kept on the line that was loading its sources, and the
    // neighbouring source is unaffected.
    ASSERT_EQ(speakers.SourceCount(), 3);
    EXPECT_TRUE(speakers.Source(1)->InfoPending());
    EXPECT_EQ(speakers.Source(1)->Info().szName, "");
    EXPECT_EQ(speakers.LastResult(), MIXERR_INVALLINE);
    EXPECT_FALSE(speakers.Source(0)->InfoPending());

    tMsMixerLine& wave = *speakers.Source(2);
    wave.LoadControls();
    ASSERT_EQ(wave.ControlCount(), 2);
    // The boost was appended after the volume that TwoCards gives "Wave", so it is control 1.
    tMsMixerControl& bassBoost = *wave.Control(1);
    EXPECT_EQ(bassBoost.Value(0), 0) << "a type without a value size reads nothing";
    EXPECT_TRUE(bassBoost.DetailsPending());
    EXPECT_NE(bassBoost.LastResult(), MMSYSERR_NOERROR);
}

TEST(MixerWrapper, AnOpenedMixerHearsChangesUntilClosed) {
    TTableMixerDriver driver(TwoCards());
    tMsMixerSystem system(driver);
    tMsMixer& card = *system.Item(1);
    std::vector<std::uint32_t> heard;
    card.SetCallback([&](std::uint32_t msg, std::uint32_t, std::uint32_t id) {
        EXPECT_EQ(msg, MM_MIXM_CONTROL_CHANGE);
        heard.push_back(id);
    });
    card.SetActive(true);
    EXPECT_TRUE(card.Active());
    EXPECT_EQ(card.LastResult(), MMSYSERR_NOERROR);
    EXPECT_NE(card.Handle(), card.DeviceId());
    // Control 1 is the speakers' volume. Two changes are made but one id is heard, because the
    // second comes after the mixer was closed.
    driver.ChangeValues(1, {5, 5});
    card.SetActive(false);
    driver.ChangeValues(1, {6, 6});
    EXPECT_EQ(heard, (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(driver.OpenCount(), 0u);
}

TEST(MixerWrapper, AVolumeSetThroughAMixerWhoseCallbackRereadsItReachesTheDriver) {
    TTableMixerDriver driver(TwoCards());
    tMsMixerSystem system(driver);
    tMsMixer& card = *system.Item(1);
    // Nothing is pumped here, so the callback has to run before this call returns. It reloads the
    // lines while SetValue is still at work on a control of the same mixer, and the write must
    // survive that.
    const std::vector<std::int32_t> seen = test::WriteThroughOpenMixer(card, 777);
    EXPECT_EQ(driver.FindControl(1)->Values, (std::vector<std::int32_t>{777, 200}));
    EXPECT_EQ(seen, (std::vector<std::int32_t>{777})) << "the change message comes after the write";
    EXPECT_EQ(driver.WriteCount(), 1);
    EXPECT_EQ(card.LastResult(), MMSYSERR_NOERROR);
}

}  // namespace
}  // namespace corvane::media

/*
 * Runs TAudioSet against sound cards that exist only as tables, and checks which line and control
 * each volume, mute, source and mode call reads or writes. Card() builds a device out of
 * destinations, sources and controls, and Fixture gives it to the table driver and sets the audio
 * set on top. A call on the set thus ends as changed values in the driver, which the tests read
 * back through the set or straight from the tables. Much turns on one difference: with a
 * multiplexer a recording source is switched by selecting its item, without one by its own mute.
 */
#include <gtest/gtest.h>

#include "Platform/Media/Mixer/AudioSet.h"
#include "Platform/Media/Mixer/TableMixerDriver.h"

namespace corvane::media {
namespace {

// Values holds one entry per channel, or a single one for all channels when the flags say uniform;
// a multiplexer has one per item instead. The id is not set here, so tests that need it ask the
// driver's Find().
TTableControl Control(std::uint32_t type, std::vector<std::int32_t> values, std::uint32_t flags = 0) {
    TTableControl c;
    c.Type = type;
    c.Values = std::move(values);
    c.Flags = flags;
    return c;
}

// On is stored as -1, every bit set, the form the set itself writes and the tests compare with.
TTableControl Mute(bool on) {
    return Control(MIXERCONTROL_CONTROLTYPE_MUTE, {on ? -1 : 0}, MIXERCONTROL_CONTROLF_UNIFORM);
}

TTableLine Line(std::uint32_t type, std::string name, std::vector<TTableControl> controls) {
    TTableLine l;
    l.ComponentType = type;
    l.Name = std::move(name);
    l.Controls = std::move(controls);
    return l;
}

constexpr std::uint32_t kVolume = MIXERCONTROL_CONTROLTYPE_VOLUME;
constexpr std::uint32_t kMic = MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE;
constexpr std::uint32_t kAnalog = MIXERLINE_COMPONENTTYPE_SRC_ANALOG;

// A card with every line the settings use; the recording side optionally
// selects its source through a multiplexer whose items follow the wrapper's
// source order.
TTableDevice Card(bool withMux) {
    TTableDestination playback;
    // Where the channels differ a read gives the larger, so the master volume here reads 3000 and
    // not 1000 or an average.
    playback.Line =
        Line(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, "Speakers", {Control(kVolume, {1000, 3000}), Mute(false)});
    playback.Sources = {
        Line(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, "Wave", {Control(kVolume, {500, 400})}),
        Line(kMic, "Mic",
             {Control(kVolume, {200, 100}), Mute(false),
              Control(MIXERCONTROL_CONTROLTYPE_ONOFF, {0}, MIXERCONTROL_CONTROLF_UNIFORM)}),
    };
    TTableDestination recording;
    // No other line has the volume 7, so a read of 7 shows that the recording line itself answered
    // in place of a source.
    recording.Line = Line(MIXERLINE_COMPONENTTYPE_DST_WAVEIN, "Recording", {Control(kVolume, {7, 7})});
    // The set lists sources from the last to the first: "Line In" is index 0 for its callers and
    // "Mic" index 2, though the microphone comes first here.
    recording.Sources = {
        Line(kMic, "Mic", {Control(kVolume, {300, 300}), Mute(false)}),
        Line(kAnalog, "Stereo Mix", {Control(kVolume, {600, 600}), Mute(true)}),
        Line(kAnalog, "Line In", {Control(kVolume, {0, 0}), Mute(true)}),
    };
    if (withMux) {
        // One value per item, in the order of Items, so {0, 0, 1} has "Mic" selected.
        TTableControl mux = Control(MIXERCONTROL_CONTROLTYPE_MUX, {0, 0, 1},
                                    MIXERCONTROL_CONTROLF_UNIFORM | MIXERCONTROL_CONTROLF_MULTIPLE);
        mux.Items = {"Line In", "Stereo Mix", "Mic"};
        recording.Line.Controls.push_back(mux);
    }
    TTableDevice card;
    card.Name = "card";
    // Playback is destination 0 and recording destination 1; tests that change the recording side
    // rely on that order.
    card.Destinations = {playback, recording};
    return card;
}

struct Fixture {
    explicit Fixture(std::vector<TTableDevice> devices) : driver(std::move(devices)), set(driver) {}
    // Returns a copy, so it shows the values at the time of the call. A control that is not found
    // gives an empty list, which fails a comparison instead of reading through null.
    std::vector<std::int32_t> Values(std::uint32_t component, std::uint32_t type, std::uint32_t device = 0) {
        TTableControl* c = driver.Find(device, component, type);
        return c ? c->Values : std::vector<std::int32_t>{};
    }
    // Must stay before set, which is constructed on it: members are built in the order they are
    // declared.
    TTableMixerDriver driver;
    TAudioSet set;
};

TEST(AudioSet, EachLineCodeReadsAndWritesItsVolumeControl) {
    struct Case {
        int line;
        std::uint32_t largest;
        std::uint32_t component;
        int source;  // index in the recording or playback table, -1 for the destination
    };
    // Line codes: 0 is the speakers, 1 the recording microphone, 2 the playback microphone, 3 the
    // wave output and 4 the stereo mix.
    const Case cases[] = {
        {0, 3000, MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, -1}, {1, 300, kMic, 0},    {2, 200, kMic, 1},
        {3, 500, MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, 0},    {4, 600, kAnalog, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new card for each case, so that the 32767 written for one line cannot be read back
        // through another.
        Fixture f({Card(false)});
        EXPECT_TRUE(f.set.HasMixer());
        EXPECT_EQ(f.set.GetVolume(c.line), c.largest);
        f.set.SetVolume(c.line, 32767);
        EXPECT_EQ(f.set.GetVolume(c.line), 32767u);
    }
    Fixture f({Card(false)});
    f.set.SetVolume(1, 9);
    EXPECT_EQ(f.set.GetVolume(2), 200u) << "the playback microphone is a line of its own";
    // 7 names no line: it reads as 0, and writing to it has only to return.
    EXPECT_EQ(f.set.GetVolume(7), 0u);
    f.set.SetVolume(7, 5);
}

TEST(AudioSet, RecordingLinesFallBackToTheRecordingVolume) {
    TTableDevice card = Card(false);
    card.Destinations[1].Sources.clear();
    Fixture f({card});
    EXPECT_EQ(f.set.GetVolume(1), 7u);
    EXPECT_EQ(f.set.GetVolume(4), 7u);
    f.set.SetVolume(4, 11);
    EXPECT_EQ(f.Values(MIXERLINE_COMPONENTTYPE_DST_WAVEIN, kVolume), (std::vector<std::int32_t>{11, 11}));
}

TEST(AudioSet, TheStereoMixIsAnAnalogSourceNamedByAKeyword) {
    struct Case {
        std::uint32_t type;
        std::string name;
        bool controls;
        bool found;
    };
    // A source counts only with the analog type, a keyword in its name and a volume control. "Mic
    // Mix" fails on its type, "Line In" on its name and the second "Stereo Mix" for want of
    // controls; each then reads the recording volume, 7, instead of 4444.
    const Case cases[] = {
        {kAnalog, "Stereo Mix", true, true}, {kAnalog, "WAVE MIX", true, true},
        {kAnalog, "立体声混音", true, true}, {kAnalog, "您听到的声音", true, true},
        {kAnalog, "Line In", true, false},   {kAnalog, "Stereo Mix", false, false},
        {kMic, "Mic Mix", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTableDevice card = Card(false);
        auto& sources = card.Destinations[1].Sources;
        sources.resize(1);  // the microphone only
        sources.push_back(Line(c.type, c.name, {}));
        if (c.controls) {
            sources.back().Controls = {Control(kVolume, {4444, 4444})};
        }
        Fixture f({card});
        EXPECT_EQ(f.set.GetVolume(4), c.found ? 4444u : 7u);
    }
}

TEST(AudioSet, ModesSwitchTheMuteControlsWithoutAMultiplexer) {
    struct Case {
        const char* mode;
        void (TAudioSet::*set)();
        bool recordingMicOff;
        bool stereoMixOff;
        bool playbackMicOff;
    };
    // Music records the stereo mix without the microphone, speech the microphone without the
    // stereo mix, karaoke both. The playback microphone is switched along with the recording one.
    const Case cases[] = {
        {"music", &TAudioSet::SetMusicMode, true, false, true},
        {"speech", &TAudioSet::SetSpeechMode, false, true, false},
        {"karaoke", &TAudioSet::SetKaraokeMode, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Fixture f({Card(false)});
        (f.set.*c.set)();
        // Source index 0 of the recording table is listed last; read by line.
        std::vector<std::string> names;
        // Destination 5 is the recording side and 3 the playback side. The names are checked first
        // because the indexes below count in this order.
        f.set.GetSourceNames(5, names);
        ASSERT_EQ(names, (std::vector<std::string>{"Line In", "Stereo Mix", "Mic"}));
        EXPECT_EQ(f.set.IsSourceOff(5, 2), c.recordingMicOff);
        EXPECT_EQ(f.set.IsSourceOff(5, 1), c.stereoMixOff);
        EXPECT_TRUE(f.set.IsSourceOff(5, 0)) << "line in untouched";
        std::vector<std::string> play;
        f.set.GetSourceNames(3, play);
        ASSERT_EQ(play, (std::vector<std::string>{"Mic", "Wave"}));
        EXPECT_EQ(f.set.IsSourceOff(3, 0), c.playbackMicOff);
        // True is stored with every bit set.
        if (c.playbackMicOff) {
            EXPECT_EQ(
                f.driver.FindControl(f.driver.Find(0, kMic, MIXERCONTROL_CONTROLTYPE_MUTE)->Id)->Values[0],
                -1);
        }
    }
}

// The multiplexer's selection, one value per item in the order "Line In", "Stereo Mix", "Mic".
std::vector<std::int32_t> MuxValues(Fixture& f) {
    return f.Values(MIXERLINE_COMPONENTTYPE_DST_WAVEIN, MIXERCONTROL_CONTROLTYPE_MUX);
}

TEST(AudioSet, OnAMultiplexerCardTheLastSelectingSwitchWins) {
    // Mux items: "Line In", "Stereo Mix", "Mic".
    struct Case {
        const char* mode;
        void (TAudioSet::*set)();
        std::vector<std::int32_t> mux;
    };
    // Karaoke wants both sources, but selecting one clears the other. The stereo mix is what
    // remains, so its switch has to come after the microphone's.
    const Case cases[] = {
        {"music", &TAudioSet::SetMusicMode, {0, 1, 0}},
        {"speech", &TAudioSet::SetSpeechMode, {0, 0, 1}},
        {"karaoke", &TAudioSet::SetKaraokeMode, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Fixture f({Card(true)});
        // Starts on "Line In", which no mode selects, so each expected selection must come from
        // the mode itself.
        f.driver.ChangeValues(
            f.driver.Find(0, MIXERLINE_COMPONENTTYPE_DST_WAVEIN, MIXERCONTROL_CONTROLTYPE_MUX)->Id,
            {1, 0, 0});
        (f.set.*c.set)();
        EXPECT_EQ(MuxValues(f), c.mux);
    }
}

TEST(AudioSet, MutingTheRecordingMicrophoneOnAMultiplexerChangesNothing) {
    Fixture f({Card(true)});
    f.driver.ChangeValues(
        f.driver.Find(0, MIXERLINE_COMPONENTTYPE_DST_WAVEIN, MIXERCONTROL_CONTROLTYPE_MUX)->Id, {0, 1, 0});
    // Counted after the setup above, so that only writes made through the set matter.
    const int writes = f.driver.WriteCount();
    f.set.SetMute(1, true);
    EXPECT_EQ(f.driver.WriteCount(), writes);
    EXPECT_EQ(MuxValues(f), (std::vector<std::int32_t>{0, 1, 0}));
    // Unmuting selects "Mic" and clears "Stereo Mix" together. Muting had no such step: it names
    // no other source to select, so it leaves the selection alone.
    f.set.SetMute(1, false);
    EXPECT_EQ(MuxValues(f), (std::vector<std::int32_t>{0, 0, 1}));
    EXPECT_EQ(f.driver.WriteCount(), writes + 1) << "one write with the whole selection";
}

TEST(AudioSet, SelectingAMultiplexerSourceClearsTheOthers) {
    Fixture f({Card(true)});
    // Two items start out selected, so the first step shows that all the others are cleared and
    // not just one.
    f.driver.ChangeValues(
        f.driver.Find(0, MIXERLINE_COMPONENTTYPE_DST_WAVEIN, MIXERCONTROL_CONTROLTYPE_MUX)->Id, {1, 1, 0});
    struct Step {
        int index;
        bool off;
        std::vector<std::int32_t> mux;
    };
    // The steps share one card and build on each other: switching index 2 off keeps the selection
    // made before it, and only selecting index 0 moves it.
    for (const Step& s : {Step{2, false, {0, 0, 1}}, Step{2, true, {0, 0, 1}}, Step{0, false, {1, 0, 0}}}) {
        f.set.SetSourceOff(5, s.index, s.off);
        EXPECT_EQ(MuxValues(f), s.mux);
    }
    EXPECT_FALSE(f.set.IsSourceOff(5, 0));
    EXPECT_TRUE(f.set.IsSourceOff(5, 1));
    EXPECT_FALSE(f.set.IsSourceOff(5, 3)) << "beyond the items";
    EXPECT_FALSE(f.set.IsSourceOff(4, 1)) << "4 names no destination";
}

TEST(AudioSet, SourceSwitchesWithoutAMultiplexerUseTheSourcesMute) {
    Fixture f({Card(false)});
    f.set.SetSourceOff(5, 0, false);  // "Line In"
    EXPECT_FALSE(f.set.IsSourceOff(5, 0));
    f.set.SetSourceOff(5, 0, true);
    EXPECT_TRUE(f.set.IsSourceOff(5, 0));
    // There is no source 9: the write is ignored and the read says not off, the same answer as for
    // an index beyond a multiplexer's items.
    f.set.SetSourceOff(5, 9, false);
    EXPECT_FALSE(f.set.IsSourceOff(5, 9));
    f.set.SetMute(0, true);
    EXPECT_EQ(f.Values(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE),
              (std::vector<std::int32_t>{-1}));
}

TEST(AudioSet, MicrophoneBoostIsTheOnOffOfThePlaybackMicrophone) {
    Fixture f({Card(false)});
    EXPECT_FALSE(f.set.GetMicBoost());
    f.set.SetMicBoost(true);
    EXPECT_TRUE(f.set.GetMicBoost());
    // Only the playback microphone has an on/off control on this card, so looking it up by the
    // microphone type is not ambiguous.
    EXPECT_EQ(f.Values(kMic, MIXERCONTROL_CONTROLTYPE_ONOFF), (std::vector<std::int32_t>{-1}));
    f.set.SetMicBoost(false);
    EXPECT_FALSE(f.set.GetMicBoost());
}

TEST(AudioSet, DestinationsComeFromTheFirstDeviceThatHasBoth) {
    auto only = [](std::string name, std::uint32_t type, std::int32_t volume) {
        TTableDevice d;
        d.Name = name;
        TTableDestination dest;
        dest.Line = Line(type, name, {Control(kVolume, {volume, volume})});
        d.Destinations = {dest};
        return d;
    };
    constexpr std::uint32_t kPlay = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
    constexpr std::uint32_t kRec = MIXERLINE_COMPONENTTYPE_DST_WAVEIN;
    struct Case {
        std::vector<TTableDevice> devices;
        std::uint32_t master;
        std::uint32_t recording;
    };
    TTableDevice both = Card(false);  // master 3000, recording microphone 300
    const Case cases[] = {
        // Device 1 is looked at first; device 0 fills what is missing.
        {{only("a", kRec, 40), only("b", kPlay, 50)}, 50, 40},
        // Both on device 1: device 0 is never read.
        {{only("a", kPlay, 40), both}, 3000, 300},
        // Device 1 has playback only; device 0's playback replaces it.
        {{both, only("b", kPlay, 50)}, 3000, 300},
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        Fixture f(c.devices);
        // With no devices there is no mixer, and the volumes read 0.
        EXPECT_EQ(f.set.HasMixer(), !c.devices.empty());
        EXPECT_EQ(f.set.GetVolume(0), c.master);
        EXPECT_EQ(f.set.GetVolume(1), c.recording);
        // No result is checked: on cards lacking sources, mutes or any device at all, these calls
        // have only to return.
        f.set.SetKaraokeMode();
        f.set.SetMute(2, true);
    }
}

}  // namespace
}  // namespace corvane::media

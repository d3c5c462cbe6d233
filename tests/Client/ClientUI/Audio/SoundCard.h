/*
 * Builds a fixed card out of nested tables and names its controls. Src makes a line for
 * destinations and sources alike, Ctl and Mute make the controls on it, and SoundCard puts them
 * together in an order the ids further down depend on. ValuesOf then reads a control's current
 * values by such an id.
 */
#pragma once
// A sound card for the sound windows' tests: speakers with wave and
// microphone sources, a recording side with the microphone, the stereo mix
// and line in (listed by the mixer from the last down), volumes that differ
// per channel.

#include "Platform/Media/Mixer/TableMixerDriver.h"

namespace audio_test {

using namespace corvane::media;

inline TTableControl Ctl(std::uint32_t type, std::vector<std::int32_t> values, std::uint32_t flags = 0) {
    TTableControl c;
    c.Type = type;
    c.Values = std::move(values);
    c.Flags = flags;
    return c;
}

inline TTableLine Src(std::uint32_t type, std::string name, std::vector<TTableControl> controls) {
    TTableLine l;
    l.ComponentType = type;
    l.Name = std::move(name);
    l.Controls = std::move(controls);
    return l;
}

// One uniform value stands for both channels: -1 is muted, 0 is not.
inline TTableControl Mute(bool on) {
    return Ctl(MIXERCONTROL_CONTROLTYPE_MUTE, {on ? -1 : 0}, MIXERCONTROL_CONTROLF_UNIFORM);
}

constexpr std::uint32_t kVol = MIXERCONTROL_CONTROLTYPE_VOLUME;

// The arguments set the first channel; the second is 50 lower for recording and 100 lower for
// playback, so the defaults give 30000 and 29950, 20000 and 19900.
inline TTableDevice SoundCard(std::int32_t micRecording = 30000, std::int32_t micPlayback = 20000) {
    TTableDestination playback;
    playback.Line =
        Src(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, "Speakers", {Ctl(kVol, {10000, 40000}), Mute(false)});
    playback.Sources = {
        Src(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, "Wave", {Ctl(kVol, {5000, 6000})}),
        Src(MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, "Mic",
            {Ctl(kVol, {micPlayback, micPlayback - 100}), Mute(false),
             Ctl(MIXERCONTROL_CONTROLTYPE_ONOFF, {-1}, MIXERCONTROL_CONTROLF_UNIFORM)}),
    };
    TTableDestination recording;
    recording.Line = Src(MIXERLINE_COMPONENTTYPE_DST_WAVEIN, "Recording", {Ctl(kVol, {100, 100})});
    recording.Sources = {
        Src(MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, "Mic",
            {Ctl(kVol, {micRecording, micRecording - 50}), Mute(false)}),
        Src(MIXERLINE_COMPONENTTYPE_SRC_ANALOG, "Stereo Mix", {Ctl(kVol, {7000, 7000}), Mute(true)}),
        Src(MIXERLINE_COMPONENTTYPE_SRC_ANALOG, "Line In", {Ctl(kVol, {0, 0}), Mute(true)}),
    };
    TTableDevice card;
    card.Name = "Test Card";
    card.Destinations = {playback, recording};
    return card;
}

// Control ids, in table order.
enum : std::uint32_t {
    // Playback comes before recording, and a destination's own controls before those of its
    // sources: playback takes 1 to 6, so the recording volume is 7 and the line-in mute 13. A
    // control added in SoundCard needs its entry at the same place here, or the later names point
    // to the wrong controls.
    kMasterVolume = 1,
    kMasterMute,
    kWaveVolume,
    kPlayMicVolume,
    kPlayMicMute,
    kMicBoost,
    kRecordingVolume,
    kRecMicVolume,
    kRecMicMute,
    kMixVolume,
    kMixMute,
    kLineVolume,
    kLineMute,
};

// The id must belong to a control of the driver's card. The result is a copy, which later writes
// do not change.
inline std::vector<std::int32_t> ValuesOf(TTableMixerDriver& driver, std::uint32_t id) {
    return driver.FindControl(id)->Values;
}

}  // namespace audio_test

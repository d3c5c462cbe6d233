#pragma once
// The sound card mixer as the system's mixer wrapper sees it: result codes,
// line and control kinds with the platform's numbers, and the records a mixer
// driver fills. Texts are UTF-8.

#include <cstdint>
#include <string>

namespace corvane::media {

using MMRESULT = std::uint32_t;

inline constexpr MMRESULT MMSYSERR_NOERROR = 0;
inline constexpr MMRESULT MMSYSERR_ERROR = 1;
inline constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;
inline constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
inline constexpr MMRESULT MMSYSERR_NODRIVER = 6;
inline constexpr MMRESULT MMSYSERR_NOTSUPPORTED = 8;
inline constexpr MMRESULT MMSYSERR_INVALFLAG = 10;
inline constexpr MMRESULT MMSYSERR_INVALPARAM = 11;
inline constexpr MMRESULT MIXERR_INVALLINE = 1024;
inline constexpr MMRESULT MIXERR_INVALCONTROL = 1025;
inline constexpr MMRESULT MIXERR_INVALVALUE = 1026;

// Change messages a mixer opened with a callback sends (WParam: the mixer
// handle, LParam: the line or control id).
inline constexpr std::uint32_t MM_MIXM_LINE_CHANGE = 0x3D0;
inline constexpr std::uint32_t MM_MIXM_CONTROL_CHANGE = 0x3D1;

// Component types of lines.
inline constexpr std::uint32_t MIXERLINE_COMPONENTTYPE_DST_SPEAKERS = 4;
inline constexpr std::uint32_t MIXERLINE_COMPONENTTYPE_DST_WAVEIN = 7;
inline constexpr std::uint32_t MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE = 0x1003;
inline constexpr std::uint32_t MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT = 0x1008;
inline constexpr std::uint32_t MIXERLINE_COMPONENTTYPE_SRC_ANALOG = 0x100A;

// Control flags.
inline constexpr std::uint32_t MIXERCONTROL_CONTROLF_UNIFORM = 0x1;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLF_MULTIPLE = 0x2;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLF_DISABLED = 0x80000000;

// Control types.
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_CUSTOM = 0x00000000;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_BOOLEANMETER = 0x10010000;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_SIGNEDMETER = 0x10020000;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_PEAKMETER = 0x10020001;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_UNSIGNEDMETER = 0x10030000;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_BOOLEAN = 0x20010000;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_ONOFF = 0x20010001;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_MUTE = 0x20010002;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_MONO = 0x20010003;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_LOUDNESS = 0x20010004;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_STEREOENH = 0x20010005;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_BASS_BOOST = 0x20012277;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_BUTTON = 0x21010000;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_SIGNED = 0x30020000;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_UNSIGNED = 0x30030000;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_DECIBELS = 0x30040000;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_PERCENT = 0x30050000;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_SLIDER = 0x40020000;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_PAN = 0x40020001;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_QSOUNDPAN = 0x40020002;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_FADER = 0x50030000;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_VOLUME = 0x50030001;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_BASS = 0x50030002;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_TREBLE = 0x50030003;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_EQUALIZER = 0x50030004;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_MICROTIME = 0x60030000;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_MILLITIME = 0x61030000;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_SINGLESELECT = 0x70010000;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_MUX = 0x70010001;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_MULTIPLESELECT = 0x71010000;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_MIXER = 0x71010001;

// One list-text record of a list control's details: two parameters and a
// zero-padded name of 64 bytes.
inline constexpr std::uint32_t kMixerListTextSize = 72;
inline constexpr std::uint32_t kMixerNameSize = 64;
inline constexpr std::uint32_t kMixerValueSize = 4;

struct TMixerCaps {
    std::uint16_t wMid = 0;
    std::uint16_t wPid = 0;
    std::uint32_t vDriverVersion = 0;
    std::string szPname;
    std::uint32_t fdwSupport = 0;
    std::uint32_t cDestinations = 0;
};

struct TMixerLine {
    std::uint32_t dwDestination = 0;
    std::uint32_t dwSource = 0;
    std::uint32_t dwLineID = 0;
    std::uint32_t fdwLine = 0;
    std::uint32_t dwComponentType = 0;
    std::uint32_t cChannels = 0;
    std::uint32_t cConnections = 0;
    std::uint32_t cControls = 0;
    std::string szShortName;
    std::string szName;
};

struct TMixerControl {
    std::uint32_t dwControlID = 0;
    std::uint32_t dwControlType = 0;
    std::uint32_t fdwControl = 0;
    std::uint32_t cMultipleItems = 0;
    std::string szShortName;
    std::string szName;
    std::int32_t lMinimum = 0;
    std::int32_t lMaximum = 0;
    std::uint32_t cSteps = 0;
    // Size of a custom control's data.
    std::uint32_t cbCustomData = 0;
};

// What a details call asks for; the driver fills `Buffer` (Size bytes) with
// cChannels x max(1, cMultipleItems) records of cbDetails bytes each.
struct TMixerControlDetails {
    std::uint32_t dwControlID = 0;
    std::uint32_t cChannels = 0;
    std::uint32_t cMultipleItems = 0;
    std::uint32_t cbDetails = 0;
    std::uint8_t* Buffer = nullptr;
    std::size_t Size = 0;
};

}  // namespace corvane::media

/*
 * Drives a sound card's volumes, mutes and recording sources through the mixer wrapper objects.
 * The constructor scans the mixers once for a speaker line and a wave-in line, and later calls
 * start from those two pointers, which come from mixers_. A call narrows from destination to
 * source by kind, then from line to control by type, then writes the control's channels; a null
 * result passes through these steps and ends in no action. Sources are switched either by a
 * destination's multiplexer, which selects, or by a source's own mute, which silences.
 */
#include "Platform/Media/Mixer/AudioSet.h"

#include <algorithm>

#include "Platform/Media/Mixer/MsMixer.h"
#include "Platform/Media/Mixer/MsMixerControl.h"
#include "Platform/Media/Mixer/MsMixerLine.h"
#include "Platform/Media/Mixer/MsMixerSystem.h"

namespace corvane::media {

namespace {

constexpr int kPlaybackCode = 3;
constexpr int kRecordingCode = 5;

// Folds ASCII letters only, leaving the bytes of UTF-8 Chinese names untouched so that the keyword
// search still matches them.
std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

bool IsStereoMixName(const std::string& name) {
    const std::string lowered = Lowered(name);
    return std::ranges::any_of(TAudioSet::StereoMixKeywords(), [&](const std::string& keyword) {
        return lowered.find(keyword) != std::string::npos;
    });
}

}  // namespace

TAudioSet::TAudioSet(IMixerDriver& driver) : mixers_(std::make_unique<tMsMixerSystem>(driver)) {
    FindDestinations();
}

TAudioSet::~TAudioSet() = default;

const std::vector<std::string>& TAudioSet::StereoMixKeywords() {
    static const std::vector<std::string> keywords = {"stereo", "立体声", "您听到的声音", "混音",
                                                      "混响",   "mix",    "合成"};
    return keywords;
}

// The scan ends after the first mixer by which both lines are known. Until then a later match
// replaces an earlier one, and the two may come from different mixers: speakers on mixer 0 and
// wave-in on mixer 1 form a pair.
void TAudioSet::FindDestinations() {
    for (int i = 0; i < mixers_->Count(); ++i) {
        tMsMixer& mixer = *mixers_->Item(i);
        mixer.LoadLines();
        for (int l = 0; l < mixer.LineCount(); ++l) {
            tMsMixerLine* line = mixer.Line(l);
            const std::uint32_t type = line->Info().dwComponentType;
            if (type == MIXERLINE_COMPONENTTYPE_DST_SPEAKERS) {
                playback_ = line;
            } else if (type == MIXERLINE_COMPONENTTYPE_DST_WAVEIN) {
                recording_ = line;
            }
        }
        if (playback_ != nullptr && recording_ != nullptr) {
            return;
        }
    }
}

tMsMixerLine* TAudioSet::Destination(int code) const {
    if (code == kPlaybackCode) {
        return playback_;
    }
    return code == kRecordingCode ? recording_ : nullptr;
}

tMsMixerLine* TAudioSet::FindSource(tMsMixerLine* destination, TSourceKind kind) {
    if (destination == nullptr) {
        return nullptr;
    }
    destination->LoadSources();
    for (int i = 0; i < destination->SourceCount(); ++i) {
        tMsMixerLine* source = destination->Source(i);
        const TMixerLine& info = source->Info();
        // A source without controls could be neither set nor muted, so the search goes on to a
        // later one of the same kind.
        if (info.cControls == 0) {
            continue;
        }
        // The analog type alone does not identify a stereo mix, so its name must also contain one
        // of the keywords.
        const bool match =
            kind == TSourceKind::Microphone ? info.dwComponentType == MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE
            : kind == TSourceKind::WaveOut
                ? info.dwComponentType == MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT
                : info.dwComponentType == MIXERLINE_COMPONENTTYPE_SRC_ANALOG && IsStereoMixName(info.szName);
        if (match) {
            return source;
        }
    }
    return nullptr;
}

// Gives the first control of the type. A null line is accepted so that the result of FindSource
// can be passed straight in.
tMsMixerControl* TAudioSet::FindControl(tMsMixerLine* line, std::uint32_t type) {
    if (line == nullptr) {
        return nullptr;
    }
    line->LoadControls();
    for (int i = 0; i < line->ControlCount(); ++i) {
        if (line->Control(i)->Control().dwControlType == type) {
            return line->Control(i);
        }
    }
    return nullptr;
}

// Codes 1 and 4 fall back to the recording destination's own volume when their source has none, so
// both may then move the same control. The playback sources, 2 and 3, have no such fallback.
tMsMixerControl* TAudioSet::VolumeControl(int line) {
    constexpr std::uint32_t kVolume = MIXERCONTROL_CONTROLTYPE_VOLUME;
    switch (line) {
        case 0:
            return FindControl(playback_, kVolume);
        case 1:
            if (tMsMixerControl* control =
                    FindControl(FindSource(recording_, TSourceKind::Microphone), kVolume)) {
                return control;
            }
            return FindControl(recording_, kVolume);
        case 2:
            return FindControl(FindSource(playback_, TSourceKind::Microphone), kVolume);
        case 3:
            return FindControl(FindSource(playback_, TSourceKind::WaveOut), kVolume);
        case 4:
            if (tMsMixerControl* control =
                    FindControl(FindSource(recording_, TSourceKind::StereoMix), kVolume)) {
                return control;
            }
            return FindControl(recording_, kVolume);
        default:
            return nullptr;
    }
}

// Reports the loudest channel, so balance is not visible: channels at 20000 and 50000 read as
// 50000, and passing that to SetVolume puts both at 50000.
std::uint32_t TAudioSet::GetVolume(int line) {
    tMsMixerControl* control = VolumeControl(line);
    if (control == nullptr) {
        return 0;
    }
    std::uint32_t largest = 0;
    for (std::uint32_t c = 0; c < control->ChannelCount(); ++c) {
        largest = std::max(largest, static_cast<std::uint32_t>(control->Value(c)));
    }
    return largest;
}

void TAudioSet::SetAllChannels(tMsMixerControl* control, std::int32_t value) {
    if (control == nullptr) {
        return;
    }
    for (std::uint32_t c = 0; c < control->ChannelCount(); ++c) {
        control->SetValue(c, 0, value);
    }
}

void TAudioSet::SetVolume(int line, std::uint32_t value) {
    SetAllChannels(VolumeControl(line), static_cast<std::int32_t>(value));
}

void TAudioSet::SelectMuxItems(tMsMixerControl& mux, const std::vector<bool>& selected) {
    // The card sees one write with the whole selection, never two sources at once.
    mux.SetSuspended(true);
    for (std::uint32_t c = 0; c < mux.ChannelCount(); ++c) {
        for (std::uint32_t i = 0; i < selected.size(); ++i) {
            mux.SetValue(c, i, selected[i] ? 1 : 0);
        }
    }
    mux.SetSuspended(false);
    if (!selected.empty() && mux.ChannelCount() > 0) {
        // Repeats the value item 0 already has, so the selection itself does not change; it must
        // stay after the suspension is lifted.
        mux.SetValue(0, 0, selected[0] ? 1 : 0);
    }
}

// A multiplexer on the destination takes precedence over the source's own mute. Its items are
// matched to the source by exact text: with items Line, Microphone and Mix, switching Microphone
// on writes 0, 1, 0 and so deselects the other two.
void TAudioSet::SwitchSource(tMsMixerLine* destination, TSourceKind kind, bool off) {
    tMsMixerLine* source = FindSource(destination, kind);
    if (source == nullptr) {
        return;
    }
    const std::string name = source->Info().szName;
    if (tMsMixerControl* mux = FindControl(destination, MIXERCONTROL_CONTROLTYPE_MUX)) {
        const std::uint32_t items = mux->Control().cMultipleItems;
        if (off || items == 0) {
            return;  // a multiplexer cannot take a source away without choosing another
        }
        std::vector<bool> selected(items);
        for (std::uint32_t i = 0; i < items; ++i) {
            selected[i] = mux->ItemText(0, i) == name;
        }
        SelectMuxItems(*mux, selected);
        return;
    }
    // Switch controls are written as -1 for true and 0 for false, on every channel.
    SetAllChannels(FindControl(source, MIXERCONTROL_CONTROLTYPE_MUTE), off ? -1 : 0);
}

// Only the master and the two microphone lines react. The master uses the destination's own mute,
// while the microphones go through SwitchSource and so may end up selecting on a multiplexer.
void TAudioSet::SetMute(int line, bool mute) {
    switch (line) {
        case 0:
            SetAllChannels(FindControl(playback_, MIXERCONTROL_CONTROLTYPE_MUTE), mute ? -1 : 0);
            break;
        case 1:
            SwitchSource(recording_, TSourceKind::Microphone, mute);
            break;
        case 2:
            SwitchSource(playback_, TSourceKind::Microphone, mute);
            break;
        default:
            break;
    }
}

// The boost is the first on/off control of the microphone under playback, not under recording.
// Channel 0 speaks for all, as SetMicBoost writes every channel alike.
bool TAudioSet::GetMicBoost() {
    tMsMixerControl* control =
        FindControl(FindSource(playback_, TSourceKind::Microphone), MIXERCONTROL_CONTROLTYPE_ONOFF);
    return control != nullptr && control->AsBoolean(0);
}

void TAudioSet::SetMicBoost(bool on) {
    SetAllChannels(
        FindControl(FindSource(playback_, TSourceKind::Microphone), MIXERCONTROL_CONTROLTYPE_ONOFF),
        on ? -1 : 0);
}

// Names are appended, so whatever the caller already had in the list stays in front of them.
void TAudioSet::GetSourceNames(int code, std::vector<std::string>& list) {
    tMsMixerLine* destination = Destination(code);
    if (destination == nullptr) {
        return;
    }
    destination->LoadSources();
    for (int i = 0; i < destination->SourceCount(); ++i) {
        list.push_back(destination->Source(i)->Info().szName);
    }
}

bool TAudioSet::IsSourceOff(int code, int index) {
    tMsMixerLine* destination = Destination(code);
    if (destination == nullptr || index < 0) {
        return false;
    }
    // With a multiplexer, index counts its items and a source is off when its item is not
    // selected; otherwise index is a source position and the mute decides.
    if (tMsMixerControl* mux = FindControl(destination, MIXERCONTROL_CONTROLTYPE_MUX)) {
        if (static_cast<std::uint32_t>(index) >= mux->Control().cMultipleItems) {
            return false;
        }
        return !mux->AsBoolean(0, static_cast<std::uint32_t>(index));
    }
    destination->LoadSources();
    tMsMixerControl* mute = FindControl(destination->Source(index), MIXERCONTROL_CONTROLTYPE_MUTE);
    return mute != nullptr && mute->AsBoolean(0);
}

void TAudioSet::SetSourceOff(int code, int index, bool off) {
    tMsMixerLine* destination = Destination(code);
    if (destination == nullptr || index < 0) {
        return;
    }
    tMsMixerControl* mux = FindControl(destination, MIXERCONTROL_CONTROLTYPE_MUX);
    // Turning on selects one item alone: index 1 of 3 gives 0, 1, 0. Turning off goes on to the
    // source's own mute, where SwitchSource would return without acting.
    if (mux != nullptr && mux->Control().cMultipleItems > 0 && !off) {
        std::vector<bool> selected(mux->Control().cMultipleItems);
        for (std::size_t i = 0; i < selected.size(); ++i) {
            selected[i] = static_cast<int>(i) == index;
        }
        SelectMuxItems(*mux, selected);
        return;
    }
    destination->LoadSources();
    SetAllChannels(FindControl(destination->Source(index), MIXERCONTROL_CONTROLTYPE_MUTE), off ? -1 : 0);
}

// With a recording multiplexer the first call changes nothing and the second moves the selection
// to the stereo mix; with separate mutes each call acts on its own source.
void TAudioSet::SetMusicMode() {
    SwitchSource(recording_, TSourceKind::Microphone, true);
    SwitchSource(recording_, TSourceKind::StereoMix, false);
    SwitchSource(playback_, TSourceKind::Microphone, true);
}

void TAudioSet::SetSpeechMode() {
    SwitchSource(recording_, TSourceKind::Microphone, false);
    SwitchSource(recording_, TSourceKind::StereoMix, true);
    SwitchSource(playback_, TSourceKind::Microphone, false);
}

// On a recording multiplexer each switch-on replaces the selection, so the stereo mix, coming
// second, is what remains selected; with separate mutes both sources are open together.
void TAudioSet::SetKaraokeMode() {
    SwitchSource(recording_, TSourceKind::Microphone, false);
    SwitchSource(recording_, TSourceKind::StereoMix, false);
    SwitchSource(playback_, TSourceKind::Microphone, false);
}

}  // namespace corvane::media

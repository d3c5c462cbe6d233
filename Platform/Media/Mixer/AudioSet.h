#pragma once
// The few things a chat singer needs of the sound card's mixer: five volumes,
// mute switches, the recording source, the microphone boost and the three
// audio modes. Every call looks its lines and controls up afresh, so it reads
// the device's current values; missing lines or controls make setters do
// nothing and getters give 0 or false.
//
// Line codes: 0 master, 1 microphone into recording, 2 microphone into
// playback, 3 wave, 4 stereo mix into recording. For the source calls the
// codes name destinations: 3 playback, 5 recording.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Media/Mixer/MixerDriver.h"

namespace corvane::media {

class tMsMixerSystem;
class tMsMixerLine;
class tMsMixerControl;

class TAudioSet {
public:
    explicit TAudioSet(IMixerDriver& driver);
    ~TAudioSet();
    TAudioSet(const TAudioSet&) = delete;
    TAudioSet& operator=(const TAudioSet&) = delete;

    // Whether a playback or a recording destination was found.
    bool HasMixer() const { return playback_ != nullptr || recording_ != nullptr; }

    std::uint32_t GetVolume(int line);
    void SetVolume(int line, std::uint32_t value);
    void SetMute(int line, bool mute);
    bool GetMicBoost();
    void SetMicBoost(bool on);
    void GetSourceNames(int code, std::vector<std::string>& list);
    bool IsSourceOff(int code, int index);
    void SetSourceOff(int code, int index, bool off);
    void SetMusicMode();
    void SetSpeechMode();
    void SetKaraokeMode();

    static const std::vector<std::string>& StereoMixKeywords();

private:
    enum class TSourceKind { Microphone, WaveOut, StereoMix };

    void FindDestinations();
    tMsMixerLine* Destination(int code) const;
    tMsMixerLine* FindSource(tMsMixerLine* destination, TSourceKind kind);
    tMsMixerControl* FindControl(tMsMixerLine* line, std::uint32_t type);
    tMsMixerControl* VolumeControl(int line);
    void SwitchSource(tMsMixerLine* destination, TSourceKind kind, bool off);
    void SelectMuxItems(tMsMixerControl& mux, const std::vector<bool>& selected);
    void SetAllChannels(tMsMixerControl* control, std::int32_t value);

    std::unique_ptr<tMsMixerSystem> mixers_;
    tMsMixerLine* playback_ = nullptr;
    tMsMixerLine* recording_ = nullptr;
};

}  // namespace corvane::media

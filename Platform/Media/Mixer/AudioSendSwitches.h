#pragma once
// What the media engine sends and plays back, as switches the mixer's
// recording and playback lines stand for where the sound server has no such
// switch: the microphone and the "立体声混音" source (what the speakers play,
// mixed into what is sent), and the microphone's side tone on the speakers;
// and the levels of the engine's own lines: what it plays of the streams
// ("伴奏"), the side tone ("麦克风" under playback), the stereo mix sent, and
// the microphone boost ("加强"). Levels run 0..65535 (65535: as is).
// The program binds them to the media engine.

#include <cstdint>

namespace corvane::media {

class IAudioSendSwitches {
public:
    virtual ~IAudioSendSwitches() = default;
    virtual void SetSendMicrophone(bool on) = 0;
    virtual void SetSendStereoMix(bool on) = 0;
    virtual void SetSideTone(bool on) = 0;
    virtual void SetPlayVolume(std::uint32_t level) = 0;
    virtual void SetSideToneVolume(std::uint32_t level) = 0;
    virtual void SetStereoMixVolume(std::uint32_t level) = 0;
    virtual void SetMicBoost(bool on) = 0;
};

}  // namespace corvane::media

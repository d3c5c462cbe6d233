#pragma once
// What the media engine sends and plays back, as switches the mixer's
// recording and playback lines stand for where the sound server has no such
// switch: the microphone and the "立体声混音" source (what the speakers play,
// mixed into what is sent), and the microphone's side tone on the speakers.
// The program binds them to the media engine.

namespace corvane::media {

class IAudioSendSwitches {
public:
    virtual ~IAudioSendSwitches() = default;
    virtual void SetSendMicrophone(bool on) = 0;
    virtual void SetSendStereoMix(bool on) = 0;
    virtual void SetSideTone(bool on) = 0;
};

}  // namespace corvane::media

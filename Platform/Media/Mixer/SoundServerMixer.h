#pragma once
// A mixer over the machine's sound server, which stands for the media
// engine's send switches where the server has none (see PulseMixerDriver).

#include "Platform/Media/Mixer/AudioSendSwitches.h"
#include "Platform/Media/Mixer/MixerDriver.h"

namespace corvane::media {

class ISoundServerMixer : public IMixerDriver {
public:
    // The engine's switches; null leaves them in the mixer only.
    virtual void SetSendSwitches(IAudioSendSwitches* switches) = 0;
};

}  // namespace corvane::media

#include "Client/ClientUI/Audio/AudioDevices.h"

#include "Platform/Media/Mixer/TableMixerDriver.h"

corvane::media::IMixerDriver& SoundMixer(const TAudioDevices& devices) {
    if (devices.Mixer != nullptr) {
        return *devices.Mixer;
    }
    // A mixer with no devices: every setter does nothing, every getter gives 0.
    static corvane::media::TTableMixerDriver none;
    return none;
}

void ReportChoicesChanged(const TAudioDevices& devices) {
    if (devices.ChoicesChanged) {
        devices.ChoicesChanged();
    }
}

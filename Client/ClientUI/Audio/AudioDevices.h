#pragma once
// What the sound windows stand on: the mixer, the wave devices and the
// cameras, where the device choices are kept, and, when there is no sound
// server, the reason (the windows then show their controls disabled with it).

#include <functional>
#include <string>

namespace corvane::media {
class IMixerDriver;
class IWaveBackend;
class ICameraDevices;
}  // namespace corvane::media

struct TAudioDevices {
    corvane::media::IMixerDriver* Mixer = nullptr;
    corvane::media::IWaveBackend* Wave = nullptr;
    corvane::media::ICameraDevices* Cameras = nullptr;
    // Empty while a sound server answers; otherwise why the controls are off.
    std::string NoSoundServer;
    // "AVSet.ini" lives here (with a trailing "/").
    std::string ProgramFolder;
    // The registry stand-in (see RegistryFileName).
    std::string RegistryFile;
    // Called after a window stored new device choices; empty: nobody listens.
    std::function<void()> ChoicesChanged;
};

// Tells the listener that the device choices changed.
void ReportChoicesChanged(const TAudioDevices& devices);

// The mixer to use: the devices' one, or one without devices when none is set.
corvane::media::IMixerDriver& SoundMixer(const TAudioDevices& devices);

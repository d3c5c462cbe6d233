#pragma once
// The program's sound devices: the sound server's mixer (or, without a
// server, a mixer with no devices and the reason to show), the wave devices
// and the cameras of the machine, each with its synthetic stand-in listed,
// all from the media module. Without the module there are no devices and
// the reason is the module's.
//
// The program's media parts make one on first use and hand Devices() to the
// sound windows; they bind the engine's send switches with SetSendSwitches.

#include <functional>
#include <memory>
#include <string>

#include "Client/ClientUI/Audio/AudioDevices.h"

namespace corvane {
class IHostApplication;
namespace media {
class IAudioSendSwitches;
class IMediaModule;
class ISoundServerMixer;
class TTableMixerDriver;
}  // namespace media
}  // namespace corvane

class TSoundDevices {
public:
    // `module` may be null, with `noModule` saying why.
    TSoundDevices(corvane::media::IMediaModule* module, const std::string& noModule,
                  corvane::IHostApplication& host, std::string programFolder, std::string registryFile);
    ~TSoundDevices();
    TSoundDevices(const TSoundDevices&) = delete;
    TSoundDevices& operator=(const TSoundDevices&) = delete;

    const TAudioDevices& Devices() const { return devices_; }
    // Where the audio modes and the stereo mix go; nothing without a server.
    void SetSendSwitches(corvane::media::IAudioSendSwitches* switches);
    // Who hears of new device choices (see TAudioDevices::ChoicesChanged).
    void SetChoicesChanged(std::function<void()> changed) { devices_.ChoicesChanged = std::move(changed); }

private:
    std::unique_ptr<corvane::media::ISoundServerMixer> server_;
    std::unique_ptr<corvane::media::TTableMixerDriver> noMixer_;
    std::unique_ptr<corvane::media::IWaveBackend> wave_;
    std::unique_ptr<corvane::media::ICameraDevices> cameras_;
    TAudioDevices devices_;
};

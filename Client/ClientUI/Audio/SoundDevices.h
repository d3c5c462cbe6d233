#pragma once
// The program's sound devices: the sound server's mixer (or, without a
// server, a mixer with no devices and the reason to show), the wave devices
// and the cameras of the machine, each with its synthetic stand-in listed.
//
// The program makes one after its host and hands Devices() to the sound
// windows; it binds the engine's send switches with SetSendSwitches.

#include <memory>
#include <string>

#include "Client/ClientUI/Audio/AudioDevices.h"

namespace corvane {
class IHostApplication;
namespace media {
class IAudioSendSwitches;
class TPulseMixerDriver;
class TQtCameraDevices;
class TQtWaveBackend;
class TTableMixerDriver;
}  // namespace media
}  // namespace corvane

class TSoundDevices {
public:
    TSoundDevices(corvane::IHostApplication& host, std::string programFolder, std::string registryFile);
    ~TSoundDevices();
    TSoundDevices(const TSoundDevices&) = delete;
    TSoundDevices& operator=(const TSoundDevices&) = delete;

    const TAudioDevices& Devices() const { return devices_; }
    // Where the audio modes and the stereo mix go; nothing without a server.
    void SetSendSwitches(corvane::media::IAudioSendSwitches* switches);

private:
    std::unique_ptr<corvane::media::TPulseMixerDriver> pulse_;
    std::unique_ptr<corvane::media::TTableMixerDriver> noMixer_;
    std::unique_ptr<corvane::media::TQtWaveBackend> wave_;
    std::unique_ptr<corvane::media::TQtCameraDevices> cameras_;
    TAudioDevices devices_;
};

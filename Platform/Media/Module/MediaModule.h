#pragma once
// What the program asks of the media libraries (Qt Multimedia, PulseAudio,
// libvpx, libopus). They live in a module of their own, "libClientMedia.so"
// in the program folder, loaded the first time a room, a sound setting or a
// sound needs them (MediaModuleLoader), so that the login window and the hall
// start without them. The module holds the mixer (PulseAudio); the rest
// comes from its heavy half, loaded when a stream opens, a device list is
// read or a sound plays (see MediaEngineModule). Every object is made in the
// module and handed out behind its interface; the module stays loaded for
// the rest of the run.

#include <memory>
#include <string>

#include "Platform/Host/SoundPlayer.h"
#include "Platform/Media/Devices/CameraDevices.h"
#include "Platform/Media/Engine/IAVEngine.h"
#include "Platform/Media/Engine/MediaSettings.h"
#include "Platform/Media/Mixer/AudioSendSwitches.h"
#include "Platform/Media/Mixer/SoundServerMixer.h"
#include "Platform/Media/Wave/WaveBackend.h"

namespace corvane {
class IHostApplication;
}

namespace corvane::media {

// The media thread with every open stream (see MediaHub); the send switches
// apply to every published stream.
class IMediaHub : public IAudioSendSwitches {
public:
    // An engine of this hub; the hub must outlive it.
    virtual std::unique_ptr<IAVEngine> CreateEngine(const TAVIdentity& identity) = 0;
    // The devices to open (camera, microphone, speaker and their "off"
    // choices of `devices`): open streams move to them at once.
    virtual void SetDevices(const TMediaSettings& devices) = 0;
    // The devices the streams open now.
    virtual TMediaSettings Devices() const = 0;
};

class IMediaModule {
public:
    virtual ~IMediaModule() = default;

    virtual std::unique_ptr<IMediaHub> CreateHub(IHostApplication& host, const TMediaSettings& settings) = 0;
    // The sound server's mixer; null with the reason when no server answers.
    // `host` carries the server's change word to the main thread.
    virtual std::unique_ptr<ISoundServerMixer> ConnectMixer(IHostApplication* host, std::string& why) = 0;
    // The machine's wave devices and cameras, each with its synthetic one.
    virtual std::unique_ptr<IWaveBackend> CreateWaveBackend(IHostApplication& host) = 0;
    virtual std::unique_ptr<ICameraDevices> CreateCameraDevices() = 0;
    // Sound files on the default output.
    virtual std::unique_ptr<ISoundPlayer> CreateSoundPlayer() = 0;
};

// The module's one export: the module's object, alive for the rest of the run.
inline constexpr const char* kMediaModuleEntry = "CorvaneMediaModule";
using MediaModuleEntry = IMediaModule* (*)();

}  // namespace corvane::media

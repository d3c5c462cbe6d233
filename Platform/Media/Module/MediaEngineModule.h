#pragma once
// The heavy half of the media module: our engine with its codecs (libvpx,
// libopus) and Qt Multimedia's wave devices, cameras and sound effects, in
// "libClientMediaEngine.so" beside "libClientMedia.so". The media module
// loads this half the first time one of its parts is needed (the hub for a
// stream, a device list read, a sound played), so that a room whose
// microphones nobody watches has the mixer only.

#include <memory>

#include "Platform/Host/SoundPlayer.h"
#include "Platform/Media/Devices/CameraDevices.h"
#include "Platform/Media/Engine/MediaSettings.h"
#include "Platform/Media/Module/MediaModule.h"
#include "Platform/Media/Wave/WaveBackend.h"

namespace corvane {
class IHostApplication;
}

namespace corvane::media {

class IMediaEngineModule {
public:
    virtual ~IMediaEngineModule() = default;

    virtual std::unique_ptr<IMediaHub> CreateHub(IHostApplication& host, const TMediaSettings& settings) = 0;
    virtual std::unique_ptr<IWaveBackend> CreateWaveBackend(IHostApplication& host) = 0;
    virtual std::unique_ptr<ICameraDevices> CreateCameraDevices() = 0;
    virtual std::unique_ptr<ISoundPlayer> CreateSoundPlayer() = 0;
};

// "libClientMediaEngine.so", as the library loader names it.
inline constexpr const char* kMediaEngineModuleName = "ClientMediaEngine";
// Its one export: the half's object, alive for the rest of the run.
inline constexpr const char* kMediaEngineModuleEntry = "CorvaneMediaEngineModule";
using MediaEngineModuleEntry = IMediaEngineModule* (*)();

}  // namespace corvane::media

#include "Platform/Media/Module/LoadedMediaModule.h"

#include "Platform/Media/Devices/QtCameraDevices.h"
#include "Platform/Media/Devices/QtSoundPlayer.h"
#include "Platform/Media/Devices/QtWaveBackend.h"
#include "Platform/Media/Mixer/PulseMixerDriver.h"
#include "Platform/Media/Module/ModuleHub.h"

namespace corvane::media {

std::unique_ptr<IMediaHub> TLoadedMediaModule::CreateHub(IHostApplication& host,
                                                         const TMediaSettings& settings) {
    return std::make_unique<TModuleHub>(host, settings);
}

std::unique_ptr<ISoundServerMixer> TLoadedMediaModule::ConnectMixer(IHostApplication* host,
                                                                    std::string& why) {
    return TPulseMixerDriver::Connect(host, why);
}

std::unique_ptr<IWaveBackend> TLoadedMediaModule::CreateWaveBackend(IHostApplication& host) {
    return std::make_unique<TQtWaveBackend>(host);
}

std::unique_ptr<ICameraDevices> TLoadedMediaModule::CreateCameraDevices() {
    return std::make_unique<TQtCameraDevices>();
}

std::unique_ptr<ISoundPlayer> TLoadedMediaModule::CreateSoundPlayer() {
    return std::make_unique<TQtSoundPlayer>();
}

}  // namespace corvane::media

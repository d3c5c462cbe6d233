/*
 * Builds the concrete hub, wave devices, cameras and sound player behind their interfaces. Each
 * call makes a new object that belongs to the caller; the module object keeps no record of them
 * and has no state of its own.
 */
#include "Platform/Media/Module/EngineModule.h"

#include "Platform/Media/Devices/QtCameraDevices.h"
#include "Platform/Media/Devices/QtSoundPlayer.h"
#include "Platform/Media/Devices/QtWaveBackend.h"
#include "Platform/Media/Module/ModuleHub.h"

namespace corvane::media {

std::unique_ptr<IMediaHub> TEngineModule::CreateHub(IHostApplication& host, const TMediaSettings& settings) {
    return std::make_unique<TModuleHub>(host, settings);
}

std::unique_ptr<IWaveBackend> TEngineModule::CreateWaveBackend(IHostApplication& host) {
    return std::make_unique<TQtWaveBackend>(host);
}

std::unique_ptr<ICameraDevices> TEngineModule::CreateCameraDevices() {
    return std::make_unique<TQtCameraDevices>();
}

std::unique_ptr<ISoundPlayer> TEngineModule::CreateSoundPlayer() {
    return std::make_unique<TQtSoundPlayer>();
}

}  // namespace corvane::media

/*
 * Decides for each part when the heavy half gets loaded. The hub and the sound player ask the
 * loader at once, while the wave devices and cameras are wrappers that put it off; the mixer does
 * not involve the loader at all.
 */
#include "Platform/Media/Module/LoadedMediaModule.h"

#include "Platform/Media/Mixer/PulseMixerDriver.h"
#include "Platform/Media/Module/DeferredCameraDevices.h"
#include "Platform/Media/Module/DeferredWaveBackend.h"
#include "Platform/Media/Module/MediaEngineLoader.h"
#include "Platform/Media/Module/MediaEngineModule.h"

namespace corvane::media {

std::unique_ptr<IMediaHub> TLoadedMediaModule::CreateHub(IHostApplication& host,
                                                         const TMediaSettings& settings) {
    // The loader remembers a failure, so asking again after one costs little and gives null again.
    IMediaEngineModule* engine = TMediaEngineLoader::Get();
    return engine != nullptr ? engine->CreateHub(host, settings) : nullptr;
}

std::unique_ptr<ISoundServerMixer> TLoadedMediaModule::ConnectMixer(IHostApplication* host,
                                                                    std::string& why) {
    return TPulseMixerDriver::Connect(host, why);
}

std::unique_ptr<IWaveBackend> TLoadedMediaModule::CreateWaveBackend(IHostApplication& host) {
    // Not null even when the heavy half is missing: that shows only later, as empty device lists
    // and failed opens.
    return std::make_unique<TDeferredWaveBackend>(host);
}

std::unique_ptr<ICameraDevices> TLoadedMediaModule::CreateCameraDevices() {
    return std::make_unique<TDeferredCameraDevices>();
}

std::unique_ptr<ISoundPlayer> TLoadedMediaModule::CreateSoundPlayer() {
    IMediaEngineModule* engine = TMediaEngineLoader::Get();
    return engine != nullptr ? engine->CreateSoundPlayer() : nullptr;
}

}  // namespace corvane::media

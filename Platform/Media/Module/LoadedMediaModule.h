#pragma once
// The media module's object: our engine, the PulseAudio mixer, and Qt
// Multimedia's wave devices, cameras and sound effects.

#include "Platform/Media/Module/MediaModule.h"

namespace corvane::media {

class TLoadedMediaModule final : public IMediaModule {
public:
    std::unique_ptr<IMediaHub> CreateHub(IHostApplication& host, const TMediaSettings& settings) override;
    std::unique_ptr<ISoundServerMixer> ConnectMixer(IHostApplication* host, std::string& why) override;
    std::unique_ptr<IWaveBackend> CreateWaveBackend(IHostApplication& host) override;
    std::unique_ptr<ICameraDevices> CreateCameraDevices() override;
    std::unique_ptr<ISoundPlayer> CreateSoundPlayer() override;
};

}  // namespace corvane::media

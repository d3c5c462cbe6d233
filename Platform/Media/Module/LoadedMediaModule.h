#pragma once
// The media module's object: the PulseAudio mixer, and the parts of the
// heavy half (our engine, Qt Multimedia's wave devices, cameras and sound
// effects; see MediaEngineModule): the hub and the sound player load it when
// they are made, the wave devices and the cameras on their first use.

#include "Platform/Media/Module/MediaModule.h"

namespace corvane::media {

class TLoadedMediaModule final : public IMediaModule {
public:
    // Null without the heavy half.
    std::unique_ptr<IMediaHub> CreateHub(IHostApplication& host, const TMediaSettings& settings) override;
    std::unique_ptr<ISoundServerMixer> ConnectMixer(IHostApplication* host, std::string& why) override;
    std::unique_ptr<IWaveBackend> CreateWaveBackend(IHostApplication& host) override;
    std::unique_ptr<ICameraDevices> CreateCameraDevices() override;
    // The host asks for it at its first sound; null without the heavy half.
    std::unique_ptr<ISoundPlayer> CreateSoundPlayer() override;
};

}  // namespace corvane::media

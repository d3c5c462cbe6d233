#pragma once
// The media module's object: the PulseAudio mixer, and the parts of the
// heavy half (our engine, Qt Multimedia's wave devices, cameras and sound
// effects; see MediaEngineModule), which loads when one of them is first used.

#include "Platform/Media/Module/MediaModule.h"

namespace corvane::media {

class TLoadedMediaModule final : public IMediaModule {
public:
    std::unique_ptr<IMediaHub> CreateHub(IHostApplication& host, const TMediaSettings& settings) override;
    std::unique_ptr<ISoundServerMixer> ConnectMixer(IHostApplication* host, std::string& why) override;
    std::unique_ptr<IWaveBackend> CreateWaveBackend(IHostApplication& host) override;
    std::unique_ptr<ICameraDevices> CreateCameraDevices() override;
    // The heavy half's at once: the host asks for it at its first sound.
    std::unique_ptr<ISoundPlayer> CreateSoundPlayer() override;
};

}  // namespace corvane::media

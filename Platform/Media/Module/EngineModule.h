#pragma once
// The media module's heavy half (see MediaEngineModule): our engine's hub and
// Qt Multimedia's devices and sound effects.

#include "Platform/Media/Module/MediaEngineModule.h"

namespace corvane::media {

class TEngineModule final : public IMediaEngineModule {
public:
    std::unique_ptr<IMediaHub> CreateHub(IHostApplication& host, const TMediaSettings& settings) override;
    std::unique_ptr<IWaveBackend> CreateWaveBackend(IHostApplication& host) override;
    std::unique_ptr<ICameraDevices> CreateCameraDevices() override;
    std::unique_ptr<ISoundPlayer> CreateSoundPlayer() override;
};

}  // namespace corvane::media

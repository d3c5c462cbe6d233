/*
 * Device lists and opens go through Backend(), which makes the real devices at the first need,
 * while calls on a handle look at backend_ alone. When there is no real backend the answers are
 * empty lists and ordinary multimedia result codes, so callers need no null check of their own.
 */
#include "Platform/Media/Module/DeferredWaveBackend.h"

#include "Platform/Media/Mixer/MixerTypes.h"
#include "Platform/Media/Module/MediaEngineLoader.h"
#include "Platform/Media/Module/MediaEngineModule.h"

namespace corvane::media {

TDeferredWaveBackend::~TDeferredWaveBackend() = default;

IWaveBackend* TDeferredWaveBackend::Backend() {
    if (!tried_) {
        // Marked before the attempt, so one failure leaves backend_ null for the life of this
        // object.
        tried_ = true;
        if (IMediaEngineModule* engine = TMediaEngineLoader::Get())
            backend_ = engine->CreateWaveBackend(host_);
    }
    // The pointer is borrowed: backend_ keeps ownership, and null means there are no devices.
    return backend_.get();
}

std::vector<std::string> TDeferredWaveBackend::InputDeviceNames() {
    IWaveBackend* backend = Backend();
    // An empty list can mean either no backend or a backend that found no devices; the caller
    // cannot tell them apart here.
    return backend != nullptr ? backend->InputDeviceNames() : std::vector<std::string>{};
}

std::vector<std::string> TDeferredWaveBackend::OutputDeviceNames() {
    IWaveBackend* backend = Backend();
    return backend != nullptr ? backend->OutputDeviceNames() : std::vector<std::string>{};
}

std::uint32_t TDeferredWaveBackend::InOpen(std::uint32_t device, const TdeWaveFormat& format,
                                           WaveCallback callback, WaveHandle& handle) {
    IWaveBackend* backend = Backend();
    // Without a backend the callback is dropped and handle is left as it was, so the result must
    // be checked before handle is used.
    return backend != nullptr ? backend->InOpen(device, format, std::move(callback), handle)
                              : MMSYSERR_NODRIVER;
}

// A handle comes from an open, which made the devices: the calls on one load
// nothing.
std::uint32_t TDeferredWaveBackend::InAddBuffer(WaveHandle handle, WaveBlockId block, std::uint32_t size) {
    // With no backend no open can have succeeded, so whatever handle is passed cannot be a real
    // one; hence the invalid-handle code and not the no-driver code of the opens.
    return backend_ ? backend_->InAddBuffer(handle, block, size) : MMSYSERR_INVALHANDLE;
}

std::uint32_t TDeferredWaveBackend::InStart(WaveHandle handle) {
    return backend_ ? backend_->InStart(handle) : MMSYSERR_INVALHANDLE;
}

std::uint32_t TDeferredWaveBackend::InReset(WaveHandle handle) {
    return backend_ ? backend_->InReset(handle) : MMSYSERR_INVALHANDLE;
}

std::uint32_t TDeferredWaveBackend::InClose(WaveHandle handle) {
    return backend_ ? backend_->InClose(handle) : MMSYSERR_INVALHANDLE;
}

std::uint32_t TDeferredWaveBackend::OutOpen(std::uint32_t device, const TdeWaveFormat& format,
                                            WaveCallback callback, WaveHandle& handle) {
    IWaveBackend* backend = Backend();
    // Input and output share one backend, so whichever open or device list comes first makes it
    // for both.
    return backend != nullptr ? backend->OutOpen(device, format, std::move(callback), handle)
                              : MMSYSERR_NODRIVER;
}

std::uint32_t TDeferredWaveBackend::OutWrite(WaveHandle handle, WaveBlockId block,
                                             std::span<const std::uint8_t> data) {
    return backend_ ? backend_->OutWrite(handle, block, data) : MMSYSERR_INVALHANDLE;
}

std::uint32_t TDeferredWaveBackend::OutPause(WaveHandle handle) {
    return backend_ ? backend_->OutPause(handle) : MMSYSERR_INVALHANDLE;
}

std::uint32_t TDeferredWaveBackend::OutRestart(WaveHandle handle) {
    return backend_ ? backend_->OutRestart(handle) : MMSYSERR_INVALHANDLE;
}

std::uint32_t TDeferredWaveBackend::OutReset(WaveHandle handle) {
    return backend_ ? backend_->OutReset(handle) : MMSYSERR_INVALHANDLE;
}

std::uint32_t TDeferredWaveBackend::OutClose(WaveHandle handle) {
    // Closing a handle keeps backend_, so the next open reuses it.
    return backend_ ? backend_->OutClose(handle) : MMSYSERR_INVALHANDLE;
}

}  // namespace corvane::media

#pragma once
// The wave devices as the media module hands them out: the heavy half's (Qt
// Multimedia's) are made by the first call. Without the heavy half there are
// no devices and every open fails.

#include <memory>

#include "Platform/Media/Wave/WaveBackend.h"

namespace corvane {
class IHostApplication;
}

namespace corvane::media {

class TDeferredWaveBackend final : public IWaveBackend {
public:
    explicit TDeferredWaveBackend(IHostApplication& host) : host_(host) {}
    ~TDeferredWaveBackend() override;

    std::vector<std::string> InputDeviceNames() override;
    std::vector<std::string> OutputDeviceNames() override;

    std::uint32_t InOpen(std::uint32_t device, const TdeWaveFormat& format, WaveCallback callback,
                         WaveHandle& handle) override;
    std::uint32_t InAddBuffer(WaveHandle handle, WaveBlockId block, std::uint32_t size) override;
    std::uint32_t InStart(WaveHandle handle) override;
    std::uint32_t InReset(WaveHandle handle) override;
    std::uint32_t InClose(WaveHandle handle) override;

    std::uint32_t OutOpen(std::uint32_t device, const TdeWaveFormat& format, WaveCallback callback,
                          WaveHandle& handle) override;
    std::uint32_t OutWrite(WaveHandle handle, WaveBlockId block, std::span<const std::uint8_t> data) override;
    std::uint32_t OutPause(WaveHandle handle) override;
    std::uint32_t OutRestart(WaveHandle handle) override;
    std::uint32_t OutReset(WaveHandle handle) override;
    std::uint32_t OutClose(WaveHandle handle) override;

private:
    IWaveBackend* Backend();

    IHostApplication& host_;
    bool tried_ = false;
    std::unique_ptr<IWaveBackend> backend_;
};

}  // namespace corvane::media

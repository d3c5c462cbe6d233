#pragma once
// The machine's wave devices through Qt Multimedia, with the synthetic tone
// as the last input. Recorded and played blocks come back through the host's
// posting, on the main thread, after the call that queued them. Must be used
// on the thread that runs the host's loop.

#include <map>
#include <memory>

#include "Platform/Media/Wave/WaveBackend.h"

namespace corvane {
class IHostApplication;
}

namespace corvane::media {

class TQtWaveDevice;

class TQtWaveBackend final : public IWaveBackend {
public:
    explicit TQtWaveBackend(IHostApplication& host);
    ~TQtWaveBackend() override;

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
    TQtWaveDevice* Find(WaveHandle handle);
    std::uint32_t Open(bool input, std::uint32_t device, const TdeWaveFormat& format, WaveCallback callback,
                       WaveHandle& handle);

    IHostApplication& host_;
    std::map<WaveHandle, std::unique_ptr<TQtWaveDevice>> devices_;
    WaveHandle next_ = 1;
};

}  // namespace corvane::media

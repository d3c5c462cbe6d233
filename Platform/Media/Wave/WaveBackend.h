#pragma once
// The wave devices as the wave components call them, each call with the
// platform's result code. A device hands blocks back through the callback
// given at open, always later and on the main thread (the host's posting),
// as the platform posts its wave messages to a window: MM_WIM_DATA with the
// recorded bytes, MM_WOM_DONE when a written block has played. A reset hands
// back every block still queued. Blocks are named by the caller's ids, so a
// return that arrives after the caller closed names nothing it still holds.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Platform/Media/Wave/WaveFormat.h"

namespace corvane::media {

using WaveHandle = std::uint32_t;
using WaveBlockId = std::uint64_t;

inline constexpr std::uint32_t MM_WOM_DONE = 0x3BD;
inline constexpr std::uint32_t MM_WIM_DATA = 0x3C0;
inline constexpr std::uint32_t WAVE_MAPPER = 0xFFFFFFFF;

inline constexpr std::uint32_t MMSYSERR_WAVE_BADFORMAT = 32;

struct TWaveMessage {
    std::uint32_t Msg = 0;
    WaveBlockId Block = 0;
    // Recorded bytes (MM_WIM_DATA).
    std::vector<std::uint8_t> Data;
};

using WaveCallback = std::function<void(TWaveMessage message)>;

class IWaveBackend {
public:
    virtual ~IWaveBackend() = default;

    // Product names in device order.
    virtual std::vector<std::string> InputDeviceNames() = 0;
    virtual std::vector<std::string> OutputDeviceNames() = 0;

    // `device` is a device number or WAVE_MAPPER.
    virtual std::uint32_t InOpen(std::uint32_t device, const TdeWaveFormat& format, WaveCallback callback,
                                 WaveHandle& handle) = 0;
    virtual std::uint32_t InAddBuffer(WaveHandle handle, WaveBlockId block, std::uint32_t size) = 0;
    virtual std::uint32_t InStart(WaveHandle handle) = 0;
    virtual std::uint32_t InReset(WaveHandle handle) = 0;
    virtual std::uint32_t InClose(WaveHandle handle) = 0;

    virtual std::uint32_t OutOpen(std::uint32_t device, const TdeWaveFormat& format, WaveCallback callback,
                                  WaveHandle& handle) = 0;
    virtual std::uint32_t OutWrite(WaveHandle handle, WaveBlockId block,
                                   std::span<const std::uint8_t> data) = 0;
    virtual std::uint32_t OutPause(WaveHandle handle) = 0;
    virtual std::uint32_t OutRestart(WaveHandle handle) = 0;
    virtual std::uint32_t OutReset(WaveHandle handle) = 0;
    virtual std::uint32_t OutClose(WaveHandle handle) = 0;
};

}  // namespace corvane::media

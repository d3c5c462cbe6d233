// What a sound driver hands over, on any bytes: a wave format (its extra
// size is never trusted beyond what was given and what fits) and a recorded
// block of any layout (its peak is always a sample value of that layout).
// Input: a format selector byte, a length byte, the format bytes, then the block.

#include <cstdint>
#include <span>

#include "FuzzCheck.h"
#include "Platform/Media/Wave/PcmPeakLevel.h"
#include "Platform/Media/Wave/WaveFormat.h"

using namespace corvane::media;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::uint8_t selector = data[0];
    const std::size_t formatSize = std::min<std::size_t>(data[1] * 4u, size - 2);
    const std::span<const std::uint8_t> formatBytes(data + 2, formatSize);
    const std::span<const std::uint8_t> block(data + 2 + formatSize, size - 2 - formatSize);

    TdeWaveFormat driverFormat;
    driverFormat.AssignBytes(formatBytes);
    FUZZ_CHECK(driverFormat.ExtraSize() <= TdeWaveFormat::kMaxExtraSize);
    FUZZ_CHECK(driverFormat.Bytes().size() <= TdeWaveFormat::kBufferSize);
    FUZZ_CHECK(driverFormat.Bytes().size() <=
               std::max<std::size_t>(formatBytes.size(), TdeWaveFormat::kHeaderSize));

    TdeWaveFormat format;
    format.SetPcm((selector & 1) ? 2 : 1, 8000, (selector & 2) ? 16 : 8);
    std::int32_t left = 0;
    std::int32_t right = 0;
    PcmPeakLevel(format, block.data(), block.size(), left, right);
    if (format.BitsPerSample() == 8) {
        FUZZ_CHECK(left >= 0 && left <= 255 && right >= 0 && right <= 255);
    } else {
        FUZZ_CHECK(left >= -32768 && left <= 32767 && right >= -32768 && right <= 32767);
    }
    if (format.Channels() == 1)
        FUZZ_CHECK(left == right);
    return 0;
}

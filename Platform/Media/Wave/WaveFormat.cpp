/*
 * Keeps a wave format as raw bytes and reads or writes its fields at fixed offsets. The
 * single-field setters leave related fields alone, while SetPcm derives the dependent ones. The
 * extra size at offset 16 decides how much of the buffer Bytes exposes.
 */
#include "Platform/Media/Wave/WaveFormat.h"

#include <algorithm>

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"
#include "Platform/Media/Wave/AcmErrors.h"

namespace corvane::media {

TdeWaveFormat::TdeWaveFormat() {
    // During construction this class's defaults apply; a derived class's override does not run
    // here.
    TdeWaveFormat::SetDefaults();
}

void TdeWaveFormat::SetDefaults() {
    buffer_.fill(0);
    SetFormatTag(WAVE_FORMAT_PCM);
    SetChannels(2);
    SetSamplesPerSec(11025);
    SetAvgBytesPerSec(22050);
    SetBlockAlign(2);
    SetBitsPerSample(8);
}

std::uint16_t TdeWaveFormat::U16(std::size_t offset) const {
    ByteReader reader(buffer_.data() + offset, 2);
    return reader.U16();
}

std::uint32_t TdeWaveFormat::U32(std::size_t offset) const {
    ByteReader reader(buffer_.data() + offset, 4);
    return reader.U32();
}

void TdeWaveFormat::SetU16(std::size_t offset, std::uint16_t v) {
    ByteWriter writer;
    writer.U16(v);
    std::ranges::copy(writer.Buffer(), buffer_.begin() + static_cast<std::ptrdiff_t>(offset));
}

void TdeWaveFormat::SetU32(std::size_t offset, std::uint32_t v) {
    ByteWriter writer;
    writer.U32(v);
    std::ranges::copy(writer.Buffer(), buffer_.begin() + static_cast<std::ptrdiff_t>(offset));
}

void TdeWaveFormat::SetExtraSize(std::uint16_t v) {
    // Checked before the write, so a throw leaves the format unchanged.
    if (v > kMaxExtraSize) {
        throw EACMError("The wave format buffer is too small.");
    }
    SetU16(16, v);
}

void TdeWaveFormat::AssignBytes(std::span<const std::uint8_t> bytes) {
    // Clearing first makes the missing part of a short header read as zero. It also means the
    // input must not be a view of this same buffer.
    buffer_.fill(0);
    const std::size_t header = std::min(bytes.size(), kHeaderSize);
    std::copy_n(bytes.begin(), header, buffer_.begin());
    // A driver's extra size is not trusted beyond what it handed over or what fits.
    const std::size_t available = bytes.size() > kHeaderSize ? bytes.size() - kHeaderSize : 0;
    // For example, 22 bytes claiming an extra size of 10 have 4 available, so 4 are copied and 4
    // is stored as the size.
    const std::size_t extra = std::min({static_cast<std::size_t>(ExtraSize()), available, kMaxExtraSize});
    std::copy_n(bytes.begin() + kHeaderSize, extra, buffer_.begin() + kHeaderSize);
    SetU16(16, static_cast<std::uint16_t>(extra));
}

std::span<const std::uint8_t> TdeWaveFormat::Bytes() const {
    // SetFormatBuffer accepts any extra size, so it is clamped again here. The span points into
    // this object and must not outlive it.
    return std::span<const std::uint8_t>(buffer_.data(),
                                         kHeaderSize + std::min<std::size_t>(ExtraSize(), kMaxExtraSize));
}

void TdeWaveFormat::SetPcm(std::uint16_t channels, std::uint32_t samplesPerSec, std::uint16_t bitsPerSample) {
    SetFormatTag(WAVE_FORMAT_PCM);
    SetChannels(channels);
    SetSamplesPerSec(samplesPerSec);
    SetBitsPerSample(bitsPerSample);
    // 16-bit stereo gives 2 * 16 / 8 = 4 bytes a frame, which at 44100 Hz makes 176400 bytes a
    // second.
    const auto align = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
    SetBlockAlign(align);
    SetAvgBytesPerSec(samplesPerSec * align);
    SetU16(16, 0);
}

}  // namespace corvane::media

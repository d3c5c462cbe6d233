#pragma once
// A wave format in the platform's layout: an 18-byte WAVEFORMATEX (format tag,
// channels, samples per second, average bytes per second, block alignment,
// bits per sample, extra size) followed by up to 494 extra bytes, in a buffer
// of 512 bytes. Two formats are equal when their 512 bytes are.

#include <array>
#include <cstdint>
#include <span>

namespace corvane::media {

inline constexpr std::uint16_t WAVE_FORMAT_PCM = 1;
// The tag Opus streams carry in wave headers.
inline constexpr std::uint16_t WAVE_FORMAT_OPUS = 0x704F;

class TdeWaveFormat {
public:
    static constexpr std::size_t kBufferSize = 512;
    static constexpr std::size_t kHeaderSize = 18;
    static constexpr std::size_t kMaxExtraSize = kBufferSize - kHeaderSize;

    // PCM stereo, 11025 Hz, 8 bits.
    TdeWaveFormat();
    virtual ~TdeWaveFormat() = default;
    TdeWaveFormat(const TdeWaveFormat&) = default;
    TdeWaveFormat& operator=(const TdeWaveFormat&) = default;

    virtual void SetDefaults();
    void Assign(const TdeWaveFormat& other) { buffer_ = other.buffer_; }
    virtual bool Equals(const TdeWaveFormat& other) const { return buffer_ == other.buffer_; }

    // Takes a format as a driver reports it: the header and as many extra
    // bytes as its extra size says, clamped to what was given and to the buffer.
    void AssignBytes(std::span<const std::uint8_t> bytes);
    // The header and the extra bytes in use.
    std::span<const std::uint8_t> Bytes() const;
    const std::array<std::uint8_t, kBufferSize>& FormatBuffer() const { return buffer_; }
    void SetFormatBuffer(const std::array<std::uint8_t, kBufferSize>& buffer) { buffer_ = buffer; }

    std::uint16_t FormatTag() const { return U16(0); }
    std::uint16_t Channels() const { return U16(2); }
    std::uint32_t SamplesPerSec() const { return U32(4); }
    std::uint32_t AvgBytesPerSec() const { return U32(8); }
    std::uint16_t BlockAlign() const { return U16(12); }
    std::uint16_t BitsPerSample() const { return U16(14); }
    std::uint16_t ExtraSize() const { return U16(16); }

    void SetFormatTag(std::uint16_t v) { SetU16(0, v); }
    void SetChannels(std::uint16_t v) { SetU16(2, v); }
    void SetSamplesPerSec(std::uint32_t v) { SetU32(4, v); }
    void SetAvgBytesPerSec(std::uint32_t v) { SetU32(8, v); }
    void SetBlockAlign(std::uint16_t v) { SetU16(12, v); }
    void SetBitsPerSample(std::uint16_t v) { SetU16(14, v); }
    // Above 494 throws EACMError "The wave format buffer is too small.".
    void SetExtraSize(std::uint16_t v);

    // PCM with the derived block alignment and byte rate.
    void SetPcm(std::uint16_t channels, std::uint32_t samplesPerSec, std::uint16_t bitsPerSample);

private:
    std::uint16_t U16(std::size_t offset) const;
    std::uint32_t U32(std::size_t offset) const;
    void SetU16(std::size_t offset, std::uint16_t v);
    void SetU32(std::size_t offset, std::uint32_t v);

    std::array<std::uint8_t, kBufferSize> buffer_{};
};

}  // namespace corvane::media

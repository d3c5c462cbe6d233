#pragma once
// Opus through libopus: 48 kHz mono, 20 ms frames of 960 samples. The
// decoder conceals a lost frame from what came before.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct OpusEncoder;
struct OpusDecoder;

namespace corvane::media {

inline constexpr int AudioRate = 48000;
inline constexpr std::size_t AudioFrameSamples = 960;
using TAudioFrame = std::vector<std::int16_t>;

class TAudioEncoder {
public:
    TAudioEncoder();
    ~TAudioEncoder();
    TAudioEncoder(const TAudioEncoder&) = delete;
    TAudioEncoder& operator=(const TAudioEncoder&) = delete;

    // One frame of AudioFrameSamples samples; nothing on a failure.
    std::optional<std::vector<std::uint8_t>> Encode(std::span<const std::int16_t> frame);

private:
    OpusEncoder* encoder_ = nullptr;
};

class TAudioDecoder {
public:
    TAudioDecoder();
    ~TAudioDecoder();
    TAudioDecoder(const TAudioDecoder&) = delete;
    TAudioDecoder& operator=(const TAudioDecoder&) = delete;

    // A received frame; a frame that does not decode is concealed instead.
    TAudioFrame Decode(std::span<const std::uint8_t> coded);
    // The frame that was lost, made up.
    TAudioFrame Conceal();

private:
    OpusDecoder* decoder_ = nullptr;
};

}  // namespace corvane::media

/*
 * Codes one frame at a time through a single libopus encoder whose state carries over between
 * calls, so frames must come in capture order.
 */
#include "Platform/Media/Engine/AudioEncoder.h"

#include <opus/opus.h>

#include "Platform/Media/Engine/IAVEngine.h"

namespace corvane::media {

namespace {
constexpr int MaxCodedFrame = 1275;
constexpr int Bitrate = 32000;
}  // namespace

TAudioEncoder::TAudioEncoder() {
    int error = 0;
    encoder_ = opus_encoder_create(AudioRate, 1, OPUS_APPLICATION_VOIP, &error);
    if (encoder_ == nullptr || error != OPUS_OK)
        throw EAVEngineError("Opus encoder cannot start");
    opus_encoder_ctl(encoder_, OPUS_SET_BITRATE(Bitrate));
}

TAudioEncoder::~TAudioEncoder() {
    opus_encoder_destroy(encoder_);
}

std::optional<std::vector<std::uint8_t>> TAudioEncoder::Encode(std::span<const std::int16_t> frame) {
    // The decoder expects 960 samples a packet, so other sizes are refused before the encoder's
    // state changes.
    if (frame.size() != AudioFrameSamples)
        return std::nullopt;
    std::vector<std::uint8_t> out(MaxCodedFrame);
    const int size =
        opus_encode(encoder_, frame.data(), static_cast<int>(frame.size()), out.data(), MaxCodedFrame);
    if (size <= 0)
        return std::nullopt;
    // Cut from the upper bound to the coded size: 20 ms at 32000 bit/s is about 80 bytes.
    out.resize(static_cast<std::size_t>(size));
    return out;
}

}  // namespace corvane::media

/*
 * Turns each coded frame into exactly one frame of 960 samples, falling back from decoding to
 * concealment and from concealment to silence, so callers need no error path.
 */
#include "Platform/Media/Engine/AudioDecoder.h"

#include <opus/opus.h>

#include <algorithm>

#include "Platform/Media/Engine/IAVEngine.h"

namespace corvane::media {

TAudioDecoder::TAudioDecoder() {
    int error = 0;
    decoder_ = opus_decoder_create(AudioRate, 1, &error);
    if (decoder_ == nullptr || error != OPUS_OK)
        throw EAVEngineError("Opus decoder cannot start");
}

TAudioDecoder::~TAudioDecoder() {
    opus_decoder_destroy(decoder_);
}

TAudioFrame TAudioDecoder::Decode(std::span<const std::uint8_t> coded) {
    TAudioFrame out(AudioFrameSamples);
    const int n = opus_decode(decoder_, coded.data(), static_cast<opus_int32>(coded.size()), out.data(),
                              static_cast<int>(AudioFrameSamples), 0);
    // An error is negative and a 10 ms packet gives 480; both are replaced by a full concealed
    // frame.
    if (n != static_cast<int>(AudioFrameSamples))
        return Conceal();
    return out;
}

TAudioFrame TAudioDecoder::Conceal() {
    TAudioFrame out(AudioFrameSamples);
    // Null data asks libopus to conceal from the decoder's state.
    if (opus_decode(decoder_, nullptr, 0, out.data(), static_cast<int>(AudioFrameSamples), 0) < 0)
        std::fill(out.begin(), out.end(), 0);
    return out;
}

}  // namespace corvane::media

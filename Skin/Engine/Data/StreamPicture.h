#pragma once
// One picture of a loaded skin, kept as the BMP bytes of its skin stream
// until it is first drawn: a window shows only a few of a skin's pictures,
// so decoding them all at load costs time and memory for nothing. The first
// caller decodes it (once, also when several threads ask at the same time)
// and hands the bytes it came from back to the system.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>

#include "Platform/Base/PixelImage.h"
#include "Skin/Engine/Data/SkinStreamBuffer.h"

namespace corvane {

class TskStreamPicture {
public:
    TskStreamPicture() = default;
    TskStreamPicture(const TskStreamPicture&) = delete;
    TskStreamPicture& operator=(const TskStreamPicture&) = delete;

    // Holds `bmp`, a picture that ReadSkinStreamLayout found in `stream`
    // (which outlives what it holds now), in place of what it held; an empty
    // span is an absent picture. Not while other threads read it.
    void Reset(const TskSkinStreamBuffer* stream, std::span<const std::uint8_t> bmp);

    // The decoded picture (empty when absent); the reference stays valid as
    // long as this object.
    const TPixelImage& Image() const;
    bool Decoded() const { return decoded_.load(std::memory_order_acquire); }

private:
    void Decode() const;

    const TskSkinStreamBuffer* stream_ = nullptr;
    std::span<const std::uint8_t> bmp_;
    mutable std::mutex mutex_;
    mutable std::atomic<bool> decoded_{false};
    mutable TPixelImage image_;
};

}  // namespace corvane

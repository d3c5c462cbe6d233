/*
 * Computes test pictures and test sound purely from a frame number or a sample index; nothing is
 * kept between calls, so motion and an unbroken tone come from the caller passing a growing frame
 * or start.
 */
#include "Platform/Media/Devices/SyntheticSources.h"

#include <cmath>
#include <numbers>

#include "Platform/Media/Wave/WaveFormat.h"

namespace corvane::media {

namespace {

// Each value is 0xAARRGGBB; written low byte first it gives the B, G, R, A order of Bgra, so
// 0xFFFF0000 is stored as 00 00 FF FF.
constexpr std::uint32_t kBars[] = {0xFFFFFFFF, 0xFF00FFFF, 0xFFFFFF00, 0xFF00FF00,
                                   0xFFFF00FF, 0xFF0000FF, 0xFFFF0000, 0xFF000000};
constexpr int kStep = 4;
constexpr double kToneHz = 440.0;
constexpr double kHalfScale = 0.5;

}  // namespace

std::shared_ptr<TAVPicture> SyntheticPicture(int width, int height, std::uint32_t frame) {
    auto picture = std::make_shared<TAVPicture>();
    picture->Width = width;
    picture->Height = height;
    picture->Bgra.resize(static_cast<std::size_t>(width) * height * 4);
    // At least 1, or a width below 8 would divide by zero.
    const int barWidth = std::max(1, width / 8);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // At width 640 a bar is 80 pixels, so by frame 20 the pattern has moved left by one
            // bar.
            const int bar = ((x + static_cast<int>(frame) * kStep) / barWidth) % 8;
            const std::uint32_t argb = kBars[bar];
            std::uint8_t* p = picture->Bgra.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            p[0] = static_cast<std::uint8_t>(argb);
            p[1] = static_cast<std::uint8_t>(argb >> 8);
            p[2] = static_cast<std::uint8_t>(argb >> 16);
            p[3] = static_cast<std::uint8_t>(argb >> 24);
        }
    }
    return picture;
}

std::vector<std::uint8_t> SyntheticTone(const TdeWaveFormat& format, std::size_t size, std::uint64_t start) {
    std::vector<std::uint8_t> bytes(size, 0);
    const bool wide = format.BitsPerSample() == 16;
    const std::size_t channels = std::max<std::size_t>(1, format.Channels());
    const std::size_t frame = channels * (wide ? 2 : 1);
    const double rate = std::max<double>(1, format.SamplesPerSec());
    // n counts from start, not from 0: at 48000 Hz a period is about 109.1 samples, so restarting
    // the phase in each block would click.
    for (std::size_t at = 0, n = start; at + frame <= size; at += frame, ++n) {
        const double s =
            kHalfScale * std::sin(2 * std::numbers::pi * kToneHz * static_cast<double>(n) / rate);
        for (std::size_t c = 0; c < channels; ++c) {
            std::uint8_t* p = bytes.data() + at + c * (wide ? 2 : 1);
            if (wide) {
                const auto v = static_cast<std::int16_t>(std::lround(s * 32767));
                p[0] = static_cast<std::uint8_t>(v & 0xFF);
                p[1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
            } else {
                // 8-bit PCM is unsigned around 128, so half scale runs from about 64 to 192.
                p[0] = static_cast<std::uint8_t>(128 + std::lround(s * 127));
            }
        }
    }
    return bytes;
}

}  // namespace corvane::media

/*
 * Checks the generated tone, the colour bar picture and the fake camera list by exact values, with
 * no device involved. Tone and picture are asked for by position (a start sample, a frame number),
 * so the tests compare a later position with an earlier one. The camera test counts callbacks to
 * tell when pictures are delivered.
 */
#include <gtest/gtest.h>

#include "Platform/Media/Devices/FakeCameraDevices.h"
#include "Platform/Media/Devices/SyntheticSources.h"
#include "Platform/Media/Wave/PcmPeakLevel.h"
#include "Platform/Media/Wave/WaveFormat.h"

namespace corvane::media {
namespace {

TEST(SyntheticTone, IsA440HzToneAtHalfScaleThatContinuesAcrossBlocks) {
    struct Case {
        std::uint16_t channels, bits;
        std::int32_t peakMagnitude;
    };
    // Half scale is 32767 / 2 = 16383 for 16 bits and 127 / 2 = 63 for 8 bits.
    for (const Case& c : {Case{1, 16, 16383}, Case{2, 16, 16383}, Case{1, 8, 63}}) {
        TdeWaveFormat format;
        format.SetPcm(c.channels, 8000, c.bits);
        // 40 ms: more than one period of 440 Hz.
        const std::size_t size = format.AvgBytesPerSec() / 25;
        const std::vector<std::uint8_t> block = SyntheticTone(format, size, 0);
        ASSERT_EQ(block.size(), size);
        std::int32_t left = 0, right = 0;
        PcmPeakLevel(format, block.data(), block.size(), left, right);
        // 8-bit PCM is unsigned with silence at 128, so its swing is measured from there.
        const std::int32_t magnitude = c.bits == 16 ? std::abs(left) : std::abs(left - 128);
        EXPECT_NEAR(magnitude, c.peakMagnitude, 2);
        EXPECT_EQ(left, right) << "every channel the same";
    }
    TdeWaveFormat format;
    format.SetPcm(1, 8000, 16);
    const auto whole = SyntheticTone(format, 400, 0);
    const auto first = SyntheticTone(format, 200, 0);
    // The size is in bytes but the start is in samples: 200 bytes of 16-bit mono are 100 samples.
    const auto second = SyntheticTone(format, 200, 100);
    std::vector<std::uint8_t> joined(first);
    joined.insert(joined.end(), second.begin(), second.end());
    EXPECT_EQ(joined, whole);
}

TEST(SyntheticCamera, ShowsEightBarsMovingFourPixelsAFrame) {
    const auto first = SyntheticPicture(64, 8, 0);
    ASSERT_EQ(first->Bgra.size(), 64u * 8 * 4);
    auto pixel = [](const TAVPicture& p, int x, int y) {
        const std::uint8_t* b = p.Bgra.data() + (static_cast<std::size_t>(y) * p.Width + x) * 4;
        return static_cast<std::uint32_t>(b[3]) << 24 | b[2] << 16 | b[1] << 8 | b[0];
    };
    EXPECT_EQ(pixel(*first, 0, 0), 0xFFFFFFFFu);   // white
    EXPECT_EQ(pixel(*first, 8, 5), 0xFF00FFFFu);   // cyan
    EXPECT_EQ(pixel(*first, 63, 7), 0xFF000000u);  // black
    // Eight bars across 64 pixels are 8 wide; one frame shifts them 4 to the left, so x = 4 now
    // shows what x = 8 showed.
    const auto moved = SyntheticPicture(64, 8, 1);
    EXPECT_EQ(pixel(*moved, 4, 0), 0xFF00FFFFu);
}

TEST(FakeCameras, PreviewOnlyListedCameras) {
    TFakeCameraDevices cameras({"a", "b"});
    int pictures = 0;
    // Just below and just past the two valid indexes, 0 and 1.
    for (int index : {-1, 2}) {
        EXPECT_FALSE(cameras.StartPreview(index, [&](auto) { ++pictures; }));
        EXPECT_FALSE(cameras.Previewing());
    }
    EXPECT_TRUE(cameras.StartPreview(1, [&](auto) { ++pictures; }));
    EXPECT_TRUE(cameras.ShowPicture(0));
    cameras.StopPreview();
    EXPECT_FALSE(cameras.ShowPicture(0));
    EXPECT_EQ(pictures, 1);
}

}  // namespace
}  // namespace corvane::media

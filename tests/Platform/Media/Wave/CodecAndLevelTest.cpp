/*
 * Checks the codec list and the peak meter, both of which work on wave formats held as raw bytes.
 * Codecs give their formats as byte blocks, which the tests load into a TdeWaveFormat to read the
 * fields back. A list can also be built from made-up driver descriptions, which lets the tests
 * feed it drivers that fail or declare wrong sizes.
 */
#include <gtest/gtest.h>

#include "Platform/Media/Wave/Codec.h"
#include "Platform/Media/Wave/PcmPeakLevel.h"
#include "Platform/Media/Wave/WaveFormat.h"

namespace corvane::media {
namespace {

TEST(CodecList, OffersPcmAndOpus) {
    TdeCodecList& list = CodecList();
    ASSERT_EQ(list.Count(), 2);
    const TdeCodec& pcm = *list.Item(0);
    EXPECT_EQ(pcm.ShortName(), "PCM");
    EXPECT_TRUE(pcm.Support().contains(TdeCodecSupport::Converter));
    ASSERT_EQ(pcm.Formats().size(), 24u);
    EXPECT_EQ(pcm.Formats()[0].first, "8.000 kHz, 8 Bit, Mono");
    EXPECT_EQ(pcm.Formats()[3].first, "8.000 kHz, 16 Bit, Stereo");
    TdeWaveFormat f;
    f.AssignBytes(pcm.Formats()[3].second);
    // 8000 samples * 2 channels * 2 bytes = 32000 bytes a second, in frames of 4 bytes.
    EXPECT_EQ(f.AvgBytesPerSec(), 32000u);
    EXPECT_EQ(f.BlockAlign(), 4);

    const TdeCodec& opus = *list.Item(1);
    EXPECT_EQ(opus.ShortName(), "Opus");
    EXPECT_TRUE(opus.Support().contains(TdeCodecSupport::Codec));
    f.AssignBytes(opus.Formats()[0].second);
    EXPECT_EQ(f.FormatTag(), WAVE_FORMAT_OPUS);
    EXPECT_EQ(f.SamplesPerSec(), 48000u);
    // An index one past the end gives null instead of raising.
    EXPECT_EQ(list.Item(2), nullptr);
}

// A format block is cut to the driver's maximum size, but never below the 18-byte header. The
// extra size is then lowered to what the block holds: 18 - 18 = 0 for odd and 30 - 18 = 12 for
// roomy, although both declare 600.
TEST(CodecList, DriversThatFailAreLeftOutAndFormatsNeverOverrunTheirBlock) {
    TCodecDriverInfo broken;
    broken.ShortName = "broken";
    broken.DetailsResult = 7;
    TCodecDriverInfo odd;
    odd.ShortName = "odd";
    odd.MaxFormatSize = 4;  // raised to 18
    std::vector<std::uint8_t> big(18 + 40, 0x5A);
    // The extra size sits in bytes 16 and 17, low byte first: 0x0258 = 600, while only 40 bytes
    // follow.
    big[16] = 0x58;  // declares 600 extra bytes
    big[17] = 0x02;
    odd.Formats = {{"big", big}};
    TCodecDriverInfo roomy = odd;
    roomy.ShortName = "roomy";
    roomy.MaxFormatSize = 30;
    TdeCodecList list({broken, odd, roomy});
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(0)->ShortName(), "odd");
    EXPECT_EQ(list.Item(0)->MaxFormatSize(), 18u);
    struct Case {
        int codec;
        std::size_t block;
        std::uint16_t extra;
    };
    for (const Case& c : {Case{0, 18, 0}, Case{1, 30, 12}}) {
        const auto& format = list.Item(c.codec)->Formats()[0].second;
        ASSERT_EQ(format.size(), c.block);
        TdeWaveFormat f;
        f.AssignBytes(format);
        EXPECT_EQ(f.ExtraSize(), c.extra);
    }
}

// The result is the sample itself, not its distance from silence, and mono reports it on both
// sides. In the fourth case -32768 beats 32767 because its magnitude is one larger, which does not
// fit in 16 bits. In the last one, left sees 100 then -100 and keeps the first.
TEST(PcmPeakLevel, ReportsTheLoudestSampleOfEachChannel) {
    struct Case {
        std::uint16_t channels;
        std::uint16_t bits;
        std::vector<std::uint8_t> data;
        std::int32_t left;
        std::int32_t right;
    };
    const Case cases[] = {
        {1, 8, {128, 130, 120, 136}, 120, 120},  // |120-128| = 8 = |136-128|: the first wins
        {1, 8, {}, 128, 128},                    // silence
        {2, 8, {128, 0, 200, 130, 90}, 200, 0},  // odd last byte ignored
        {1, 16, {0x10, 0x00, 0x00, 0x80, 0xFF, 0x7F}, -32768, -32768},
        {1, 16, {0x01, 0x00, 0x9C, 0xFF, 0x01}, -100, -100},
        {2, 16, {0x64, 0x00, 0x38, 0xFF, 0x9C, 0xFF, 0x10, 0x00, 0x01}, 100, -200},
    };
    for (const Case& c : cases) {
        TdeWaveFormat f;
        f.SetPcm(c.channels, 8000, c.bits);
        // Starts from 1, which no case expects, so an output left unwritten shows up, even for
        // empty data.
        std::int32_t left = 1, right = 1;
        PcmPeakLevel(f, c.data.data(), c.data.size(), left, right);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}

}  // namespace
}  // namespace corvane::media

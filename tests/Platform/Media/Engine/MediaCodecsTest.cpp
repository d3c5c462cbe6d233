/*
 * Takes the media codecs through round trips and checks what survives. Numbered test pictures go
 * through VP8 and their counter is read back from the decoded image; a sine goes through Opus and
 * is judged by its peak and spectrum; a snapshot is written as a BMP and parsed byte by byte. Both
 * decoders keep state between calls, so the order in which coded data is fed, or left out, is what
 * several tests are about.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/Base/AtomicFile.h"
#include "Platform/Base/ByteReader.h"
#include "Platform/Media/Core/AudioLevels.h"
#include "Platform/Media/Engine/AudioDecoder.h"
#include "Platform/Media/Engine/AudioEncoder.h"
#include "Platform/Media/Engine/BmpFile.h"
#include "Platform/Media/Engine/TestPattern.h"
#include "Platform/Media/Engine/ToneSource.h"
#include "Platform/Media/Engine/VideoDecoder.h"
#include "Platform/Media/Engine/VideoEncoder.h"
#include "tests/support/TempFolder.h"

using namespace corvane;
using namespace corvane::media;

TEST(MediaCodecs, TheTestPatternsCounterSurvivesVp8AtBothSizes) {
    for (const auto& [w, h, kbps] : {std::tuple{320, 240, 300}, std::tuple{640, 480, 800}}) {
        TTestPattern pattern(w, h);
        TVideoEncoder encoder(w, h, 15, kbps);
        TVideoDecoder decoder;
        int keys = 0;
        for (int n = 0; n < 40; ++n) {
            // Asked for before picture 25 is coded, so that very picture becomes the second key
            // one, after the first at 0.
            if (n == 25)
                encoder.RequestKey();
            const auto coded = encoder.Encode(pattern.Next());
            ASSERT_TRUE(coded) << n;
            keys += coded->Key ? 1 : 0;
            EXPECT_EQ(coded->Key, n == 0 || n == 25) << n;
            const auto decoded = decoder.Decode(coded->Data);
            ASSERT_TRUE(decoded) << n;
            EXPECT_EQ(decoded->Width, w);
            // A new pattern counts from 0, so the counter equals the loop index; a picture decoded
            // late or repeated would show another number.
            EXPECT_EQ(TTestPattern::ReadCounter(YuvToBgra(*decoded)), n) << w << "x" << h << " picture " << n;
        }
        EXPECT_EQ(keys, 2);
    }
}

// A key picture over the decoder's bound is refused before it is decoded,
// and the pictures after it that depend on it with it; the next key picture
// within the bound is taken.
TEST(MediaCodecs, ADecoderTakesNoPictureLargerThanItsBound) {
    // The bound is 160 x 120, a quarter of the area of the 320 x 240 pictures coded below.
    TVideoDecoder small({160, 120});
    TVideoDecoder usual;
    TTestPattern pattern(320, 240);
    TVideoEncoder encoder(320, 240, 15, 300);
    const auto key = encoder.Encode(pattern.Next());
    const auto delta = encoder.Encode(pattern.Next());
    ASSERT_TRUE(key && key->Key && delta && !delta->Key);
    EXPECT_FALSE(small.Fits(key->Data));
    // In VP8 only a key picture carries its size, so a delta picture passes the size check. It
    // still fails to decode below, because the key picture it builds on was refused.
    EXPECT_TRUE(small.Fits(delta->Data));
    EXPECT_FALSE(small.Decode(key->Data));
    EXPECT_FALSE(small.Decode(delta->Data));
    EXPECT_TRUE(usual.Fits(key->Data));
    EXPECT_TRUE(usual.Decode(key->Data));
    EXPECT_TRUE(usual.Decode(delta->Data));

    // The same decoder is used again, to show that a refusal does not leave it stuck.
    TTestPattern smaller(160, 120);
    TVideoEncoder fitting(160, 120, 15, 100);
    const auto fits = fitting.Encode(smaller.Next());
    ASSERT_TRUE(fits && fits->Key);
    const auto decoded = small.Decode(fits->Data);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width, 160);
}

TEST(MediaCodecs, ADecoderRejectsGarbageAndAPictureWithoutItsReference) {
    TVideoDecoder decoder;
    EXPECT_FALSE(decoder.Decode(std::vector<std::uint8_t>{}));
    EXPECT_FALSE(decoder.Decode(std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
    TTestPattern pattern(320, 240);
    TVideoEncoder encoder(320, 240, 15, 300);
    // This first picture is the key one and is thrown away on purpose, so the decoder gets only
    // the delta that depends on it.
    encoder.Encode(pattern.Next());
    const auto delta = encoder.Encode(pattern.Next());
    ASSERT_TRUE(delta && !delta->Key);
    EXPECT_FALSE(decoder.Decode(delta->Data));  // no key picture before it
}

TEST(MediaCodecs, AnUnreadableCounterIsNoCounter) {
    TAVPicture flat{.Width = 320, .Height = 240, .Bgra = std::vector<std::uint8_t>(320 * 240 * 4, 128)};
    EXPECT_FALSE(TTestPattern::ReadCounter(flat));
    EXPECT_FALSE(TTestPattern::ReadCounter(TAVPicture{}));
}

TEST(MediaCodecs, OpusCarriesTheToneAndConcealsALoss) {
    TToneSource tone(1000.0, 12000.0);
    TAudioEncoder encoder;
    TAudioDecoder decoder;
    std::uint32_t loudest = 0;
    for (int n = 0; n < 20; ++n) {
        const auto coded = encoder.Encode(tone.Next());
        ASSERT_TRUE(coded);
        // Frame 15 is coded but never handed to the decoder, as if its packet were lost; the
        // decoder makes up a frame of the same length instead.
        const TAudioFrame frame = n == 15 ? decoder.Conceal() : decoder.Decode(*coded);
        ASSERT_EQ(frame.size(), AudioFrameSamples);
        // The first six frames are skipped, to leave the codec time to settle.
        if (n > 5)
            loudest = std::max(loudest, PeakVolume(frame));
        if (n == 19) {
            // Band b is read at index 2 * b: band 3 at 6, band 1 at 2.
            const TSpectrum s = Spectrum(frame, AudioRate);
            EXPECT_GT(s[6], s[2]);  // 1 kHz is band 3; well above 250 Hz (band 1)
        }
    }
    EXPECT_GT(loudest, 8000u);
    // 100 samples are not a whole frame, so the encoder gives nothing.
    EXPECT_FALSE(encoder.Encode(std::vector<std::int16_t>(100)));
    // Even a packet of one stray byte yields a full frame, so a caller can rely on the length.
    EXPECT_EQ(decoder.Decode(std::vector<std::uint8_t>{0xFF}).size(), AudioFrameSamples);
}

TEST(MediaCodecs, ASnapshotIsABmpOfThePicture) {
    TTempFolder folder;
    TAVPicture p{.Width = 3, .Height = 2, .Bgra = {}};
    for (int i = 0; i < 6; ++i)
        p.Bgra.insert(p.Bgra.end(), {static_cast<std::uint8_t>(i), 20, 30, 255});
    const std::string path = folder.Path() + "/shot.bmp";
    ASSERT_TRUE(WriteBmpFile(path, p));
    const auto bytes = ReadWholeFile(path);
    ASSERT_TRUE(bytes);
    ByteReader r(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    EXPECT_EQ(r.U16(), 0x4D42);  // "BM"
    // Rows are padded to a multiple of 4: 3 pixels of 3 bytes are 9, stored as 12. With the 54
    // bytes of headers the file is 54 + 24 = 78 bytes.
    EXPECT_EQ(r.U32(), 54u + 2 * 12);
    // Width and height lie at offset 18 of the BMP headers; a positive height means the rows are
    // stored bottom up.
    r.Seek(18);
    EXPECT_EQ(r.I32(), 3);
    EXPECT_EQ(r.I32(), 2);
    // Bits per pixel: the alpha byte of the picture is not stored.
    r.Seek(28);
    EXPECT_EQ(r.U16(), 24);
    r.Seek(54);  // bottom row first: pixels 3, 4, 5
    EXPECT_EQ(r.U8(), 3);
    EXPECT_EQ(r.U8(), 20);
    EXPECT_EQ(r.U8(), 30);
    // An empty picture and a folder that does not exist both make the write fail.
    EXPECT_FALSE(WriteBmpFile(path, TAVPicture{}));
    EXPECT_FALSE(WriteBmpFile(folder.Path() + "/missing/shot.bmp", p));
}

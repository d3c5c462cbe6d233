#include "Skin/Engine/Graphics/DrawRoutines.h"

#include <gtest/gtest.h>

#include <vector>

#include "Skin/Engine/Graphics/SkinBindings.h"

namespace corvane::skin {
namespace {

// Runs each test with the plain blend installed, so that expected bytes are
// those of one variant on every processor.
class DrawRoutinesTest : public testing::Test {
protected:
    void SetUp() override {
        saved_ = PixelRoutines;
        PixelRoutines = MakePixelRoutines(false);
    }
    void TearDown() override { PixelRoutines = saved_; }

    static void Fill(TskBitmap& b, int w, int h, TPixel value) {
        ASSERT_TRUE(b.SetSize(w, h));
        b.FillRect(Rect(0, 0, w, h), value);
    }
    static std::vector<TPixel> RowOf(const TskBitmap& b, int y) {
        std::vector<TPixel> out;
        for (int x = 0; x < b.Width(); ++x)
            out.push_back(b.GetPixel(x, y));
        return out;
    }

    TPixelRoutines saved_;
};

TEST_F(DrawRoutinesTest, BlockRoutinesCopyBlendOrSkipTheKey) {
    TskBitmap src;
    ASSERT_TRUE(src.SetSize(3, 1));
    src.SetPixel(0, 0, 0x807F007F);  // the key, half transparent
    src.SetPixel(1, 0, 0x80FFFFFF);
    src.SetPixel(2, 0, 0xFF112233);
    struct Case {
        const char* what;
        TBlockProc proc;
        std::vector<TPixel> expected;
    };
    const Case cases[] = {
        {"copy", BlockCopy, {0x807F007F, 0x80FFFFFF, 0xFF112233}},
        // Plain blend over opaque black: (0x7F*128) shr 8 = 0x3F, (0xFF*128) shr 8 = 0x7F.
        {"alpha", BlockAlpha, {0xFF3F003F, 0xFF7F7F7F, 0xFF112233}},
        {"key", BlockKey, {0xFF000000, 0xFFFFFFFF, 0xFF112233}},
    };
    for (const Case& c : cases) {
        TskBitmap dst;
        Fill(dst, 3, 1, 0xFF000000);
        c.proc(dst, Rect(0, 0, 3, 1), src, 0, 0);
        EXPECT_EQ(RowOf(dst, 0), c.expected) << c.what;
    }
    // The clip moves the block; a source running off its bitmap shrinks the clip with it.
    TskBitmap dst;
    Fill(dst, 3, 1, 0xFF000000);
    BlockCopy(dst, Rect(1, 0, 9, 1), src, 0, 0);
    EXPECT_EQ(RowOf(dst, 0), (std::vector<TPixel>{0xFF000000, 0x807F007F, 0x80FFFFFF}));
    Fill(dst, 3, 1, 0xFF000000);
    BlockCopy(dst, Rect(0, 0, 3, 1), src, 2, 0);
    EXPECT_EQ(RowOf(dst, 0), (std::vector<TPixel>{0xFF112233, 0xFF000000, 0xFF000000}));
    Fill(dst, 3, 1, 0xFF000000);
    BlockCopy(dst, Rect(0, 0, 3, 1), src, -3, 0);
    EXPECT_EQ(RowOf(dst, 0), std::vector<TPixel>(3, 0xFF000000));
}

TEST_F(DrawRoutinesTest, DIBRoutinesWriteBottomUpAndRoundHalfToEven) {
    TskBitmap src;
    ASSERT_TRUE(src.SetSize(3, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            src.SetPixel(x, y, 0xFF000000u | static_cast<TPixel>(16 * y + x));
    // A 5 x 2 DIB: picture row 0 is the last row in memory.
    std::vector<std::uint8_t> memory(5 * 2 * 4, 0);
    TDIBInfo dib{memory.data(), 5, 2};
    StretchCopyToDIB(dib, Rect(0, 0, 5, 2), Rect(0, 0, 5, 2), Rect(0, 0, 3, 2), src);
    auto at = [&](int x, int memoryRow) { return LoadPixel(&memory[(memoryRow * 5 + x) * 4]); };
    // Columns 0, 0.5, 1, 1.5, 2 round to 0, 0, 1, 2, 2.
    const int columns[5] = {0, 0, 1, 2, 2};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(at(x, 1), src.GetPixel(columns[x], 0)) << x;
        EXPECT_EQ(at(x, 0), src.GetPixel(columns[x], 1)) << x;
    }
    // The blend and key variants go the same way.
    std::fill(memory.begin(), memory.end(), 0);
    TskBitmap keyed;
    ASSERT_TRUE(keyed.SetSize(1, 1));
    keyed.SetPixel(0, 0, 0x007F007F);
    StretchKeyToDIB(dib, Rect(0, 0, 5, 2), Rect(0, 0, 5, 2), Rect(0, 0, 1, 1), keyed);
    EXPECT_EQ(at(0, 0), 0u);
    StretchAlphaToDIB(dib, Rect(0, 0, 1, 1), Rect(0, 0, 1, 1), Rect(2, 1, 3, 2), src);
    EXPECT_EQ(at(0, 1), src.GetPixel(2, 1));  // opaque source pixel, picture row 0

    TDIBInfo info;
    EXPECT_TRUE(GetDIBInfo(src.DC(), info));
    EXPECT_EQ(info.Bits, src.Bits());
    EXPECT_EQ(info.Width, 3);
    EXPECT_EQ(info.Height, 2);
    EXPECT_FALSE(GetDIBInfo(0, info));
}

TEST_F(DrawRoutinesTest, ASourceOutsideThePictureLeavesTheDeviceAlone) {
    TskBitmap src;
    Fill(src, 2, 2, 0xFF123456);
    for (bool alpha : {false, true}) {
        src.SetAlphaBlend(alpha);
        TskMemoryDevice device(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                device.Image().SetPixel(x, y, 0xFFABCDEF);
        src.DrawRectToDC(device, 0, 0, Rect(1, 1, 4, 4));             // runs past the picture
        src.DrawRectToDC(device, 0, 0, Rect(-2, -2, 0, 0));           // wholly outside
        src.StretchToDC(device, Rect(0, 0, 4, 4), Rect(2, 2, 0, 0));  // inverted
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                ASSERT_EQ(device.Image().Pixel(x, y), 0xFFABCDEFu) << x << "," << y << " alpha " << alpha;
    }
}

TEST_F(DrawRoutinesTest, AlphaBlendDrawsAPremultipliedSourceWithAConstantAlpha) {
    TSystemBindings saved = SystemBindings();
    LoadMsImg32();
    ASSERT_NE(SystemBindings().AlphaBlend, nullptr);
    TskBitmap src;
    Fill(src, 1, 1, 0x80404040);  // grey 64 premultiplied at alpha 128
    struct Case {
        std::uint8_t constantAlpha;
        std::uint32_t expected;
    };
    // d := s*k + d*(255 - a*k)/255 with k = constant/255, rounded: 64 + 127 = 191 at
    // 255; 32 + 191 = 223 at 128 (alpha 64). Alpha: 128 + 127 = 255, 64 + 191 = 255.
    const Case cases[] = {{255, 0xFFBFBFBF}, {128, 0xFFDFDFDF}, {0, 0xFFFFFFFF}};
    for (const Case& c : cases) {
        TskMemoryDevice device(2, 1);
        device.Image().SetPixel(0, 0, 0xFFFFFFFF);
        device.Image().SetPixel(1, 0, 0xFFFFFFFF);
        SystemBindings().AlphaBlend(device, Rect(0, 0, 1, 1), src, Rect(0, 0, 1, 1), c.constantAlpha);
        EXPECT_EQ(device.Image().Pixel(0, 0), c.expected) << int{c.constantAlpha};
        EXPECT_EQ(device.Image().Pixel(1, 0), 0xFFFFFFFFu);
    }
    SystemBindings() = saved;
}

}  // namespace
}  // namespace corvane::skin

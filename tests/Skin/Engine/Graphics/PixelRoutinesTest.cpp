#include "Skin/Engine/Graphics/PixelRoutines.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane::skin {
namespace {

std::vector<std::uint8_t> Row(std::initializer_list<TPixel> pixels) {
    std::vector<std::uint8_t> bytes(pixels.size() * 4);
    std::size_t i = 0;
    for (TPixel p : pixels)
        StorePixel(bytes.data() + 4 * i++, p);
    return bytes;
}

TPixel At(const std::vector<std::uint8_t>& row, int i) {
    return LoadPixel(row.data() + 4 * i);
}

struct TBlendCase {
    TPixel src;
    TPixel dst;
    TPixel plain;
    TPixel mmx;
};

TEST(PixelRoutines, BlendRowBothVariantsPixelByPixel) {
    const TBlendCase cases[] = {
        // White at alpha 128 over opaque white: plain 254 and opaque, "MMX" 255 with alpha 191.
        {0x80FFFFFF, 0xFFFFFFFF, 0xFFFEFEFE, 0xBFFFFFFF},
        // Alpha 0 leaves the destination, alpha 255 copies the source in both.
        {0x00123456, 0x80ABCDEF, 0x80ABCDEF, 0x80ABCDEF},
        {0xFF123456, 0x80ABCDEF, 0xFF123456, 0xFF123456},
        // Black at 128 over white: plain (255*127) shr 8 = 126; MMX (255*128) shr 8 = 127, alpha
        // (255*128+128*128) shr 8.
        {0x80000000, 0xFFFFFFFF, 0xFF7E7E7E, 0xBF7F7F7F},
        // Alpha 1 over a transparent black destination.
        {0x01FF8040, 0x00000000, 0xFF000000, 0x00000000},
        // Alpha 254: plain (200*254 + 10*1) shr 8 = 198; MMX (10*2 + 200*254) shr 8 = 198.
        {0xFEC8C8C8, 0xFF0A0A0A, 0xFFC6C6C6, 0xFEC6C6C6},
    };
    for (const TBlendCase& c : cases) {
        auto src = Row({c.src});
        auto plain = Row({c.dst});
        auto mmx = Row({c.dst});
        BlendRowPlain(src.data(), plain.data(), 1);
        BlendRowMMX(src.data(), mmx.data(), 1);
        EXPECT_EQ(At(plain, 0), c.plain) << std::hex << c.src << " over " << c.dst;
        EXPECT_EQ(At(mmx, 0), c.mmx) << std::hex << c.src << " over " << c.dst;
        EXPECT_EQ(BlendPixelPlain(c.src, c.dst), c.plain);
    }
    // The single-pixel MMX routine applies its formula even at alpha 255 and 0.
    EXPECT_EQ(BlendPixelMMX(0xFFFFFFFF, 0xFF000000), 0xFFFEFEFEu);  // (0*1 + 255*255) shr 8
    EXPECT_EQ(BlendPixelMMX(0x00FFFFFF, 0x00000000), 0u);
    EXPECT_EQ(BlendPixelMMX(0x80FFFFFF, 0xFFFFFFFF), 0xBFFFFFFFu);
}

TEST(PixelRoutines, BlendRowMatchesPixelFormulaOverLongRows) {
    // Long rows go through the vectorised loop: every pixel must agree with the formula.
    const int n = 1037;
    std::vector<std::uint8_t> src(n * 4), plain(n * 4), mmx(n * 4);
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (auto& b : src)
        b = static_cast<std::uint8_t>(next() >> 24);
    for (int i = 0; i < n; i += 7)
        src[4 * i + 3] = (i % 2) ? 0 : 255;
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = mmx[i] = static_cast<std::uint8_t>(next() >> 24);
    std::vector<std::uint8_t> dst = plain;
    BlendRowPlain(src.data(), plain.data(), n);
    BlendRowMMX(src.data(), mmx.data(), n);
    for (int i = 0; i < n; ++i) {
        TPixel s = LoadPixel(&src[4 * i]);
        TPixel d = LoadPixel(&dst[4 * i]);
        unsigned a = s >> 24;
        ASSERT_EQ(LoadPixel(&plain[4 * i]), BlendPixelPlain(s, d)) << i;
        TPixel expectMMX = a == 255 ? s : (a == 0 ? d : BlendPixelMMX(s, d));
        ASSERT_EQ(LoadPixel(&mmx[4 * i]), expectMMX) << i;
    }
}

TEST(PixelRoutines, KeyCopyFillAlphaAndKeyRoutines) {
    auto src = Row({0x007F007F, 0x807F007F, 0x10112233, 0x7F007E});
    auto dst = Row({0x01010101, 0x02020202, 0x03030303, 0x04040404});
    KeyCopyRow(src.data(), dst.data(), 4);
    EXPECT_EQ(At(dst, 0), 0x01010101u);  // key whatever its alpha: skipped
    EXPECT_EQ(At(dst, 1), 0x02020202u);
    EXPECT_EQ(At(dst, 2), 0xFF112233u);  // copied, forced opaque
    EXPECT_EQ(At(dst, 3), 0xFF7F007Eu);

    auto fill = Row({0, 0, 0});
    FillRow(fill.data(), 2, 0xAABBCCDD);
    EXPECT_EQ(At(fill, 1), 0xAABBCCDDu);
    EXPECT_EQ(At(fill, 2), 0u);
    FillRow(fill.data(), -1, 1);  // nothing for N <= 0
    EXPECT_EQ(At(fill, 0), 0xAABBCCDDu);

    // A 3 x 3 grid; rectangle columns 1..2, rows 0..1 inclusive.
    std::vector<std::uint8_t> grid(9 * 4, 0);
    FillRectPixels(grid.data(), 3, 3, 1, 0, 2, 1, 0x11223344);
    SetAlphaRect(grid.data(), 3, 3, 2, 1, 2, 2, 0x99);
    const TPixel expected[9] = {0, 0x11223344, 0x11223344, 0, 0x11223344, 0x99223344, 0, 0, 0x99000000};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(LoadPixel(&grid[4 * i]), expected[i]) << i;

    auto keyed = Row({0xFF7F007F, 0xFF7F0070});
    ClearKeyAlpha(keyed.data(), 2, kColorKey);
    EXPECT_EQ(At(keyed, 0), 0x007F007Fu);
    EXPECT_EQ(At(keyed, 1), 0xFF7F0070u);
    SetAlphaRow(keyed.data(), 2, 7);
    EXPECT_EQ(At(keyed, 1), 0x077F0070u);

    auto copy = Row({1, 2, 3});
    CopyRow(copy.data(), copy.data() + 4, 2);  // forward copy of overlapping rows keeps the source
    EXPECT_EQ(At(copy, 1), 1u);
    EXPECT_EQ(At(copy, 2), 2u);
}

TEST(PixelRoutines, TablesChooseTheBlendVariant) {
    EXPECT_EQ(MakePixelRoutines(true).BlendRow, &BlendRowMMX);
    EXPECT_EQ(MakePixelRoutines(true).BlendPixel, &BlendPixelMMX);
    EXPECT_EQ(MakePixelRoutines(false).BlendRow, &BlendRowPlain);
    EXPECT_EQ(MakePixelRoutines(false).KeyCopyRow, &KeyCopyRow);
}

}  // namespace
}  // namespace corvane::skin

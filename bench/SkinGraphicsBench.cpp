// Each routine reports bytes per second next to a memcpy of the same buffer
// in the same run, so that its ratio to the memory bandwidth is visible.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <random>
#include <vector>

#include "Skin/Engine/Graphics/BitmapFilters.h"
#include "Skin/Engine/Graphics/DrawRoutines.h"
#include "Skin/Engine/Graphics/MaskRegion.h"
#include "Skin/Engine/Graphics/SkinImage.h"

namespace corvane::skin {
namespace {

// Times the pixel routines of the skin engine: row blending, stretching, blurring, alpha work,
// composing a window from nine pieces and turning a mask into a region. Buffers are filled before
// the timed loop and reused by every iteration, so neither allocation nor random numbers made here
// are timed. Routines with the same signature share one body that takes a function pointer, and
// thin wrappers give each case its own benchmark name. The iteration count is turned into bytes
// after the loop. Pixels are never checked, only speed is measured.
constexpr int kFrameW = 1008;
constexpr int kFrameH = 720;
constexpr int kLargeW = 1920;
constexpr int kLargeH = 1080;

// The generator is seeded afresh on every call, so runs are repeatable and two bitmaps of equal
// size receive the same random sequence. With mixedAlpha false the fourth byte of each pixel is
// then forced to 255. The pointer walks straight through the buffer with no row stride, which
// relies on rows lying end to end at 4 bytes per pixel.
void FillRandom(TskBitmap& b, int w, int h, bool mixedAlpha) {
    b.SetSize(w, h);
    std::mt19937 random(42);
    std::uint8_t* p = b.Bits();
    for (long long i = 0; i < static_cast<long long>(w) * h; ++i, p += 4) {
        StorePixel(p, random());
        if (!mixedAlpha)
            p[3] = 255;
    }
}

void Memcpy(benchmark::State& state, int w, int h) {
    std::vector<std::uint8_t> src(static_cast<std::size_t>(w) * h * 4, 1);
    std::vector<std::uint8_t> dst(src.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size());
        // Letting dst's address escape and then clobbering memory makes the copy count as
        // observed; without the pair the optimiser could drop a memcpy whose result nobody reads.
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    // Counts the copied bytes once, not once for the read and again for the write: 1920 x 1080 x 4
    // = 8,294,400 per large iteration, 1008 x 720 x 4 = 2,903,040 per frame. The other benchmarks
    // count destination bytes the same way, so the rates compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(src.size()));
}

void BM_Memcpy_Large(benchmark::State& state) {
    Memcpy(state, kLargeW, kLargeH);
}
void BM_Memcpy_Frame(benchmark::State& state) {
    Memcpy(state, kFrameW, kFrameH);
}

// Calls the routine once per scan line, 1080 times an iteration, so the cost of the indirect call
// is part of the figure for both variants.
void BlendRows(benchmark::State& state, TRowProc blend) {
    TskBitmap src;
    TskBitmap dst;
    FillRandom(src, kLargeW, kLargeH, true);
    FillRandom(dst, kLargeW, kLargeH, false);
    for (auto _ : state) {
        for (int y = 0; y < kLargeH; ++y)
            blend(src.ScanLine(y), dst.ScanLine(y), kLargeW);
        benchmark::ClobberMemory();
    }
    // The cast comes first so that the whole product is computed in 64 bits; in 32-bit int it
    // would overflow after 258 iterations.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kLargeW * kLargeH * 4);
}

void BM_BlendRowPlain_Large(benchmark::State& state) {
    BlendRows(state, BlendRowPlain);
}
void BM_BlendRowMMX_Large(benchmark::State& state) {
    BlendRows(state, BlendRowMMX);
}

// Stretching an 800 x 600 picture to the frame size; bytes of the destination.
void Stretch(benchmark::State& state, TStretchProc proc, bool sameSize) {
    TskBitmap src;
    // With sameSize the source is 1008 x 720 too, so source and destination rectangles match and
    // no scaling is asked for. Otherwise 800 x 600 grows by 1.26 across and 1.2 down.
    FillRandom(src, sameSize ? kFrameW : 800, sameSize ? kFrameH : 600, true);
    TskBitmap dst;
    FillRandom(dst, kFrameW, kFrameH, false);
    const TRect all = Rect(0, 0, kFrameW, kFrameH);
    for (auto _ : state) {
        proc(dst, all, all, Rect(0, 0, src.Width(), src.Height()), src);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFrameW * kFrameH * 4);
}

void BM_StretchCopy_Frame(benchmark::State& state) {
    Stretch(state, StretchCopy, false);
}
void BM_StretchAlpha_Frame(benchmark::State& state) {
    Stretch(state, StretchAlpha, false);
}
void BM_StretchKey_Frame(benchmark::State& state) {
    Stretch(state, StretchKey, false);
}
void BM_BlockCopy_Frame(benchmark::State& state) {
    Stretch(state, StretchCopy, true);
}
void BM_BlockAlpha_Frame(benchmark::State& state) {
    Stretch(state, StretchAlpha, true);
}

void BM_StackBlur_Frame(benchmark::State& state) {
    TskBitmap b;
    FillRandom(b, kFrameW, kFrameH, false);
    for (auto _ : state) {
        // The second argument comes from the Arg values at the registration, 3 and 12, which shows
        // how the cost changes with it.
        StackBlur(b, static_cast<int>(state.range(0)));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFrameW * kFrameH * 4);
}

void BM_PremultiplyAlpha_Frame(benchmark::State& state) {
    TskBitmap b;
    FillRandom(b, kFrameW, kFrameH, true);
    for (auto _ : state) {
        PremultiplyAlpha(b);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFrameW * kFrameH * 4);
}

void BM_ApplyAlphaMask_Frame(benchmark::State& state) {
    TskBitmap b;
    TskBitmap mask;
    FillRandom(b, kFrameW, kFrameH, true);
    FillRandom(mask, kFrameW, kFrameH, false);
    for (auto _ : state) {
        ApplyAlphaMask(b, mask);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFrameW * kFrameH * 4);
}

// A 1008 x 720 window from a 200 x 150 frame element with 8-pixel borders.
void BM_NinePart_Frame(benchmark::State& state) {
    const bool stretch = state.range(0) != 0;
    TPixelImage sb(200, 150, 32);
    std::mt19937 random(1);
    for (std::size_t i = 0; i < sb.ByteSize(); ++i)
        sb.Data()[i] = static_cast<std::uint8_t>(random());
    TSkinGeometry g;
    // Leaves 8 pixels at the left, right and bottom and 30 at the top of the 200 x 150 source.
    g.ClRect = Rect(8, 30, 192, 142);
    g.LTPt = Point(40, 40);
    g.RTPt = Point(160, 40);
    g.LBPt = Point(40, 130);
    g.RBPt = Point(160, 130);
    // Growth of the window over the source: 808 across and 570 down. Points near the right or
    // bottom edge move by these amounts, so the corners keep their size: the right-hand corner
    // starts at 160 + 808 = 968, still 40 from the edge.
    const int dx = kFrameW - 200;
    const int dy = kFrameH - 150;
    g.NewClRect = Rect(8, 30, 192 + dx, 142 + dy);
    g.NewLTPt = g.LTPt;
    g.NewRTPt = Point(160 + dx, 40);
    g.NewLBPt = Point(40, 130 + dy);
    g.NewRBPt = Point(160 + dx, 130 + dy);
    TSkinStretch s;
    // One flag drives all five settings, so Arg(1) turns every one on and Arg(0) every one off.
    s.LeftStretch = s.TopStretch = s.RightStretch = s.BottomStretch = s.StretchEffect = stretch;
    TPixelImage b(kFrameW, kFrameH, 32);
    for (auto _ : state) {
        CreateSkinImage(g, b, sb, Rect(0, 0, 200, 150), kFrameW, kFrameH, s);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFrameW * kFrameH * 4);
}

// The same nine pieces composed by pixman (SRC, nearest-neighbour scaling or
// normal repeat per piece): the yardstick for the composition above.
void BM_PixmanNinePart_Frame(benchmark::State& state) {
    const bool stretch = state.range(0) != 0;
    std::vector<std::uint32_t> src(200 * 150);
    std::mt19937 random(1);
    for (std::uint32_t& p : src)
        p = random();
    std::vector<std::uint32_t> dst(static_cast<std::size_t>(kFrameW) * kFrameH);
    // pixman uses the caller's memory here and does not free it, so src and dst must outlive the
    // images.
    pixman_image_t* target =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, kFrameW, kFrameH, dst.data(), kFrameW * 4);
    // Source columns and rows of the pieces, and where they go.
    const int sx[4] = {0, 40, 160, 200};
    // The cuts repeat the corner points of BM_NinePart_Frame: 968 and 700 here are its NewRTPt.X
    // and NewLBPt.Y. Change both places together, or the two benchmarks no longer compose the same
    // pieces.
    const int sy[4] = {0, 40, 130, 150};
    const int dx[4] = {0, 40, kFrameW - 40, kFrameW};
    const int dy[4] = {0, 40, kFrameH - 20, kFrameH};
    std::vector<pixman_image_t*> pieces;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Each piece is a window into src, not a copy: it starts at its own first pixel but
            // keeps the full 800-byte row stride. The centre piece starts at pixel 40 * 200 + 40 =
            // 8040.
            pixman_image_t* piece = pixman_image_create_bits(
                PIXMAN_a8r8g8b8, sx[c + 1] - sx[c], sy[r + 1] - sy[r],
                src.data() + static_cast<std::size_t>(sy[r]) * 200 + static_cast<std::size_t>(sx[c]),
                200 * 4);
            if (stretch) {
                pixman_transform_t t;
                // A pixman transform maps destination to source, so the factor is source over
                // destination: 120 / 928, about 0.129, across the centre piece, and 1 for the
                // corners.
                pixman_transform_init_scale(
                    &t, pixman_double_to_fixed(double(sx[c + 1] - sx[c]) / (dx[c + 1] - dx[c])),
                    pixman_double_to_fixed(double(sy[r + 1] - sy[r]) / (dy[r + 1] - dy[r])));
                pixman_image_set_transform(piece, &t);
                pixman_image_set_filter(piece, PIXMAN_FILTER_NEAREST, nullptr, 0);
            } else {
                // Without a repeat, everything past the piece's own size would be read as
                // transparent. The centre's 120 columns fill 928 as seven whole tiles and 88
                // columns of an eighth.
                pixman_image_set_repeat(piece, PIXMAN_REPEAT_NORMAL);
            }
            pieces.push_back(piece);
        }
    }
    for (auto _ : state) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                pixman_image_composite32(PIXMAN_OP_SRC, pieces[static_cast<std::size_t>(r * 3 + c)], nullptr,
                                         target, 0, 0, 0, 0, dx[c], dy[r], dx[c + 1] - dx[c],
                                         dy[r + 1] - dy[r]);
        benchmark::ClobberMemory();
    }
    // The images go before the vectors whose pixels they point at.
    for (pixman_image_t* piece : pieces)
        pixman_image_unref(piece);
    pixman_image_unref(target);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFrameW * kFrameH * 4);
}

// A window mask: black with rounded-off corners, and a checkered worst case.
void BM_MaskToRegion_Frame(benchmark::State& state) {
    const bool checkered = state.range(0) != 0;
    TPixelImage mask(kFrameW, kFrameH, 24);
    for (int y = 0; y < kFrameH; ++y)
        for (int x = 0; x < kFrameW; ++x) {
            // The checkered mask has no two equal neighbours in a row, giving 504 separate
            // one-pixel runs per line. The other cuts each corner diagonally: row 0 loses x = 0 to
            // 5, row 5 only x = 0.
            bool outside = checkered ? (x + y) % 2 != 0
                                     : (std::min(x, kFrameW - 1 - x) + std::min(y, kFrameH - 1 - y) < 6);
            mask.SetPixel(x, y, outside ? 0xFFFFFF : 0);
        }
    // One region rebuilt again and again, as a window keeps its shape.
    TskRegion region;
    for (auto _ : state) {
        CreateRegionFromMask(mask, region);
        benchmark::DoNotOptimize(region.Rects().data());
    }
    // The mask has 24-bit pixels, so its own byte size is used instead of 4 bytes per pixel.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(mask.ByteSize()));
}

// Each memcpy is registered ahead of the routines that work at its size, so the yardstick is
// printed above them.
BENCHMARK(BM_Memcpy_Large);
BENCHMARK(BM_BlendRowPlain_Large);
BENCHMARK(BM_BlendRowMMX_Large);
BENCHMARK(BM_Memcpy_Frame);
BENCHMARK(BM_StretchCopy_Frame);
BENCHMARK(BM_StretchAlpha_Frame);
BENCHMARK(BM_StretchKey_Frame);
BENCHMARK(BM_BlockCopy_Frame);
BENCHMARK(BM_BlockAlpha_Frame);
BENCHMARK(BM_StackBlur_Frame)->Arg(3)->Arg(12);
BENCHMARK(BM_PremultiplyAlpha_Frame);
BENCHMARK(BM_ApplyAlphaMask_Frame);
// The argument means the same in both nine-piece benchmarks, 0 for repeating and 1 for stretching,
// so compare lines with equal arguments.
BENCHMARK(BM_NinePart_Frame)->Arg(0)->Arg(1);
BENCHMARK(BM_PixmanNinePart_Frame)->Arg(0)->Arg(1);
BENCHMARK(BM_MaskToRegion_Frame)->Arg(0)->Arg(1);

}  // namespace
}  // namespace corvane::skin

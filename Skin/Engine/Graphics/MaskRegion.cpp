#include "Skin/Engine/Graphics/MaskRegion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Platform/Base/ByteWriter.h"
#include "Skin/Engine/Graphics/ImagePieces.h"

namespace corvane::skin {

namespace {

// A mask pixel is black when its blue, green and red bytes are all zero (the
// alpha byte of a 32-bit mask does not count).
template <int Bytes>
bool IsBlackPixel(const std::uint8_t* p) {
    return (p[0] | p[1] | p[2]) == 0;
}

// Sixteen pixels at once: the common case of a window mask is long black runs.
template <int Bytes>
bool AreSixteenBlack(const std::uint8_t* p) {
    std::uint64_t any = 0;
    for (int i = 0; i < 2 * Bytes; ++i) {
        std::uint64_t word;
        std::memcpy(&word, p + 8 * i, 8);
        any |= word;
    }
    if constexpr (Bytes == 4)
        any &= 0x00FFFFFF00FFFFFFull;
    return any == 0;
}

#if defined(__SSE2__)
// Bit k set when byte k of the 16 from `p` is zero.
inline std::uint64_t ZeroBytes16(const std::uint8_t* p) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())));
}

// Sixteen 24-bit pixels: the zero bytes of their 48, then a pixel is black
// where its three bytes are; its bit (every third) is folded down to bit i.
inline std::uint64_t BlackBits16Of24(const std::uint8_t* p) {
    const std::uint64_t z = ZeroBytes16(p) | (ZeroBytes16(p + 16) << 16) | (ZeroBytes16(p + 32) << 32);
    std::uint64_t t = z & (z >> 1) & (z >> 2) & 0x249249249249ull;
    t = (t | (t >> 2)) & 0x0C30C30C30C3ull;
    t = (t | (t >> 4)) & 0x00F00F00F00Full;
    t = (t | (t >> 8)) & 0x0000FF0000FFull;
    return (t | (t >> 16)) & 0xFFFF;
}
#endif

template <int Bytes>
bool AreSixtyFourBlack(const std::uint8_t* p) {
    // The first pixels alone settle most blocks that are not all black.
    if (!AreSixteenBlack<Bytes>(p))
        return false;
    return AreSixteenBlack<Bytes>(p + 16 * Bytes) && AreSixteenBlack<Bytes>(p + 32 * Bytes) &&
           AreSixteenBlack<Bytes>(p + 48 * Bytes);
}

// Bits of sixteen pixels from `p`.
template <int Bytes>
std::uint64_t BlackBits16(const std::uint8_t* p) {
#if defined(__SSE2__)
    if constexpr (Bytes == 3)
        return BlackBits16Of24(p);
#endif
    if (AreSixteenBlack<Bytes>(p))
        return 0xFFFF;
    std::uint64_t bits = 0;
    for (int j = 0; j < 16; ++j)
        bits |= std::uint64_t{IsBlackPixel<Bytes>(p + j * Bytes)} << j;
    return bits;
}

// Bit i set when pixel i of the `count` (at most 64) from `p` is black.
template <int Bytes>
std::uint64_t BlackBits(const std::uint8_t* p, int count) {
    std::uint64_t bits = 0;
    int i = 0;
    for (; i + 16 <= count; i += 16)
        bits |= BlackBits16<Bytes>(p + i * Bytes) << i;
    for (; i < count; ++i)
        bits |= std::uint64_t{IsBlackPixel<Bytes>(p + i * Bytes)} << i;
    return bits;
}

// 64 pixels make at most 33 runs.
constexpr std::size_t kRunsOfABlock = 33;

// The index of the lowest set bit of a non-zero word, ready to add to a
// packed 64-bit word. On x86-64 the bit scan already leaves a 64-bit index
// (and only a zero word, never passed here, would leave the register as it
// was, which clearing it first settles); the builtins answer an int that the
// compiler widens again.
inline std::uint64_t LowestBit(std::uint64_t bits) {
#if defined(__x86_64__) && defined(__GNUC__)
    std::uint64_t index;
    asm("xorl %k0, %k0\n\tbsfq %1, %0" : "=&r"(index) : "r"(bits) : "cc");
    return index;
#else
    return static_cast<std::uint32_t>(__builtin_ctzll(bits));
#endif
}

// A run as a rectangle, its left and top then its right and bottom as two
// 64-bit words; `top` and `bottom` are already in the high halves.
inline void PutRun(TRect* out, int left, int right, std::uint64_t top, std::uint64_t bottom) {
    const std::uint64_t words[2] = {static_cast<std::uint32_t>(left) | top,
                                    static_cast<std::uint32_t>(right) | bottom};
    static_assert(sizeof words == sizeof(TRect));
    std::memcpy(out, words, sizeof words);
}

// Where runs are written: straight into a vector's elements from `out` on.
// The elements the vector already holds are room to write over; more are
// made only when a block might not fit, so a shape rebuilt in the storage
// of an earlier one is written without clearing or copying anything.
class TRunCursor {
public:
    TRunCursor(std::vector<TRect>& rects, std::size_t used)
        : out(rects.data() + used), rects_(rects), limit_(rects.data() + rects.size()) {}

    std::size_t Used() const { return static_cast<std::size_t>(out - rects_.data()); }
    TRect* At(std::size_t index) const { return rects_.data() + index; }
    // Room for `count` more runs from `out`.
    void MakeRoom(std::size_t count) {
        if (static_cast<std::size_t>(limit_ - out) >= count)
            return;
        const std::size_t used = Used();
        rects_.resize(used + count);
        out = rects_.data() + used;
        limit_ = rects_.data() + rects_.size();
    }
    // The vector ends with the last run written.
    void Finish() { rects_.resize(Used()); }

    TRect* out;  // the next run goes here

private:
    std::vector<TRect>& rects_;
    TRect* limit_;
};

// The black runs of one mask row, read in place 64 pixels at a time: a
// block's runs begin at the black pixels after a white one and end at the
// white ones after a black one.
template <int Bytes>
void RowRuns(const std::uint8_t* row, int width, int x, int y, TRunCursor& cursor) {
    const std::uint64_t top = std::uint64_t{static_cast<std::uint32_t>(y)} << 32;
    const std::uint64_t bottom = std::uint64_t{static_cast<std::uint32_t>(y + 1)} << 32;
    bool open = false;  // a run began in an earlier block and goes on
    int start = 0;
    for (int base = 0; base < width; base += 64) {
        const int count = std::min(64, width - base);
        // Inside a long run (a window mask's common case) a black block only
        // has to be seen.
        if (open && count == 64 && AreSixtyFourBlack<Bytes>(row + base * Bytes))
            continue;
        cursor.MakeRoom(kRunsOfABlock);
        TRect* out = cursor.out;
        const std::uint64_t bits = BlackBits<Bytes>(row + base * Bytes, count);
        const std::uint64_t before = (bits << 1) | std::uint64_t{open};
        const std::uint64_t inBlock = count < 64 ? (std::uint64_t{1} << count) - 1 : ~std::uint64_t{0};
        std::uint64_t starts = bits & ~before;
        std::uint64_t ends = ~bits & before & inBlock;  // the pixel after a run's last
        const int left = base + x;
        if (open && ends) {
            PutRun(out++, start + x, left + std::countr_zero(ends), top, bottom);
            ends &= ends - 1;
            open = false;
        }
        // Every end left has its start in this block; the two walks are
        // independent of each other. Left of 0 or more: a bit's index adds
        // to the packed word itself (it cannot carry into the row).
        if (left >= 0) {
            const std::uint64_t leftWord = top | static_cast<std::uint32_t>(left);
            const std::uint64_t rightWord = bottom | static_cast<std::uint32_t>(left);
            while (ends) {
                const std::uint64_t words[2] = {leftWord + LowestBit(starts), rightWord + LowestBit(ends)};
                std::memcpy(out++, words, sizeof words);
                starts &= starts - 1;
                ends &= ends - 1;
            }
        }
        while (ends) {
            PutRun(out++, left + static_cast<int>(LowestBit(starts)),
                   left + static_cast<int>(LowestBit(ends)), top, bottom);
            starts &= starts - 1;
            ends &= ends - 1;
        }
        cursor.out = out;
        if (starts) {
            start = base + std::countr_zero(starts);
            open = true;
        }
    }
    if (open) {
        cursor.MakeRoom(1);
        PutRun(cursor.out++, start + x, width + x, top, bottom);
    }
}

}  // namespace

void AppendMaskRuns(const TPixelImage& mask, int x, int y, std::vector<TRect>& runs) {
    if (mask.Empty())
        return;
    TRunCursor cursor(runs, runs.size());
    for (int row = 0; row < mask.Height(); ++row) {
        if (mask.BitsPerPixel() == 32)
            RowRuns<4>(mask.ScanLine(row), mask.Width(), x, row + y, cursor);
        else
            RowRuns<3>(mask.ScanLine(row), mask.Width(), x, row + y, cursor);
    }
    cursor.Finish();
}

std::vector<TRect> MaskRuns(const TPixelImage& mask, int x, int y) {
    std::vector<TRect> runs;
    AppendMaskRuns(mask, x, y, runs);
    return runs;
}

std::vector<std::uint8_t> BuildMaskRgnData(const TPixelImage& mask, int x, int y) {
    if (mask.Empty())
        return {};
    const std::vector<TRect> runs = MaskRuns(mask, x, y);
    corvane::ByteWriter out;
    auto putRect = [&out](const TRect& r) {
        out.I32(r.Left);
        out.I32(r.Top);
        out.I32(r.Right);
        out.I32(r.Bottom);
    };
    out.U32(32);
    out.U32(1);  // RDH_RECTANGLES
    out.U32(static_cast<std::uint32_t>(runs.size()));
    out.U32(0);
    putRect(Rect(x, y, x + mask.Width(), y + mask.Height()));
    for (const TRect& r : runs)
        putRect(r);
    return out.Take();
}

namespace {

// Whether the row of runs from `row` to the cursor is the band from
// `bandStart` to `row` again, one row further down.
bool SameRunsAsBand(const TRunCursor& cursor, std::size_t bandStart, std::size_t row, int y) {
    const std::size_t count = cursor.Used() - row;
    if (row - bandStart != count || cursor.At(bandStart)->Bottom != y)
        return false;
    const TRect* band = cursor.At(bandStart);
    const TRect* runs = cursor.At(row);
    for (std::size_t i = 0; i < count; ++i)
        if (band[i].Left != runs[i].Left || band[i].Right != runs[i].Right)
            return false;
    return true;
}

// Row `y`'s runs (from `row` to the cursor) join the band above when they
// are its runs and touch it: a window's shape keeps one band for its many
// equal rows, as the window layer's regions keep them.
void AddRowToBands(TRunCursor& cursor, std::size_t& bandStart, std::size_t row, int y) {
    if (cursor.Used() == row) {
        bandStart = row;  // a row without runs ends the band above
        return;
    }
    if (!SameRunsAsBand(cursor, bandStart, row, y)) {
        bandStart = row;
        return;
    }
    for (TRect* r = cursor.At(bandStart); r != cursor.At(row); ++r)
        r->Bottom = y + 1;
    cursor.out = cursor.At(row);
}

}  // namespace

TskRegion CreateRegionFromMask(const TPixelImage& mask) {
    TskRegion region;
    CreateRegionFromMask(mask, region);
    return region;
}

void CreateRegionFromMask(const TPixelImage& mask, TskRegion& region) {
    TRunCursor cursor(region.Rewrite(), 0);
    std::size_t bandStart = 0;
    for (int y = 0; y < mask.Height(); ++y) {
        const std::size_t row = cursor.Used();
        if (mask.BitsPerPixel() == 32)
            RowRuns<4>(mask.ScanLine(y), mask.Width(), 0, y, cursor);
        else
            RowRuns<3>(mask.ScanLine(y), mask.Width(), 0, y, cursor);
        AddRowToBands(cursor, bandStart, row, y);
    }
    cursor.Finish();
}

namespace {

// A vertical mask strip W x H from the mask's columns Left..Right: the band
// rows StripTop..StripBottom tiled, the end pieces from ClTop and to ClBottom.
void BuildVerticalMask(TPixelImage& out, const TPixelImage& mask, int left, int right, int h, int clTop,
                       int clBottom, int stripTop, int stripBottom) {
    const int w = right - left;
    SetImageSize(out, w, h, mask.BitsPerPixel());
    if (stripBottom != stripTop)
        TileDown(out, 0, h, 0, w, mask, Rect(left, stripTop, right, stripBottom));
    if (stripTop - clTop > 0)
        CopyPiece(out, Rect(0, 0, w, stripTop - clTop), mask, Rect(left, clTop, right, stripTop));
    if (clBottom - stripBottom > 0)
        CopyPiece(out, Rect(0, h - (clBottom - stripBottom), w, h), mask,
                  Rect(left, stripBottom, right, clBottom));
}

// A horizontal mask strip AW x H from the mask's rows Top..Top + H.
void BuildHorizontalMask(TPixelImage& out, const TPixelImage& mask, int top, int aw, int h, int stripLeft,
                         int stripRight, int newLeft, int newRight) {
    SetImageSize(out, aw, h, mask.BitsPerPixel());
    if (stripRight != stripLeft)
        TileAcross(out, newLeft, newRight, 0, h, mask, Rect(stripLeft, top, stripRight, top + h));
    CopyPiece(out, Rect(0, 0, stripLeft, h), mask, Rect(0, top, stripLeft, top + h));
    CopyPiece(out, Rect(newRight, 0, aw, h), mask, Rect(stripRight, top, mask.Width(), top + h));
}

}  // namespace

void CreateSkinBorderMasks(const TSkinGeometry& g, const TPixelImage& mask, TPixelImage& topMask,
                           TPixelImage& leftMask, TPixelImage& rightMask, TPixelImage& bottomMask, int aw,
                           int ah) {
    (void)ah;
    const TRect& cl = g.ClRect;
    const int clientH = RectHeight(g.NewClRect);
    if (cl.Left > 0 && clientH > 0)
        BuildVerticalMask(leftMask, mask, 0, cl.Left, clientH, cl.Top, cl.Bottom, g.LTPt.Y, g.LBPt.Y);
    if (mask.Width() - cl.Right > 0 && clientH > 0)
        BuildVerticalMask(rightMask, mask, cl.Right, mask.Width(), clientH, cl.Top, cl.Bottom, g.RTPt.Y,
                          g.RBPt.Y);
    if (aw > 0 && cl.Top > 0)
        BuildHorizontalMask(topMask, mask, 0, aw, cl.Top, g.LTPt.X, g.RTPt.X, g.NewLTPt.X, g.NewRTPt.X);
    const int bottomH = mask.Height() - cl.Bottom;
    if (aw >= 1 && bottomH >= 1)
        BuildHorizontalMask(bottomMask, mask, cl.Bottom, aw, bottomH, g.LBPt.X, g.RBPt.X, g.NewLBPt.X,
                            g.NewRBPt.X);
}

TskRegion CreateSkinRegion(const TSkinGeometry& g, const TPixelImage& mask, int aw, int ah) {
    if (g.NewRTPt.X < g.NewLTPt.X || g.NewLBPt.Y < g.NewLTPt.Y || mask.Empty() || IsNullRect(g.NewClRect))
        return {};
    TPixelImage top;
    TPixelImage left;
    TPixelImage right;
    TPixelImage bottom;
    CreateSkinBorderMasks(g, mask, top, left, right, bottom, aw, ah);
    TskRegion region = TskRegion::FromRect(g.NewClRect);
    const TRect& ncl = g.NewClRect;
    region.Union(TskRegion(MaskRuns(top, 0, 0)));
    region.Union(TskRegion(MaskRuns(bottom, 0, ncl.Bottom)));
    region.Union(TskRegion(MaskRuns(left, 0, ncl.Top)));
    region.Union(TskRegion(MaskRuns(right, ncl.Right, ncl.Top)));
    return region;
}

}  // namespace corvane::skin

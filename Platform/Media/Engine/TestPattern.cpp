/*
 * Draws a moving test picture that carries its own number, and reads that number back from a
 * decoded picture. The number is a row of light and dark blocks near the bottom, with the inverse
 * row below it. Writer and reader take their block positions from the same layout function, so
 * both follow any change made there.
 */
#include "Platform/Media/Engine/TestPattern.h"

#include <cstdlib>

namespace corvane::media {

namespace {

constexpr std::uint8_t Dark = 16;
constexpr std::uint8_t Light = 235;
constexpr int BarSpeed = 6;  // pixels a picture

struct TLayout {
    int BlockWidth;
    int RowHeight;
    int BitsTop;
    int InverseTop;
};

TLayout LayoutOf(int width, int height) {
    const int rowHeight = height / 8;
    return {width / TTestPattern::CounterBits, rowHeight, height - 2 * rowHeight, height - rowHeight};
}

// Mean luma (from BGRA) of the middle half of a block.
int BlockLevel(const TAVPicture& p, int left, int top, int width, int height) {
    int sum = 0;
    int count = 0;
    // Keeps off the block's edges, where coding or scaling can bleed in its neighbours.
    for (int y = top + height / 4; y < top + height * 3 / 4; ++y)
        for (int x = left + width / 4; x < left + width * 3 / 4; ++x) {
            const std::uint8_t* px = p.Bgra.data() + static_cast<std::size_t>((y * p.Width + x) * 4);
            sum += (px[0] + 2 * px[1] + px[2]) / 4;
            ++count;
        }
    return count == 0 ? 0 : sum / count;
}

}  // namespace

TYuvPicture TTestPattern::Next() {
    TYuvPicture p = TYuvPicture::Blank(width_, height_);
    const TLayout layout = LayoutOf(width_, height_);
    const int barLeft = static_cast<int>((counter_ * BarSpeed) % static_cast<std::uint32_t>(width_));
    const int barWidth = width_ / 10;
    for (int y = 0; y < layout.BitsTop; ++y)
        for (int x = 0; x < width_; ++x) {
            // Adding the width keeps the remainder from going negative, so the bar wraps round: at
            // width 320 with the bar at 310, x = 5 gives 15, which is inside its 32 pixels.
            const bool bar = ((x - barLeft + width_) % width_) < barWidth;
            p.Y[static_cast<std::size_t>(y * width_ + x)] =
                bar ? Light : static_cast<std::uint8_t>(40 + (x + y) * 100 / (width_ + height_));
        }
    for (int bit = 0; bit < CounterBits; ++bit) {
        // The highest bit is drawn leftmost, the order in which ReadCounter shifts them in.
        const bool set = ((counter_ >> (CounterBits - 1 - bit)) & 1u) != 0;
        for (int y = layout.BitsTop; y < height_; ++y) {
            const bool inverse = y >= layout.InverseTop;
            for (int x = bit * layout.BlockWidth; x < (bit + 1) * layout.BlockWidth; ++x)
                p.Y[static_cast<std::size_t>(y * width_ + x)] = set != inverse ? Light : Dark;
        }
    }
    // A colour wash that moves with the bar, so the chroma planes change too.
    for (std::size_t i = 0; i < p.U.size(); ++i)
        p.U[i] = static_cast<std::uint8_t>(128 + (static_cast<int>((i + counter_ * 3) % 64) - 32) / 4);
    ++counter_;
    return p;
}

std::optional<std::uint16_t> TTestPattern::ReadCounter(const TAVPicture& p) {
    // Blocks at least 4 wide and rows at least 2 high leave BlockLevel some pixels to average; the
    // size check keeps its reads inside the buffer.
    if (p.Width < CounterBits * 4 || p.Height < 16 ||
        p.Bgra.size() != static_cast<std::size_t>(p.Width * p.Height * 4))
        return std::nullopt;
    const TLayout layout = LayoutOf(p.Width, p.Height);
    std::uint16_t value = 0;
    for (int bit = 0; bit < CounterBits; ++bit) {
        const int left = bit * layout.BlockWidth;
        const int upper = BlockLevel(p, left, layout.BitsTop, layout.BlockWidth, layout.RowHeight);
        const int lower = BlockLevel(p, left, layout.InverseTop, layout.BlockWidth, layout.RowHeight);
        // A written pair is far apart, 235 against 16 in luma. A pair closer than 80 is too
        // damaged to trust, and one such bit voids the whole number.
        if (std::abs(upper - lower) < 80)
            return std::nullopt;
        // Bits read as 1, 0, 1 build up 1, 2 and then 5.
        value = static_cast<std::uint16_t>((value << 1) | (upper > lower ? 1 : 0));
    }
    return value;
}

}  // namespace corvane::media

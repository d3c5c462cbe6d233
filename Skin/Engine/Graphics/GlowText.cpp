/*
 * Draws caption text over a blurred glow or a fading mirror image of itself. The effect text is
 * first drawn in clRed into a temporary bitmap, whose red channel then serves as a coverage mask
 * that becomes the opacity of the wanted colour. The glow variants differ in their stamps, backing
 * block and blur, but all end in Finish, which tints the mask, merges it onto the canvas and draws
 * the real text last so that it lies on top.
 */
#include "Skin/Engine/Graphics/GlowText.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Skin/Engine/Graphics/BitmapFilters.h"

namespace corvane::skin {

namespace {

// A pixel offset at which one more copy of the text is drawn into the mask.
struct TStamp {
    int dx;
    int dy;
};

// The nine stamps of the Vista-style glow.
constexpr TStamp kVistaStamps[] = {{-1, -1}, {-2, -2}, {-1, 0}, {-2, 0}, {1, 0},
                                   {2, 0},   {1, 1},   {2, 2},  {0, 0}};
// The text and its four direct neighbours, which thicken the strokes by one pixel on each side
// before the blur.
constexpr TStamp kThickStamps[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The glow bitmap: the rectangle's size plus Margin on every side, all zero.
bool MakeGlowBitmap(TskBitmap& glow, const TRect& rect, int margin) {
    // A 100 by 20 rectangle with margin 10 gives a 120 by 40 bitmap, leaving the blur room to
    // spread past the text's box.
    return glow.SetSize(RectWidth(rect) + 2 * margin, RectHeight(rect) + 2 * margin) && !glow.Empty();
}

// Every pixel becomes the glow colour with its blurred red as opacity.
void TintByRed(TskBitmap& glow, TColor color) {
    const TPixel rgb = ColorToPixel(color) & 0xFFFFFF;
    std::uint8_t* p = glow.Bits();
    // The red byte p[2] is read before StorePixel overwrites it: a blurred red of 128 becomes an
    // opacity of 128.
    for (long long i = 0, n = static_cast<long long>(glow.Width()) * glow.Height(); i < n; ++i, p += 4)
        StorePixel(p, rgb | (static_cast<TPixel>(p[2]) << 24));
    glow.SetAlphaBlend(true);
}

template <std::size_t N>
void Stamp(TskBitmap& glow, IskTextRenderer& renderer, const std::string& text, const TRect& box,
           unsigned flags, const TStamp (&stamps)[N]) {
    for (const TStamp& s : stamps)
        renderer.DrawText(glow, text, OffsetRect(box, s.dx, s.dy), flags, clRed);
}

void Finish(TskBitmap& canvas, IskTextRenderer& renderer, TskBitmap& glow, TColor color, TPoint at,
            const TRect& rect, const std::string& text, unsigned flags) {
    // Tinting replaces the red channel with the glow colour's own, so stamping and blurring must
    // be finished by now.
    TintByRed(glow, color);
    glow.DrawTo(canvas, at.X, at.Y);
    renderer.DrawText(canvas, text, rect, flags, renderer.FontColor());
}

void DrawSoftGlow(TskBitmap& canvas, IskTextRenderer& renderer, const TRect& rect, const std::string& text,
                  unsigned flags, int glowOffset, TColor glowColor, int glowSize, bool thick) {
    // The same value is margin and blur radius, so the border grows with the distance the glow
    // spreads.
    const int m = ClampGlowSize(glowSize);
    TskBitmap glow;
    if (!MakeGlowBitmap(glow, rect, m))
        return;
    const TRect box = Rect(m, m, RectWidth(rect) + m, RectHeight(rect) + m);
    if (thick)
        Stamp(glow, renderer, text, box, flags, kThickStamps);
    else
        renderer.DrawText(glow, text, box, flags, clRed);
    StackBlur(glow, m);
    // Taking the margin off again lines the two texts up: with a left of 20, an offset of 1 and a
    // margin of 5 the bitmap goes to 16, and its text box, 5 further in, starts at 21.
    Finish(canvas, renderer, glow, glowColor, Point(rect.Left + glowOffset - m, rect.Top + glowOffset - m),
           rect, text, flags);
}

void DrawVista(TskBitmap& canvas, IskTextRenderer& renderer, const TRect& rect, const std::string& text,
               unsigned flags, TColor color, int margin, const TRect& block, int blur) {
    TskBitmap glow;
    if (!MakeGlowBitmap(glow, rect, margin))
        return;
    const TRect box = Rect(margin, margin, RectWidth(rect) + margin, RectHeight(rect) + margin);
    // The block's values are added to the box's edges. For a 100 by 20 rectangle with margin 10
    // the box is (10, 10, 110, 30), and (3, 3, -3, -3) shrinks it to (13, 13, 107, 27).
    glow.FillRect(
        Rect(box.Left + block.Left, box.Top + block.Top, box.Right + block.Right, box.Bottom + block.Bottom),
        ColorToPixel(clRed));
    Stamp(glow, renderer, text, box, flags, kVistaStamps);
    // Two passes spread twice the radius, which is why the callers pair radius 5 with margin 10
    // and radius 6 with margin 12.
    StackBlur(glow, blur);
    StackBlur(glow, blur);
    Finish(canvas, renderer, glow, color, Point(rect.Left - margin, rect.Top - margin), rect, text, flags);
}

}  // namespace

int ClampGlowSize(int glowSize) {
    return std::clamp(glowSize, 0, kMaxStackBlurRadius);
}

void DrawThickGlowText(TskBitmap& canvas, IskTextRenderer& renderer, const TRect& rect,
                       const std::string& text, unsigned flags, int glowOffset, TColor glowColor,
                       int glowSize) {
    DrawSoftGlow(canvas, renderer, rect, text, flags, glowOffset, glowColor, glowSize, true);
}

void DrawGlowText(TskBitmap& canvas, IskTextRenderer& renderer, const TRect& rect, const std::string& text,
                  unsigned flags, int glowOffset, TColor glowColor, int glowSize) {
    DrawSoftGlow(canvas, renderer, rect, text, flags, glowOffset, glowColor, glowSize, false);
}

void DrawVistaGlowTextLayered(TskBitmap& canvas, IskTextRenderer& renderer, const TRect& rect,
                              const std::string& text, unsigned flags, TColor color) {
    // The block behind the text: its box inset by 3 on all sides.
    DrawVista(canvas, renderer, rect, text, flags, color, 10, Rect(3, 3, -3, -3), 5);
}

void DrawVistaGlowText(TskBitmap& canvas, IskTextRenderer& renderer, const TRect& rect,
                       const std::string& text, unsigned flags, TColor color) {
    // The block behind the text: 2 lower at the top, 2 higher at the bottom, 3 wider on each side.
    DrawVista(canvas, renderer, rect, text, flags, color, 12, Rect(-3, 2, 3, -2), 6);
}

void DrawReflectionText(TskBitmap& canvas, IskTextRenderer& renderer, const TRect& rect,
                        const std::string& text, unsigned flags, int offset, TColor color) {
    const int w = RectWidth(rect);
    const int h = RectHeight(rect);
    TskBitmap mirror;
    if (mirror.SetSize(w, h) && !mirror.Empty()) {
        const TRect box = Rect(0, 0, w, h);
        renderer.DrawText(mirror, text, box, flags, clRed);
        // This measurement is in the mirror's own coordinates and steers the fade; the later one
        // uses the canvas rectangle and steers the placement.
        const TRect measured = renderer.MeasureText(text, box, flags | DT_CALCRECT);
        const int top = std::clamp(measured.Top, 0, h);
        const int bottom = std::clamp(measured.Bottom, 0, h);
        const int canvasBottom = renderer.MeasureText(text, rect, flags | DT_CALCRECT).Bottom;
        if (bottom - top > 0) {
            const TPixel rgb = ColorToPixel(color) & 0xFFFFFF;
            for (int y = 0; y < h; ++y) {
                std::uint8_t* row = mirror.ScanLine(y);
                if (y < top || y > bottom || y >= h) {
                    std::memset(row, 0, static_cast<std::size_t>(w) * 4);
                    continue;
                }
                // Opacity by the distance from the text's own bottom: 0.7 there, fading upwards.
                float k = 0.7f - static_cast<float>(bottom - y) / static_cast<float>(bottom - top);
                // For text 20 rows high, k is 0.2 ten rows above the bottom and would be negative
                // beyond fourteen, so the upper part of the text leaves no reflection.
                if (k < 0)
                    k = 0;
                for (int x = 0; x < w; ++x) {
                    auto alpha = static_cast<TPixel>(static_cast<float>(row[4 * x + 2]) * k);
                    StorePixel(row + 4 * x, rgb | (alpha << 24));
                }
            }
            std::vector<std::uint8_t> swap(static_cast<std::size_t>(w) * 4);
            // The flip must follow the fade, which counts rows in the upright picture. With an odd
            // height the middle row stays in place.
            for (int y = 0; y < h / 2; ++y) {
                std::memcpy(swap.data(), mirror.ScanLine(y), swap.size());
                std::memcpy(mirror.ScanLine(y), mirror.ScanLine(h - 1 - y), swap.size());
                std::memcpy(mirror.ScanLine(h - 1 - y), swap.data(), swap.size());
            }
            mirror.SetAlphaBlend(true);
            // Flipping moved row bottom to h - 1 - bottom, so this offset puts the most opaque row
            // at canvasBottom + offset - 1, whatever space lay below the text in its box.
            mirror.DrawTo(canvas, rect.Left, canvasBottom + bottom + offset - h);
        }
    }
    // Outside the condition, so the caption is drawn even when there is no mirror bitmap or no
    // measured height.
    renderer.DrawText(canvas, text, rect, flags, renderer.FontColor());
}

}  // namespace corvane::skin

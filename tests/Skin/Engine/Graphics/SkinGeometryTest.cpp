/*
 * Pins down the integer arithmetic of the rectangle, colour, button layout and glyph strip helpers
 * with small worked numbers, so a change in rounding or edge inclusion fails a test. Each test
 * builds its own inputs and shares no state with the others. The layout tests run tables of cases
 * through one 100 x 30 button and stream the case's inputs into the failure message. The glyph
 * test first checks the frame arithmetic, then draws a frame onto a canvas and reads pixels back.
 */
#include "Skin/Engine/Graphics/SkinGeometry.h"

#include <gtest/gtest.h>

#include "Skin/Engine/Graphics/ButtonLayout.h"

namespace corvane::skin {
namespace {

TEST(SkinGeometry, RectangleHelpers) {
    TRect r = Rect(2, 3, 12, 8);
    EXPECT_EQ(RectWidth(r), 10);
    EXPECT_EQ(RectHeight(r), 5);
    // One extent of zero or less is enough: the first rectangle is 0 wide, the second 10 - 18 = -8
    // high in effect, as its bottom 2 lies above its top 10.
    EXPECT_TRUE(IsNullRect(Rect(5, 0, 5, 10)));
    EXPECT_TRUE(IsNullRect(Rect(5, 10, 6, 2)));
    EXPECT_FALSE(IsNullRect(r));
    EXPECT_TRUE(IsNullPoint(Point(0, 4)));
    EXPECT_FALSE(IsNullPoint(Point(1, 4)));
    // The two point tests differ on the right and bottom edges: IsPointInRect includes them,
    // PtInRect does not.
    EXPECT_TRUE(IsPointInRect(Rect(0, 0, 10, 10), Point(10, 10)));
    EXPECT_FALSE(PtInRect(Rect(0, 0, 10, 10), Point(10, 10)));
    EXPECT_TRUE(RectInRect(Rect(1, 1, 5, 5), Rect(0, 0, 10, 10)));
    EXPECT_FALSE(RectInRect(Rect(1, 1, 10, 5), Rect(0, 0, 10, 10)));
    EXPECT_TRUE(RectsOverlapVert(Rect(0, 5, 3, 20), Rect(0, 0, 10, 10)));
    EXPECT_TRUE(RectsOverlapVert(Rect(0, -5, 3, 9), Rect(0, 0, 10, 10)));
    EXPECT_FALSE(RectsOverlapVert(Rect(0, -5, 3, 10), Rect(0, 0, 10, 10)));
    TRect moved = Rect(50, 50, 60, 54);
    TRect result;
    // The spare 21 columns and 7 rows are halved downwards, giving 100 + 10 and 200 + 3. The first
    // argument is moved as well as the result.
    CenterRect(moved, Rect(100, 200, 131, 211), result);
    EXPECT_EQ(result, Rect(110, 203, 120, 207));
    EXPECT_EQ(moved, result);
    ClearRect(moved);
    EXPECT_EQ(moved, TRect{});
    EXPECT_TRUE(RectsEqual(r, Rect(2, 3, 12, 8)));
    EXPECT_EQ(IntMax(-1, 3), 3);
    EXPECT_EQ(IntMin(-1, 3), -1);
    // Each channel is averaged separately and truncated: 0x10 and 0x03 give 19 / 2 = 9, with no
    // carry between channels.
    EXPECT_EQ(MiddleColor(0x00FF0010, 0x00010203), 0x00800109u);
}

struct TLayoutCase {
    int layout;
    int margin;
    int glyphW;
    TButtonPositions expected;
};

TEST(ButtonLayout, GlyphAndTextPositions) {
    // Rect (0, 0, 100, 30), glyph 16 x 16 (or none), text 40 x 13, spacing 4.
    const TLayoutCase cases[] = {
        {0, -1, 16, {40, 9, 20, 7}},                                   // hw = 30
        {1, -1, 16, {20, 9, 64, 7}},   {2, -1, 16, {30, 18, 42, -1}},  // hh = 16
        {3, -1, 16, {30, -1, 42, 15}}, {0, 5, 16, {25, 9, 5, 7}},
        {0, 5, 0, {5, 9, 5, 7}},  // no glyph: the spacing is ignored
        {1, 5, 16, {35, 9, 79, 7}},    {2, 5, 16, {30, 25, 42, 5}},
        {3, 5, 16, {30, -8, 42, 9}},
    };
    // Margin -1 centres the pair; otherwise the margin is measured from the edge the glyph sits
    // on, as in layout 1: 100 - 5 - 16 = 79. When centred, glyph and text are placed from opposite
    // ends, so the halved odd height 33 leaves a gap of 3, not 4, in layout 2.
    for (const TLayoutCase& c : cases) {
        TButtonPositions pos;
        CalcButtonLayout(c.layout, Rect(0, 0, 100, 30), c.glyphW, 16, 40, 13, 4, c.margin, pos);
        EXPECT_EQ(pos.TextX, c.expected.TextX) << c.layout << " " << c.margin;
        EXPECT_EQ(pos.TextY, c.expected.TextY) << c.layout << " " << c.margin;
        EXPECT_EQ(pos.GlyphX, c.expected.GlyphX) << c.layout << " " << c.margin;
        EXPECT_EQ(pos.GlyphY, c.expected.GlyphY) << c.layout << " " << c.margin;
    }
    // An unknown layout writes nothing, so the caller's earlier values survive.
    TButtonPositions untouched{1, 2, 3, 4};
    CalcButtonLayout(9, Rect(0, 0, 100, 30), 16, 16, 40, 13, 4, -1, untouched);
    EXPECT_EQ(untouched.TextX, 1);
    EXPECT_EQ(untouched.GlyphY, 4);
}

TEST(ButtonLayout, ImageAndTextRectangles) {
    // Rect (0, 0, 100, 30), glyph 16 x 16, text 40 x 13, spacing 4, centred.
    struct Case {
        int layout;
        bool down;
        bool odd;
        TPoint glyph;
        TRect text;
    };
    const Case cases[] = {
        {0, false, false, {20, 7}, {40, 9, 82, 22}},
        {0, true, false, {21, 8}, {41, 10, 83, 23}},  // pressed: one right and down
        {0, false, true, {20, 7}, {40, 8, 82, 22}},   // odd font height: one up
        {2, false, false, {42, -1}, {30, 18, 72, 31}},
        {9, false, false, {0, 0}, {0, 0, 42, 13}},  // unknown layout: nothing placed
    };
    for (const Case& c : cases) {
        // The text box comes out 42 wide for a 40 wide text.
        TImageAndTextLayout l =
            LayoutImageAndText(c.layout, Rect(0, 0, 100, 30), -1, 4, 16, 16, 40, 13, c.down, c.odd);
        EXPECT_EQ(l.Glyph, c.glyph) << c.layout << " " << c.down << " " << c.odd;
        EXPECT_EQ(l.TextBox, c.text) << c.layout << " " << c.down << " " << c.odd;
    }
    // The box is moved to the origin and loses the glyph's width or height, but not the spacing.
    EXPECT_EQ(CaptionMeasureBox(0, Rect(10, 10, 110, 40), 16, 16), Rect(0, 0, 84, 30));
    EXPECT_EQ(CaptionMeasureBox(1, Rect(10, 10, 110, 40), 16, 16), Rect(0, 0, 84, 30));
    EXPECT_EQ(CaptionMeasureBox(3, Rect(10, 10, 110, 40), 16, 16), Rect(0, 0, 100, 14));
    EXPECT_EQ(CaptionMeasureBox(7, Rect(10, 10, 110, 40), 16, 16), Rect(0, 0, 100, 30));
}

}  // namespace
}  // namespace corvane::skin

#include "Skin/Engine/Graphics/GlyphDrawing.h"

namespace corvane::skin {
namespace {

TEST(GlyphDrawing, FramesOfAStripWithCountsHeldInRange) {
    // Frames are numbered from 1, so frame 2 of four starts at 64 / 4 = 16.
    EXPECT_EQ(GlyphFrameRect(64, 16, 4, 2), Rect(16, 0, 32, 16));
    EXPECT_EQ(GlyphFrameRect(64, 16, 0, 1), Rect(0, 0, 64, 16));   // no division by zero
    EXPECT_EQ(GlyphFrameRect(64, 16, 9, 1), Rect(0, 0, 16, 16));   // at most four frames
    EXPECT_EQ(GlyphFrameRect(64, 16, 4, 7), Rect(48, 0, 64, 16));  // the last frame
    EXPECT_EQ(GlyphFrameRect(64, 16, 4, -3), Rect(0, 0, 16, 16));  // the first frame
    EXPECT_TRUE(IsNullRect(GlyphFrameRect(0, 16, 4, 1)));

    // Two 2 x 2 frames; the bottom-left pixel of the frame is its transparent colour.
    corvane::TPixelImage strip(4, 2, 24);
    strip.SetPixel(2, 0, 0x0000FF);
    strip.SetPixel(3, 0, 0x00FF00);
    strip.SetPixel(2, 1, 0xFF00FF);
    strip.SetPixel(3, 1, 0xFF00FF);
    TskBitmap canvas;
    canvas.SetSize(4, 4);
    // Frame 2 starts at strip column 2. Red is the low byte in the strip's colours but the high
    // colour byte in the canvas pixels.
    DrawGlyph(canvas, 1, 1, strip, 2, 2);
    EXPECT_EQ(canvas.GetPixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(canvas.GetPixel(2, 1), 0xFF00FF00u);
    EXPECT_EQ(canvas.GetPixel(1, 2), 0u);
    DrawGlyph(canvas, 0, 0, corvane::TPixelImage(), 2, 1);  // empty: nothing
    EXPECT_EQ(canvas.GetPixel(0, 0), 0u);
}

}  // namespace
}  // namespace corvane::skin

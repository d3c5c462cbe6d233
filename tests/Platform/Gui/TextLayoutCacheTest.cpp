/*
 * Checks that text measured or drawn through a canvas comes out the same whether its layout is
 * fresh or kept from an earlier call. The fixture's tests go through TCanvas, so a wrongly reused
 * layout would show only as a wrong size or a wrong pixel. The last test calls TTextLayoutCache
 * directly and counts how often its layout callback runs. The drawing tests share one bitmap
 * between drawings, so each drawing fills the background first.
 */
#include "Platform/Gui/TextLayoutCache.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/Testing/GuiHarness.h"

namespace corvane {
namespace {

class TextLayoutCacheTest : public ::testing::Test {
protected:
    // Declared before the bitmap, so it is constructed first and destroyed last.
    TGuiHarness gui;  // fonts need the Qt application
    TBitmap bmp{200, 60, pf24bit};
    TCanvas& c = bmp.Canvas();

    // The rectangle carries the width in and the measured size out. Its height of 10 is no limit:
    // three wrapped lines come back three line heights tall.
    TRect Measure(const std::string& text, int width, UINT flags) {
        TRect r = Rect(0, 0, width, 10);
        c.DrawText(text, r, flags | DT_CALCRECT);
        return r;
    }
};

// A kept layout is only reused for the same font, flags and width: each
// change of them measures afresh, and going back finds the first result.
TEST_F(TextLayoutCacheTest, LayoutsFollowFontFlagsAndWidth) {
    c.Font().SetName("Arial");
    c.Font().SetHeight(-12);
    const TRect small = Measure("WWWW", 200, DT_SINGLELINE);
    c.Font().SetHeight(-24);
    const TRect large = Measure("WWWW", 200, DT_SINGLELINE);
    EXPECT_GT(large.Width(), small.Width());
    EXPECT_GT(large.Height(), small.Height());
    c.Font().SetStyle(fsBold);
    EXPECT_GT(Measure("WWWW", 200, DT_SINGLELINE).Width(), large.Width());
    c.Font().SetStyle(0);
    c.Font().SetHeight(-12);
    // Both style and height are back at their first values, so the result must equal `small`
    // again, not the size measured last.
    EXPECT_EQ(Measure("WWWW", 200, DT_SINGLELINE), small);
    EXPECT_EQ(c.TextExtent("WWWW"), (TSize{small.Width(), small.Height()}));

    const int line = small.Height();
    // At 30 pixels each word takes a line of its own, at 200 all three fit on one. Measuring at 30
    // again must not return the one-line layout, and without DT_WORDBREAK the narrow width breaks
    // nothing.
    EXPECT_EQ(Measure("aaa bbb ccc", 30, DT_WORDBREAK).Height(), 3 * line);
    EXPECT_EQ(Measure("aaa bbb ccc", 200, DT_WORDBREAK).Height(), line);
    EXPECT_EQ(Measure("aaa bbb ccc", 30, DT_WORDBREAK).Height(), 3 * line);
    EXPECT_EQ(Measure("aaa bbb ccc", 30, 0).Height(), line);

    const int full = Measure("a rather long caption", 200, DT_SINGLELINE).Width();
    // Same text and width, different flags: the ellipsis cuts the text to at most 60, while
    // without it the full width is reported even though it exceeds the rectangle.
    EXPECT_LE(Measure("a rather long caption", 60, DT_SINGLELINE | DT_END_ELLIPSIS).Width(), 60);
    EXPECT_EQ(Measure("a rather long caption", 60, DT_SINGLELINE).Width(), full);
}

// Text drawn from a kept layout is the same as the first time, wherever it
// is placed.
TEST_F(TextLayoutCacheTest, DrawingAKeptLayoutGivesTheSamePixels) {
    c.Font().SetName("Arial");
    c.Font().SetHeight(-13);
    c.Font().SetColor(clBlack);
    // The pixels of columns left .. left + 90 after drawing at `left`.
    auto draw = [&](int left) {
        c.Brush().SetColor(clWhite);
        c.FillRect(Rect(0, 0, 200, 60));
        c.Brush().SetStyle(bsClear);
        // The rectangle spans the same 90 columns that are read back, so results for different
        // `left` values can be compared element by element.
        TRect r = Rect(left, 5, left + 90, 55);
        c.DrawText("tab\there &OK\nsecond line", r, DT_EXPANDTABS | DT_CENTER);
        c.Brush().SetStyle(bsSolid);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 60; ++y)
            for (int x = left; x < left + 90; ++x)
                pixels.push_back(bmp.Image().Pixel(x, y) & 0xFFFFFF);
        return pixels;
    };
    const std::vector<std::uint32_t> first = draw(10);
    // Black is 0 once the top byte is masked off. Without this check two blank drawings would pass
    // as equal.
    ASSERT_NE(std::count(first.begin(), first.end(), 0u), 0) << "some text is drawn";
    EXPECT_EQ(draw(10), first);
    EXPECT_EQ(draw(60), first);
}

// Kept layouts draw shaped glyphs; they must give the pixels Qt's own
// drawText gives for the same font and text.
TEST_F(TextLayoutCacheTest, KeptGlyphsDrawAsQtDrawsTheText) {
    struct TCase {
        const char* face;
        int height;
        TFontStyles style;
        const char* text;
    };
    // The rows vary what shaping and font styles can change: letter pairs that may join or be
    // kerned (fi, AV), lines drawn with the text, slanted and bold faces, Chinese mixed with
    // Latin, and leading, double and trailing spaces.
    const TCase cases[] = {
        {"Arial", -13, 0, "Hello, World! fi fl 0123"},
        {"Arial", -12, fsBold, "Bold text AVAWAY"},
        {"Arial", -15, fsItalic, "Italic text"},
        {"Arial", -13, fsUnderline, "Underlined g y"},
        {"Arial", -13, fsStrikeOut, "Struck out"},
        {"Arial", -9, fsBold | fsUnderline | fsItalic, "small all three"},
        {"宋体", -12, 0, "中文文字 and Latin 混排"},
        {"宋体", -16, fsBold, "粗体的中文"},
        {"Arial", -13, 0, " spaces  around "},
    };
    for (const TCase& k : cases) {
        c.Font().SetName(k.face);
        c.Font().SetHeight(k.height);
        c.Font().SetStyle(k.style);
        c.Font().SetColor(clBlack);
        c.Brush().SetColor(clWhite);
        c.FillRect(Rect(0, 0, 200, 60));
        c.Brush().SetStyle(bsClear);
        c.TextOut(7, 9, k.text);
        c.Brush().SetStyle(bsSolid);

        QImage want(200, 60, QImage::Format_BGR888);
        want.fill(Qt::white);
        {
            // The inner scope ends the painter before the image's pixels are read.
            QPainter p(&want);
            const QFont font = ToQFont(c.Font());
            p.setFont(font);
            p.setPen(Qt::black);
            // Qt places text by its baseline and TextOut by its top edge, hence the ascent added
            // to 9.
            p.drawText(QPoint(7, 9 + QFontMetrics(font).ascent()), QString::fromUtf8(k.text));
        }
        long differing = 0, inked = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x) {
                const QRgb q = want.pixel(x, y);
                const std::uint32_t ours = bmp.Image().Pixel(x, y) & 0xFFFFFF;
                // QRgb keeps red in the high colour byte, the bitmap keeps blue there, so the two
                // are swapped: Qt's 0xFF0000 for red becomes 0x0000FF.
                const std::uint32_t theirs =
                    static_cast<std::uint32_t>(qBlue(q) << 16 | qGreen(q) << 8 | qRed(q));
                differing += ours != theirs;
                inked += ours != 0xFFFFFF;
            }
        // Guards the comparison below, which two empty images would also pass.
        EXPECT_GT(inked, 20) << k.text;
        EXPECT_EQ(differing, 0) << k.text;
    }
}

// The callback returns an empty layout, since only the number of its calls and the identity of the
// results matter here.
TEST(TextLayoutCache, KeepsAtMostItsLimitAndLaysEachKeyOutOnce) {
    TTextLayoutCache cache;
    const QFont font(QStringLiteral("Arial"));
    int layouts = 0;
    auto layout = [&] {
        ++layouts;
        return TTextLines{};
    };
    const auto first = cache.Find(font, "one", 0, 0, layout);
    EXPECT_EQ(cache.Find(font, "one", 0, 0, layout), first);
    EXPECT_EQ(layouts, 1);
    // Widths 40 and 41 are separate keys, and so is the bold font: one layout from before plus
    // these three makes 4.
    cache.Find(font, "one", DT_WORDBREAK, 40, layout);
    cache.Find(font, "one", DT_WORDBREAK, 41, layout);
    QFont bold = font;
    bold.setBold(true);
    cache.Find(bold, "one", 0, 0, layout);
    EXPECT_EQ(layouts, 4);
    // Twice as many distinct texts as the limit, with the count checked after each one, so going
    // over the limit even briefly fails.
    for (std::size_t i = 0; i < 2 * TTextLayoutCache::Limit; ++i) {
        cache.Find(font, std::to_string(i), 0, 0, layout);
        ASSERT_LE(cache.Count(), TTextLayoutCache::Limit);
    }
}

}  // namespace
}  // namespace corvane

/*
 * Draws on canvases and reads the pixels back, covering lines, fills, text, pictures, image lists
 * and animated GIFs. Results are held against worked-out numbers or against a second way to the
 * same picture, such as a line drawn pixel by pixel or the same drawing done by Qt. The fixture
 * supplies a 10 by 10 bitmap painted white before each test, and tests without it create their own
 * harness first. GIF input is built in memory by GifOf, and animation is driven by advancing the
 * harness's clock instead of waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include "GuiTestForms.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/DeviceContext.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/GifImage.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Panel.h"
#include "Platform/Gui/Picture.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/WindowSystem.h"

namespace corvane {
namespace {

// Pixels of a 24-bit bitmap that equal `color`, as a set of "x,y" texts.
std::vector<TPoint> PixelsOf(const TBitmap& b, TColor color) {
    // The points come row by row from the top and from left to right within a row, so front() is
    // the first pixel of the topmost row and back() the last of the lowest. The top byte of a
    // pixel is masked off, so the colour asked for must be a plain RGB value.
    std::vector<TPoint> out;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (static_cast<TColor>(b.Image().Pixel(x, y) & 0xFFFFFF) == color)
                out.push_back({x, y});
    return out;
}

// One frame of a test GIF: a rectangle of the screen in one colour index of
// the four-colour palette (black, red, lime, blue), its delay in hundredths
// of a second, and the index shown transparent (none when negative).
struct TGifFrame {
    TRect at;
    // Must be 0 to 3, the entries of the palette. It is written as a three-bit code, and 4 and 5
    // already mean clear and end.
    int index = 0;
    int delay = 0;
    int transparent = -1;
};

// A GIF of such frames. The image data restarts the code table before every
// pixel, which keeps every code three bits wide.
std::vector<std::uint8_t> GifOf(int width, int height, const std::vector<TGifFrame>& frames) {
    std::vector<std::uint8_t> out{'G', 'I', 'F', '8', '9', 'a'};
    // GIF numbers are 16 bits with the low byte first: 300 is written as 44, then 1.
    auto word = [&](int v) {
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    word(width);
    word(height);
    // In 0x81 the top bit announces a global table and the low three bits, here 1, give its size
    // as 2 to the power of 1 + 1, which is 4 entries. The two zeros are the background index and
    // the pixel aspect ratio.
    out.insert(out.end(), {0x81, 0, 0});  // global table of four colours
    out.insert(out.end(), {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255});
    // A frame is a control block, an image descriptor and the compressed pixels, in that order.
    // The flags 0x04 are disposal 1 shifted left by two bits; 0x05 adds the low bit, which makes
    // the transparent index count.
    for (const TGifFrame& f : frames) {
        // Disposal 1: the next frame is drawn over this one.
        out.insert(out.end(), {0x21, 0xF9, 4, static_cast<std::uint8_t>(f.transparent >= 0 ? 0x05 : 0x04)});
        word(f.delay);
        // Without transparency the index is written as 0, which has no effect because the flag is
        // clear. The next zero closes the control block, and 0x2C begins the image descriptor.
        out.insert(out.end(), {static_cast<std::uint8_t>(std::max(f.transparent, 0)), 0, 0x2C});
        word(f.at.Left);
        word(f.at.Top);
        word(f.at.Width());
        word(f.at.Height());
        out.insert(out.end(), {0, 2});  // no local table; minimum code size 2
        // Minimum code size 2 makes the clear code 4 and the end code 5, and codes start out one
        // bit wider than that size, at three bits.
        std::vector<int> codes;
        for (int i = 0; i < f.at.Width() * f.at.Height(); ++i) {
            codes.push_back(4);  // clear
            codes.push_back(f.index);
        }
        codes.push_back(5);  // end
        std::vector<std::uint8_t> data;
        unsigned bits = 0, count = 0;
        for (int code : codes) {
            // Codes are packed from the low bit up. The codes 4, 1 and 4 give 4 + 8 + 256 = 268
            // with nine bits waiting: the byte 12 goes out, and 1 stays behind as the single bit
            // left over.
            bits |= static_cast<unsigned>(code) << count;
            count += 3;
            while (count >= 8) {
                data.push_back(static_cast<std::uint8_t>(bits & 0xFF));
                bits >>= 8;
                count -= 8;
            }
        }
        // Up to seven bits can be left after the last code; they go out as a final byte whose
        // upper bits are zero.
        if (count > 0)
            data.push_back(static_cast<std::uint8_t>(bits));
        // A block's length is a single byte, so the data is split: 300 bytes become blocks of 255
        // and 45. The zero written after the loop is the empty block that ends the data.
        for (std::size_t at = 0; at < data.size(); at += 255) {
            std::size_t n = std::min<std::size_t>(255, data.size() - at);
            out.push_back(static_cast<std::uint8_t>(n));
            out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                       data.begin() + static_cast<std::ptrdiff_t>(at + n));
        }
        out.push_back(0);
    }
    out.push_back(0x3B);
    return out;
}

// A GIF of whole-screen solid frames: (colour index, delay) each.
std::vector<std::uint8_t> SolidGif(int width, int height, const std::vector<std::pair<int, int>>& frames) {
    // No transparent index is given, so the default of -1 applies and each frame hides the one
    // before it completely.
    std::vector<TGifFrame> whole;
    for (auto [index, delay] : frames)
        whole.push_back({Rect(0, 0, width, height), index, delay});
    return GifOf(width, height, whole);
}

class CanvasTest : public ::testing::Test {
protected:
    TGuiHarness gui;  // fonts need the Qt application
    // Members are built in the order they are declared, so the bitmap comes after the harness and
    // goes before it, and the reference to its canvas has to follow the bitmap.
    TBitmap bmp{10, 10, pf24bit};
    TCanvas& c = bmp.Canvas();
    void SetUp() override {
        c.Brush().SetColor(clWhite);
        c.FillRect(Rect(0, 0, 10, 10));
    }
};

TEST_F(CanvasTest, FillRectExcludesRightAndBottom) {
    c.Brush().SetColor(clRed);
    // Columns 2 to 4 and rows 3 to 5 are painted, 3 by 3 pixels.
    c.FillRect(Rect(2, 3, 5, 6));
    auto red = PixelsOf(bmp, clRed);
    ASSERT_EQ(red.size(), 9u);
    EXPECT_EQ(red.front(), (TPoint{2, 3}));
    EXPECT_EQ(red.back(), (TPoint{4, 5}));
}

TEST_F(CanvasTest, LineExcludesItsEndPoint) {
    struct TCase {
        TPoint from, to;
        std::size_t pixels;
        TPoint last;
    };
    // From x = 1 to x = 5 the pixels 1 to 4 are painted, four in all. A line that ends where it
    // starts paints nothing, so that case expects no pixels and has no last one.
    for (const TCase& t : {TCase{{1, 1}, {5, 1}, 4, {4, 1}}, TCase{{2, 8}, {2, 4}, 4, {2, 5}},
                           TCase{{0, 0}, {3, 3}, 3, {2, 2}}, TCase{{4, 4}, {4, 4}, 0, {}}}) {
        // Wipes the bitmap back to white, so that the count does not include blue from the case
        // before.
        SetUp();
        c.Pen().SetColor(clBlue);
        c.MoveTo(t.from.X, t.from.Y);
        c.LineTo(t.to.X, t.to.Y);
        auto blue = PixelsOf(bmp, clBlue);
        EXPECT_EQ(blue.size(), t.pixels);
        if (!blue.empty()) {
            EXPECT_TRUE(std::find(blue.begin(), blue.end(), t.last) != blue.end());
        }
        EXPECT_TRUE(std::find(blue.begin(), blue.end(), t.to) == blue.end());
        // The pen moves to the end point although that pixel is not painted, so a following LineTo
        // starts there and joins up without a gap.
        EXPECT_EQ(c.PenPos(), t.to);
    }
}

// A one-pixel line as the platform draws it, pixel by pixel: Bresenham from
// `from` up to but without `to`; dashed pens skip the off steps of their
// pattern (dash: 18 on, 6 off; dot: 3 on, 3 off).
void ReferenceLine(TCanvas& c, TPoint from, TPoint to, TPenStyle style, TColor color) {
    auto on = [style](int step) {
        // The pattern starts switched on at the first pixel. For a dash, steps 0 to 17 are
        // painted, 18 to 23 are skipped and 24 is painted again. Steps count pixels along the
        // line's longer direction, not its true length.
        return style == psDash ? step % 24 < 18 : style == psDot ? step % 6 < 3 : true;
    };
    // dy is kept negative so that one error value serves both directions, and sx and sy carry the
    // sign of the movement.
    const int dx = std::abs(to.X - from.X), dy = -std::abs(to.Y - from.Y);
    const int sx = from.X < to.X ? 1 : -1, sy = from.Y < to.Y ? 1 : -1;
    int err = dx + dy, x = from.X, y = from.Y;
    for (int step = 0; x != to.X || y != to.Y; ++step) {
        if (on(step))
            c.SetPixel(x, y, color);
        // Taken once before either test, because the first branch changes err and the second must
        // still judge the old value. From 0, 0 to 25, 25 the error is 0 at each step, both
        // branches run, and the line moves diagonally.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

TEST(CanvasLines, SamePixelsAsTheLineRuleDrawnPixelByPixel) {
    TGuiHarness gui;
    // Covers both directions of flat, upright and sloping lines, a line of one pixel and an empty
    // one. The last runs from x = -5 to 50 across a bitmap 40 wide, so its dash pattern must count
    // the five steps before the visible edge.
    const std::pair<TPoint, TPoint> lines[] = {
        {{1, 3}, {37, 3}},   {{37, 4}, {1, 4}},    {{5, 1}, {5, 28}},    {{6, 28}, {6, 1}},
        {{0, 0}, {25, 25}},  {{30, 2}, {8, 24}},   {{2, 27}, {39, 6}},   {{0, 10}, {39, 13}},
        {{12, 0}, {17, 29}}, {{20, 20}, {21, 20}}, {{20, 21}, {20, 21}}, {{-5, 2}, {50, 2}}};
    for (TPenStyle style : {psSolid, psDot, psDash})
        for (const auto& [from, to] : lines) {
            TBitmap drawn(40, 30, pf24bit);
            TBitmap expected(40, 30, pf24bit);
            for (TBitmap* b : {&drawn, &expected}) {
                b->Canvas().Brush().SetColor(clWhite);
                b->Canvas().FillRect(Rect(0, 0, 40, 30));
            }
            TCanvas& c = drawn.Canvas();
            c.Pen().SetColor(clBlue);
            c.Pen().SetStyle(style);
            c.MoveTo(from.X, from.Y);
            c.LineTo(to.X, to.Y);
            ReferenceLine(expected.Canvas(), from, to, style, clBlue);
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x)
                    ASSERT_EQ(c.Pixel(x, y), expected.Canvas().Pixel(x, y))
                        << "style " << style << " line " << from.X << "," << from.Y << " to " << to.X << ","
                        << to.Y << " at " << x << "," << y;
        }
}

TEST_F(CanvasTest, RectangleOutlinesInsideAndFillsWithTheBrush) {
    c.Pen().SetColor(clBlack);
    c.Brush().SetColor(clLime);
    // The area is 5 by 4 pixels. Its outline has two rows of 5 and two more pixels in each of the
    // two rows between, 14 in all, and the fill keeps the 3 by 2 inside.
    c.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(bmp.Canvas().Pixel(1, 1), clBlack);
    EXPECT_EQ(bmp.Canvas().Pixel(5, 4), clBlack);  // right - 1, bottom - 1
    EXPECT_EQ(bmp.Canvas().Pixel(6, 4), clWhite);
    EXPECT_EQ(bmp.Canvas().Pixel(3, 2), clLime);
    EXPECT_EQ(PixelsOf(bmp, clBlack).size(), 14u);
    c.Pen().SetStyle(psClear);  // without a pen the fill loses the right and bottom edges too
    c.Brush().SetColor(clRed);
    // The area is 4 by 3 pixels, and losing its last column and last row leaves 3 by 2, the six
    // red ones.
    c.Rectangle(0, 6, 4, 9);
    EXPECT_EQ(PixelsOf(bmp, clRed).size(), 6u);
}

TEST_F(CanvasTest, XorPenTwiceRestoresThePicture) {
    c.Brush().SetColor(clNavy);
    c.FillRect(Rect(0, 0, 5, 10));
    c.Pen().SetMode(pmXor);
    c.Pen().SetColor(clWhite);
    // Drawing in white with XOR flips each colour bit: navy turns into its complement and white
    // into black. The second pass flips the same bits back.
    for (int pass = 0; pass < 2; ++pass) {
        c.MoveTo(0, 3);
        c.LineTo(10, 3);
        if (pass == 0) {
            EXPECT_EQ(c.Pixel(1, 3), static_cast<TColor>(ColorToRGB(clNavy) ^ 0xFFFFFF));
            EXPECT_EQ(c.Pixel(8, 3), clBlack);
        }
    }
    EXPECT_EQ(c.Pixel(1, 3), clNavy);
    EXPECT_EQ(c.Pixel(8, 3), clWhite);
    // A focus rectangle is drawn by XOR too, so a second call with the same rectangle removes it.
    c.DrawFocusRect(Rect(0, 0, 10, 10));
    c.DrawFocusRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(c.Pixel(0, 0), clNavy);
}

TEST_F(CanvasTest, BitmapCanvasDrawsIntoThePixelImageBytes) {
    TBitmap b(4, 2, pf32bit);
    b.Canvas().SetPixel(1, 0, RGB(10, 20, 30));
    // A 32-bit row uses four bytes a pixel, so pixel 1 starts at byte 4, and four pixels make a
    // stride of 16. Three 24-bit pixels take 9 bytes, which padding brings up to 12.
    const std::uint8_t* row = b.ScanLine(0);
    EXPECT_EQ(row[4 + 0], 30);  // blue first: BGRA
    EXPECT_EQ(row[4 + 1], 20);
    EXPECT_EQ(row[4 + 2], 10);
    EXPECT_EQ(b.Image().Stride(), 16u);
    TBitmap b24(3, 1, pf24bit);
    EXPECT_EQ(b24.Image().Stride(), 12u);        // rows padded to 4 bytes
    b24.ScanLine(0)[3 * 2 + 2] = 255;            // the skin library writes the bytes directly ...
    EXPECT_EQ(b24.Canvas().Pixel(2, 0), clRed);  // ... and the canvas sees them
}

TEST_F(CanvasTest, TransparentColourIsTheBottomLeftPixelAndIsLeftOut) {
    TBitmap sprite(3, 3, pf24bit);
    sprite.Canvas().Brush().SetColor(clFuchsia);
    sprite.Canvas().FillRect(Rect(0, 0, 3, 3));
    sprite.Canvas().SetPixel(1, 1, clGreen);
    EXPECT_EQ(sprite.TransparentColor(), clFuchsia);
    sprite.SetTransparent(true);
    c.Draw(2, 2, sprite);
    EXPECT_EQ(c.Pixel(2, 2), clWhite);
    EXPECT_EQ(c.Pixel(3, 3), clGreen);
    // Naming a colour replaces the one found in the picture and switches the mode to fixed. Now
    // green is left out and the fuchsia around it is drawn, so the middle of the sprite shows the
    // white canvas.
    sprite.SetTransparentColor(clGreen);
    EXPECT_EQ(sprite.TransparentMode(), tmFixed);
    c.Draw(6, 6, sprite);
    EXPECT_EQ(c.Pixel(7, 7), clWhite);
    EXPECT_EQ(c.Pixel(6, 6), clFuchsia);
}

TEST_F(CanvasTest, AlphaFormatDecidesHow32BitPixelsBlend) {
    TBitmap half(1, 1, pf32bit);
    // Pixel values hold alpha in the top byte and red in the lowest, the reverse of the order of
    // the colour bytes in memory.
    half.Image().SetPixel(0, 0, 0x800000FFu);  // red, alpha 128 (straight)
    c.Draw(0, 0, half);                        // alpha ignored: plain red
    EXPECT_EQ(c.Pixel(0, 0), clRed);
    half.SetAlphaFormat(afDefined);
    c.Draw(1, 0, half);
    // Red is full in both the pixel and the white below it, so it stays near 255. Green comes from
    // the white alone, at 255 * (1 - 128 / 255) = 127.
    TColor blended = c.Pixel(1, 0);
    EXPECT_NEAR(GetRValue(blended), 255, 1);
    EXPECT_NEAR(GetGValue(blended), 127, 2);
}

// Opaque 24-bit pixels reach a 32-bit surface as Qt itself draws them, one to
// one, from a part of the picture, and scaled up or down.
TEST(CanvasPixels, Opaque24BitPixelsOnA32BitSurfaceAsQtDrawsThem) {
    TGuiHarness gui;
    TPixelImage picture(7, 5, 24);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            // Each colour part changes with the position, so a wrong row, column or byte order is
            // noticed. The largest values are 181, 202 and 171, so none wraps round.
            std::uint8_t* p = picture.ScanLine(y) + 3 * x;
            p[0] = static_cast<std::uint8_t>(30 * x + 1);  // blue
            p[1] = static_cast<std::uint8_t>(50 * y + 2);  // green
            p[2] = static_cast<std::uint8_t>(7 * x * y + 3);
        }
    struct Case {
        const char* what;
        TRect dest;
        TRect source;
    };
    const Case cases[] = {
        {"whole, one to one", Rect(1, 2, 8, 7), Rect(0, 0, 7, 5)},
        {"a part, one to one", Rect(0, 0, 3, 2), Rect(2, 1, 5, 3)},
        {"partly off the surface", Rect(8, 6, 15, 11), Rect(0, 0, 7, 5)},
        {"scaled up", Rect(0, 0, 12, 9), Rect(1, 1, 6, 4)},
        {"scaled down", Rect(2, 2, 6, 5), Rect(0, 0, 7, 5)},
    };
    // The image uses the picture's bytes without copying them, so the picture must outlive it. The
    // stride has to be passed because a row of 7 pixels takes 21 bytes and is padded to 24.
    const QImage wrapped(picture.Data(), picture.Width(), picture.Height(),
                         static_cast<qsizetype>(picture.Stride()), QImage::Format_BGR888);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBitmap target(10, 8, pf32bit);
        target.Canvas().Brush().SetColor(clWhite);
        target.Canvas().FillRect(Rect(0, 0, 10, 8));
        target.Canvas().DrawPixels(c.dest, picture, c.source);
        QImage expected(10, 8, QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter p(&expected);
            // Source mode replaces what is on the surface instead of blending with it.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(ToQRect(c.dest), wrapped, ToQRect(c.source));
        }
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                const QRgb e = expected.pixel(x, y);
                // Qt keeps red in the high colour byte and the picture keeps it in the low one, so
                // the expected pixel is rebuilt with RGB. The mask leaves the top byte out of the
                // comparison.
                ASSERT_EQ(target.Image().Pixel(x, y) & 0xFFFFFFu, RGB(qRed(e), qGreen(e), qBlue(e)))
                    << x << "," << y;
            }
    }
}

// Qt's worker threads for drawing, named so by its thread pool.
int PooledThreads() {
    // Linux lists each thread of the process as a directory whose comm file holds the thread's
    // name. A thread that ends between the listing and the opening is not counted, because its
    // file can no longer be opened.
    int count = 0;
    const QDir tasks("/proc/self/task");
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + "/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "Thread (pooled)")
            ++count;
    }
    return count;
}

// A picture drawn through a clip of many rectangles (a window's paint less its
// opaque controls, or a clip of the painter) shows what drawing it whole
// shows inside the clip and nothing outside, scaled or one to one, and starts
// none of Qt's worker threads: drawn span by span under such a clip, a
// hundred rows or more would go to them.
TEST(CanvasPixels, ThroughAClipOfManyRectanglesAsWholeWithoutWorkerThreads) {
    TGuiHarness gui;
    // Both depths get the same colours, and the 32-bit picture is made fully opaque, so its alpha
    // should not change the result.
    auto pattern = [](int bits) {
        TPixelImage picture(40, 30, bits);
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                picture.SetPixel(x, y, RGB(6 * x, 8 * y, 3 * x + 2 * y) | (bits == 32 ? 0xFF000000u : 0u));
        return picture;
    };
    const TPixelImage rgb = pattern(24), rgba = pattern(32);
    // Cutting two holes out of the area leaves a region that one rectangle cannot describe. The
    // assertion below makes sure of it, since a simple clip would not exercise the case this test
    // is for.
    QRegion clip(0, 0, 300, 260);
    clip -= QRegion(40, 40, 100, 150);
    clip -= QRegion(180, 20, 60, 200);
    ASSERT_GT(clip.rectCount(), 2);
    struct Case {
        const char* what;
        const TPixelImage& picture;
        TRect dest;
        TRect source;
        bool systemClip;
    };
    const Case cases[] = {
        {"32-bit scaled, the paint's region", rgba, Rect(0, 0, 300, 260), Rect(0, 0, 40, 30), true},
        {"32-bit scaled, the painter's clip", rgba, Rect(0, 0, 300, 260), Rect(2, 3, 38, 27), false},
        {"24-bit scaled, the paint's region", rgb, Rect(5, 0, 290, 250), Rect(0, 0, 40, 30), true},
        {"24-bit one to one, the painter's clip", rgb, Rect(30, 30, 70, 60), Rect(0, 0, 40, 30), false},
    };
    // Taken after the harness is up and before the first drawing, so threads that already run do
    // not count against the cases.
    const int threadsBefore = PooledThreads();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage drawn(300, 260, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        // A system clip stands for the region a window's paint is confined to. It is set on the
        // image's paint engine before the painter begins, while the other cases set the clip on
        // the painter itself.
        if (c.systemClip)
            drawn.paintEngine()->setSystemClip(clip);
        {
            QPainter painter(&drawn);
            if (!c.systemClip)
                painter.setClipRegion(clip);
            // The context draws through the painter and the canvas through the context, so they
            // are created in this order and destroyed in reverse. The block ends the painter
            // before the image is read.
            TDeviceContext dc(&painter);
            TCanvas canvas;
            canvas.SetHandle(&dc);
            canvas.DrawPixels(c.dest, c.picture, c.source);
            canvas.SetHandle(nullptr);
        }
        QImage whole(300, 260, QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            QPainter painter(&whole);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            const QImage source(
                c.picture.Data(), c.picture.Width(), c.picture.Height(),
                static_cast<qsizetype>(c.picture.Stride()),
                c.picture.BitsPerPixel() == 32 ? QImage::Format_RGB32 : QImage::Format_BGR888);
            // As 32-bit pixels, which Qt scales without its worker threads.
            painter.drawImage(ToQRect(c.dest), source.convertToFormat(QImage::Format_RGB32),
                              ToQRect(c.source));
        }
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                // Inside the clip the pixel must match the picture drawn whole; outside it the
                // white from the initial fill must be untouched.
                const QRgb expected = clip.contains(QPoint(x, y)) ? whole.pixel(x, y) : qRgb(255, 255, 255);
                ASSERT_EQ(drawn.pixel(x, y), expected) << x << "," << y;
            }
        // Checked after each case, so a failure names the drawing that started a thread.
        EXPECT_EQ(PooledThreads(), threadsBefore);
    }
}

// One text to measure. The name becomes the suffix of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct TTextCase {
    const char* name;
    std::string text;
    UINT flags;
    TRect rect;
    // Expected: measured rectangle (for DT_CALCRECT cases) in line units.
    int expectedLines;
    // True when the measured rectangle must come out narrower than the one passed in; when false,
    // the width is checked only against its upper limit.
    bool widthShrinks;
};

// CanvasTest already derives from the framework's test class, so only the parameter interface is
// added. TestWithParam would bring in that base a second time.
class TextFlagsTest : public CanvasTest, public ::testing::WithParamInterface<TTextCase> {};

TEST_P(TextFlagsTest, MeasuresAsThePlatformDoes) {
    const auto& t = GetParam();
    c.Font().SetName("Arial");
    c.Font().SetHeight(-12);
    // The expected heights are multiples of a line measured with the same font, so they do not
    // depend on the exact size of the installed face.
    int line = c.TextHeight("Xg");
    TRect r = t.rect;
    // With DT_CALCRECT nothing is painted: the call adjusts r to the size of the text and returns
    // its height.
    int h = c.DrawText(t.text, r, t.flags | DT_CALCRECT);
    EXPECT_EQ(h, line * t.expectedLines);
    EXPECT_EQ(r.Height(), h);
    if (t.widthShrinks) {
        EXPECT_LT(r.Width(), t.rect.Width());
    }
    // A word that does not fit is not broken, so the result may be wider than the rectangle given,
    // but not wider than the text on one line.
    EXPECT_LE(r.Width(), std::max(t.rect.Width(), c.TextWidth(t.text)));
}

// The Chinese text has six characters, each about 12 pixels wide at this font height. Two of them
// fit into 30 pixels and three do not, which gives three lines without a space to break at.
INSTANTIATE_TEST_SUITE_P(
    Flags, TextFlagsTest,
    ::testing::Values(
        TTextCase{"SingleLine", "one\ntwo", DT_SINGLELINE, Rect(0, 0, 200, 10), 1, true},
        TTextCase{"Lines", "one\r\ntwo\nthree", 0, Rect(0, 0, 200, 10), 3, true},
        TTextCase{"WordBreak", "aaa bbb ccc ddd", DT_WORDBREAK, Rect(0, 0, 40, 10), 4, false},
        TTextCase{"CjkBreaksBetweenCharacters", "中文字符测试", DT_WORDBREAK, Rect(0, 0, 30, 10), 3, false},
        TTextCase{"LongWordStaysWhole", "abcdefghijklmnop", DT_WORDBREAK, Rect(0, 0, 20, 10), 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, PrefixEllipsisAndAlignment) {
    TBitmap wide(120, 20, pf24bit);
    TCanvas& w = wide.Canvas();
    w.Font().SetName("Arial");
    w.Font().SetHeight(-12);
    TRect r = Rect(0, 0, 200, 20);
    // The ampersand marks the access key and takes no room of its own, so the width is that of the
    // bare word. DT_NOPREFIX turns this off, and a doubled ampersand stands for a single visible
    // one.
    w.DrawText("&File", r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(r.Width(), w.TextWidth("File"));
    r = Rect(0, 0, 200, 20);
    w.DrawText("&File", r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(r.Width(), w.TextWidth("&File"));
    r = Rect(0, 0, 200, 20);
    w.DrawText("a&&b", r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(r.Width(), w.TextWidth("a&b"));
    r = Rect(0, 0, 40, 20);
    w.DrawText("a rather long caption", r, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_LE(r.Width(), 40);
    r = Rect(0, 0, 200, 20);
    w.DrawText("a\tb", r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    EXPECT_GE(r.Width(), 8 * 3);

    // Centred, vertically centred text lands in the middle; clipped to the rectangle.
    w.Brush().SetColor(clWhite);
    w.FillRect(Rect(0, 0, 120, 20));
    w.Font().SetColor(clBlack);
    w.Brush().SetStyle(bsClear);
    TRect box = Rect(0, 0, 120, 20);
    w.DrawText("III", box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // Finds the smallest box around the dark pixels. The starting values lie outside the bitmap,
    // so maxX is still -1 if nothing was drawn, and the assertion stops the test before a centre
    // is worked out from them.
    int minX = 999, maxX = -1, minY = 999, maxY = -1;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 120; ++x)
            if (GetRValue(static_cast<std::uint32_t>(w.Pixel(x, y))) < 128) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0);
    // The tolerance is needed because text is centred by its measured cell, while the box holds
    // only the ink, which need not sit exactly in the middle of that cell.
    EXPECT_NEAR((minX + maxX) / 2.0, 60, 3);
    EXPECT_NEAR((minY + maxY) / 2.0, 10, 3);
}

TEST_F(CanvasTest, FontsOfTheSystemResolveToInstalledFaces) {
    EXPECT_EQ(FontFamilyFor("宋体"), "WenQuanYi Micro Hei");
    EXPECT_EQ(FontFamilyFor("Arial"), "DejaVu Sans");
    EXPECT_EQ(ToQFont(c.Font()).family(), "WenQuanYi Micro Hei");
    TFont f;
    f.SetSize(9);
    // At 96 dots per inch 9 points are 9 * 96 / 72 = 12 pixels. The negative sign marks a
    // character height instead of a cell height.
    EXPECT_EQ(f.Height(), -12);
    EXPECT_EQ(f.Size(), 9);
    EXPECT_EQ(f.PixelSize(), 12);
    // QFontInfo tells which face Qt really uses, whereas the family of a QFont is only the one
    // asked for.
    QFontInfo info(ToQFont(f));
    EXPECT_EQ(info.family(), "WenQuanYi Micro Hei");
    // Pinned: the faces are installed, not stood in for by a fallback.
    f.SetName("Arial");
    EXPECT_EQ(QFontInfo(ToQFont(f)).family(), "DejaVu Sans");
}

// Paints a strip of 4 x 4 cells on fuchsia (the mask colour): a black
// square in the first cell, a blue one in the second.
void PaintMaskedStrip(TBitmap& strip) {
    strip.Canvas().Brush().SetColor(clFuchsia);
    strip.Canvas().FillRect(Rect(0, 0, strip.Width(), 4));
    // The squares are 2 by 2 pixels with a border of one pixel in the mask colour, so pixel 0, 0
    // of a cell is masked and pixel 1, 1 is not.
    strip.Canvas().Brush().SetColor(clBlack);
    strip.Canvas().FillRect(Rect(1, 1, 3, 3));
    strip.Canvas().Brush().SetColor(clBlue);
    strip.Canvas().FillRect(Rect(5, 1, 7, 3));
}

TEST_F(CanvasTest, ImageListCellsMaskingAndDisabledLook) {
    TImageList list(nullptr);
    list.SetSize(4, 4);
    TBitmap strip(8, 4, pf24bit);
    PaintMaskedStrip(strip);
    // The result is the index of the first new cell. A strip 8 pixels wide gives two cells of the
    // list's width of 4.
    EXPECT_EQ(list.AddMasked(strip, clDefault), 0);
    EXPECT_EQ(list.Count(), 2);
    list.Draw(c, 0, 0, 1);
    EXPECT_EQ(c.Pixel(0, 0), clWhite);  // masked
    EXPECT_EQ(c.Pixel(1, 1), clBlue);
    // The cell is placed at 5, 5, so its black square covers 6 to 7 in both directions. The
    // highlight is expected at 8, 8, one pixel beyond that square, and the shadow on the square
    // itself.
    list.Draw(c, 5, 5, 0, false);  // disabled: embossed in the shadow and highlight colours
    EXPECT_EQ(c.Pixel(6, 6), static_cast<TColor>(ColorToRGB(clBtnShadow)));
    EXPECT_EQ(c.Pixel(8, 8), static_cast<TColor>(ColorToRGB(clBtnHighlight)));
    list.Draw(c, 0, 0, 7);  // out of range: nothing
}

// Cells added for later are made when first asked for, once, and are the
// cells AddMasked keeps for the same pictures; a maker that gives nothing
// or the wrong size leaves a clear cell of the list's size.
TEST_F(CanvasTest, ImageListCellsAddedForLaterAreMadeOnFirstUseAsMaskedCells) {
    TImageList list(nullptr);
    list.SetSize(4, 4);
    TBitmap strip(12, 4, pf24bit);
    PaintMaskedStrip(strip);
    TImageList eager(nullptr);
    eager.SetSize(4, 4);
    ASSERT_EQ(eager.AddMasked(strip, clDefault), 0);
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };

    std::vector<int> made;
    // Serves as the maker of the first three cells and notes each call in made, so the test can
    // tell when and how often a cell is made. It uses local variables by reference, so they have
    // to live as long as cells may still be asked for.
    const auto cut = [&](int index) {
        made.push_back(index);
        if (index == 2)
            return TPixelImage();  // its source is gone
        TPixelImage cell(4, 4, 24);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                cell.SetPixel(x, y, strip.Image().Pixel(index * 4 + x, y));
        return list.MaskedCell(cell, clDefault);
    };
    // Adding no cells returns -1 and does not report a change, which is why the three calls raise
    // the counter only to 2. The other calls return the index of their first new cell.
    EXPECT_EQ(list.AddLater(0, cut), -1);
    EXPECT_EQ(list.AddLater(3, cut), 0);
    EXPECT_EQ(list.AddLater(1, [](int) { return TPixelImage(8, 8, 32); }), 3);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(made.empty());
    EXPECT_FALSE(list.CellMade(1));

    list.Draw(c, 0, 0, 1);
    // Drawing one cell makes that cell alone, not its neighbours.
    EXPECT_EQ(made, std::vector<int>{1});
    EXPECT_TRUE(list.CellMade(1));
    EXPECT_FALSE(list.CellMade(0));
    EXPECT_EQ(c.Pixel(0, 0), clWhite);  // masked
    EXPECT_EQ(c.Pixel(1, 1), clBlue);
    // Cell 1 exists from the drawing above and cell 0 is made by this loop. Both must equal, byte
    // for byte, the cells that AddMasked cut at once from the same strip.
    for (int index : {0, 1}) {
        const TPixelImage& later = *list.Cell(index);
        const TPixelImage& now = *eager.Cell(index);
        ASSERT_EQ(later.ByteSize(), now.ByteSize());
        EXPECT_TRUE(std::equal(later.Data(), later.Data() + later.ByteSize(), now.Data())) << index;
    }
    EXPECT_EQ(made, (std::vector<int>{1, 0}));  // each made once
    // Cell 2 had a maker that returned an empty image, and cell 3 one that returned 8 by 8 pixels.
    // Both must still give a usable cell, with alpha 0 in the pixel tested.
    for (int index : {2, 3}) {
        const TPixelImage* clear = list.Cell(index);
        ASSERT_NE(clear, nullptr);
        EXPECT_EQ(clear->Width(), 4);
        EXPECT_EQ(clear->BitsPerPixel(), 32);
        EXPECT_EQ(clear->Pixel(1, 1) >> 24, 0u) << index;
    }
    // Deleting keeps every other cell with its own maker's place.
    TImageList later(nullptr);
    later.SetSize(4, 4);
    // The maker gives the eager cells 0, 1 and 0 for its places 0, 1 and 2. After the first is
    // deleted, the two left must still ask for places 1 and 2, so they show eager cells 1 and 0.
    later.AddLater(3, [&](int index) { return *eager.Cell(index % 2); });
    later.Delete(0);
    ASSERT_EQ(later.Count(), 2);
    EXPECT_EQ(later.Cell(0)->Pixel(1, 1), eager.Cell(1)->Pixel(1, 1));
    EXPECT_EQ(later.Cell(1)->Pixel(1, 1), eager.Cell(0)->Pixel(1, 1));
    later.Clear();
    EXPECT_EQ(later.Count(), 0);
    EXPECT_FALSE(later.CellMade(0));
    EXPECT_EQ(later.Cell(0), nullptr);
}

TEST_F(CanvasTest, PicturesLoadBmpPngJpegAndGifFrames) {
    QImage source(6, 4, QImage::Format_RGB32);
    source.fill(QColor(255, 0, 0));
    for (const char* format : {"BMP", "PNG", "JPG"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(source.save(&buffer, format));
        TPicture picture;
        ASSERT_TRUE(picture.LoadFromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()))) << format;
        EXPECT_EQ(picture.Width(), 6);
        EXPECT_EQ(picture.Height(), 4);
        // JPEG does not keep colours exactly, so a small difference is allowed.
        EXPECT_NEAR(GetRValue(picture.Bitmap().Image().Pixel(2, 2)), 255, 3) << format;
    }
    TPicture bad;
    // The signature is right but the data ends soon after it: recognising the format is not enough
    // for a load to succeed. The picture stays empty after the failed attempts.
    EXPECT_FALSE(bad.LoadFromBytes({'G', 'I', 'F', '8', '9', 'a', 0, 0}));
    EXPECT_FALSE(bad.LoadFromBytes({1, 2, 3}));
    EXPECT_TRUE(bad.Empty());
    EXPECT_FALSE(bad.LoadFromFile("/nonexistent/picture.gif"));
}

TEST_F(CanvasTest, PicturesAreReadAsTheFormatTheirSignatureNames) {
    struct TCase {
        std::vector<std::uint8_t> bytes;
        const char* format;
    };
    const TCase cases[] = {
        {{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0}, "png"},
        {{'G', 'I', 'F', '8', '7', 'a'}, "gif"},
        {{'G', 'I', 'F', '8', '9', 'a', 0}, "gif"},
        {{'B', 'M', 0, 0}, "bmp"},
        {{0xff, 0xd8, 0xff, 0xe0}, "jpeg"},
        {{0x89, 'P', 'N', 'G'}, ""},  // cut short
        {{'G', 'I', 'F', '8', '8', 'a'}, ""},
        {{'B'}, ""},
        {{}, ""},
    };
    // Only the leading bytes decide: a GIF signature with nothing behind it is already recognised,
    // while four of the eight PNG signature bytes are not enough. An unknown or empty input gives
    // an empty name.
    for (const TCase& c : cases)
        EXPECT_EQ(ImageFormatOf(c.bytes), QByteArray(c.format)) << c.format;
    QImage source(3, 2, QImage::Format_RGB32);
    source.fill(QColor(0, 0, 255));
    for (const char* format : {"BMP", "PNG", "JPG"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(source.save(&buffer, format));
        const QByteArray named = ImageFormatOf(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        // Qt accepts JPG as a name for writing, while the detected name is jpeg, so the expected
        // text is adjusted.
        EXPECT_EQ(named, QByteArray(format).toLower().replace("jpg", "jpeg"));
    }
}

TEST_F(CanvasTest, GifFramesLoadAndAnimateOnTheWindowClock) {
    TPicture picture;
    ASSERT_TRUE(picture.LoadFromBytes(SolidGif(4, 3, {{1, 10}, {3, 20}})));
    auto* gif = dynamic_cast<TGifImage*>(picture.Graphic());
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->FrameCount(), 2);
    EXPECT_EQ(picture.Width(), 4);
    // The file holds delays in hundredths of a second, so 10 is reported as 100 milliseconds.
    EXPECT_EQ(gif->FrameDelay(), 100);
    // As a bitmap the picture is its first frame.
    TPicture first;
    first.Assign(picture);
    EXPECT_EQ(first.Bitmap().Image().Pixel(3, 2) & 0xFFFFFF, 0x0000FFu);

    auto* form = PlainForm(gui.App(), 20, 20);
    auto* image = AddControl<TImage>(form);
    image->SetBounds(0, 0, 4, 3);
    image->Picture().Assign(picture);
    form->Show();
    EXPECT_EQ(TGuiHarness::PixelAt(gui.Render(form), 1, 1), clRed);
    // One millisecond short of the change, so a timer that fires early is caught. The frames turn
    // at 100 and at 300 milliseconds, when the picture starts over.
    gui.Advance(99);
    EXPECT_EQ(TGuiHarness::PixelAt(gui.Render(form), 1, 1), clRed);
    gui.Advance(1);  // the first frame's 100 ms are up
    EXPECT_EQ(TGuiHarness::PixelAt(gui.Render(form), 1, 1), clBlue);
    gui.Advance(199);  // the second frame stays 200 ms
    EXPECT_EQ(TGuiHarness::PixelAt(gui.Render(form), 1, 1), clBlue);
    gui.Advance(1);
    EXPECT_EQ(TGuiHarness::PixelAt(gui.Render(form), 1, 1), clRed);
    // The first frame has just come back, so a picture that stands still remains red however far
    // the clock moves.
    image->SetAnimate(false);
    gui.Advance(1000);
    EXPECT_EQ(TGuiHarness::PixelAt(gui.Render(form), 1, 1), clRed);
}

TEST_F(CanvasTest, GifPicturesSharingOneDecodingStepApart) {
    TGifImage decoded;
    ASSERT_TRUE(decoded.LoadFromBytes(SolidGif(4, 3, {{1, 10}, {3, 20}})));
    // Moves the source off its first frame, so that the check below can tell a fresh start from a
    // copied position.
    decoded.Step();
    TGifImage shown;
    shown.ShareFrames(decoded);
    EXPECT_EQ(shown.FrameCount(), 2);
    // The addresses are equal, which shows that the pixels are held once and not copied.
    EXPECT_EQ(&shown.Frame(1), &decoded.Frame(1));
    // A shared picture starts at its first frame and keeps its own place.
    EXPECT_EQ(shown.CurrentFrame(), 0);
    EXPECT_EQ(decoded.CurrentFrame(), 1);
    // Two steps through two frames lead back to frame 0, and the source must not have moved
    // meanwhile.
    shown.Step();
    shown.Step();
    EXPECT_EQ(shown.CurrentFrame(), 0);
    EXPECT_EQ(decoded.CurrentFrame(), 1);
    EXPECT_EQ(shown.FrameDelay(), 100);
    EXPECT_EQ(decoded.FrameDelay(), 200);
    TGifImage empty;
    // Sharing from a picture without frames replaces the ones held before, so the size goes back
    // to zero too.
    shown.ShareFrames(empty);
    EXPECT_EQ(shown.FrameCount(), 0);
    EXPECT_EQ(shown.Width(), 0);
}

TEST_F(CanvasTest, GifAnimationRestsWhileThePictureIsOffTheScreen) {
    TPicture picture;
    ASSERT_TRUE(picture.LoadFromBytes(SolidGif(4, 3, {{1, 10}, {3, 10}})));
    auto* form = PlainForm(gui.App(), 40, 40);
    auto* panel = AddControl<TPanel>(form);
    panel->SetBounds(0, 0, 20, 20);
    auto* image = AddControl<TImage>(panel);
    image->SetBounds(0, 0, 4, 3);
    // Counts the timers of the whole window system. The number taken before the picture is
    // assigned is therefore the base line, and a playing picture adds one to it.
    const auto timers = [] { return TWindowSystem::Instance().Timers().Count(); };
    const int idle = timers();
    image->Picture().Assign(picture);
    form->Show();
    ASSERT_EQ(timers(), idle + 1);
    const struct {
        const char* name;
        std::function<void()> away;
        std::function<void()> back;
    } cases[] = {
        {"picture hidden", [&] { image->SetVisible(false); }, [&] { image->SetVisible(true); }},
        {"parent hidden", [&] { panel->SetVisible(false); }, [&] { panel->SetVisible(true); }},
        {"form hidden", [&] { form->Hide(); }, [&] { form->Show(); }},
        {"form minimised", [&] { form->SetWindowState(wsMinimized); },
         [&] { form->SetWindowState(wsNormal); }},
    };
    for (const auto& c : cases) {
        auto* gif = dynamic_cast<TGifImage*>(image->Picture().Graphic());
        ASSERT_NE(gif, nullptr);
        c.away();
        // Lets a frame change that was already due happen first. The 300 milliseconds that follow
        // would be three steps of 100, which in a picture of two frames ends on the other frame,
        // so an animation still running is noticed.
        gui.Advance(100);
        const int frame = gif->CurrentFrame();
        gui.Advance(300);
        EXPECT_EQ(gif->CurrentFrame(), frame) << c.name;
        EXPECT_EQ(timers(), idle) << c.name << ": no timer while away";
        c.back();
        // Messages caused by coming back are handled before the clock moves, so the animation can
        // start again. The next 100 milliseconds are then exactly one frame.
        gui.ProcessMessages();
        gui.Advance(100);
        EXPECT_NE(gif->CurrentFrame(), frame) << c.name << ": playing again";
    }
}

// The pixels of a Qt image as they were taken before the copy went straight
// into the picture: a cleared picture, the image converted, its rows copied.
TPixelImage PixelsConvertedFirst(const QImage& source, int bits) {
    // An image with an alpha channel is taken as 32 bits whatever depth was asked for, since
    // 24-bit pixels could not hold its transparency.
    if (source.hasAlphaChannel())
        bits = 32;
    TPixelImage out(source.width(), source.height(), bits);
    const QImage converted =
        source.convertToFormat(bits == 32 ? QImage::Format_ARGB32 : QImage::Format_BGR888);
    // Copies the pixel bytes only and not the padding: a 24-bit row of 5 pixels has 15 bytes of
    // colour in a stride of 16, and the last byte keeps the zero of the cleared picture.
    for (int y = 0; y < out.Height(); ++y)
        std::memcpy(out.ScanLine(y), converted.constScanLine(y),
                    static_cast<std::size_t>(out.Width()) * static_cast<std::size_t>(out.BytesPerPixel()));
    return out;
}

void ExpectSameBytes(const TPixelImage& got, const TPixelImage& expected) {
    // The sizes are asserted before the bytes, because the loop uses one index for both buffers.
    ASSERT_EQ(got.Width(), expected.Width());
    ASSERT_EQ(got.Height(), expected.Height());
    ASSERT_EQ(got.BitsPerPixel(), expected.BitsPerPixel());
    ASSERT_EQ(got.ByteSize(), expected.ByteSize());
    // Row padding included: a picture's bytes are compared and hashed whole.
    for (std::size_t i = 0; i < got.ByteSize(); ++i)
        ASSERT_EQ(got.Data()[i], expected.Data()[i]) << "byte " << i;
}

// Every format a reader may hand over, with and without alpha, gives the
// bytes it gave when each image was converted first: copied as they are where
// they are ours already (0xffRRGGBB words are opaque straight BGRA), converted
// where not, the padding of 24-bit rows zero.
TEST(CanvasPixels, QtImagesOfEveryFormatGiveThePicturesTheyGaveBefore) {
    TGuiHarness gui;
    // A width of 5 gives 24-bit rows that need padding, so the padding is part of the comparison.
    QImage opaque(5, 3, QImage::Format_RGB32), translucent(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            opaque.setPixel(x, y, qRgb(50 * x + 1, 90 * y + 2, 13 * x * y + 3));
            // Alpha runs from 0 at 0, 0 to 255 at 1, 2 with partial values elsewhere, so clear,
            // partly covered and opaque pixels are all converted.
            translucent.setPixel(x, y,
                                 qRgba(50 * x + 1, 90 * y + 2, 13 * x * y + 3, (x * 127 + y * 64) % 256));
        }
    struct TCase {
        const char* what;
        QImage image;
    };
    const TCase cases[] = {
        {"RGB32", opaque},
        {"ARGB32 opaque", opaque.convertToFormat(QImage::Format_ARGB32)},
        {"ARGB32", translucent},
        {"ARGB32 premultiplied", translucent.convertToFormat(QImage::Format_ARGB32_Premultiplied)},
        {"indexed", opaque.convertToFormat(QImage::Format_Indexed8)},
        {"indexed with alpha", translucent.convertToFormat(QImage::Format_Indexed8)},
        {"RGB888", opaque.convertToFormat(QImage::Format_RGB888)},
        {"BGR888", opaque.convertToFormat(QImage::Format_BGR888)},
        {"grayscale", opaque.convertToFormat(QImage::Format_Grayscale8)},
        {"RGBA8888", translucent.convertToFormat(QImage::Format_RGBA8888)},
        {"RGB16", opaque.convertToFormat(QImage::Format_RGB16)},
    };
    for (const TCase& c : cases)
        for (int bits : {24, 32}) {
            SCOPED_TRACE(std::string(c.what) + " into " + std::to_string(bits) + " bits");
            ExpectSameBytes(PixelsFromQImage(c.image, bits), PixelsConvertedFirst(c.image, bits));
        }
    EXPECT_TRUE(PixelsFromQImage(QImage(), 32).Empty());
}

// A GIF whose first frame is partly transparent and whose second frame
// covers only part of the screen gives the frames (the second drawn over the
// first) and delays Qt's reader gives, each frame read while the one before
// is still held.
TEST(CanvasPixels, GifFramesWithTransparencyAndAPartialFrameAsQtReadsThem) {
    TGuiHarness gui;
    // The first frame draws index 0 and also names it transparent, so it shows nothing. The last
    // names index 3 transparent but draws index 2, so it is opaque.
    const std::vector<std::uint8_t> bytes = GifOf(6, 5,
                                                  {{Rect(0, 0, 6, 5), 0, 7, 0},
                                                   {Rect(1, 1, 4, 3), 1, 12},
                                                   {Rect(2, 3, 5, 5), 3, 30},
                                                   {Rect(0, 0, 2, 2), 2, 4, 3}});
    TGifImage gif;
    ASSERT_TRUE(gif.LoadFromBytes(bytes));
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "gif");
    std::vector<QImage> held;
    std::vector<int> delays;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
        // Keeping a reference to each frame means the reader cannot go on drawing into the pixels
        // of one already returned.
        held.push_back(frame);
        delays.push_back(reader.nextImageDelay());
    }
    ASSERT_EQ(gif.FrameCount(), static_cast<int>(held.size()));
    ASSERT_EQ(gif.FrameCount(), 4);
    for (int i = 0; i < gif.FrameCount(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameBytes(gif.Frame(i),
                        PixelsConvertedFirst(
                            held[static_cast<std::size_t>(i)].convertToFormat(QImage::Format_ARGB32), 32));
        // Frames are visited in rising order from 0, so this takes one step for each new frame.
        // FrameDelay speaks of the current frame, which is why the picture has to be moved there
        // first.
        while (gif.CurrentFrame() != i)
            gif.Step();
        // The expected delay has a floor of 10 milliseconds; the shortest one here is 40, so the
        // floor does not come into play.
        EXPECT_EQ(gif.FrameDelay(), std::max(10, delays[static_cast<std::size_t>(i)]));
    }
    // What the frames show: all transparent at first, then red, blue and
    // lime drawn over it in part.
    EXPECT_EQ(gif.Frame(0).Pixel(0, 0) >> 24, 0u);
    // Pixels are read as alpha, blue, green, red from the top byte down, so 0xFF0000FF is opaque
    // red and 0xFFFF0000 opaque blue.
    EXPECT_EQ(gif.Frame(1).Pixel(2, 2), 0xFF0000FFu);
    EXPECT_EQ(gif.Frame(1).Pixel(5, 4) >> 24, 0u);
    EXPECT_EQ(gif.Frame(2).Pixel(3, 4), 0xFFFF0000u);
    // This point lies outside the third frame's rectangle, so the red of the second frame must
    // still be there.
    EXPECT_EQ(gif.Frame(2).Pixel(1, 1), 0xFF0000FFu);
    EXPECT_EQ(gif.Frame(3).Pixel(1, 1), 0xFF00FF00u);
    EXPECT_EQ(gif.Frame(3).Pixel(3, 4), 0xFFFF0000u);
    EXPECT_EQ(gif.Frame(3).Pixel(0, 4) >> 24, 0u);
    EXPECT_EQ(delays, (std::vector<int>{70, 120, 300, 40}));
}

// One to one onto a picture's own 32-bit pixels, a 24-bit picture is
// converted straight into them, and only where the clip and the picture let
// it show: what shows is what Qt draws of the whole picture under the same
// clip and shift.
TEST(CanvasPixels, OneToOneUnderOneClipRectangleAsQtDrawsTheWhole) {
    TGuiHarness gui;
    TPixelImage picture(37, 29, 24);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.SetPixel(x, y, RGB(6 * x + 1, 8 * y + 2, 3 * x + 5 * y));
    const QImage wrapped(picture.Data(), picture.Width(), picture.Height(),
                         static_cast<qsizetype>(picture.Stride()), QImage::Format_BGR888);
    struct TCase {
        const char* what;
        // Moves the painter's origin before drawing; dest and clip are both given relative to the
        // moved origin.
        QPoint shift;
        QRect clip;  // in the painter's coordinates; none when null
        // True when the clip is set as the system clip of the paint engine, false when it is set
        // on the painter.
        bool paintRegion;
        TRect dest;
        TRect source;
    };
    // In the second case the origin moves by 7, -4, so the clip starts at 2, -4 and the picture at
    // 4, -3, both above the surface. In the fifth only 20 by 20 pixels of the picture fall on the
    // surface of 60 by 50.
    const TCase cases[] = {
        {"a clip inside", {0, 0}, QRect(10, 5, 12, 9), false, Rect(3, 2, 40, 31), Rect(0, 0, 37, 29)},
        {"a shifted painter, the clip across the edge",
         {7, -4},
         QRect(-5, 0, 30, 20),
         false,
         Rect(-3, 1, 34, 30),
         Rect(0, 0, 37, 29)},
        {"the paint's region of one rectangle",
         {0, 0},
         QRect(20, 10, 15, 40),
         true,
         Rect(3, 2, 40, 31),
         Rect(0, 0, 37, 29)},
        {"a clip beside the picture",
         {0, 0},
         QRect(45, 40, 5, 5),
         false,
         Rect(0, 0, 37, 29),
         Rect(0, 0, 37, 29)},
        {"partly beyond the surface, no clip",
         {0, 0},
         QRect(),
         false,
         Rect(40, 30, 77, 59),
         Rect(0, 0, 37, 29)},
        {"a part of the picture, shifted",
         {2, 3},
         QRect(0, 0, 9, 20),
         false,
         Rect(1, 1, 11, 9),
         Rect(20, 15, 30, 23)},
    };
    // A bitmap's own pixels, and a window band's strip.
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (const TCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", format " << format);
            auto white = [format] {
                QImage image(60, 50, format);
                image.fill(Qt::white);
                return image;
            };
            // Prepares both images alike, so that only the drawing call differs. A system clip is
            // in device coordinates and set before the painter begins, so the shift is added by
            // hand; a clip rectangle set after translate is shifted by the painter.
            auto begin = [&](QImage& image, QPainter& painter) {
                if (c.paintRegion)
                    image.paintEngine()->setSystemClip(QRegion(c.clip.translated(c.shift)));
                painter.begin(&image);
                painter.translate(c.shift);
                if (!c.paintRegion && !c.clip.isNull())
                    painter.setClipRect(c.clip);
            };
            QImage drawn = white();
            {
                // Created without a device, because begin has to set the system clip before it
                // starts the painter on the image.
                QPainter painter;
                begin(drawn, painter);
                TDeviceContext dc(&painter);
                TCanvas canvas;
                canvas.SetHandle(&dc);
                canvas.DrawPixels(c.dest, picture, c.source);
                canvas.SetHandle(nullptr);
            }
            QImage expected = white();
            {
                QPainter painter;
                begin(expected, painter);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawImage(ToQRect(c.dest), wrapped, ToQRect(c.source));
            }
            // The whole surface is compared, so a pixel painted outside the clip counts as much as
            // a wrong one inside it.
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    ASSERT_EQ(drawn.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
        }
}

}  // namespace
}  // namespace corvane

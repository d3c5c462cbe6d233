/*
 * Compares two ways of drawing on the band around a control's client area: one device context for
 * the whole window, and a callback run for the rectangles of the band. The fixture puts a framed
 * control on a borderless form, and both ways go through DrawOn, so the same drawing runs with the
 * same size and coordinates. Each comparison is made on a rendering of the form cut down to the
 * control.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>

#include "GuiTestForms.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/DeviceContext.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/NonClientArea.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Windows.h"

namespace corvane {
namespace {

using TDrawing = std::function<void(TCanvas&, int width, int height)>;

class BandDrawingTest : public TOneFormTest {
protected:
    // Shot cuts the control out of the rendered form at 20, 30, the place set here, so the two
    // must change together.
    BandDrawingTest() : TOneFormTest(Bounds(100, 100, 300, 200), bsNone) {
        form->Show();
        framed = AddControl<TBandControl>(form);
        framed->SetBounds(20, 30, 100, 60);
    }

    // `draw` through one window device context over the whole window.
    void DrawThroughWindowDc(const TDrawing& draw) {
        HDC dc = GetWindowDC(framed->Handle());
        DrawOn(dc, draw);
        ReleaseDC(framed->Handle(), dc);
    }

    // `draw` rectangle by rectangle of the band.
    void DrawByBand(const TDrawing& draw, const TRect& area) {
        // The drawing may run once for each rectangle, so it must give the same result when
        // repeated and must use coordinates of the whole window. A failed assertion leaves this
        // helper only, not the test that called it.
        ASSERT_TRUE(
            TNonClientArea::DrawWindowBand(framed->Handle(), area, [&](HDC dc) { DrawOn(dc, draw); }));
    }

    void DrawOn(HDC dc, const TDrawing& draw) {
        TCanvas c;
        c.SetHandle(dc);
        draw(c, framed->Width(), framed->Height());
        // The context belongs to the caller, so the canvas lets go of it before it is destroyed.
        c.SetHandle(nullptr);
    }

    // The framed control as the form shows it.
    QImage Shot() { return gui.Render(form).copy(20, 30, framed->Width(), framed->Height()); }

    TRect Whole() const { return Rect(0, 0, framed->Width(), framed->Height()); }

    TBandControl* framed;
};

// Drawings that reach every rectangle of the band and the client: fills,
// lines, text, curves, pictures blended and copied with a raster operation.
TEST_F(BandDrawingTest, TheBandDrawnRectangleByRectangleIsTheWholeWindowDcsPixelForPixel) {
    TBitmap picture(110, 70, pf32bit);
    // Neighbouring pixels differ, so a shift by one pixel shows up. The largest parts are 218, 207
    // and 178, and each fits its byte.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.Canvas().SetPixel(x, y, static_cast<TColor>(x * 2 + ((y * 3) << 8) + ((x + y) << 16)));
    const struct {
        const char* name;
        TDrawing draw;
    } cases[] = {
        {"fill",
         [](TCanvas& c, int w, int h) {
             c.Brush().SetColor(clBlue);
             c.FillRect(Rect(2, 2, w - 2, h - 2));
         }},
        {"lines",
         [](TCanvas& c, int w, int h) {
             c.Pen().SetColor(clNavy);
             c.Pen().SetWidth(3);
             c.MoveTo(0, 0);
             c.LineTo(w - 1, h - 1);
             c.MoveTo(w - 1, 0);
             c.LineTo(0, h - 1);
         }},
        {"text",
         [](TCanvas& c, int, int) {
             c.Brush().SetStyle(bsClear);
             c.Font().SetColor(clBlack);
             c.Font().SetHeight(16);
             c.TextOut(-2, -4, "Wgj Hall");
             c.TextOut(1, 20, "Side");
             c.TextOut(60, 50, "Below");
         }},
        {"ellipse",
         [](TCanvas& c, int w, int h) {
             c.Brush().SetColor(clYellow);
             c.Pen().SetColor(clPurple);
             c.Ellipse(-10, -10, w + 10, h + 10);
         }},
        {"blended picture",
         [&picture](TCanvas& c, int w, int h) {
             c.DrawPixels(Rect(-3, -3, w + 3, h + 3), picture.Image(), Rect(0, 0, 110, 70),
                          TCanvas::TPixelBlend::Opaque, 140);
         }},
        {"inverting copy",
         [&picture](TCanvas& c, int w, int h) {
             // SRCINVERT combines the source with what is already there by XOR. A spot drawn twice
             // would return to its old colour, so overlapping rectangles would be noticed here.
             BitBlt(c.Handle(), -5, -5, w + 10, h + 10, picture.Canvas().Handle(), 0, 0, SRCINVERT);
         }},
    };
    for (const auto& c : cases) {
        framed->Invalidate();
        const QImage before = Shot();
        DrawThroughWindowDc(c.draw);
        const QImage whole = Shot();
        framed->Invalidate();
        // The first drawing must be gone before the second starts, or its leftovers would make the
        // two pictures agree without the second one working.
        ASSERT_EQ(Shot(), before) << c.name;
        DrawByBand(c.draw, Whole());
        const QImage band = Shot();
        EXPECT_NE(band, before) << c.name << ": drew nothing";
        EXPECT_EQ(band, whole) << c.name;
        // What fell on the client is clipped away either way.
        EXPECT_EQ(TGuiHarness::PixelAt(band, 50, 30), clRed) << c.name;
    }
}

TEST_F(BandDrawingTest, OnlyTheRectanglesMeetingTheAreaAreDrawn) {
    Shot();
    const TDrawing blue = [](TCanvas& c, int w, int h) {
        c.Brush().SetColor(clBlue);
        c.FillRect(Rect(0, 0, w, h));
    };
    // The area is only 10 pixels wide, yet the caption is expected blue at x = 10 as well: a
    // rectangle that meets the area is drawn whole, and the others are left out.
    DrawByBand(blue, Rect(60, 2, 70, 8));  // inside the caption
    const QImage shot = Shot();
    const struct {
        const char* where;
        int x, y;
        TColor color;
    } cases[] = {{"caption", 10, 5, clBlue},
                 {"left", 1, 30, clLime},
                 {"right", 98, 30, clLime},
                 {"bottom", 50, 58, clLime},
                 {"client", 50, 30, clRed}};
    for (const auto& c : cases)
        EXPECT_EQ(TGuiHarness::PixelAt(shot, c.x, c.y), c.color) << c.where;
}

// While a window DC is open its surface is what its release puts back on the
// band: drawing done by rectangles meanwhile goes to that surface, not lost.
TEST_F(BandDrawingTest, DrawingWhileAWindowDcIsOpenIsKeptAtItsRelease) {
    Shot();
    HDC open = GetWindowDC(framed->Handle());
    // The order matters: the context is opened first, the band is drawn while it is open, and only
    // then is it released. The release must not bring back the band as it was at the opening.
    DrawByBand(
        [](TCanvas& c, int w, int h) {
            c.Brush().SetColor(clYellow);
            c.FillRect(Rect(0, 0, w, h));
        },
        Whole());
    ReleaseDC(framed->Handle(), open);
    const QImage shot = Shot();
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 1, 30), clYellow);
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 50, 58), clYellow);
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 50, 30), clRed);
}

TEST_F(BandDrawingTest, AnUnknownWindowDrawsNothing) {
    bool called = false;
    // The result is false and the callback does not run, so a caller can tell that nothing was
    // drawn.
    EXPECT_FALSE(TNonClientArea::DrawWindowBand(nullptr, Whole(), [&](HDC) { called = true; }));
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace corvane

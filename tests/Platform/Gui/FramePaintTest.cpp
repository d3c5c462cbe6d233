/*
 * Checks how a form's frame, the band around its client area, is painted and hit-tested. One half
 * drives a real form through the harness: its window procedure is wrapped to count WM_PAINT and
 * WM_NCPAINT, the form is shown, the queue is drained, the counters are zeroed, and then one
 * action is measured. The other half calls TPlainFramePainter directly with a look built by hand,
 * needing no window. The last test joins the two by comparing a rendered form with a bitmap the
 * painter drew from an equal look.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GuiTestForms.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/PlainFramePainter.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Windows.h"

namespace corvane {
namespace {

class FramePaintTest : public TOneFormTest {
protected:
    FramePaintTest() : TOneFormTest(Bounds(100, 100, 300, 200)) {}

    // Counts the paint messages of the form's window procedure.
    void CountPaints() {
        // The previous procedure is copied by value into the new one, so messages still reach it.
        // Calling this twice in a test would nest the wrappers and count each message twice.
        TWndMethod old = form->WindowProc;
        form->WindowProc = [this, old](TMessage& m) {
            if (m.Msg == WM_PAINT)
                ++paints;
            if (m.Msg == WM_NCPAINT)
                ++ncPaints;
            // Passing the message on is what lets the form really paint; a swallowed WM_PAINT
            // would leave the client area invalid.
            old(m);
        };
    }

    int paints = 0;
    int ncPaints = 0;
};

TEST_F(FramePaintTest, AnIdleShownFormPaintsNothing) {
    CountPaints();
    form->Show();
    // Both counters must have moved before they are reset, or the first show's paints could arrive
    // later and be taken for the measured ones.
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return paints > 0 && ncPaints > 0; }, 5000));
    ASSERT_TRUE(DeliverQueuedEvents(gui));  // whatever the first show still has queued
    paints = ncPaints = 0;
    // The second delivery is the measurement: an idle form has to get through it without a single
    // paint message.
    ASSERT_TRUE(DeliverQueuedEvents(gui));
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(ncPaints, 0);
}

TEST_F(FramePaintTest, RepaintPaintsTheFrameAndTheClientOnce) {
    CountPaints();
    form->Show();
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return paints > 0 && ncPaints > 0; }, 5000));
    ASSERT_TRUE(DeliverQueuedEvents(gui));
    paints = ncPaints = 0;
    // No events are delivered between this call and the checks, so both paints have to happen
    // inside Repaint itself.
    form->Repaint();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(ncPaints, 1);
}

TEST_F(FramePaintTest, DrawingThroughTheWindowDCShowsWithoutAskingTheBandAgain) {
    CountPaints();
    form->Show();
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return paints > 0 && ncPaints > 0; }, 5000));
    ASSERT_TRUE(DeliverQueuedEvents(gui));
    paints = ncPaints = 0;
    // Outside the frame's own paint (a caption button lighting up, say): the
    // drawing is what the band shows; neither the band nor the client is
    // asked to paint again.
    HDC dc = GetWindowDC(form->Handle());
    // A null DC ends the test here, before the canvas is attached to it.
    ASSERT_NE(dc, nullptr);
    TCanvas c;
    c.SetHandle(dc);
    c.Brush().SetColor(clBlue);
    // A window DC has its origin at the window's top left corner, so this square lies on the
    // frame. It covers pixels 0 to 3 each way, which includes the (1, 1) read at the end.
    c.FillRect(Rect(0, 0, 4, 4));
    // The canvas lets go of the DC before it is released, so it is not left holding a handle that
    // is no longer valid.
    c.SetHandle(nullptr);
    ReleaseDC(form->Handle(), dc);
    ASSERT_TRUE(DeliverQueuedEvents(gui));
    EXPECT_EQ(ncPaints, 0);
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(TGuiHarness::PixelAt(gui.RenderWindow(form), 1, 1), clBlue);
}

// What makes the band invalid asks WM_NCPAINT once at the next paint; what
// only repaints the client (a child's repaint showing through, a caret
// blink) never does.
struct TBandCase {
    const char* name;
    // Runs on a form that is already shown and has no paints queued, so what follows is due to
    // this action.
    std::function<void(TCustomForm&)> act;
    // The exact count of WM_NCPAINT expected after the action. Client paints are counted too but
    // not compared, as the cases differ in them.
    int ncPaints;
};

class BandInvalidationTest : public FramePaintTest, public ::testing::WithParamInterface<TBandCase> {};

TEST_P(BandInvalidationTest, AsksTheBandOnlyWhenInvalid) {
    CountPaints();
    form->Show();
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return paints > 0 && ncPaints > 0; }, 5000));
    ASSERT_TRUE(DeliverQueuedEvents(gui));
    paints = ncPaints = 0;
    GetParam().act(*form);
    ASSERT_TRUE(DeliverQueuedEvents(gui));
    EXPECT_EQ(ncPaints, GetParam().ncPaints);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BandInvalidationTest,
    ::testing::Values(TBandCase{"ClientRectangleInvalidated",
                                [](TCustomForm& f) { f.InvalidateRect(Rect(10, 10, 20, 20)); }, 0},
                      TBandCase{"ChildRepainted",
                                [](TCustomForm& f) {
                                    // The form is both owner and parent, so the child is freed
                                    // with it and the case needs no cleanup.
                                    auto* child = new TCustomControl(&f);
                                    child->SetParent(&f);
                                    child->SetBounds(10, 10, 40, 20);
                                    child->Repaint();
                                },
                                0},
                      TBandCase{"FramePositionChanged",
                                [](TCustomForm& f) {
                                    // The flags make the call ignore the zero position and size
                                    // and the null window order; what remains is the request to
                                    // recalculate the frame.
                                    SetWindowPos(f.Handle(), nullptr, 0, 0, 0, 0,
                                                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
                                },
                                1},
                      TBandCase{"Resized", [](TCustomForm& f) { f.SetBounds(100, 100, 320, 220); }, 1},
                      TBandCase{"CaptionChanged", [](TCustomForm& f) { f.SetCaption("Another caption"); }, 1},
                      TBandCase{"FrameChanged", [](TCustomForm& f) { f.FrameChanged(); }, 1}),
    [](const ::testing::TestParamInfo<TBandCase>& info) { return std::string(info.param.name); });

// A colour as a pixel of it reads.
TColor Rgb(TColor color) {
    // Resolves system colours such as clBtnFace to their actual RGB value; a pixel read back holds
    // that value and would not equal the symbolic constant.
    return static_cast<TColor>(ColorToRGB(color));
}

// Describes a 300 x 200 window with the caption "Caption". The client rectangle is derived from
// the painter's own insets for the style, so the hit tests and paint tests agree with it on where
// the band ends.
TPlainFrameLook Look(TFormBorderStyle style, TBorderIcons icons = biSystemMenu, bool active = true) {
    TRect in = TPlainFramePainter::Insets(style);
    TRect client = Rect(in.Left, in.Top, 300 - in.Right, 200 - in.Bottom);
    return {300, 200, style, icons, active, "Caption", client};
}

struct TPlainHitCase {
    const char* name;
    TFormBorderStyle style;
    TBorderIcons icons;
    // In window coordinates, with (0, 0) at the outer corner of the frame, not of the client area.
    TPoint at;
    int hit;
};

class PlainFrameHitTest : public ::testing::TestWithParam<TPlainHitCase> {};

TEST_P(PlainFrameHitTest, AnswersTheCodeOfTheBandUnderThePoint) {
    const TPlainHitCase& c = GetParam();
    EXPECT_EQ(TPlainFramePainter::HitTest(Look(c.style, c.icons), c.at), c.hit);
}

// Corners reach further along an edge than the edge is thick: (6, 1) is still the top left corner.
// Fixed styles answer HTBORDER on edges and corners alike. The window is 300 wide, so its last
// column is 299 and x = 300 is already outside.
INSTANTIATE_TEST_SUITE_P(
    Points, PlainFrameHitTest,
    ::testing::Values(TPlainHitCase{"Client", bsSizeable, biSystemMenu, {150, 100}, HTCLIENT},
                      TPlainHitCase{"Caption", bsSizeable, biSystemMenu, {150, 10}, HTCAPTION},
                      TPlainHitCase{"CloseButton", bsSizeable, biSystemMenu, {285, 10}, HTCLOSE},
                      TPlainHitCase{"NoCloseWithoutSystemMenu", bsSizeable, 0, {285, 10}, HTCAPTION},
                      TPlainHitCase{"Left", bsSizeable, biSystemMenu, {1, 100}, HTLEFT},
                      TPlainHitCase{"Right", bsSizeable, biSystemMenu, {298, 100}, HTRIGHT},
                      TPlainHitCase{"Top", bsSizeable, biSystemMenu, {150, 0}, HTTOP},
                      TPlainHitCase{"Bottom", bsSizeable, biSystemMenu, {150, 199}, HTBOTTOM},
                      TPlainHitCase{"TopLeftAlongTheTop", bsSizeable, biSystemMenu, {6, 1}, HTTOPLEFT},
                      TPlainHitCase{"TopRightAlongTheSide", bsSizeable, biSystemMenu, {299, 6}, HTTOPRIGHT},
                      TPlainHitCase{"BottomLeft", bsSizeable, biSystemMenu, {0, 199}, HTBOTTOMLEFT},
                      TPlainHitCase{"BottomRight", bsSizeToolWin, biSystemMenu, {295, 198}, HTBOTTOMRIGHT},
                      TPlainHitCase{"FixedEdgeIsBorder", bsSingle, biSystemMenu, {1, 100}, HTBORDER},
                      TPlainHitCase{"FixedCornerIsBorder", bsDialog, biSystemMenu, {299, 199}, HTBORDER},
                      TPlainHitCase{"FixedCaption", bsDialog, biSystemMenu, {150, 10}, HTCAPTION},
                      TPlainHitCase{"NoFrameIsAllClient", bsNone, biSystemMenu, {0, 0}, HTCLIENT},
                      TPlainHitCase{"Outside", bsSizeable, biSystemMenu, {300, 100}, HTNOWHERE}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlainFramePainterTest, PaintsTheBandCaptionAndCloseGlyphFromTheLookAlone) {
    // The two bitmaps differ in the active flag alone, so the differing caption colour can come
    // from nothing else.
    TBitmap active(300, 200), inactive(300, 200);
    TPlainFramePainter::Paint(active.Canvas(), Look(bsSizeable), TFont());
    TPlainFramePainter::Paint(inactive.Canvas(), Look(bsSizeable, biSystemMenu, false), TFont());
    TCanvas& a = active.Canvas();
    EXPECT_EQ(a.Pixel(0, 0), Rgb(clWindowFrame));
    EXPECT_EQ(a.Pixel(299, 199), Rgb(clWindowFrame));
    EXPECT_EQ(a.Pixel(1, 100), Rgb(clBtnFace));
    EXPECT_EQ(a.Pixel(150, 4), Rgb(clActiveCaption));
    EXPECT_EQ(inactive.Canvas().Pixel(150, 4), Rgb(clInactiveCaption));
    // The close glyph's two diagonals cross in the caption's last square.
    EXPECT_EQ(a.Pixel(283, 9), Rgb(clCaptionText));
    EXPECT_EQ(a.Pixel(290, 9), Rgb(clCaptionText));
    // Three steps down the diagonal that starts at (283, 9): 283 + 3 = 286 and 9 + 3 = 12. The
    // next check reads (286, 9), between the upper ends of the two arms, where the caption must
    // show through.
    EXPECT_EQ(a.Pixel(286, 12), Rgb(clCaptionText));
    EXPECT_EQ(a.Pixel(286, 9), Rgb(clActiveCaption));
    // Without the system menu icon there is no close button, so the pixel where the glyph's corner
    // was keeps the caption colour.
    TBitmap noClose(300, 200);
    TPlainFramePainter::Paint(noClose.Canvas(), Look(bsSizeable, 0), TFont());
    EXPECT_EQ(noClose.Canvas().Pixel(283, 9), Rgb(clActiveCaption));
}

TEST(PlainFramePainterTest, AWindowWithoutABorderIsLeftAsItWas) {
    TBitmap image(300, 200);
    image.Canvas().Brush().SetColor(clLime);
    // Lime everywhere makes any stroke of the painter visible, at the corner as well as where a
    // caption would lie.
    image.Canvas().FillRect(Rect(0, 0, 300, 200));
    TPlainFramePainter::Paint(image.Canvas(), Look(bsNone), TFont());
    EXPECT_EQ(image.Canvas().Pixel(0, 0), Rgb(clLime));
    EXPECT_EQ(image.Canvas().Pixel(150, 10), Rgb(clLime));
}

TEST_F(FramePaintTest, TheFormPaintsThePlainFrameItsLookDescribes) {
    // The caption, like the form's 300 x 200 size, has to match what Look() fills in for the
    // comparison to hold.
    form->SetCaption("Caption");
    form->Show();
    TBitmap expected(300, 200);
    // Icons and active state are taken from the shown form, so the test does not depend on whether
    // showing it also activated it.
    TPlainFrameLook look = Look(bsSizeable, form->BorderIcons(), form->Active());
    TPlainFramePainter::Paint(expected.Canvas(), look, form->Font());
    QImage shot = gui.RenderWindow(form);
    // One point each for the outer line, the caption, the close glyph, the left band and the lower
    // right of the frame.
    for (TPoint p : {TPoint{0, 0}, TPoint{150, 4}, TPoint{283, 9}, TPoint{1, 100}, TPoint{298, 198}})
        EXPECT_EQ(Rgb(TGuiHarness::PixelAt(shot, p.X, p.Y)), expected.Canvas().Pixel(p.X, p.Y))
            << p.X << "," << p.Y;
}

}  // namespace
}  // namespace corvane

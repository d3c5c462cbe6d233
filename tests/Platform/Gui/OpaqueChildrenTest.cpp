/*
 * Checks that repainting a form leaves out what its opaque children cover and still fills the
 * rest. A message hook counts WM_PAINT by window, which shows who was painted, while pixels from a
 * render or a screen grab show what came out. The tests follow one order: build the controls, show
 * the form, process messages, then force a repaint and look at its result.
 */
#include <gtest/gtest.h>

#include <QPixmap>
#include <QScreen>

#include <functional>
#include <map>
#include <string>

#include "GuiTestForms.h"
#include "Platform/Gui/Bevel.h"
#include "Platform/Gui/Panel.h"
#include "Platform/Gui/Testing/GuiHarness.h"

namespace corvane {
namespace {

// A form of 120 x 80 in blue with one child of 60 x 40 at (10, 10) in red.
class OpaqueChildrenTest : public ::testing::Test {
protected:
    OpaqueChildrenTest() : form(PlainForm(gui.App(), 120, 80)) {
        form->SetColor(clBlue);
        // Sees messages of the application's windows by handle; returning false lets them go on to
        // be handled.
        hook = gui.App().AddMessageHook([this](HWND wnd, TMessage& m) {
            if (m.Msg == WM_PAINT)
                ++paints[wnd];
            return false;
        });
    }

    TPanel* AddChild() {
        auto* panel = AddControl<TPanel>(form);
        panel->SetBevelOuter(bvNone);
        panel->SetColor(clRed);
        panel->SetBounds(10, 10, 60, 40);
        return panel;
    }

    // Comes before form, whose initialiser needs the harness's application.
    TGuiHarness gui;
    TForm* form;
    std::map<HWND, int> paints;
    // Declared after paints and so destroyed before it, while the map the callback writes to still
    // exists.
    THookRegistration hook;
};

TEST_F(OpaqueChildrenTest, RepaintingTheParentLeavesAnOpaqueChildAloneAndPaintsTheOthers) {
    struct TCase {
        const char* name;
        std::function<void(TPanel*)> setUp;
        bool painted;  // with its parent
    };
    const TCase cases[] = {
        {"opaque panel", [](TPanel*) {}, false},
        {"parent background", [](TPanel* p) { p->SetParentBackground(true); }, true},
        {"opaque style taken away",
         [](TPanel* p) { p->SetControlStyle(p->ControlStyle() & ~TControlStyle(csOpaque)); }, true},
        {"opaque style given back",
         [](TPanel* p) {
             // Clearing the flag and setting it again has to end where the first case stands, so a
             // change that took effect in one direction only would fail here.
             p->SetControlStyle(p->ControlStyle() & ~TControlStyle(csOpaque));
             p->SetControlStyle(p->ControlStyle() | csOpaque);
         },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TPanel* child = AddChild();
        c.setUp(child);
        form->Show();
        gui.ProcessMessages();
        // Showing the form may have painted both windows already, so counting starts again here.
        paints.clear();
        // repaint() paints before it returns, so the counts can be read without processing
        // messages.
        form->Widget()->repaint();
        EXPECT_EQ(paints[form->Handle()], 1);
        // operator[] gives 0 for a window that got no paint.
        EXPECT_EQ(paints[child->Handle()], c.painted ? 1 : 0);
        // Whatever was painted, the window shows both.
        const QImage shot = gui.Render(form);
        EXPECT_EQ(TGuiHarness::PixelAt(shot, 5, 5), clBlue);
        EXPECT_EQ(TGuiHarness::PixelAt(shot, 100, 70), clBlue);
        EXPECT_EQ(TGuiHarness::PixelAt(shot, 40, 30), clRed);
        form->Hide();
        // The cases share one form, so the child has to go before the next case adds its own in
        // the same place.
        child->Free();
    }
}

TEST_F(OpaqueChildrenTest, TheParentsBackgroundFillsExactlyWhatTheOpaqueChildrenLeave) {
    // Four panels leave a cross and a frame of the form's colour.
    for (int i = 0; i < 4; ++i) {
        TPanel* p = AddChild();
        // Cells of 60 x 40 with a margin of 2: the last panel starts at (62, 42) and ends before
        // (118, 78). That leaves 2 pixels along the edges and 4 in the cross.
        p->SetBounds(2 + (i % 2) * 60, 2 + (i / 2) * 40, 56, 36);
    }
    form->Show();
    gui.ProcessMessages();
    // A new colour, and the window painted at once, before the change's own
    // paint comes: what the window holds is what that one paint drew.
    form->SetColor(clLime);
    form->Widget()->repaint();
    const QImage shot = form->Widget()
                            ->screen()
                            ->grabWindow(form->Widget()->winId())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    // The loops use pixel positions as form coordinates, which needs a scale of 1.
    ASSERT_EQ(shot.size(), QSize(120, 80));
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) {
            // Folding by the cell lets one test serve the four panels: (61, 41) becomes (1, 1), in
            // the gap, and (62, 42) becomes (2, 2), in a panel.
            const int cx = x % 60, cy = y % 40;
            const bool inPanel = cx >= 2 && cx < 58 && cy >= 2 && cy < 38;
            ASSERT_EQ(TGuiHarness::PixelAt(shot, x, y), inPanel ? clRed : clLime) << x << "," << y;
        }
}

// The frame's band is painted piece by piece around what the opaque controls
// cover: the window shows the same band with controls as without.
TEST_F(OpaqueChildrenTest, AFramedWindowShowsItsWholeBandAroundOpaqueControls) {
    auto shotOf = [this](TForm* f) {
        f->Show();
        gui.ProcessMessages();
        f->Widget()->repaint();
        return f->Widget()
            ->screen()
            ->grabWindow(f->Widget()->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    auto framed = [this] {
        TForm* f = PlainForm(gui.App(), 200, 150);
        f->SetBorderStyle(bsSizeable);
        f->SetColor(clBlue);
        return f;
    };
    TForm* bare = framed();
    const QImage want = shotOf(bare);
    bare->Hide();
    TForm* withControls = framed();
    for (int i = 0; i < 4; ++i) {
        auto* p = AddControl<TPanel>(withControls);
        p->SetBevelOuter(bvNone);
        p->SetColor(clRed);
        p->SetBounds(2 + (i % 2) * 60, 2 + (i / 2) * 40, 56, 36);
    }
    const QImage got = shotOf(withControls);
    ASSERT_EQ(got.size(), want.size());
    const TRect client = withControls->ClientRectInWindow();
    long band = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            // The client areas differ by design, as just one of the forms has panels.
            if (client.Contains({x, y}))
                continue;
            ++band;
            ASSERT_EQ(got.pixel(x, y), want.pixel(x, y)) << x << "," << y;
        }
    // Without a band the loops would compare nothing and pass.
    EXPECT_GT(band, 0);
    EXPECT_EQ(TGuiHarness::PixelAt(got, client.Left + 30, client.Top + 20), clRed);
    // One panel ends before 58 and the next starts at 62, so 59 falls in the cross.
    EXPECT_EQ(TGuiHarness::PixelAt(got, client.Left + 59, client.Top + 20), clBlue);
}

}  // namespace
}  // namespace corvane

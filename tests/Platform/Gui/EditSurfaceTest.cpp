// The edit surfaces: Qt edits and draws the text while the control paints
// the background in its erase step and answers the edit messages.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <functional>

#include "GuiTestForms.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/DeviceContext.h"
#include "Platform/Gui/Edit.h"
#include "Platform/Gui/Memo.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/ScrollBars.h"

namespace corvane {
namespace {

constexpr TColor kErase = clLime;

// Dark pixels (the text's) inside `area` of an image.
int TextPixels(const QImage& image, QRect area = {}) {
    if (area.isNull())
        area = image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (QColor(image.pixel(x, y)).lightness() < 100)
                ++count;
    return count;
}

// The leftmost column holding a text pixel, -1 for none.
int LeftmostText(const QImage& image) {
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (QColor(image.pixel(x, y)).lightness() < 100)
                return x;
    return -1;
}

class EditSurfaceTest : public TOneFormTest {
protected:
    EditSurfaceTest() : TOneFormTest(Bounds(0, 0, 300, 240), bsNone) {}

    template <class T>
    T* Make(const std::string& text, TRect bounds) {
        auto* edit = AddControl<T>(form);
        edit->SetBorderStyle(bsNone);
        edit->SetBoundsRect(bounds);
        edit->SetText(text);
        return edit;
    }

    // Replaces the control's window procedure: counts erase and paint
    // messages, erases in lime, and passes WM_PAINT on unless told not to.
    void Hook(TCustomEdit* edit, bool passPaint = true) {
        TWndMethod old = edit->WindowProc;
        edit->WindowProc = [this, old, passPaint](TMessage& m) {
            if (m.Msg == WM_ERASEBKGND) {
                ++erases;
                auto dc = reinterpret_cast<HDC>(m.WParam);
                dc->Painter()->fillRect(QRect(0, 0, 1000, 1000), ToQColor(kErase));
                m.Result = 1;
                return;
            }
            if (m.Msg == WM_PAINT) {
                ++paints;
                if (!passPaint)
                    return;
            }
            old(m);
        };
    }

    int erases = 0;
    int paints = 0;
};

TEST_F(EditSurfaceTest, BackgroundIsPaintedInTheEraseStepUnderQtText) {
    struct TCase {
        bool memo;
        bool passPaint;  // the platform's WM_PAINT is what lets Qt draw the text
    };
    for (TCase t : {TCase{false, true}, TCase{true, true}, TCase{false, false}, TCase{true, false}}) {
        SCOPED_TRACE(std::string(t.memo ? "memo" : "edit") + (t.passPaint ? "" : ", paint kept"));
        TCustomEdit* edit = t.memo
                                ? static_cast<TCustomEdit*>(Make<TMemo>("WWW 中文", Bounds(10, 10, 200, 60)))
                                : Make<TEdit>("WWW 中文", Bounds(10, 10, 200, 24));
        Hook(edit, t.passPaint);
        form->Show();
        erases = paints = 0;
        QImage shot = gui.Render(edit);
        EXPECT_EQ(erases, 1);
        EXPECT_EQ(paints, 1);
        // The erase colour shows where there is no text, the text over it.
        EXPECT_EQ(TGuiHarness::PixelAt(shot, shot.width() - 3, shot.height() - 3), kErase);
        EXPECT_EQ(TGuiHarness::PixelAt(shot, 1, 1), kErase);
        if (t.passPaint)
            EXPECT_GT(TextPixels(shot), 20);
        else
            EXPECT_EQ(TextPixels(shot), 0);
        delete edit;
    }
}

TEST_F(EditSurfaceTest, PaintIntoAnotherDeviceContextDrawsOnlyTheText) {
    for (bool memo : {false, true}) {
        TCustomEdit* edit = memo ? static_cast<TCustomEdit*>(Make<TMemo>("WWW", Bounds(0, 0, 120, 40)))
                                 : Make<TEdit>("WWW", Bounds(0, 0, 120, 24));
        form->Show();
        TPixelImage pixels(edit->Width(), edit->Height(), 32);
        QImage image = WrapPixels(pixels);
        image.fill(Qt::white);
        {
            TDeviceContext dc(WrapPixels(pixels));
            edit->Perform(WM_PAINT, reinterpret_cast<WPARAM>(&dc), 0);
        }
        QImage drawn = WrapPixels(pixels);
        EXPECT_GT(TextPixels(drawn), 20) << memo;
        EXPECT_EQ(TGuiHarness::PixelAt(drawn, drawn.width() - 2, drawn.height() - 2), clWhite) << memo;
        delete edit;
    }
}

TEST_F(EditSurfaceTest, FormattingRectangleMovesTheText) {
    for (bool memo : {false, true}) {
        SCOPED_TRACE(memo ? "memo" : "edit");
        TCustomEdit* edit = memo ? static_cast<TCustomEdit*>(Make<TMemo>("WWW", Bounds(0, 0, 160, 60)))
                                 : Make<TEdit>("WWW", Bounds(0, 0, 160, 24));
        edit->SetEditStyle(ES_MULTILINE);
        form->Show();
        int before = LeftmostText(gui.Render(edit));
        TRect r;
        edit->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
        EXPECT_EQ(r, edit->ClientRect());
        r.Left += 30;
        r.Top += 5;
        edit->Perform(EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));
        TRect back;
        edit->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&back));
        EXPECT_EQ(back, r);
        QImage moved = gui.Render(edit);
        EXPECT_NEAR(LeftmostText(moved), before + 30, 1);
        // Nothing of the text shows above the rectangle's top.
        EXPECT_EQ(TextPixels(moved, QRect(0, 0, moved.width(), 5)), 0);
        edit->Perform(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MakeLParam(12, 0));
        EXPECT_EQ(edit->Perform(EM_GETMARGINS), MakeLParam(12, 0));
        EXPECT_NEAR(LeftmostText(gui.Render(edit)), before + 40, 1);
        delete edit;
    }
}

}  // namespace
}  // namespace corvane

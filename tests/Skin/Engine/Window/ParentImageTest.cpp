#include "Skin/Engine/Window/ParentImage.h"

#include <gtest/gtest.h>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"

namespace corvane {

// A plain panel: its colour as background, and a green mark it paints at
// MarkAt (its own coordinates).
class TMarkedPanel : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    TPoint MarkAt;
    bool PaintedAsCopy = false;

protected:
    void Paint() override {
        PaintedAsCopy = (ControlState() & csPaintCopy) != 0;
        Canvas().Brush().SetColor(clLime);
        Canvas().FillRect(Bounds(MarkAt.X, MarkAt.Y, 2, 1));
    }
};

// A windowless square filled with its colour.
class TSquare : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    int Paints = 0;
    bool PaintedAsCopy = false;

protected:
    void Paint() override {
        ++Paints;
        PaintedAsCopy = (ControlState() & csPaintCopy) != 0;
        Canvas().Brush().SetColor(Color());
        Canvas().FillRect(ClientRect());
    }
};

namespace {

class ParentImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = gui.App().CreateForm<TForm>();
        panel = new TMarkedPanel(form);
        panel->SetParent(form);
        panel->SetBounds(0, 0, 60, 40);
        panel->SetColor(clBlue);
        // Windowless children in z-order, bottom first: below (overlapping the
        // control), aside (below, elsewhere), the control itself, above.
        below = Square(Rect(5, 5, 15, 15), clRed);
        aside = Square(Rect(40, 30, 50, 38), clRed);
        control = Square(Rect(10, 10, 30, 25), clBlack);
        above = Square(Rect(20, 15, 26, 20), clYellow);
        panel->MarkAt = Point(16, 10);
        for (TSquare* s : {below, aside, control, above})
            s->Paints = 0;
    }

    TSquare* Square(const TRect& bounds, TColor color) {
        auto* s = new TSquare(form);
        s->SetParent(panel);
        s->SetBoundsRect(bounds);
        s->SetColor(color);
        return s;
    }

    // The control's picture of what lies behind it, one letter per pixel.
    std::vector<std::string> Behind(const TRect& offset) {
        TBitmap canvas(20, 15, pf24bit);
        canvas.Canvas().Brush().SetColor(clWhite);
        canvas.Canvas().FillRect(Rect(0, 0, 20, 15));
        DrawParentImageOffset(control, offset, canvas.Canvas());
        std::vector<std::string> rows;
        for (int y = 0; y < 15; ++y) {
            std::string row;
            for (int x = 0; x < 20; ++x) {
                switch (canvas.Image().Pixel(x, y) & 0xFFFFFF) {
                    case static_cast<std::uint32_t>(clBlue):
                        row += 'b';
                        break;
                    case static_cast<std::uint32_t>(clRed):
                        row += 'r';
                        break;
                    case static_cast<std::uint32_t>(clLime):
                        row += 'g';
                        break;
                    default:
                        row += '?';
                }
            }
            rows.push_back(row);
        }
        return rows;
    }

    TGuiHarness gui;
    TForm* form = nullptr;
    TMarkedPanel* panel = nullptr;
    TSquare* below = nullptr;
    TSquare* aside = nullptr;
    TSquare* control = nullptr;
    TSquare* above = nullptr;
};

TEST_F(ParentImageTest, PaintsTheParentAndOnlyTheSiblingsBelowTheControl) {
    std::vector<std::string> rows = Behind(TRect{});
    // The panel's background, its own painting at (16, 10) - (6, 0) in the
    // control - and the square below, which covers (5, 5) - (15, 15) of the panel.
    EXPECT_EQ(rows[0], "rrrrrbggbbbbbbbbbbbb");
    EXPECT_EQ(rows[4], "rrrrrbbbbbbbbbbbbbbb");
    EXPECT_EQ(rows[5], "bbbbbbbbbbbbbbbbbbbb");  // the square above is not drawn
    EXPECT_EQ(rows[14], "bbbbbbbbbbbbbbbbbbbb");
    EXPECT_EQ(below->Paints, 1);
    EXPECT_EQ(aside->Paints, 0);
    EXPECT_EQ(above->Paints, 0);
    EXPECT_EQ(control->Paints, 0);
    // Both painted knowing that they paint into someone else's canvas; afterwards the flag is gone.
    EXPECT_TRUE(panel->PaintedAsCopy);
    EXPECT_TRUE(below->PaintedAsCopy);
    EXPECT_EQ(panel->ControlState() & csPaintCopy, 0u);
    EXPECT_EQ(below->ControlState() & csPaintCopy, 0u);
}

TEST_F(ParentImageTest, AnOffsetMovesTheOriginFurther) {
    std::vector<std::string> rows = Behind(Rect(2, 1, 0, 0));
    // The control's (0, 0) is the panel's (12, 11): three columns and four rows of the square.
    EXPECT_EQ(rows[0], "rrrbbbbbbbbbbbbbbbbb");
    EXPECT_EQ(rows[3], "rrrbbbbbbbbbbbbbbbbb");
    EXPECT_EQ(rows[4], "bbbbbbbbbbbbbbbbbbbb");
}

TEST_F(ParentImageTest, AControlWithoutAParentPaintsNothing) {
    control->SetParent(nullptr);
    std::vector<std::string> rows = Behind(TRect{});
    EXPECT_EQ(rows[0], std::string(20, '?'));
}

}  // namespace
}  // namespace corvane

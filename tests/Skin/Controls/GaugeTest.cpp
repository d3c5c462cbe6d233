/*
 * Checks a progress gauge at two levels: the pure functions that compute the bar rectangle,
 * percentage and caption, then the control itself through sampled pixels. The bar's length is its
 * share of the area, rounded half to even, and it grows from the left or, when vertical, from the
 * bottom. Skinned gauges take their area, caps and tile from the skin element, so the tests work
 * out the bar's edges first and sample on both sides of them. Tests with a skin of their own
 * delete the gauge before that skin goes out of scope.
 */
#include "Skin/Controls/SkinGauge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "Skin/Controls/GaugeGeometry.h"

namespace corvane::test {
namespace {

using skin::Rect;
using skin::TRect;

TEST(GaugeGeometryTest, ProgressRectangleAndPercent) {
    // Rectangles exclude their right and bottom edges. Half of the 98 columns from 1 to 99 is 49,
    // so the bar ends at 50. A vertical quarter of 98 rows is 24.5, rounded to 24, so the bar
    // starts at 99 - 24 = 75. With minimum 100 and maximum 0, the value -50 gives -150 / -100 =
    // 1.5, held to a full bar, and 150 gives -0.5, held to an empty one. An empty range such as 5
    // to 5 has no share to compute and counts as 0.
    struct TCase {
        const char* what;
        TRect area;
        bool vertical;
        int min, max, value;
        TRect progress;
        int percent;
    } cases[] = {
        {"empty", Rect(1, 1, 99, 19), false, 0, 100, 0, Rect(1, 1, 1, 19), 0},
        {"half", Rect(1, 1, 99, 19), false, 0, 100, 50, Rect(1, 1, 50, 19), 50},
        {"full", Rect(1, 1, 99, 19), false, 0, 100, 100, Rect(1, 1, 99, 19), 100},
        {"12.5 % rounds to even", Rect(0, 0, 100, 10), false, 0, 8, 1, Rect(0, 0, 12, 10), 12},
        {"37.5 % rounds to even", Rect(0, 0, 100, 10), false, 0, 8, 3, Rect(0, 0, 38, 10), 38},
        {"empty range", Rect(1, 1, 99, 19), false, 5, 5, 5, Rect(1, 1, 1, 19), 0},
        {"min above max: never beyond the area", Rect(1, 1, 99, 19), false, 100, 0, -50, Rect(1, 1, 99, 19),
         100},
        {"min above max: never before it", Rect(1, 1, 99, 19), false, 100, 0, 150, Rect(1, 1, 1, 19), 0},
        {"vertical grows upwards, 24.5 to even", Rect(1, 1, 19, 99), true, 0, 100, 25, Rect(1, 75, 19, 99),
         25},
        {"vertical full", Rect(1, 1, 19, 99), true, 0, 100, 100, Rect(1, 1, 19, 99), 100},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(GaugeProgressRect(c.area, c.vertical, c.min, c.max, c.value), c.progress) << c.what;
        EXPECT_EQ(GaugePercent(c.min, c.max, c.value), c.percent) << c.what;
    }
}

TEST(GaugeGeometryTest, Caption) {
    // The space comes from the text itself. Nothing is put between the text and the percentage.
    EXPECT_EQ(GaugeText("Copy ", true, true, 50), "Copy 50%");
    EXPECT_EQ(GaugeText("Copy ", false, true, 50), "50%");
    EXPECT_EQ(GaugeText("Copy", true, false, 50), "Copy");
    EXPECT_EQ(GaugeText("Copy", false, false, 50), "");
}

class GaugeTest : public ControlsTest {};

TEST_F(GaugeTest, ValueKeepsToTheRange) {
    auto* g = Place<TskSkinGauge>(form, 10, 10, 100, 20, nullptr);
    // A new gauge stands at 50, which other tests rely on when they expect a bar of half the area.
    EXPECT_EQ(g->Value(), 50);
    g->SetValue(150);
    EXPECT_EQ(g->Value(), 100);
    // Lowering the maximum pulls the current value of 100 down with it.
    g->SetMaxValue(40);
    EXPECT_EQ(g->Value(), 40);
    g->SetMinValue(60);  // above the maximum: the bar stays within its frame
    // Column 98 is the last one inside the frame and column 99 is the frame, so the pair shows a
    // full bar that ends where it should.
    EXPECT_EQ(At(g, 98, 10), TColor(0xD2BDB6));
    EXPECT_EQ(At(g, 99, 10), TColor(ColorToRGB(clBtnShadow)));
}

TEST_F(GaugeTest, PlainLookFillsFromTheStartOrTheBottom) {
    auto* g = Place<TskSkinGauge>(form, 10, 10, 100, 20, nullptr);
    // At the initial value of 50 the bar covers columns 1 to 50, so column 20 is filled and column
    // 70 is not.
    EXPECT_EQ(At(g, 20, 10), TColor(0xD2BDB6));
    EXPECT_EQ(At(g, 70, 10), TColor(ColorToRGB(clWindow)));
    EXPECT_EQ(At(g, 0, 0), TColor(ColorToRGB(clBtnShadow)));
    auto* v = Place<TskSkinGauge>(form, 150, 10, 20, 100, nullptr);
    v->SetVertical(true);
    v->SetValue(25);
    // A quarter of the height fills rows 75 to 99, so row 90 lies in the bar and row 60 above it.
    EXPECT_EQ(At(v, 10, 90), TColor(0xD2BDB6));
    EXPECT_EQ(At(v, 10, 60), TColor(ColorToRGB(clWindow)));
}

TEST_F(GaugeTest, SkinnedProgressWithCaps) {
    auto* g = Place<TskSkinGauge>(form, 10, 10, 100, 20, &skin);
    // The skin element's height replaces the 20 the gauge was placed with.
    EXPECT_EQ(g->Height(), 14);
    // Progress area 3,2..97,12; half of it: 3..50.
    EXPECT_EQ(At(g, 3, 7), TColor(tskin::Gripper));
    EXPECT_EQ(At(g, 20, 7), TColor(tskin::Check));
    EXPECT_EQ(At(g, 48, 7), TColor(tskin::Gripper));
    // Columns 48 and 49 are the end cap, so column 47 is the last one showing the tiled middle.
    EXPECT_EQ(At(g, 47, 7), TColor(tskin::Check));
    EXPECT_EQ(At(g, 60, 7), TColor(tskin::Normal));

    auto* v = Place<TskSkinGauge>(form, 150, 10, 14, 100, nullptr);
    // The name is set before the skin arrives, so the lookup finds the vertical element. That
    // element, not a call to SetVertical, turns the gauge.
    v->SetSkinDataName("vgauge");
    v->SetSkinData(&skin);
    EXPECT_TRUE(v->Vertical());
    // Area 2,3..12,97; half of it from the bottom: 50..97.
    EXPECT_EQ(At(v, 7, 75), TColor(tskin::Check));
    EXPECT_EQ(At(v, 7, 50), TColor(tskin::Gripper));
    EXPECT_EQ(At(v, 7, 96), TColor(tskin::Gripper));
    EXPECT_EQ(At(v, 7, 30), TColor(tskin::Normal));
}

// Gauges whose progress pictures tell where each row comes from: a vertical
// one with a two-colour tile (Check over UnCheck, 8 rows each) between
// 2-row Gripper caps, and a horizontal one whose picture is 4 rows taller
// than its progress area, those rows Down.
TTestSkinBuilder StripedGauges() {
    TTestSkinBuilder b;
    const int pic = b.AddPicture(100, 100, 0x000000);
    b.PaintState(pic, 0, 0, 14, 60, tskin::Normal, tskin::Marker);
    // The whole 20-row strip is filled first. The next two fills cover rows 2 to 18 and leave the
    // two cap rows at each end.
    b.Fill(pic, 20, 0, 30, 20, tskin::Gripper);
    b.Fill(pic, 20, 2, 30, 10, tskin::Check);
    b.Fill(pic, 20, 10, 30, 18, tskin::UnCheck);
    b.PaintState(pic, 0, 70, 60, 84, tskin::Normal, tskin::Marker);
    b.Fill(pic, 40, 0, 60, 10, tskin::Check);
    // The progress area is 10 rows high, from 2 to 12, so these last 4 of the picture's 14 rows
    // must not show up in the gauge.
    b.Fill(pic, 40, 10, 60, 14, tskin::Down);
    b.AddControl("vgauge", "gauge",
                 {{"pictureindex", std::to_string(pic)},
                  {"skinrect", Rc(0, 0, 14, 60)},
                  {"lefttoppoint", Pt(0, 3)},
                  {"leftbottompoint", Pt(0, 57)},
                  {"clientrect", Rc(0, 3, 14, 57)},
                  {"progressarea", Rc(2, 3, 12, 57)},
                  {"progressrect", Rc(20, 0, 30, 20)},
                  {"beginoffset", "2"},
                  {"endoffset", "2"},
                  {"vertical", "1"}});
    b.AddControl("gauge", "gauge",
                 {{"pictureindex", std::to_string(pic)},
                  {"skinrect", Rc(0, 70, 60, 84)},
                  {"lefttoppoint", Pt(3, 0)},
                  {"righttoppoint", Pt(57, 0)},
                  {"clientrect", Rc(3, 0, 57, 14)},
                  {"progressarea", Rc(3, 2, 57, 12)},
                  {"progressrect", Rc(40, 0, 60, 14)}});
    return b;
}

TEST_F(GaugeTest, VerticalProgressTilesFromTheBottom) {
    TskSkinData striped;
    StripedGauges().LoadInto(striped);
    auto* v = Place<TskSkinGauge>(form, 10, 10, 14, 60, nullptr);
    v->SetSkinDataName("vgauge");
    v->SetSkinData(&striped);
    // Half of 3..57 from the bottom: the bar is 30..57; its middle 32..55 is
    // tiled upwards from 55, the top tile cut.
    struct Row {
        int y;
        TTestColor color;
    };
    // Tiles are 16 rows. The lowest covers 39 to 55, Check to row 47 and UnCheck below. The next
    // would cover 23 to 39, but only its rows from 32 on fit, and those are all UnCheck. The caps
    // are rows 30 and 31 and rows 55 and 56.
    for (const Row& r : std::vector<Row>{{30, tskin::Gripper},
                                         {33, tskin::UnCheck},
                                         {40, tskin::Check},
                                         {46, tskin::Check},
                                         {50, tskin::UnCheck},
                                         {54, tskin::UnCheck},
                                         {56, tskin::Gripper},
                                         {28, tskin::Normal}})
        EXPECT_EQ(At(v, 7, r.y), TColor(r.color)) << "y " << r.y;
    // Grown by a tile, the rows already shown keep their colours.
    v->SetValue(80);
    EXPECT_EQ(At(v, 7, 40), TColor(tskin::Check));
    EXPECT_EQ(At(v, 7, 50), TColor(tskin::UnCheck));
    EXPECT_EQ(At(v, 7, 20), TColor(tskin::UnCheck));  // the new, cut top tile
    // The form belongs to the fixture and outlives the local skin data, so the gauge is deleted
    // while its skin still exists.
    delete v;
}

TEST_F(GaugeTest, ProgressPictureIsCutToTheProgressArea) {
    TskSkinData striped;
    StripedGauges().LoadInto(striped);
    auto* g = Place<TskSkinGauge>(form, 10, 10, 60, 14, &striped);
    EXPECT_EQ(At(g, 20, 11), TColor(tskin::Check));
    // Half of 3 to 57 ends at column 30, so column 20 is inside the bar and only the area's lower
    // edge can end the colour here.
    EXPECT_EQ(At(g, 20, 12), TColor(tskin::Normal));  // the taller picture stops at the area
    EXPECT_EQ(At(g, 20, 13), TColor(tskin::Marker));
    delete g;
}

TEST_F(GaugeTest, PaintEventReplacesProgressAndText) {
    auto* g = Place<TskSkinGauge>(form, 10, 10, 100, 20, &skin);
    g->SetShowPercent(true);
    TRect area, progress;
    g->OnGaugePaint = [&](TCanvas&, const TRect& a, const TRect& p) {
        area = a;
        progress = p;
    };
    // The handler draws nothing, so the bare background shows where the bar would be. This paint
    // also fills the two rectangles checked next.
    EXPECT_EQ(At(g, 20, 7), TColor(tskin::Normal));
    EXPECT_EQ(area, Rect(3, 2, 97, 12));
    EXPECT_EQ(progress, Rect(3, 2, 50, 12));
}

TEST_F(GaugeTest, FreeSizeWhenNotUsingTheSkinsSize) {
    auto* g = Place<TskSkinGauge>(form, 10, 10, 100, 20, nullptr);
    // Set before the skin, so the element's height of 14 is never imposed and the 28 below holds.
    g->SetUseSkinSize(false);
    g->SetSkinData(&skin);
    g->SetBounds(10, 10, 100, 28);
    EXPECT_EQ(g->Height(), 28);
    EXPECT_EQ(At(g, 20, 14), TColor(tskin::Check));  // the element's image stretched over it
    EXPECT_EQ(At(g, 80, 14), TColor(tskin::Normal));
}

// The box around the caption's dark pixels.
TRect InkBox(const QImage& shot) {
    // Starts inside out, so the first dark pixel sets all four sides. Without one, the box keeps
    // its negative extent.
    TRect box{shot.width(), shot.height(), -1, -1};
    for (int y = 1; y < shot.height() - 1; ++y)
        for (int x = 1; x < shot.width() - 1; ++x) {
            const TColor c = TGuiHarness::PixelAt(shot, x, y);
            // The three channels add up to at most 765. A limit of 300 takes in black and dark
            // grey text pixels but not a mid grey such as 0x808080, whose sum is 384.
            if ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 300) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
        }
    return box;
}

TEST_F(GaugeTest, CaptionLevelOrTurned) {
    auto* g = Place<TskSkinGauge>(form, 10, 10, 120, 24, nullptr);
    // An empty bar leaves the caption on one even background, so the dark pixels found are those
    // of the text.
    g->SetValue(0);
    g->SetProgressText("Copy ");
    g->SetShowProgressText(true);
    g->SetShowPercent(true);
    TRect box = InkBox(gui.Render(g));
    EXPECT_GT(box.Right - box.Left, box.Bottom - box.Top);
    EXPECT_NEAR((box.Left + box.Right) / 2, 60, 4);

    auto* v = Place<TskSkinGauge>(form, 150, 10, 24, 120, nullptr);
    v->SetVertical(true);
    v->SetValue(0);
    v->SetProgressText("Copy ");
    v->SetShowProgressText(true);
    v->SetShowPercent(true);
    box = InkBox(gui.Render(v));
    // Turned text is taller than wide, and its middle is still expected near the gauge's own
    // middle, (12, 60).
    EXPECT_GT(box.Bottom - box.Top, box.Right - box.Left);
    EXPECT_NEAR((box.Top + box.Bottom) / 2, 60, 4);
    EXPECT_NEAR((box.Left + box.Right) / 2, 12, 3);
}

}  // namespace
}  // namespace corvane::test

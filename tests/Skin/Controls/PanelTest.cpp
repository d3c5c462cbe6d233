/*
 * Checks panels, paint panels and status bars by placing them on the fixture's form and comparing
 * rendered pixels, rectangles and event counts with exact values. Tests set properties and then
 * render or read geometry, so one control is often taken through several states in a fixed order.
 * The numbers hang together: the test skin's panel element keeps 5 pixels at the left, right and
 * bottom and 22 at the top, which gives both the client rectangle (5, 22, 115, 85) of a 120 x 90
 * panel and its rolled-up height of 27.
 */
#include "Skin/Controls/SkinPanel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <QWidget>

#include "ControlsFixture.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinPaintPanel.h"
#include "Skin/Controls/SkinStatusBar.h"

namespace corvane::test {
namespace {

using PanelTest = ControlsTest;

TEST_F(PanelTest, DirectAndOffscreenPaintingGiveTheSameFace) {
    auto* direct = Place<TskSkinPanel>(form, 10, 10, 120, 90, &skin);
    auto* offscreen = Place<TskSkinPanel>(form, 150, 10, 120, 90, &skin);
    offscreen->SetDirectClientPaint(false);
    // Without this check the first panel might also paint through a bitmap, and the comparison
    // would then hold whatever the direct path does.
    ASSERT_TRUE(direct->DirectClientPaint());
    const QImage a = gui.Render(direct);
    const QImage b = gui.Render(offscreen);
    // Both corners lie outside the client part and the middle lies inside it. These probes show
    // that a face was drawn at all, since two blank images would also compare equal.
    EXPECT_EQ(TGuiHarness::PixelAt(a, 0, 0), TColor(tskin::Marker));
    EXPECT_EQ(TGuiHarness::PixelAt(a, 60, 45), TColor(tskin::Normal));
    EXPECT_EQ(TGuiHarness::PixelAt(a, 119, 89), TColor(tskin::Marker));
    EXPECT_EQ(TGuiHarness::Compare(a, b, 0).differingPixels, 0);
}

// One look for the parameterised tests. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores. The caption flag also switches on the checked and roll-up
// modes.
struct TPlainLookCase {
    const char* name;
    TskSkinBorderStyle border;
    bool caption;
    bool ribbon;
};

// Without a skin a panel draws its look straight onto the window: the same
// pixels as through a bitmap of the whole panel, and only where the window
// was damaged (a large panel lies mostly under its children).
class PanelPlainLook : public ControlsTest, public ::testing::WithParamInterface<TPlainLookCase> {
protected:
    // Reads the look from GetParam(), so it works only inside a TEST_P. Panels are 150 wide: those
    // placed at 10 and 200 end at 160 and 350 and do not overlap.
    TskSkinPanel* PlacePlain(int x) {
        auto* p = Place<TskSkinPanel>(form, x, 10, 150, 110, nullptr);
        const TPlainLookCase& c = GetParam();
        p->SetBorderStyle(c.border);
        p->SetRibbonStyle(c.ribbon);
        p->SetCaption("Plain caption");
        p->SetCaptionMode(c.caption);
        p->SetCheckedMode(c.caption);
        p->SetChecked(c.caption);
        p->SetRollUpMode(c.caption);
        return p;
    }
};

TEST_P(PanelPlainLook, DrawnOnTheWindowAsThroughABitmap) {
    TskSkinPanel* direct = PlacePlain(10);
    TskSkinPanel* throughBitmap = PlacePlain(200);
    throughBitmap->SetDirectClientPaint(false);
    ASSERT_TRUE(direct->DirectClientPaint());
    const QImage a = gui.Render(direct);
    const QImage b = gui.Render(throughBitmap);
    // (75, 80) lies below the caption band and away from the border, so the same face colour is
    // expected in every look.
    EXPECT_EQ(TGuiHarness::PixelAt(a, 75, 80), TColor(ColorToRGB(clBtnFace)));
    EXPECT_EQ(TGuiHarness::Compare(a, b, 0).differingPixels, 0);
}

TEST_P(PanelPlainLook, DrawsOnlyTheDamagedArea) {
    TskSkinPanel* p = PlacePlain(10);
    const QImage whole = gui.Render(p);
    // Three pieces: the top 3 rows, the left 2 columns down to row 103, and a 40 x 30 block from
    // row 15. Painting the bounding rectangle instead of the pieces would count as drawing
    // outside.
    const QRegion damaged = QRegion(0, 0, 150, 3) + QRegion(0, 3, 2, 100) + QRegion(60, 15, 40, 30);
    const QColor marker(1, 2, 3);
    QImage shot(whole.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(marker);
    // DrawWindowBackground is left out of the flags: with it render() would first fill the region
    // with the window's background, which could hide pixels the panel failed to draw.
    p->ClientWidget()->render(&shot, QPoint(), damaged, QWidget::DrawChildren);
    int wrongInside = 0, drawnOutside = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            // Inside the region a pixel must equal the full rendering; outside it the marker must
            // have survived.
            if (damaged.contains(QPoint(x, y)))
                wrongInside += shot.pixel(x, y) != whole.pixel(x, y) ? 1 : 0;
            else
                drawnOutside += shot.pixel(x, y) != marker.rgba() ? 1 : 0;
        }
    EXPECT_EQ(wrongInside, 0);
    EXPECT_EQ(drawnOutside, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, PanelPlainLook,
    ::testing::Values(TPlainLookCase{"Frame", TskSkinBorderStyle::bvFrame, false, false},
                      TPlainLookCase{"Raised", TskSkinBorderStyle::bvRaised, false, false},
                      TPlainLookCase{"LoweredWithCaption", TskSkinBorderStyle::bvLowered, true, false},
                      TPlainLookCase{"FrameWithCaption", TskSkinBorderStyle::bvFrame, true, false},
                      TPlainLookCase{"NoBorderWithRibbonCaption", TskSkinBorderStyle::bvNone, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelTest, ClientRectIsTheElementsClientPart) {
    auto* p = Place<TskSkinPanel>(form, 10, 10, 120, 90, &skin);
    EXPECT_EQ(p->PanelClientRect(), Rect(5, 22, 115, 85));  // below the caption band
    p->SetBorderStyle(TskSkinBorderStyle::bvNone);
    EXPECT_EQ(p->PanelClientRect(), Rect(0, 0, 120, 90));  // only the tiled client part shows
    EXPECT_EQ(At(p, 0, 0), TColor(tskin::Normal));
    auto* plain = Place<TskSkinPanel>(form, 150, 10, 120, 90, nullptr);
    plain->SetCaptionMode(true);
    // A plain panel keeps 1 pixel of border on each side and 22 rows for the caption: 1 + 22 = 23
    // at the top, 120 - 1 = 119 and 90 - 1 = 89.
    EXPECT_EQ(plain->PanelClientRect(), Rect(1, 23, 119, 89));
    EXPECT_EQ(At(plain, 60, 60), TColor(ColorToRGB(clBtnFace)));
}

// The caption is drawn whole in the element's caption band, which grows with
// the panel: centred in a wide panel, taller than the band's edges.
TEST_F(PanelTest, SkinnedCaptionFillsItsBandAcrossThePanel) {
    auto* p = Place<TskSkinPanel>(form, 10, 10, 200, 90, &skin);
    p->SetCaption("Caption");
    p->SetCaptionMode(true);
    const QImage face = gui.Render(p);
    // The extremes start outside the image, so the first black pixel replaces all four. If there
    // is none, right stays -1 and the assertion below ends the test before these start values are
    // averaged.
    int left = 999, right = -1, top = 999, bottom = -1;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 200; ++x)
            if (TGuiHarness::PixelAt(face, x, y) == TColor(0x000000)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "no caption drawn";
    // The text's centre may lie from 88 to 112.
    EXPECT_NEAR((left + right) / 2.0, 100, 12);
    EXPECT_GE(top, 2);
    EXPECT_LT(bottom, 20);
    EXPECT_GE(bottom - top, 7) << "the caption's glyphs are cut";
    EXPECT_EQ(TGuiHarness::PixelAt(face, 100, 40), TColor(tskin::Normal));
}

TEST_F(PanelTest, TransparentPanelShowsItsParentAndTellsItsChildren) {
    form->SetColor(clWhite);
    auto* p = Place<TskSkinPanel>(form, 10, 10, 120, 90, &skin);
    auto* child = Place<TskSkinPanel>(p, 10, 10, 40, 40, &skin);
    // The child turns transparent while its parent still has a skinned face. White can show in the
    // child only if the parent's later change lets the form through behind both.
    child->SetTransparentMode(true);
    p->SetTransparentMode(true);
    EXPECT_EQ(At(p, 60, 45), TColor(0xFFFFFF));
    EXPECT_EQ(At(p, 0, 0), TColor(tskin::BtnShadow));  // the outline in the skin's shadow colour
    EXPECT_EQ(At(child, 20, 20), TColor(0xFFFFFF));
    p->SetCaption("Group");
    p->SetCaptionMode(true);
    const QImage group = gui.Render(p);
    EXPECT_EQ(TGuiHarness::PixelAt(group, 0, 60), TColor(tskin::BtnShadow));
    EXPECT_EQ(TGuiHarness::PixelAt(group, 60, 60), TColor(0xFFFFFF));
}

TEST_F(PanelTest, RollUpKeepsTheConstraints) {
    auto* p = Place<TskSkinPanel>(form, 10, 10, 120, 90, &skin);
    p->Constraints() = {300, 50, 200, 60};
    p->SetCaptionMode(true);
    p->SetRollUpMode(true);
    int changes = 0;
    p->OnChangeRollUpState = [&](TObject*) { ++changes; };
    p->SetRollUpState(true);
    // The client part is folded away: 22 rows above it and 5 below remain, while RealHeight keeps
    // the height to unfold to.
    EXPECT_EQ(p->Height(), 27);  // only the element's non-client height: caption band and bottom edge
    EXPECT_EQ(p->RealHeight(), 90);
    EXPECT_EQ(p->Constraints(), TskSizeConstraints{});
    p->SetRollUpState(false);
    EXPECT_EQ(p->Height(), 90);
    EXPECT_EQ(p->Constraints(), (TskSizeConstraints{300, 50, 200, 60}));
    // A second round shows that the empty constraints in force while folded were not saved as the
    // ones to restore. Each of the four state changes is reported once.
    p->SetRollUpState(true);
    p->SetRollUpState(false);
    EXPECT_EQ(p->Constraints(), (TskSizeConstraints{300, 50, 200, 60}));
    EXPECT_EQ(changes, 4);
}

TEST_F(PanelTest, SkinChangeWhileRolledUpFoldsToTheNewElement) {
    auto* p = Place<TskSkinPanel>(form, 10, 10, 120, 90, &skin);
    p->SetRollUpMode(true);
    p->SetRollUpState(true);
    ASSERT_EQ(p->Height(), 27);
    TTestSkinBuilder s = StandardTestSkin();
    s.AddControl("panel", "panel",
                 {{"pictureindex", "1"},
                  {"skinrect", Rc(0, 0, 40, 40)},
                  {"lefttoppoint", Pt(8, 8)},
                  {"righttoppoint", Pt(32, 8)},
                  {"leftbottompoint", Pt(8, 32)},
                  {"rightbottompoint", Pt(32, 32)},
                  {"clientrect", Rc(8, 8, 32, 32)}});
    s.LoadInto(skin);
    // The skin object is the same and only its content was replaced, so the panel has to be told
    // to take up the new element.
    p->ChangeSkinData();
    // The new client part runs from 8 to 32 in a picture 40 high, leaving 8 rows above and 40 - 32
    // = 8 below, so 16 in all.
    EXPECT_EQ(p->Height(), 16);
    EXPECT_EQ(p->RealHeight(), 90);
}

TEST_F(PanelTest, CaptionCheckBoxEnablesTheChildren) {
    auto* p = Place<TskSkinPanel>(form, 10, 10, 150, 100, nullptr);
    auto* child = Place<TskSkinPanel>(p, 10, 30, 40, 40, nullptr);
    p->SetCaptionMode(true);
    p->SetCheckedMode(true);
    int checks = 0;
    p->OnChecked = [&](TObject*) { ++checks; };
    // (8, 10) hits the check box in the caption. The first click checks the panel and enables the
    // child, the second undoes both, and OnChecked fires each time.
    gui.Click(p, {8, 10});
    EXPECT_TRUE(p->Checked());
    EXPECT_TRUE(child->Enabled());
    gui.Click(p, {8, 10});
    EXPECT_FALSE(p->Checked());
    EXPECT_FALSE(child->Enabled());
    EXPECT_EQ(checks, 2);
}

TEST_F(PanelTest, PaintPanelPaintsOverItsClientArea) {
    auto* p = Place<TskSkinPaintPanel>(form, 10, 10, 120, 90, &skin);
    TRect seen;
    p->OnPanelPaint = [&](TCanvas& c, const TRect& r) {
        seen = r;
        c.Brush().SetColor(clRed);
        c.FillRect(r);
    };
    // TColor holds red in its low byte, so 0x0000FF is the clRed filled by the handler. The corner
    // keeps the skin's marker because the handler fills just the client rectangle it is given.
    EXPECT_EQ(At(p, 60, 45), TColor(0x0000FF));
    EXPECT_EQ(At(p, 0, 0), TColor(tskin::Marker));
    EXPECT_EQ(seen, Rect(5, 22, 115, 85));
}

TEST_F(PanelTest, StatusBarGripAnswersTheHitTest) {
    auto* bar = Place<TskSkinStatusBar>(form, 0, 0, 200, 21, nullptr);
    EXPECT_EQ(bar->Align(), alBottom);
    bar->SetSizeGrip(true);
    const TRect grip = bar->GripRect();
    // WM_NCHITTEST carries screen coordinates, x in the low word and y in the high word, whereas
    // GripRect is in client coordinates.
    const TPoint inGrip = bar->ClientToScreen({grip.Left + 2, grip.Top + 2});
    const TPoint elsewhere = bar->ClientToScreen({10, 10});
    auto hit = [&](TPoint p) { return bar->Perform(WM_NCHITTEST, 0, MakeLParam(p.X, p.Y)); };
    EXPECT_EQ(hit(inGrip), HTBOTTOMRIGHT);
    EXPECT_EQ(hit(elsewhere), HTCLIENT);
    // The bar's contents must end at the grip, with at most 2 pixels of overlap.
    EXPECT_LE(bar->PanelClientRect().Right, grip.Left + 2);
    bar->SetSizeGripActive(false);
    EXPECT_NE(hit(inGrip), HTBOTTOMRIGHT);
    bar->SetSizeGripActive(true);
    bar->SetSkinData(&skin);
    // The skin brings a grip of its own size, so GripRect is asked again; the rectangle read
    // earlier belongs to the plain look.
    EXPECT_EQ(bar->GripRect().Width(), 8);
    EXPECT_EQ(At(bar, bar->GripRect().Left + 4, bar->GripRect().Top + 4), TColor(tskin::Gripper));
}

// Panels inside panels follow their parent's size, which alignment sets: the
// children of a panel that was only ever sized by alignment are laid out in
// its element's client part at its current size, not at its first.
TEST_F(PanelTest, NestedAlignedPanelsFollowTheFormsSize) {
    auto* room = gui.App().CreateForm<TForm>();
    room->SetClientSize(1008, 720);
    // The size is set before the alignment, which then governs the other dimension. An alClient
    // panel gets both dimensions from its parent, so its size argument is ignored and passed as 0.
    auto make = [&](TWinControl* parent, TAlign align, int size) {
        auto* panel = new TskSkinPanel(room);
        panel->SetParent(parent);
        panel->SetSkinData(&skin);
        if (align == alTop || align == alBottom)
            panel->SetHeight(size);
        else if (align == alLeft || align == alRight)
            panel->SetWidth(size);
        panel->SetAlign(align);
        return panel;
    };
    make(room, alTop, 49);
    auto* outer = make(room, alClient, 0);
    auto* left = make(outer, alLeft, 244);
    auto* right = make(outer, alRight, 250);
    auto* list = make(right, alClient, 0);
    auto* fill = make(outer, alClient, 0);
    // Resizing inside OnShow changes the form after the panels got their first layout, which is
    // when sizes left over from that layout would show.
    room->OnShow = [&](TObject*) { room->SetBounds(0, 0, 800, 800); };
    room->Show();
    gui.ProcessMessages();
    // Read after the messages are processed, so that it reflects the final size. The side panels
    // take 244 and 250 from its width and fill gets the rest.
    const TRect inner = outer->PanelClientRect();
    EXPECT_EQ(left->Height(), inner.Height());
    EXPECT_EQ(fill->Height(), inner.Height());
    EXPECT_EQ(fill->Width(), inner.Width() - left->Width() - right->Width());
    EXPECT_EQ(list->Height(), right->PanelClientRect().Height());
    delete room;
}

}  // namespace
}  // namespace corvane::test

/*
 * Checks where controls end up once alignment, anchors, bevels, splitters and automatic sizing
 * have acted on them. Each test makes its own harness and form, sets up children and compares
 * their bounds, so most need no visible window. The splitter test also sends mouse input, and the
 * label drawing tests render the form and read pixels. Most forms are frameless, which makes the
 * client area equal to the window size and the expected numbers easy to work out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GuiTestForms.h"
#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/Panel.h"
#include "Platform/Gui/Splitter.h"
#include "Platform/Gui/Testing/GuiHarness.h"

namespace corvane {
namespace {

struct TPlaced {
    // Applied last, when the control already has its start bounds and its parent.
    TAlign align;
    TRect start;     // bounds before aligning
    TRect expected;  // after, in the 200 x 100 client area
};

struct TAlignCase {
    const char* name;
    std::vector<TPlaced> controls;  // in creation order
};

class AlignTest : public ::testing::TestWithParam<TAlignCase> {};

TEST_P(AlignTest, StacksAsThePlatformDoes) {
    TGuiHarness gui;
    auto* form = PlainForm(gui.App(), 200, 100);
    std::vector<TControl*> made;
    for (const auto& p : GetParam().controls) {
        auto* c = new TPanel(form);
        // The start bounds come before the parent and the alignment because the position at that
        // moment decides the order among controls aligned to the same side.
        c->SetBoundsRect(p.start);
        c->SetParent(form);
        c->SetAlign(p.align);
        made.push_back(c);
    }
    // Compared only when all controls exist, since a later one can push an earlier one: a second
    // top panel of height 30 moves the first from 0 to 30.
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i]->BoundsRect(), GetParam().controls[i].expected) << "control " << i;
}

// In the case with all five alignments, top and bottom take 10 each and leave a height of 80. Left
// and right then take 30 and 40, so the client control gets 200 - 30 - 40 = 130. With two left
// panels, the one starting at -5 goes before the one at 50, though it was made later.
INSTANTIATE_TEST_SUITE_P(
    Rules, AlignTest,
    ::testing::Values(TAlignCase{"TopThenClient",
                                 {{alTop, Bounds(0, 0, 10, 20), Bounds(0, 0, 200, 20)},
                                  {alClient, Bounds(0, 0, 10, 10), Bounds(0, 20, 200, 80)}}},
                      // A new top-aligned control at the same top goes above the earlier one.
                      TAlignCase{"NewTopAtSameTopGoesFirst",
                                 {{alTop, Bounds(0, 0, 10, 20), Bounds(0, 30, 200, 20)},
                                  {alTop, Bounds(0, 0, 10, 30), Bounds(0, 0, 200, 30)}}},
                      // One placed lower stays below.
                      TAlignCase{"TopOrderFollowsPosition",
                                 {{alTop, Bounds(0, 0, 10, 20), Bounds(0, 0, 200, 20)},
                                  {alTop, Bounds(0, 50, 10, 30), Bounds(0, 20, 200, 30)}}},
                      TAlignCase{"BottomAndTopShareTheHeight",
                                 {{alBottom, Bounds(0, 0, 10, 25), Bounds(0, 75, 200, 25)},
                                  {alTop, Bounds(0, 0, 10, 15), Bounds(0, 0, 200, 15)},
                                  {alClient, Bounds(0, 0, 1, 1), Bounds(0, 15, 200, 60)}}},
                      // Top and bottom take the full width before left and right.
                      TAlignCase{"SidesBetweenTopAndBottom",
                                 {{alLeft, Bounds(0, 0, 30, 10), Bounds(0, 10, 30, 80)},
                                  {alRight, Bounds(0, 0, 40, 10), Bounds(160, 10, 40, 80)},
                                  {alTop, Bounds(0, 0, 10, 10), Bounds(0, 0, 200, 10)},
                                  {alBottom, Bounds(0, 0, 10, 10), Bounds(0, 90, 200, 10)},
                                  {alClient, Bounds(0, 0, 1, 1), Bounds(30, 10, 130, 80)}}},
                      TAlignCase{"TwoLeftsByPosition",
                                 {{alLeft, Bounds(50, 0, 20, 10), Bounds(30, 0, 20, 100)},
                                  {alLeft, Bounds(-5, 0, 30, 10), Bounds(0, 0, 30, 100)}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AlignTest, ResizingTheParentRealignsAndMovesAnchoredControls) {
    TGuiHarness gui;
    auto* form = PlainForm(gui.App(), 200, 100);
    auto* top = AddControl<TPanel>(form);
    top->SetHeight(20);
    top->SetAlign(alTop);
    auto* right = AddControl<TPanel>(form);
    right->SetBounds(150, 50, 40, 30);
    right->SetAnchors(akRight | akBottom);
    auto* stretch = AddControl<TPanel>(form);
    stretch->SetBounds(10, 30, 100, 10);
    stretch->SetAnchors(akLeft | akRight | akTop);
    auto* centred = AddControl<TPanel>(form);  // held at neither side: follows the middle
    centred->SetBounds(80, 60, 40, 10);
    centred->SetAnchors(akTop);
    // The form grows by 100 across and 60 down; each expected rectangle below follows from these
    // two numbers.
    form->SetBounds(0, 0, 300, 160);
    EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, 300, 20));
    // Held right and bottom, it moves by the full growth: 150 + 100 = 250 and 50 + 60 = 110, its
    // size unchanged.
    EXPECT_EQ(right->BoundsRect(), Bounds(250, 110, 40, 30));
    // Held on both sides, it keeps its distance to each, so the growth goes into the width: 100 +
    // 100 = 200.
    EXPECT_EQ(stretch->BoundsRect(), Bounds(10, 30, 200, 10));
    // Held neither left nor right, it moves by half the growth, 80 + 50 = 130, while the top
    // anchor keeps it at 60.
    EXPECT_EQ(centred->BoundsRect(), Bounds(130, 60, 40, 10));
    top->Hide();  // a hidden aligned control gives its space back
    auto* client = AddControl<TPanel>(form);
    client->SetAlign(alClient);
    // The anchored panels take no space from the client control, and the hidden top panel no
    // longer does, so it fills the form.
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 0, 300, 160));
}

TEST(AlignTest, PanelBevelsNarrowTheAlignArea) {
    TGuiHarness gui;
    auto* form = gui.App().CreateForm<TForm>();
    auto* panel = AddControl<TPanel>(form);
    panel->SetBounds(0, 0, 100, 60);
    panel->SetBevelInner(bvLowered);
    panel->SetBorderWidth(2);
    auto* inner = AddControl<TPanel>(panel);
    inner->SetAlign(alClient);
    // Each side loses 4 pixels, 2 of them to the border width and the rest to the bevels.
    EXPECT_EQ(inner->BoundsRect(), Rect(4, 4, 96, 56));
}

TEST(SplitterTest, DraggingResizesTheNeighbourOnItsSide) {
    TGuiHarness gui;
    auto* form = PlainForm(gui.App(), 300, 100);
    auto* left = AddControl<TPanel>(form);
    left->SetWidth(80);
    left->SetAlign(alLeft);
    auto* splitter = new TSplitter(form);
    // Placed to the right of the 80-pixel panel before it gets its parent, so that it lines up
    // after the panel rather than before it. AddControl would set the parent first.
    splitter->SetLeft(100);
    splitter->SetParent(form);
    auto* rest = AddControl<TPanel>(form);
    rest->SetAlign(alClient);
    form->Show();
    ASSERT_EQ(splitter->Left(), 80);
    int moved = 0;
    splitter->OnMoved = [&](TObject*) { ++moved; };
    gui.MouseDown(splitter, {1, 10});
    // From x = 1 to x = 31 is a drag of 30, which takes the left panel from 80 to 110.
    gui.MouseMove(splitter, {31, 10});
    // Mouse positions are relative to the splitter, which has followed the drag, so the pointer is
    // at its x = 1 again. The release must not take the resize back.
    gui.MouseUp(splitter, {1, 10});
    EXPECT_EQ(left->Width(), 110);
    EXPECT_EQ(splitter->Left(), 110);
    // The 110 of the left panel plus the splitter's own width of 3.
    EXPECT_EQ(rest->Left(), 113);
    // One report for the whole drag, not one for each mouse message.
    EXPECT_EQ(moved, 1);
}

TEST(LabelTest, AutoSizeFollowsTheTextAndWordWrapKeepsTheWidth) {
    TGuiHarness gui;
    auto* form = gui.App().CreateForm<TForm>();
    auto* label = AddControl<TLabel>(form);
    label->SetCaption("Hello");
    int oneWord = label->Width();
    EXPECT_GT(oneWord, 10);
    EXPECT_GT(label->Height(), 8);
    label->SetCaption("Hello Hello");
    EXPECT_GT(label->Width(), oneWord);
    label->SetAutoSize(false);
    // Room for one "Hello" but not for two, which forces the break between the words. Automatic
    // sizing is off meanwhile, so that the width set here stays.
    label->SetWidth(oneWord + 4);
    label->SetWordWrap(true);
    label->SetAutoSize(true);
    // The width shrinks to that of the longest line, dropping the 4 spare pixels.
    EXPECT_EQ(label->Width(), oneWord);
    EXPECT_GE(label->Height(), 2 * 12);
}

struct TLabelCase {
    const char* name;
    TAlignment alignment;
    // Middle of the text's dark pixels in the 120-pixel label, given the
    // text's width; within 3 pixels.
    std::function<double(int textWidth)> middle;
};

class LabelAlignmentTest : public ::testing::TestWithParam<TLabelCase> {};

TEST_P(LabelAlignmentTest, TextLandsWhereTheAlignmentSays) {
    TGuiHarness gui;
    auto* form = PlainForm(gui.App(), 120, 20);
    auto* label = AddControl<TLabel>(form);
    label->SetColor(clWhite);
    label->Font().SetName("Arial");
    label->Font().SetHeight(-12);
    label->SetCaption("IIII");
    // Read before automatic sizing is turned off, because afterwards the width is the 120 set by
    // hand.
    int textWidth = label->Width();  // auto size: the text's own width
    label->SetAutoSize(false);
    label->SetBounds(0, 0, 120, 20);
    label->SetAlignment(GetParam().alignment);
    form->Show();
    QImage shot = gui.Render(form);
    // Start values no pixel can have; maxX still at -1 after the scan means that no text was
    // found.
    int minX = 999, maxX = -1;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 120; ++x)
            if (GetRValue(static_cast<std::uint32_t>(TGuiHarness::PixelAt(shot, x, y))) < 128) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    ASSERT_GE(maxX, 0);
    // For a text 20 wide, the expected middle is 10 when left aligned, 110 when right aligned and
    // 60 when centred.
    EXPECT_NEAR((minX + maxX) / 2.0, GetParam().middle(textWidth), 3);
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelAlignmentTest,
                         ::testing::Values(TLabelCase{"Left", taLeftJustify, [](int w) { return w / 2.0; }},
                                           TLabelCase{"Right", taRightJustify,
                                                      [](int w) { return 120 - w / 2.0; }},
                                           TLabelCase{"Centre", taCenter, [](int) { return 60.0; }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LabelTest, AnOpaqueLabelFillsWithItsParentsColourATransparentOneLeavesTheBackground) {
    TGuiHarness gui;
    auto* form = PlainForm(gui.App(), 100, 40);
    form->SetColor(clYellow);
    // A custom control underneath shows through a transparent label only.
    auto* under = AddControl<TCustomControl>(form);
    under->SetBounds(0, 0, 100, 40);
    // The form is yellow and this control lime, so a label that took the form's colour instead of
    // its direct parent's would be noticed.
    under->SetColor(clLime);
    auto* opaque = AddControl<TLabel>(under);
    opaque->SetBounds(0, 0, 40, 20);
    opaque->SetAutoSize(false);
    auto* clear = AddControl<TLabel>(under);
    clear->SetBounds(50, 0, 40, 20);
    clear->SetAutoSize(false);
    clear->SetTransparent(true);
    // Red occurs nowhere else here, so any filling by the transparent label would show at once.
    clear->SetColor(clRed);
    form->Show();
    QImage shot = gui.Render(form);
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 30, 15), clLime);  // the parent's colour, by ParentColor
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 80, 15), clLime);  // not its own red: nothing painted
}

}  // namespace
}  // namespace corvane

/*
 * Checks how labels, splitters and bevels take colours, fonts and thickness from a skin element,
 * and what they fall back to without one. Most tests set a property or a skin, then read the
 * control back or look for colours in the rendered form. Changing a skin name or the contents of a
 * loaded skin is followed by ChangeSkinData, or by a notification sent through the form, before
 * the result is read.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "Platform/Gui/Bitmap.h"
#include "Skin/Controls/SkinBevel.h"
#include "Skin/Controls/SkinSplitter.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Frame/SkinChangeWalk.h"

namespace corvane::test {
namespace {

using LabelTest = ControlsTest;

// Whether any pixel of a control has the colour.
bool Shows(const QImage& image, TColor color) {
    // The match is exact, so blended pixels at the edges of letters do not count. One pixel in the
    // full colour is enough.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (TGuiHarness::PixelAt(image, x, y) == color)
                return true;
    return false;
}

TEST_F(LabelTest, SkinnedTextInTheElementsColour) {
    form->SetColor(clWhite);
    auto* label = Place<TskSkinStdLabel>(form, 10, 10, 100, 20, nullptr);
    label->SetCaption("Hello");
    // Establishes that the colour is absent without a skin, so finding it later can only be due to
    // the element.
    EXPECT_FALSE(Shows(gui.Render(form), TColor(tskin::LabelText)));
    label->SetSkinData(&skin);
    EXPECT_NE(label->ElementIndex(), -1);
    EXPECT_TRUE(Shows(gui.Render(form), TColor(tskin::LabelText)));
}

TEST_F(LabelTest, AutoSizedLabelRemeasuresWithTheSkinFont) {
    auto* label = Place<TskSkinStdLabel>(form, 10, 10, 100, 20, nullptr);
    // A small default font of 10 makes sure that the element's font of 16 gives a visibly greater
    // height.
    label->DefaultFont().SetHeight(10);
    label->SetCaption("Measure me");
    label->SetSkinData(nullptr);
    label->ChangeSkinData();
    const int plainHeight = label->Height();
    label->SetSkinData(&skin);  // the element's font is 16 high
    EXPECT_GT(label->Height(), plainHeight);
}

TEST_F(LabelTest, DisabledLabelIsEmbossed) {
    form->SetColor(clWhite);
    auto* label = Place<TskSkinStdLabel>(form, 10, 10, 100, 20, &skin);
    label->SetCaption("Off");
    label->SetEnabled(false);
    const QImage image = gui.Render(form);
    EXPECT_TRUE(Shows(image, TColor(tskin::BtnShadow)));
    EXPECT_TRUE(Shows(image, TColor(tskin::BtnHighlight)));
}

TEST_F(LabelTest, PathEllipsisKeepsTheLastPartAndWholeCharacters) {
    TBitmap scratch(1, 1);
    scratch.Canvas().Font().SetHeight(12);
    const std::string path = "C:\\程序\\很长很长的文件夹名字\\子目录\\报告.txt";
    // The limit is the measured width of a shortened form that should just fit, so the test does
    // not depend on the metrics of a particular font.
    const int width = scratch.Canvas().TextWidth("C:\\程序...\\报告.txt");
    const std::string shortened = PathEllipsis(scratch.Canvas(), path, width);
    EXPECT_NE(shortened, path);
    EXPECT_NE(shortened.find("...\\报告.txt"), std::string::npos) << shortened;
    // A search backwards from position 0 can match only at the very start, so this checks that the
    // drive is kept.
    EXPECT_EQ(shortened.rfind("C:\\", 0), 0u);
    EXPECT_LE(scratch.Canvas().TextWidth(shortened), width);
    EXPECT_EQ(PathEllipsis(scratch.Canvas(), "short", 500), "short");
}

using SplitterTest = ControlsTest;

TEST_F(SplitterTest, TakesTheElementsThicknessOrItsDefault) {
    auto* top = Place<TskSkinSplitter>(form, 0, 0, 100, 10, nullptr);
    top->SetAlign(alTop);
    top->SetSkinDataName("hsplitter");
    top->SetSkinData(&skin);
    EXPECT_EQ(top->Height(), 3);
    EXPECT_EQ(At(form, top->Width() / 2, 1), TColor(tskin::Gripper));
    // A transparent splitter gives up the element's 3 pixels and returns to the thickness of 10 it
    // was placed with.
    top->SetTransparent(true);
    top->ChangeSkinData();
    EXPECT_EQ(top->Height(), 10);
    auto* left = Place<TskSkinSplitter>(form, 0, 0, 10, 100, nullptr);
    left->SetAlign(alLeft);
    left->SetSkinData(&skin);
    EXPECT_EQ(left->Width(), 3);
    // No element has this name, so the next reread must fall back to the default size of 6 instead
    // of keeping the 3.
    left->SetSkinDataName("nosuchsplitter");
    left->SetDefaultSize(6);
    left->ChangeSkinData();
    EXPECT_EQ(left->Width(), 6);
}

using BevelTest = ControlsTest;

TEST_F(BevelTest, ColoursFromTheElementOrTheSystem) {
    auto* bevel = Place<TskSkinBevel>(form, 10, 10, 60, 40, nullptr);
    bevel->SetSkinData(nullptr);
    // Compared as the system colour constant itself, not as the RGB value it stands for.
    EXPECT_EQ(bevel->LightColor(), clBtnHighlight);
    bevel->SetSkinData(&skin);
    EXPECT_EQ(bevel->LightColor(), TColor(tskin::BevelLight));
    EXPECT_EQ(bevel->DarkColor(), TColor(tskin::BevelDark));
    // Lowered box: dark left and top, light right and bottom.
    EXPECT_EQ(At(form, 10, 30), TColor(tskin::BevelDark));
    // The form is sampled in its own coordinates: the bevel starts at 10 and is 60 wide, so its
    // last column is 10 + 59.
    EXPECT_EQ(At(form, 10 + 59, 30), TColor(tskin::BevelLight));
    // An element of another kind keeps the colours.
    bevel->SetSkinDataName("panel");
    bevel->ChangeSkinData();
    EXPECT_EQ(bevel->DarkColor(), TColor(tskin::BevelDark));
}

TEST_F(BevelTest, DividerBoxIsAVerticalDoubleLineInTheMiddle) {
    form->SetColor(clWhite);
    auto* bevel = Place<TskSkinBevel>(form, 10, 10, 60, 40, &skin);
    bevel->SetDividerMode(true);
    // Columns 29 and 30 are the middle pair of the 60 columns, dark on the left and light on the
    // right.
    EXPECT_EQ(At(form, 10 + 29, 10 + 20), TColor(tskin::BevelDark));
    EXPECT_EQ(At(form, 10 + 30, 10 + 20), TColor(tskin::BevelLight));
    EXPECT_EQ(At(form, 10 + 29, 10 + 1), TColor(0xFFFFFF));  // 2 pixels short of the top
    // The corner stays white, so the divider replaces the box and is not drawn in addition to it.
    EXPECT_EQ(At(form, 10, 10), TColor(0xFFFFFF));
}

TEST_F(BevelTest, WalkRereadsLabelsSplittersAndBevels) {
    auto* bevel = Place<TskSkinBevel>(form, 10, 10, 60, 40, &skin);
    TTestSkinBuilder s = StandardTestSkin();
    s.AddControl("bevel", "bevel", {{"lightcolor", Col(0x010203)}, {"darkcolor", Col(0x040506)}});
    // Reloads the very skin object the bevel already uses. The bevel itself is not called, so its
    // new colour shows that the walk over the form's controls reached it.
    s.LoadInto(skin);
    NotifyChangeSkinData(&skin, form);
    EXPECT_EQ(bevel->LightColor(), TColor(0x010203));
}

}  // namespace
}  // namespace corvane::test

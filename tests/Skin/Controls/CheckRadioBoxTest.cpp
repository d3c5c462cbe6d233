/*
 * Drives skinned check boxes and radio boxes through setters, simulated clicks, keys and mouse
 * moves, then checks the state, the clicks reported and the colours drawn. The tests build their
 * boxes with Box, which hooks OnClick to one shared list, so the list tells both how often a click
 * fired and which box sent it. Pixel checks read single points of the drawn box and compare them
 * with the test skin's known colours.
 */
#include "Skin/Controls/SkinCheckRadioBox.h"

#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "Platform/Gui/Windows.h"

namespace corvane::test {
namespace {

class CheckRadioBoxTest : public ControlsTest {
protected:
    // A null data stands for the fixture's skin, so a box without a skin cannot be had through
    // this argument. Radio boxes start in group 1; a test that needs another group changes the
    // index afterwards.
    TskSkinCheckRadioBox* Box(int y, bool radio, TskSkinData* data = nullptr) {
        auto* b = Place<TskSkinCheckRadioBox>(form, 20, y, 120, 20, data ? data : &skin);
        b->SetRadio(radio);
        if (radio) {
            b->SetSkinDataName("radiobox");
            b->SetGroupIndex(1);
        }
        b->OnClick = [this, b](TObject*) { clicked.push_back(b); };
        return b;
    }
    std::vector<TskSkinCheckRadioBox*> clicked;
};

TEST_F(CheckRadioBoxTest, SettingCheckedAlwaysClicksACheckBox) {
    auto* b = Box(20, false);
    // The box is already unchecked, yet each call still counts as a click: two here, and SetState
    // below makes the third.
    b->SetChecked(false);
    b->SetChecked(false);
    EXPECT_EQ(clicked.size(), 2u);
    b->SetState(cbGrayed);
    EXPECT_FALSE(b->Checked());
    EXPECT_EQ(b->State(), cbGrayed);
    EXPECT_EQ(clicked.size(), 3u);
}

TEST_F(CheckRadioBoxTest, CheckingARadioBoxUnchecksItsGroup) {
    auto* a = Box(20, true);
    auto* b = Box(50, true);
    auto* c = Box(80, true);
    c->SetGroupIndex(2);
    a->SetChecked(true);
    c->SetChecked(true);
    // Checking a and c has filled the list. Once it is emptied, a single entry proves that
    // unchecking a, as a side effect, reports no click.
    clicked.clear();
    b->SetChecked(true);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(c->Checked());  // another group
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], b);
    // Clicking a checked radio box does nothing.
    gui.Click(b, {5, 10});
    EXPECT_TRUE(b->Checked());
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(CheckRadioBoxTest, ThreeStatesCycleByClicks) {
    auto* b = Box(20, false);
    b->SetAllowGrayed(true);
    // The fourth click repeats the first result, which proves that the cycle wraps round from
    // unchecked.
    const TCheckBoxState expected[] = {cbGrayed, cbChecked, cbUnchecked, cbGrayed};
    for (TCheckBoxState s : expected) {
        gui.Click(b, {5, 10});
        EXPECT_EQ(b->State(), s);
    }
    EXPECT_EQ(clicked.size(), 4u);
}

TEST_F(CheckRadioBoxTest, ADisabledBoxTakesNoClick) {
    auto* b = Box(20, false);
    b->SetEnabled(false);
    gui.Click(b, {5, 10});
    EXPECT_EQ(b->State(), cbUnchecked);
    EXPECT_TRUE(clicked.empty());
    b->SetEnabled(true);
    gui.Click(b, {5, 10});
    EXPECT_EQ(b->State(), cbChecked);
}

TEST_F(CheckRadioBoxTest, SpaceAndAcceleratorToggle) {
    auto* b = Box(20, false);
    b->SetCaption("显示(&S)");
    b->SetFocus();
    gui.Key(b, Qt::Key_Space, " ");
    EXPECT_TRUE(b->Checked());
    // The lower-case letter matches the accelerator S, and the result 1 says the key was taken. It
    // undoes the check that the space key made.
    EXPECT_EQ(b->Perform(CM_DIALOGCHAR, 's', 0), 1);
    EXPECT_FALSE(b->Checked());
}

TEST_F(CheckRadioBoxTest, FlatLookShowsTheCheckPictureOverTheParent) {
    form->SetColor(clWhite);
    auto* b = Box(20, false);
    // The point (8, 10) lies on the check picture; (100, 2) lies off it, where the form's white
    // must show through.
    EXPECT_EQ(At(b, 8, 10), TColor(tskin::UnCheck));
    EXPECT_EQ(At(b, 100, 2), TColor(0xFFFFFF));
    b->SetChecked(true);
    EXPECT_EQ(At(b, 8, 10), TColor(tskin::Check));
    b->SetState(cbGrayed);
    const TColor grayed = At(b, 8, 10);
    EXPECT_NE(grayed, TColor(tskin::Check));  // lightened towards white
    EXPECT_GE(grayed & 0xFF, tskin::Check & 0xFF);
}

TEST_F(CheckRadioBoxTest, FramedLookFollowsHotAndSize) {
    auto* b = Box(20, false);
    b->SetFlat(false);
    b->ChangeSkinData();
    EXPECT_EQ(b->Height(), 20);
    EXPECT_EQ(At(b, 60, 2), TColor(tskin::Normal));
    EXPECT_EQ(At(b, 10, 10), TColor(tskin::UnCheck));
    // The same pixel (60, 2) was Normal before the move, so the change comes from the mouse alone.
    gui.MouseMove(b, {60, 10});
    EXPECT_EQ(At(b, 60, 2), TColor(tskin::Active));
}

TEST_F(CheckRadioBoxTest, PlainLookDrawsItsBox) {
    auto* b = Box(20, false, nullptr);
    b->SetSkinData(nullptr);
    auto* plain = Place<TskSkinCheckRadioBox>(form, 20, 60, 120, 20, nullptr);
    EXPECT_EQ(At(plain, 3, 3), TColor(ColorToRGB(clBtnShadow)));
    EXPECT_EQ(At(plain, 5, 5), TColor(ColorToRGB(clWindow)));
    const QImage before = gui.Render(plain);
    plain->SetChecked(true);
    EXPECT_GT(TGuiHarness::Compare(before, gui.Render(plain), 0).differingPixels, 0);
    (void)b;
}

}  // namespace
}  // namespace corvane::test

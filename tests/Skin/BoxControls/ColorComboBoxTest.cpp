/*
 * Tests the colour combo box: which colours each style lists, how a selection is set and read
 * back, and how the custom entry asks for a colour. Most tests place the box through Combo, which
 * swaps the dialog for a scripted answer and records click and change events in order. The others
 * place the plain class, one of them because it needs the real modal dialog.
 */
#include "Skin/BoxControls/SkinColorComboBox.h"

#include <gtest/gtest.h>

#include <QTimer>
#include "BoxFixture.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Screen.h"
#include "Skin/BoxControls/ColorNameTable.h"
#include "Skin/BoxControls/SkinPopupListBox.h"
#include "Skin/BoxControls/SkinTrackEdit.h"

namespace corvane::test {
namespace {

// The dialog answered by the test: `answer` when set, a cancel otherwise.
class PickingColorCombo : public TskSkinColorComboBox {
public:
    using TskSkinColorComboBox::TskSkinColorComboBox;
    // Empty means that the dialog is cancelled, which is how each box starts.
    std::optional<TColor> answer;
    // The colours the dialog was opened on, oldest first; its size is the number of times it was
    // opened.
    std::vector<TColor> offered;

protected:
    // `color` goes both ways: it is recorded as offered before the answer overwrites it, and a
    // cancel leaves it untouched.
    bool ExecuteColorDialog(TColor& color) override {
        offered.push_back(color);
        if (!answer)
            return false;
        color = *answer;
        return true;
    }
};

class ColorComboBoxTest : public BoxTest {
protected:
    // The events are cleared last, so whatever the setup and the focus change raise isn't counted
    // as the test's own.
    PickingColorCombo* Combo(TskColorBoxStyle style) {
        auto* c = Place<PickingColorCombo>(form, 20, 20, 150, 20, nullptr);
        c->SetExStyle(style);
        c->OnChange = [this](TObject*) { events.push_back("change"); };
        c->OnClick = [this](TObject*) { events.push_back("click"); };
        c->SetFocus();
        events.clear();
        return c;
    }

    std::vector<std::string> events;
};

TEST_F(ColorComboBoxTest, GroupsFollowTheStyle) {
    auto* c = Place<TskSkinColorComboBox>(form, 20, 20, 150, 20, nullptr);
    // 16 standard, 4 extended and 30 system colours make 50, in that order, so index 16 is the
    // first extended one.
    EXPECT_EQ(c->Items().Count(), 50);  // every group, without clNone and clDefault
    EXPECT_EQ(c->Items().Get(0), "clBlack");
    EXPECT_EQ(c->Items().Get(16), "clMoneyGreen");
    EXPECT_EQ(c->ItemColor(16), TColor(0xC0DCC0));
    struct {
        TskColorBoxStyle style;
        int count;
        const char* first;
    } const cases[] = {
        {skcbStandardColors, 16, "clBlack"},
        {skcbExtendedColors, 4, "clMoneyGreen"},
        {skcbSystemColors, 30, "clActiveBorder"},
        {skcbSystemColors | skcbIncludeNone | skcbIncludeDefault, 32, "clActiveBorder"},
        {skcbStandardColors | skcbCustomColor, 17, "Custom..."},
    };
    // The same box takes each style in turn, so the counts also show that a new style replaces the
    // old list. None and default add 2 to the 30 system colours without taking the first place;
    // the custom entry adds 1 and does take it.
    for (const auto& k : cases) {
        c->SetExStyle(k.style);
        EXPECT_EQ(c->Items().Count(), k.count) << k.style;
        EXPECT_EQ(c->Items().Get(0), k.first) << k.style;
        EXPECT_TRUE(c->Enabled());
    }
}

TEST_F(ColorComboBoxTest, NoneAloneListsNothingAndDisables) {
    auto* c = Place<TskSkinColorComboBox>(form, 20, 20, 150, 20, nullptr);
    // None only adds to a list that has a colour group; by itself it gives no entries, and an
    // empty box is disabled.
    c->SetExStyle(skcbIncludeNone);
    EXPECT_EQ(c->Items().Count(), 0);
    EXPECT_FALSE(c->Enabled());
}

TEST_F(ColorComboBoxTest, PrettyNames) {
    EXPECT_EQ(PrettyColorName("clInfoBk"), "Info Bk");
    EXPECT_EQ(PrettyColorName("clMoneyGreen"), "Money Green");
    // The "cl" goes and a space is put before each capital after the first character, so
    // "3DDkShadow" falls into 3, D, Dk and Shadow.
    EXPECT_EQ(PrettyColorName("cl3DDkShadow"), "3 D Dk Shadow");
    auto* c = Combo(skcbSystemColors | skcbPrettyNames);
    EXPECT_EQ(c->Items().Get(0), "Active Border");
}

TEST_F(ColorComboBoxTest, SelectedRoundTripAndNoSelectionToldApart) {
    auto* c = Combo(skcbStandardColors | skcbSystemColors);
    c->SetSelected(clRed);
    EXPECT_EQ(c->Items().Get(c->ItemIndex()), "clRed");
    EXPECT_EQ(c->Selected(), clRed);
    // Red was selected before, so an unknown colour clears the selection and doesn't keep the old
    // one.
    c->SetSelected(RGB(1, 2, 3));  // no such item and no custom entry
    EXPECT_FALSE(c->HasSelection());
    EXPECT_EQ(c->Selected(), TskSkinColorComboBox::NoSelection);
    // Setting the no-selection value itself selects nothing either.
    c->SetSelected(clRed);
    // Red has just been selected again, otherwise an already empty selection would pass the next
    // check.
    c->SetSelected(TskSkinColorComboBox::NoSelection);
    EXPECT_FALSE(c->HasSelection());
    c->SetSelected(clScrollBar);
    EXPECT_TRUE(c->HasSelection());
    EXPECT_EQ(c->Items().Get(c->ItemIndex()), "clScrollBar");
    // A system colour comes back as its constant, not as the colour it stands for on screen.
    EXPECT_EQ(c->Selected(), clScrollBar);
}

TEST_F(ColorComboBoxTest, CustomEntryTakesUnnamedColours) {
    auto* c = Combo(skcbStandardColors | skcbCustomColor);
    c->SetSelected(RGB(1, 2, 3));
    EXPECT_EQ(c->ItemIndex(), 0);
    EXPECT_EQ(c->Selected(), RGB(1, 2, 3));
    c->SetSelected(clRed);
    EXPECT_EQ(c->Items().Get(c->ItemIndex()), "clRed");
    c->SetExStyle(skcbStandardColors | skcbCustomColor | skcbPrettyNames);  // the rebuild keeps both
    // Nothing has set the custom colour since red was selected, so it outlived both that selection
    // and the rebuild.
    EXPECT_EQ(c->ItemColor(0), RGB(1, 2, 3));
    EXPECT_EQ(c->Items().Get(c->ItemIndex()), "Red");
}

TEST_F(ColorComboBoxTest, ClosingOnTheCustomEntryOpensTheDialog) {
    auto* c = Combo(skcbStandardColors | skcbCustomColor);
    c->SetSelected(RGB(9, 9, 9));
    events.clear();
    c->DropDown();
    // Even a list closed without accepting opens the dialog when the custom entry is the current
    // one.
    c->CloseUp(false);  // a cancelled dialog changes nothing
    ASSERT_EQ(c->offered, (std::vector<TColor>{RGB(9, 9, 9)}));
    EXPECT_TRUE(events.empty());
    c->answer = RGB(200, 100, 50);
    // Return on the closed box opens the dialog too. One answer gives one click and then one
    // change, in that order.
    gui.Key(c, Qt::Key_Return);
    EXPECT_EQ(c->offered.size(), 2u);
    EXPECT_EQ(c->Selected(), RGB(200, 100, 50));
    EXPECT_EQ(events, (std::vector<std::string>{"click", "change"}));
    c->SetSelected(clRed);
    const std::size_t before = c->offered.size();
    c->DropDown();
    c->CloseUp(true);
    EXPECT_EQ(c->offered.size(), before);  // another entry opens nothing
}

// The real dialog: the custom entry opens it on the entry's colour and takes its answer.
TEST_F(ColorComboBoxTest, CustomEntryOpensTheColourDialog) {
    auto* c = Place<TskSkinColorComboBox>(form, 20, 20, 150, 20, nullptr);
    c->SetExStyle(skcbStandardColors | skcbCustomColor);
    c->SetSelected(RGB(1, 2, 3));
    c->SetFocus();
    std::string caption;
    // Queued before the key press because that call doesn't return until the dialog ends; the
    // timer fires inside the dialog's own message loop. The locals captured by reference are still
    // alive there for the same reason.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TForm*>(Screen->Forms(Screen->FormCount() - 1));
        ASSERT_NE(dialog, nullptr);
        caption = dialog->Caption();
        // The loop runs on after a match, but once R is 50 the fields hold 2, 3 and roughly 359,
        // 96 and 20, so none of the later ones is taken for R.
        for (int i = 0; i < dialog->ControlCount(); ++i)
            if (auto* edit = dynamic_cast<TskSkinTrackEdit*>(dialog->Controls(i)); edit && edit->Value() == 1)
                edit->SetValue(50);  // R: 1 becomes 50
        dialog->SetModalResult(mrOk);
    });
    gui.Key(c, Qt::Key_Return);
    EXPECT_EQ(caption, "Set color");
    EXPECT_EQ(c->Selected(), RGB(50, 2, 3));
}

TEST_F(ColorComboBoxTest, SwatchShowsTheItemsColour) {
    auto* c = Combo(skcbStandardColors);
    c->SetSelected(clLime);
    const TRect item = c->ItemRect();
    EXPECT_EQ(At(c, item.Left + 6, item.Top + 6), clLime);
    c->SetShowNames(false);
    // Without names the swatch reaches the right end of the item, where the text would be.
    EXPECT_EQ(At(c, item.Right - 8, item.Top + 6), clLime);
}

}  // namespace
}  // namespace corvane::test

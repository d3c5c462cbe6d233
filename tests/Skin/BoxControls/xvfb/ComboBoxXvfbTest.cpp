#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Windows.h"
#include "RealInput.h"
#include "Skin/BoxControls/SkCustomEdit.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinPopupListBox.h"
#include "XvfbFixture.h"

namespace corvane {
namespace {

// A real click on the combo box's button drops its list without taking the
// activation from the form, and a real click on an item selects it.
TEST_F(XvfbTest, RealClicksOpenTheComboListWithoutDeactivatingAndChooseAnItem) {
    TForm* form = NewForm(Bounds(120, 120, 360, 240));
    auto* combo = new TskSkinComboBox(form);
    combo->SetParent(form);
    combo->SetBounds(20, 20, 160, 20);
    for (const char* item : {"Apple", "Banana", "Cherry"})
        combo->Items().Add(item);
    int closeUps = 0;
    combo->OnCloseUp = [&](TObject*) { ++closeUps; };
    ASSERT_TRUE(ShowAndWait(form));
    const TRect button = combo->Button().R;
    ASSERT_TRUE(Click(combo->ClientToScreen({(button.Left + button.Right) / 2, 10})));
    ASSERT_TRUE(WaitFor([&] { return combo->ListBox().Visible(); }));
    EXPECT_TRUE(WaitFor([&] { return GetActiveWindow() == form->Handle(); }));
    TskListBox& inner = combo->ListBox().ListBox();
    const TRect item = inner.ItemRect(2);
    ASSERT_TRUE(Click(inner.ClientToScreen({item.Left + 10, (item.Top + item.Bottom) / 2})));
    EXPECT_TRUE(WaitFor([&] { return combo->ItemIndex() == 2; })) << combo->ItemIndex();
    EXPECT_FALSE(combo->ListBox().Visible());
    EXPECT_EQ(combo->Text(), "Cherry");
    EXPECT_EQ(closeUps, 1);
    EXPECT_EQ(GetActiveWindow(), form->Handle());
    Screenshot("skinned-combo-chosen");
}

// In the editable style the real click on the button drops the list while
// the edit keeps the focus, and real keys typed there complete the text.
TEST_F(XvfbTest, RealTypingInTheEditableComboCompletesAndTheButtonDropsTheList) {
    TForm* form = NewForm(Bounds(120, 120, 360, 240));
    auto* combo = new TskSkinComboBox(form);
    combo->SetParent(form);
    combo->SetBounds(20, 20, 160, 20);
    combo->SetStyle(skcbEditStyle);
    for (const char* item : {"Apple", "Banana", "Cherry"})
        combo->Items().Add(item);
    ASSERT_TRUE(ShowAndWait(form));
    TskCustomEdit* edit = combo->EditControl();
    ASSERT_TRUE(Click(edit->ClientToScreen({10, edit->Height() / 2})));
    ASSERT_TRUE(WaitFor([&] { return GetFocus() == edit->Handle(); }));
    ASSERT_TRUE(TRealInput::Type("c"));
    EXPECT_TRUE(WaitFor([&] { return combo->Text() == "Cherry"; })) << combo->Text();
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->SelLength(), 5);
    const TRect button = combo->Button().R;
    ASSERT_TRUE(Click(combo->ClientToScreen({(button.Left + button.Right) / 2, 10})));
    ASSERT_TRUE(WaitFor([&] { return combo->ListBox().Visible(); }));
    EXPECT_EQ(GetFocus(), edit->Handle());
    EXPECT_EQ(GetActiveWindow(), form->Handle());
    Screenshot("skinned-editable-combo-open");
}

// The editable combo's edit draws its text over what the combo box painted
// (as in a skinned look). A text set from code shows at once as it would on
// a fresh box: the old digits typed before are gone.
TEST_F(XvfbTest, ATextSetFromCodeReplacesTheTypedDigitsOnScreen) {
    TForm* form = NewForm(Bounds(120, 120, 360, 240));
    const auto newCombo = [form](int top) {
        auto* combo = new TskSkinComboBox(form);
        combo->SetParent(form);
        combo->SetBounds(20, top, 160, 20);
        combo->SetStyle(skcbEditStyle);
        combo->EditControl()->SetTransparent(true);
        return combo;
    };
    TskSkinComboBox* typed = newCombo(20);
    TskSkinComboBox* fresh = newCombo(60);
    fresh->SetText("1");
    ASSERT_TRUE(ShowAndWait(form));
    TskCustomEdit* edit = typed->EditControl();
    ASSERT_TRUE(Click(edit->ClientToScreen({10, edit->Height() / 2})));
    ASSERT_TRUE(WaitFor([&] { return GetFocus() == edit->Handle(); }));
    ASSERT_TRUE(TRealInput::Type("18"));
    ASSERT_TRUE(WaitFor([&] { return typed->Text() == "18"; })) << typed->Text();
    // The focus elsewhere, so that neither box shows a caret.
    TskSkinComboBox* elsewhere = newCombo(100);
    elsewhere->EditControl()->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return GetFocus() == elsewhere->EditControl()->Handle(); }));
    typed->SetText("1");
    const TPoint one = typed->ClientToScreen({0, 0}), other = fresh->ClientToScreen({0, 0});
    const auto same = [&] {
        const QImage shot = Screenshot("editable-combo-text-from-code");
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 140; ++x)
                if (ScreenPixel(shot, {one.X + x, one.Y + y}) !=
                    ScreenPixel(shot, {other.X + x, other.Y + y}))
                    return false;
        return true;
    };
    EXPECT_TRUE(WaitFor(same)) << "the box set to \"1\" still shows other pixels than a fresh one";
}

// Chinese comes as an input method commits it, without key messages (no
// input method runs in the test server, so the commit is the one an input
// method would send the focused window); it completes as typed keys do.
TEST_F(XvfbTest, AnInputMethodCommitInTheEditableComboCompletes) {
    TForm* form = NewForm(Bounds(120, 120, 360, 240));
    auto* combo = new TskSkinComboBox(form);
    combo->SetParent(form);
    combo->SetBounds(20, 20, 160, 20);
    combo->SetStyle(skcbEditStyle);
    for (const char* item : {"上海", "北京", "北海道"})
        combo->Items().Add(item);
    ASSERT_TRUE(ShowAndWait(form));
    TskCustomEdit* edit = combo->EditControl();
    ASSERT_TRUE(Click(edit->ClientToScreen({10, edit->Height() / 2})));
    ASSERT_TRUE(WaitFor([&] { return GetFocus() == edit->Handle(); }));
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("北"));
    QApplication::sendEvent(focused, &commit);
    EXPECT_TRUE(WaitFor([&] { return combo->Text() == "北京"; })) << combo->Text();
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->SelLength(), 1);
    Screenshot("skinned-editable-combo-input-method");
}

}  // namespace
}  // namespace corvane

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>

#include <QApplication>

#include "Platform/Gui/Button.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Windows.h"
#include "RealInput.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "XvfbFixture.h"

namespace corvane {
namespace {

// Keys typed on the server's keyboard reach the skinned edit's text, Chinese
// arrives as an input method commits it (no input method runs in the test
// server, so the commit is the one an input method would send to the focused
// window), and Enter presses the form's Default button.
TEST_F(XvfbTest, RealTypingReachesTheSkinnedEditAndEnterPressesTheDefaultButton) {
    TForm* form = NewForm(Bounds(120, 120, 360, 200));
    auto* edit = new TskSkinEdit(form);
    edit->SetParent(form);
    edit->SetBounds(20, 20, 200, 20);
    auto* ok = new TButton(form);
    ok->SetParent(form);
    ok->SetBounds(240, 100, 80, 26);
    ok->SetDefault(true);
    int okClicks = 0;
    ok->OnClick = [&](TObject*) { ++okClicks; };
    ASSERT_TRUE(ShowAndWait(form));
    ASSERT_TRUE(Click(edit->ClientToScreen({40, 8})));
    ASSERT_TRUE(WaitFor([&] { return GetFocus() == edit->Handle(); }));

    ASSERT_TRUE(TRealInput::Type("ab"));
    EXPECT_TRUE(WaitFor([&] { return edit->Text() == "ab"; })) << edit->Text();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->testAttribute(Qt::WA_InputMethodEnabled));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("中文"));
    QApplication::sendEvent(focused, &commit);
    EXPECT_TRUE(WaitFor([&] { return edit->Text() == "ab中文"; })) << edit->Text();
    ASSERT_TRUE(TRealInput::Type("\r"));
    EXPECT_TRUE(WaitFor([&] { return okClicks == 1; }));
    EXPECT_EQ(edit->Text(), "ab中文");
    Screenshot("skinned-edit-typing");
}

}  // namespace
}  // namespace corvane

/*
 * Checks the combo box in its editable style, where a child edit control takes the typing. Combo()
 * builds a box, fills it, hooks its events and gives it the focus; the tests then send keys, input
 * method events or mouse messages to the edit and compare its text, the box's text and item index,
 * and the recorded events. The fixture's combo pointer names the box under test, and Edit(),
 * Shown() and Log() all depend on it. Time matters, since completion is held back shortly after
 * the last one, so tests advance the harness clock between keys.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "BoxFixture.h"
#include "Skin/BoxControls/SkCustomEdit.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinPopupListBox.h"

namespace corvane::test {
namespace {

class ComboBoxEditTest : public BoxTest {
protected:
    // Makes an editable box and points combo at it, so a second call redirects the helpers to the
    // newer box. The recorded events are not cleared.
    TskSkinComboBox* Combo(std::initializer_list<const char*> items) {
        auto* c = Place<TskSkinComboBox>(form, 20, 20, 120, 20, nullptr);
        c->SetStyle(skcbEditStyle);
        for (const char* item : items)
            c->Items().Add(item);
        // Hooked after the items are added, so filling the list leaves no entries in events.
        c->OnChange = [this](TObject* sender) { Log(sender, "change"); };
        c->OnClick = [this](TObject* sender) { Log(sender, "click"); };
        c->OnCloseUp = [this](TObject* sender) { Log(sender, "closeup"); };
        c->SetFocus();
        // Lets pending focus messages arrive before a test sends its first key.
        gui.ProcessMessages();
        combo = c;
        return c;
    }

    // Banana and Berry share their first letter, so a test can tell which of two matches is taken.
    TskSkinComboBox* Fruit() { return Combo({"Apple", "Banana", "Berry", "Cherry"}); }

    void Log(TObject* sender, const char* event) {
        // Events must name the combo box as sender, even when the user acted on the edit inside
        // it.
        EXPECT_EQ(sender, combo);
        events.push_back(event);
    }

    // Valid while the box has the editable style; in the fixed style EditControl() is null. Ask
    // again after a style change, because the edit is made anew.
    TskCustomEdit& Edit() { return *combo->EditControl(); }

    // What an input method sends the focused edit: a commit, or text still being composed.
    void Commit(const std::string& text) {
        QInputMethodEvent e;
        // The text arrives as a commit string with no key event around it, so the box has to
        // notice it without a key press.
        e.setCommitString(QString::fromStdString(text));
        QApplication::sendEvent(Edit().ClientWidget(), &e);
        gui.ProcessMessages();
    }
    void Compose(const std::string& text) {
        // Preedit text with no commit string: it is shown while composing but is not yet part of
        // the edit's text.
        QInputMethodEvent e(QString::fromStdString(text), {});
        QApplication::sendEvent(Edit().ClientWidget(), &e);
        gui.ProcessMessages();
    }

    // The edit's text with its selection in brackets.
    std::string Shown() {
        // Selection positions count characters, not UTF-8 bytes. Cutting the std::string would
        // split a Chinese character, which takes three bytes.
        const QString text = QString::fromStdString(Edit().Text());
        const int start = Edit().SelStart(), length = Edit().SelLength();
        if (length == 0)
            return text.toStdString();
        return (text.left(start) + "[" + text.mid(start, length) + "]" + text.mid(start + length))
            .toStdString();
    }

    // The box that the helpers act on. A test that places its own box, or frees this one, has to
    // set it before calling Edit().
    TskSkinComboBox* combo = nullptr;
    // Event names in the order they were raised, so the tests check order as well as number.
    std::vector<std::string> events;
};

TEST_F(ComboBoxEditTest, TheEditTakesTheTabStopTheFocusAndTheTextAndGoesWithTheStyle) {
    auto* c = Place<TskSkinComboBox>(form, 20, 20, 120, 20, nullptr);
    c->SetText("typed");
    c->SetFocus();
    EXPECT_EQ(c->EditControl(), nullptr);
    // Switching the style creates the edit and hands over the text, the focus and the tab stop.
    // The box gives up its own tab stop, or Tab would halt twice in one control.
    c->SetStyle(skcbEditStyle);
    ASSERT_NE(c->EditControl(), nullptr);
    EXPECT_EQ(c->EditControl()->Text(), "typed");
    EXPECT_TRUE(c->EditControl()->Focused());
    EXPECT_TRUE(c->EditControl()->TabStop());
    EXPECT_FALSE(c->TabStop());
    // Inside the item area, left of the button.
    EXPECT_EQ(c->EditControl()->Left(), c->ItemRect().Left);
    EXPECT_LE(c->EditControl()->BoundsRect().Right, c->Button().R.Left);
    c->SetDefaultColor(clYellow);
    EXPECT_EQ(c->EditControl()->Color(), clYellow);
    // The way back: the edit goes, and the box must take both focus and tab stop again or the
    // keyboard would lose the control.
    c->SetStyle(skcbFixedStyle);
    EXPECT_EQ(c->EditControl(), nullptr);
    EXPECT_TRUE(c->TabStop());
    EXPECT_TRUE(c->Focused());
}

TEST_F(ComboBoxEditTest, TypingCompletesToTheFirstItemButNotTwiceWithin200Ms) {
    Fruit();
    gui.Type(&Edit(), "c");
    // The typed c takes on the item's own spelling, and the completed rest is selected so that the
    // next key replaces it.
    EXPECT_EQ(Shown(), "C[herry]");
    EXPECT_EQ(combo->Text(), "Cherry");
    EXPECT_EQ(combo->ItemIndex(), 3);
    // 100 ms is inside the 200 ms limit, so h replaces the selected rest and nothing is added.
    // After a further 250 ms the e completes again.
    gui.Advance(100);
    gui.Type(&Edit(), "h");
    EXPECT_EQ(Shown(), "Ch");
    gui.Advance(250);
    gui.Type(&Edit(), "e");
    EXPECT_EQ(Shown(), "Che[rry]");
    // Deleting never completes.
    gui.Advance(250);
    gui.Key(&Edit(), Qt::Key_Backspace, "\b");
    EXPECT_EQ(Shown(), "Che");
}

TEST_F(ComboBoxEditTest, ASingleLetterCompletesToTheFirstItemItBegins) {
    Fruit()->SetItemIndex(3);
    // Choosing item 3 put Cherry into the edit; it has to be emptied for b to be the whole text.
    Edit().SetText("");
    gui.Type(&Edit(), "b");
    EXPECT_EQ(Shown(), "B[anana]");
    EXPECT_EQ(combo->ItemIndex(), 1);
}

TEST_F(ComboBoxEditTest, WithoutAutoCompleteTheTypedTextStays) {
    Fruit()->SetAutoComplete(false);
    gui.Type(&Edit(), "be");
    EXPECT_EQ(Shown(), "be");
    EXPECT_EQ(combo->Text(), "be");
    // The text "be" starts Berry but equals no item, so no item is current.
    EXPECT_EQ(combo->ItemIndex(), -1);
}

TEST_F(ComboBoxEditTest, ChineseTextCompletesOnEveryKeyOfTheInputMethod) {
    auto* c = Combo({"上海", "北京", "北海道"});
    // The Chinese charset on the box's font is what sets this case apart from the Latin ones
    // above.
    c->DefaultFont().SetCharset(GB2312_CHARSET);
    gui.Type(&Edit(), "北");
    EXPECT_EQ(Shown(), "北[京]");
    gui.Advance(250);
    gui.Type(&Edit(), "海");
    // The new character replaces the selected rest of the first match, and the longer prefix now
    // fits item 2 instead of item 1.
    EXPECT_EQ(Shown(), "北海[道]");
    EXPECT_EQ(c->ItemIndex(), 2);
    // Any other key drops the selection and keeps the text.
    gui.Advance(250);
    gui.Key(&Edit(), Qt::Key_Shift);
    EXPECT_EQ(Shown(), "北海道");
}

// Ctrl+A selects the whole text there too: its keys type nothing, so they
// leave the selection; the next key typed replaces the text.
TEST_F(ComboBoxEditTest, CtrlASelectsAllInAChineseBoxAndTheNextKeyReplacesIt) {
    auto* c = Combo({"10001", "北京"});
    c->DefaultFont().SetCharset(GB2312_CHARSET);
    gui.Type(&Edit(), "10001");
    gui.Advance(250);
    // Ctrl may come up before the letter does.
    const auto send = [&](QEvent::Type type, int key, const char* text, Qt::KeyboardModifiers mods) {
        // Events are built by hand because the order of the releases matters: Ctrl comes up first,
        // so the release of A carries a plain "a" and no modifier although nothing was typed.
        QKeyEvent event(type, key, mods, QString::fromUtf8(text));
        QCoreApplication::sendEvent(Edit().ClientWidget(), &event);
    };
    send(QEvent::KeyPress, Qt::Key_Control, "", Qt::ControlModifier);
    send(QEvent::KeyPress, Qt::Key_A, "\x01", Qt::ControlModifier);
    send(QEvent::KeyRelease, Qt::Key_Control, "", Qt::NoModifier);
    send(QEvent::KeyRelease, Qt::Key_A, "a", Qt::NoModifier);
    EXPECT_EQ(Shown(), "[10001]");
    // No item starts with 7, so the text that replaces the selection stays bare.
    gui.Type(&Edit(), "7");
    EXPECT_EQ(Shown(), "7");
}

// An input method commits without any key message; the commit completes
// as a typed key does, also within the 200 ms rule.
TEST_F(ComboBoxEditTest, AnInputMethodCommitCompletesAsATypedKeyDoes) {
    auto* c = Combo({"上海", "北京", "北海道"});
    c->DefaultFont().SetCharset(GB2312_CHARSET);
    Compose("bei");
    // Text still being composed selects no item; completion waits for the commit.
    EXPECT_EQ(c->ItemIndex(), -1);
    Commit("北");
    EXPECT_EQ(Shown(), "北[京]");
    EXPECT_EQ(c->ItemIndex(), 1);
    gui.Advance(250);
    Commit("海");
    EXPECT_EQ(Shown(), "北海[道]");
    EXPECT_EQ(c->ItemIndex(), 2);
    EXPECT_EQ(c->Text(), "北海道");
    // Too soon after the last completion: the commit stays as it came.
    Edit().SetSelStart(0);
    // The whole three-character text is selected, so the commit replaces it. The clock has not
    // moved since the last completion, so 上 is not extended to 上海.
    Edit().SetSelLength(3);
    Commit("上");
    EXPECT_EQ(Shown(), "上");

    // A new box completes its first commit although the clock has not been advanced, so the
    // waiting time is not shared between boxes.
    Fruit();
    Commit("b");
    EXPECT_EQ(Shown(), "B[anana]");
}

TEST_F(ComboBoxEditTest, WithoutAutoCompleteACommitStaysAsItCame) {
    Fruit()->SetAutoComplete(false);
    Commit("Ch");
    EXPECT_EQ(Shown(), "Ch");
    EXPECT_EQ(combo->Text(), "Ch");
}

TEST_F(ComboBoxEditTest, CharCaseKeepsTheEditsLettersInOneCase) {
    Fruit();
    combo->SetText("Berry");
    // Text already in the edit is converted at once, not just what is typed later.
    combo->SetCharCase(ecUpperCase);
    EXPECT_EQ(Edit().CharCase(), ecUpperCase);
    EXPECT_EQ(Edit().Text(), "BERRY");
    combo->SetAutoComplete(false);
    Edit().SetText("");
    // The Chinese character has no case and must pass through unchanged between the converted
    // letters.
    gui.Type(&Edit(), "ab北c");
    EXPECT_EQ(Edit().Text(), "AB北C");
    EXPECT_EQ(combo->Text(), "AB北C");
    Commit("x");
    EXPECT_EQ(Edit().Text(), "AB北CX");
    combo->SetCharCase(ecLowerCase);
    EXPECT_EQ(Edit().Text(), "ab北cx");
    // The setting outlives the edit: a new editable style takes it.
    combo->SetStyle(skcbFixedStyle);
    combo->SetStyle(skcbEditStyle);
    EXPECT_EQ(Edit().CharCase(), ecLowerCase);
}

// Freeing it frees its list first, then hides its focused edit, and the
// focus moves on to the other box while the first is going away.
TEST_F(ComboBoxEditTest, AnEditableBoxWhoseEditHasTheFocusIsFreedBesideAnother) {
    auto* stays = Combo({"Apple"});
    // The second box takes the focus, so the one being freed is the one whose edit has it.
    auto* goes = Fruit();
    ASSERT_TRUE(goes->EditControl()->Focused());
    goes->Free();
    // The helpers must leave the freed box before Edit() is called again. Doing it after Free()
    // keeps Log() matching the old box until it is gone.
    combo = stays;
    gui.ProcessMessages();
    gui.Type(&Edit(), "a");
    EXPECT_EQ(Shown(), "A[pple]");
}

TEST_F(ComboBoxEditTest, HideSelectionGoesToTheEdit) {
    auto* other = Place<TskSkinComboBox>(form, 20, 100, 120, 20, nullptr);
    for (bool hide : {true, false}) {
        auto* c = Place<TskSkinComboBox>(form, 20, 60, 120, 20, nullptr);
        // Set before the editable style, so the value has to be kept by the box and given to the
        // edit when that is created.
        c->SetHideSelection(hide);
        c->SetStyle(skcbEditStyle);
        EXPECT_EQ(c->EditControl()->HideSelection(), hide);
        c->EditControl()->SetText("Banana");
        c->EditControl()->SetFocus();
        c->EditControl()->SetSelStart(1);
        c->EditControl()->SetSelLength(3);
        other->SetFocus();
        gui.ProcessMessages();
        EXPECT_FALSE(c->EditControl()->Focused());
        // Shown or not, a kept selection is the edit's own.
        EXPECT_EQ(c->EditControl()->SelLength(), hide ? 0 : 3) << hide;
    }
}

TEST_F(ComboBoxEditTest, EveryChangeOfTheTextRaisesOnChangeButSettingItemIndexOnlyClicks) {
    // Completion is off so that one typed letter stands for one change of the text.
    Fruit()->SetAutoComplete(false);
    gui.Type(&Edit(), "x");
    EXPECT_EQ(events, (std::vector<std::string>{"change"}));
    events.clear();
    combo->SetText("Bana");
    EXPECT_EQ(Edit().Text(), "Bana");
    EXPECT_EQ(events, (std::vector<std::string>{"change"}));
    events.clear();
    // Setting the index from code changes the text too, yet it reports a click and no change.
    combo->SetItemIndex(2);
    EXPECT_EQ(Edit().Text(), "Berry");
    EXPECT_EQ(events, (std::vector<std::string>{"click"}));
    events.clear();
    combo->DropDown();
    // From item 2 the page move stops at the last item, 3. Return then accepts it, which raises
    // change, click and closeup in that order.
    gui.Key(&Edit(), Qt::Key_PageDown);
    gui.Key(&Edit(), Qt::Key_Return);
    EXPECT_EQ(Shown(), "[Cherry]");
    EXPECT_EQ(events, (std::vector<std::string>{"change", "click", "closeup"}));
}

TEST_F(ComboBoxEditTest, OnKeyPressCanDropAKey) {
    Fruit()->SetAutoComplete(false);
    // The key comes by reference, and setting it to 0 discards it before it reaches the text.
    combo->OnKeyPress = [this](TObject* sender, char16_t& key) {
        EXPECT_EQ(sender, combo);
        if (key == u'x')
            key = 0;
    };
    gui.Type(&Edit(), "axb");
    EXPECT_EQ(combo->Text(), "ab");
}

TEST_F(ComboBoxEditTest, ArrowsStepTheItemsAndClickPageKeysMoveTheOpenListOnly) {
    auto* c = Combo({});
    for (int i = 0; i < 30; ++i)
        c->Items().Add("Item " + std::to_string(i));
    gui.Key(&Edit(), Qt::Key_Down);
    EXPECT_EQ(Shown(), "[Item 0]");
    gui.Key(&Edit(), Qt::Key_Down);
    gui.Key(&Edit(), Qt::Key_Up);
    EXPECT_EQ(c->ItemIndex(), 0);
    // Three steps, to items 0, 1 and back to 0, each raise a change followed by a click.
    EXPECT_EQ(events, (std::vector<std::string>{"change", "click", "change", "click", "change", "click"}));
    // A page of eight rows moves by seven: 20 - 7 = 13 and 0 + 7 = 7. Moves past an end stop
    // there, so 26 + 7 gives 29 and 3 - 7 gives 0.
    struct {
        int from;
        int key;
        int to;
    } const pages[] = {{20, Qt::Key_PageUp, 13},
                       {0, Qt::Key_PageDown, 7},
                       {26, Qt::Key_PageDown, 29},
                       {3, Qt::Key_PageUp, 0}};
    for (const auto& p : pages) {
        c->SetItemIndex(p.from);
        c->DropDown();
        events.clear();
        gui.Key(&Edit(), p.key);
        EXPECT_EQ(c->ListBox().ItemIndex(), p.to) << p.from;
        EXPECT_TRUE(events.empty());
        // Escape drops the list's position, so the box is back at the item it had before opening.
        gui.Key(&Edit(), Qt::Key_Escape);
        EXPECT_EQ(c->ItemIndex(), p.from);
    }
    // Closed, the page keys do nothing.
    gui.Key(&Edit(), Qt::Key_PageDown);
    EXPECT_EQ(c->ItemIndex(), 3);
}

TEST_F(ComboBoxEditTest, WheelInTheEditStepsTheClosedBoxAndOnlyTheOpenList) {
    Fruit()->SetItemIndex(0);
    events.clear();
    // The wheel delta travels in the high word, and a negative one moves a single item down. It is
    // sent to the edit, which has the focus, and must still reach the box.
    Edit().Perform(WM_MOUSEWHEEL, MakeLParam(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(combo->Text(), "Banana");
    EXPECT_EQ(events, (std::vector<std::string>{"change", "click"}));
    combo->DropDown();
    events.clear();
    Edit().Perform(WM_MOUSEWHEEL, MakeLParam(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(combo->ListBox().ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "Banana");
    EXPECT_TRUE(events.empty());
}

TEST_F(ComboBoxEditTest, TheButtonDropsTheListAndAPressInTheEditOrLosingTheFocusClosesIt) {
    Fruit();
    const TRect b = combo->Button().R;
    gui.Click(combo, {(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2});
    ASSERT_TRUE(combo->DroppedDown());
    // Opening the list must leave the focus in the edit, so that typing can go on.
    EXPECT_TRUE(Edit().Focused());
    gui.MouseDown(&Edit(), {5, 5});
    gui.MouseUp(&Edit(), {5, 5});
    EXPECT_FALSE(combo->DroppedDown());
    combo->DropDown();
    auto* other = Place<TskSkinComboBox>(form, 20, 60, 120, 20, nullptr);
    other->SetFocus();
    EXPECT_FALSE(combo->DroppedDown());
    // Both closings give up the list without accepting, so there is a closeup each time but no
    // click or change.
    EXPECT_EQ(events, (std::vector<std::string>{"closeup", "closeup"}));
}

// The edit is centred in the item area, as high as its text; a press in
// the band above or below it is a press on the combo box itself.
TEST_F(ComboBoxEditTest, APressBesideTheEditGivesItTheFocusForTyping) {
    // At 30 pixels the box is higher than its edit, which leaves a band of the item area free
    // above and below.
    auto* c = Place<TskSkinComboBox>(form, 20, 20, 120, 30, nullptr);
    c->SetStyle(skcbEditStyle);
    c->SetAutoComplete(false);
    c->Items().Add("1");
    c->SetItemIndex(0);
    auto* other = Place<TskSkinComboBox>(form, 20, 60, 120, 20, nullptr);
    combo = c;
    const TRect item = c->ItemRect(), edit = Edit().BoundsRect();
    // Makes sure the bands exist; otherwise the clicks below would land on the edit and prove
    // nothing.
    ASSERT_GT(edit.Top, item.Top + 1);
    ASSERT_LT(edit.Bottom, item.Bottom - 1);
    for (const int y : {item.Top + 1, item.Bottom - 2}) {
        SCOPED_TRACE(y);
        // The focus is moved away in each round, so the edit has to win it back through this very
        // press.
        other->SetFocus();
        gui.ProcessMessages();
        gui.Click(c, {item.Left + 10, y});
        EXPECT_TRUE(Edit().Focused());
        EXPECT_FALSE(c->DroppedDown());
    }
    // Item "1" is in the edit; selecting it lets the typed 3 replace it instead of joining it.
    Edit().SelectAll();
    gui.Type(&Edit(), "3");
    EXPECT_EQ(c->Text(), "3");
}

TEST_F(ComboBoxEditTest, AClickOnAnItemPutsItIntoTheEdit) {
    Fruit();
    combo->DropDown();
    // The popup wraps an inner list box, and mouse points are given in that inner control's
    // coordinates.
    TskListBox& inner = combo->ListBox().ListBox();
    const TRect r = inner.ItemRect(1);
    gui.MouseMove(&inner, {10, r.Top + 5});
    gui.Click(&inner, {10, r.Top + 5});
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(Shown(), "[Banana]");
    EXPECT_EQ(combo->ItemIndex(), 1);
}

}  // namespace
}  // namespace corvane::test

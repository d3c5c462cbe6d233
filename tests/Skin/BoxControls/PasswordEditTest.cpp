/*
 * Exercises a password field whose text is drawn as equal cells, one glyph per character, and
 * checks caret, selection, length limit, clipboard, glyph shapes and blinking. Helpers turn
 * character indices into pixel positions, so mouse tests do not depend on the font. The keyboard
 * and mouse cases share one table: every case starts from a fresh, focused field with the caret at
 * the end, performs its action and compares text, caret and selection. Focusing a field normally
 * selects all its text, so tests that need a bare caret press End or switch that off first.
 */
#include "Skin/BoxControls/SkinPasswordEdit.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>

#include "BoxFixture.h"
#include "Platform/Gui/Clipboard.h"

namespace corvane::test {
namespace {

// The helpers are public because the table's lambdas call them through a PasswordEditTest
// reference from inside a derived test class, where protected members would not be accessible.
class PasswordEditTest : public BoxTest {
public:
    TskSkinPasswordEdit* Field(const std::string& text, TskSkinData* data = nullptr) {
        auto* p = Place<TskSkinPasswordEdit>(form, 20, 20, 160, 21, data);
        p->SetText(text);
        p->OnChange = [this](TObject*) { ++changes; };
        return p;
    }
    void Press(TskSkinPasswordEdit* p, int key, Qt::KeyboardModifiers mods = {}) {
        gui.Key(p, key, {}, mods);
    }
    // The middle of character `i`'s cell.
    TPoint CellMiddle(TskSkinPasswordEdit* p, int i) {
        return {p->CharPosToX(i) + p->CellWidth() / 2, p->Height() / 2};
    }
    void DoubleClickCell(TskSkinPasswordEdit* p, int i) { gui.DoubleClick(p, CellMiddle(p, i)); }
    // A left drag from the start of character `from` to the start of character `to`.
    void Drag(TskSkinPasswordEdit* p, int from, int to) {
        gui.MouseDown(p, {p->CharPosToX(from) + 1, 10});
        gui.MouseMove(p, {p->CharPosToX(to) + 1, 10});
        gui.MouseUp(p, {p->CharPosToX(to) + 1, 10});
    }
    int changes = 0;
};

// Selection runs between an anchor that stays put and the caret that moves, so the caret may be at
// either end of it. In "ab cd ef" positions go from 0 before the first letter to 8 after the last.
TEST_F(PasswordEditTest, KeysAndMouseMoveCaretAndSelectionFromAFixedAnchor) {
    struct TCase {
        const char* name;
        std::function<void(PasswordEditTest&, TskSkinPasswordEdit*)> act;
        const char* text;
        int caret, selStart, selLength;
    };
    using T = PasswordEditTest;
    const TCase cases[] = {
        {"left", [](T& t, auto* p) { t.Press(p, Qt::Key_Left); }, "ab cd ef", 7, 7, 0},
        {"shift left twice",
         [](T& t, auto* p) {
             // The anchor stays at 8 while the caret goes to 7 and then 6, which selects the two
             // characters from 6 to 8.
             t.Press(p, Qt::Key_Left, Qt::ShiftModifier);
             t.Press(p, Qt::Key_Left, Qt::ShiftModifier);
         },
         "ab cd ef", 6, 6, 2},
        {"shift home", [](T& t, auto* p) { t.Press(p, Qt::Key_Home, Qt::ShiftModifier); }, "ab cd ef", 0, 0,
         8},
        {"shift home then shift right",
         [](T& t, auto* p) {
             // Shift with Home selects 0 to 8 with the anchor at 8. Moving right then shrinks the
             // selection from the caret's side, leaving 1 to 8, seven characters.
             t.Press(p, Qt::Key_Home, Qt::ShiftModifier);
             t.Press(p, Qt::Key_Right, Qt::ShiftModifier);
         },
         "ab cd ef", 1, 1, 7},
        {"ctrl left", [](T& t, auto* p) { t.Press(p, Qt::Key_Left, Qt::ControlModifier); }, "ab cd ef", 6, 6,
         0},
        {"home ctrl right",
         [](T& t, auto* p) {
             t.Press(p, Qt::Key_Home);
             // A word step lands on the start of the next word, past the space: from 0 to 3, where
             // "cd" begins.
             t.Press(p, Qt::Key_Right, Qt::ControlModifier);
         },
         "ab cd ef", 3, 3, 0},
        {"up and down", [](T& t, auto* p) { t.Press(p, Qt::Key_Up), t.Press(p, Qt::Key_Down); }, "ab cd ef",
         8, 8, 0},
        {"backspace", [](T& t, auto* p) { t.Press(p, Qt::Key_Backspace); }, "ab cd e", 7, 7, 0},
        {"backspace at the start does nothing",
         [](T& t, auto* p) {
             t.Press(p, Qt::Key_Home);
             t.Press(p, Qt::Key_Backspace);
         },
         "ab cd ef", 0, 0, 0},
        {"delete at the start",
         [](T& t, auto* p) {
             t.Press(p, Qt::Key_Home);
             t.Press(p, Qt::Key_Delete);
         },
         "b cd ef", 0, 0, 0},
        {"delete a selection",
         [](T& t, auto* p) {
             t.Press(p, Qt::Key_Left, Qt::ShiftModifier);
             t.Press(p, Qt::Key_Left, Qt::ShiftModifier);
             // Delete removes the selected "ef" only, and the caret stays where the selection
             // began, at 6.
             t.Press(p, Qt::Key_Delete);
         },
         "ab cd ", 6, 6, 0},
        {"double click a word then shift right grows it",
         [](T& t, auto* p) {
             // The double click selects 3 to 6, the word together with the space after it, and
             // leaves the anchor at 3. One more step right takes the caret to 7 and the length to
             // 4.
             t.DoubleClickCell(p, 3);
             t.Press(p, Qt::Key_Right, Qt::ShiftModifier);
         },
         "ab cd ef", 7, 3, 4},
        {"double click the last letter of a word selects that word",
         [](T& t, auto* p) { t.DoubleClickCell(p, 4); }, "ab cd ef", 6, 3, 3},
        {"drag from the second to the fourth character", [](T& t, auto* p) { t.Drag(p, 1, 4); }, "ab cd ef",
         4, 1, 3},
        {"drag leftwards keeps the press as anchor", [](T& t, auto* p) { t.Drag(p, 5, 2); }, "ab cd ef", 2, 2,
         3},
    };
    for (const TCase& c : cases) {
        auto* p = Field("ab cd ef");
        p->SetFocus();
        // Focus has just selected the whole text with the caret at 0; End drops that selection and
        // gives every case the same start at 8.
        Press(p, Qt::Key_End);
        c.act(*this, p);
        EXPECT_EQ(p->Text(), c.text) << c.name;
        EXPECT_EQ(p->CaretPosition(), c.caret) << c.name;
        EXPECT_EQ(p->SelStart(), c.selStart) << c.name;
        EXPECT_EQ(p->SelLength(), c.selLength) << c.name;
        delete p;
    }
}

TEST_F(PasswordEditTest, FocusSelectsEverythingAndTypingReplacesIt) {
    auto* p = Field("secret");
    EXPECT_FALSE(p->ClientWidget()->testAttribute(Qt::WA_InputMethodEnabled));  // no input methods
    p->SetFocus();
    // The caret stands at the start, not at the end, of the text that focus selected.
    EXPECT_EQ(p->CaretPosition(), 0);
    EXPECT_EQ(p->SelStart(), 0);
    EXPECT_EQ(p->SelLength(), 6);
    gui.Type(p, "x");
    EXPECT_EQ(p->Text(), "x");
    EXPECT_EQ(p->CaretPosition(), 1);

    auto* q = Field("secret");
    q->SetAutoSelect(false);
    q->SetFocus();
    EXPECT_EQ(q->SelLength(), 0);
    EXPECT_EQ(q->CaretPosition(), 0);
}

TEST_F(PasswordEditTest, MaxLengthRefusesTheWholeInsertionInGbkBytes) {
    auto* p = Field("abc");
    p->SetMaxLength(4);
    p->SetFocus();
    // Without End the whole text would still be selected, and the first typed letter would replace
    // it.
    gui.Key(p, Qt::Key_End);
    // Keys arrive one at a time: "d" brings the text to the limit of 4 and "e" is refused.
    gui.Type(p, "de");
    EXPECT_EQ(p->Text(), "abcd");
    gui.Key(p, Qt::Key_Backspace);
    gui.Key(p, Qt::Key_unknown, "中");  // two bytes: 5 in all
    EXPECT_EQ(p->Text(), "abc");
    // With room for 5 bytes the same character fits: three of one byte and one of two. The caret
    // counts characters, so it ends at 4.
    p->SetMaxLength(5);
    gui.Key(p, Qt::Key_unknown, "中");
    EXPECT_EQ(p->Text(), "abc中");
    EXPECT_EQ(p->CaretPosition(), 4);
}

TEST_F(PasswordEditTest, PasteDropsLineBreaksAndTabsAndNothingIsCopied) {
    TClipboard clipboard;
    clipboard.SetAsText("pa\r\ns\ts");
    auto* p = Field("");
    p->SetFocus();
    gui.Key(p, Qt::Key_V, {}, Qt::ControlModifier);
    EXPECT_EQ(p->Text(), "pass");
    p->SelectAll();
    gui.Key(p, Qt::Key_C, {}, Qt::ControlModifier);
    gui.Key(p, Qt::Key_X, {}, Qt::ControlModifier);
    // Copy and cut leave the clipboard as it was, breaks and tab included, and cut does not remove
    // the text either.
    EXPECT_EQ(clipboard.AsText(), "pa\r\ns\ts");
    EXPECT_EQ(p->Text(), "pass");
    p->SetReadOnly(true);
    gui.Key(p, Qt::Key_Insert, {}, Qt::ShiftModifier);
    gui.Type(p, "z");
    gui.Key(p, Qt::Key_Backspace);
    EXPECT_EQ(p->Text(), "pass");
    // Selecting all left the caret at 0 and the anchor at 4. Shift with End brings the caret onto
    // the anchor, so nothing is selected; Shift with Home then spans all four characters again.
    gui.Key(p, Qt::Key_End, {}, Qt::ShiftModifier);  // selecting still works
    EXPECT_EQ(p->SelLength(), 0);
    gui.Key(p, Qt::Key_Home, {}, Qt::ShiftModifier);
    EXPECT_EQ(p->SelLength(), 4);
}

TEST_F(PasswordEditTest, EachKindDrawsItsGlyph) {
    auto* p = Field("aaa");
    p->DefaultFont().SetColor(clBlack);
    const TRect r = p->TextRect();
    const int cw = p->CellWidth(), ch = r.Bottom - r.Top;
    // Makes the expected glyph box a square of side cw - 4, centred in the row. With a cell 9 wide
    // and 15 high, dy is -3 - 2 = -5, so the box loses 5 rows at the top and at the bottom and is
    // 5 by 5.
    const int dy = (cw - ch) / 2 - 2;
    const TRect box = Rect(r.Left + 2, r.Top - dy, r.Left + cw - 2, r.Bottom + dy);
    struct {
        TskPasswordKind kind;
        bool topLeftInked, bottomLeftInked;
    } cases[] = {{pkRect, true, true}, {pkRoundRect, false, false}, {pkTriangle, false, true}};
    // The centre is inked for each kind, so only the left corners tell them apart: a rectangle
    // fills both, a rounded one neither, and a triangle pointing up only the lower one.
    for (auto c : cases) {
        p->SetPasswordKind(c.kind);
        QImage shot = gui.Render(p);
        EXPECT_EQ(TGuiHarness::PixelAt(shot, r.Left + cw / 2, (r.Top + r.Bottom) / 2), clBlack) << c.kind;
        EXPECT_EQ(TGuiHarness::PixelAt(shot, box.Left, box.Top + 1) == clBlack, c.topLeftInked) << c.kind;
        EXPECT_EQ(TGuiHarness::PixelAt(shot, box.Left, box.Bottom - 1) == clBlack, c.bottomLeftInked)
            << c.kind;
        // Samples the middle of the cell after the third, which must still show the window colour.
        EXPECT_EQ(TGuiHarness::PixelAt(shot, r.Left + 3 * cw + cw / 2, (r.Top + r.Bottom) / 2),
                  ColorToRGB(clWindow))
            << "no fourth glyph";
    }
}

// The skinned look is the element's frame at the element's own height, so a
// skinned field takes that height: also from a nine-part element, which would
// otherwise leave the frame's bottom cut off below a smaller field.
TEST_F(PasswordEditTest, ASkinnedFieldTakesItsElementsHeight) {
    struct {
        const char* element;
        int height;
    } cases[] = {{"edit", boxskin::EditHeight}, {"memo", 30}};
    for (auto c : cases) {
        auto* p = Place<TskSkinPasswordEdit>(form, 20, 60, 160, 21, nullptr);
        p->SetSkinDataName(c.element);
        p->SetSkinData(&skin);
        EXPECT_EQ(p->Height(), c.height) << c.element;
        // The element's height binds only while the skin's font is in use; once that is off, a
        // height of 40 is accepted.
        p->SetUseSkinFont(false);
        p->SetBounds(p->Left(), p->Top(), p->Width(), 40);
        EXPECT_EQ(p->Height(), 40) << c.element << ": without the skin's font the look is stretched";
        delete p;
    }
}

TEST_F(PasswordEditTest, LongTextScrollsByWholeCellsToKeepTheCaretInside) {
    auto* p = Field(std::string(40, 'x'));
    p->SetAutoSelect(false);
    p->SetFocus();
    // The first visible character is counted from 1, unlike caret positions, so 1 means not
    // scrolled.
    EXPECT_EQ(p->FirstVisibleChar(), 1);
    gui.Key(p, Qt::Key_End);
    EXPECT_GT(p->FirstVisibleChar(), 1);
    // Position 40 lies behind the last character, so this is the caret itself, which has to stay
    // within the text rectangle.
    EXPECT_LE(p->CharPosToX(40), p->TextRect().Right);
    gui.Key(p, Qt::Key_Home);
    EXPECT_EQ(p->FirstVisibleChar(), 1);
}

TEST_F(PasswordEditTest, SkinnedFrameFollowsHoverAndFocus) {
    auto* p = Field("ab", &skin);
    EXPECT_EQ(p->Height(), boxskin::EditHeight);
    EXPECT_EQ(At(p, 1, 12), TColor(tskin::Normal));
    EXPECT_EQ(At(p, 0, 0), TColor(tskin::Marker));
    gui.MouseMove(p, {100, 10});
    EXPECT_EQ(At(p, 1, 12), TColor(tskin::Active));
    gui.MouseMove(form, {300, 250});
    EXPECT_EQ(At(p, 1, 12), TColor(tskin::Normal));
    // The pointer is already outside, so the active frame seen here comes from the focus alone.
    p->SetFocus();
    EXPECT_EQ(At(p, 1, 12), TColor(tskin::Active));
    p->SetUseSkinFont(false);
    p->SetBounds(20, 20, 160, 40);
    EXPECT_EQ(p->Height(), 40);
}

TEST_F(PasswordEditTest, TheCaretBlinksWhileFocusedAndShowsAtOnceAfterAMove) {
    auto* p = Field("abc");
    p->SetAutoSelect(false);
    p->SetFocus();
    gui.ProcessMessages();
    Press(p, Qt::Key_End);
    // Renders afresh on each call and reads the pixel at the caret's column, halfway down.
    // Comparing two calls only makes sense while the caret is at the same position.
    const auto caretColumn = [&] {
        const QImage image = gui.Render(p);
        const int x = p->CharPosToX(p->CaretPosition());
        return TGuiHarness::PixelAt(image, x, p->Height() / 2);
    };
    const TColor shown = caretColumn();
    gui.Advance(500);
    const TColor hidden = caretColumn();
    EXPECT_NE(hidden, shown) << "half a cycle later the caret is gone";
    gui.Advance(500);
    EXPECT_EQ(caretColumn(), shown) << "and back";
    // Moves the clock into the hidden half of the cycle. Left and Right then return the caret to
    // the same column, so finding it visible shows that the move restarted the blinking.
    gui.Advance(500);
    Press(p, Qt::Key_Left);
    Press(p, Qt::Key_Right);
    EXPECT_EQ(caretColumn(), shown) << "a move shows it at once";
    form->SetFocusedControl(nullptr);
    p->Perform(WM_KILLFOCUS, 0, 0);
    gui.Advance(500);
    EXPECT_EQ(caretColumn(), hidden) << "no caret without the focus";
}

}  // namespace
}  // namespace corvane::test

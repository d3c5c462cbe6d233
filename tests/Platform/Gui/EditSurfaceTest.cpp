// The edit surfaces: Qt edits and draws the text while the control paints
// the background in its erase step and answers the edit messages.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <functional>

#include "GuiTestForms.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/DeviceContext.h"
#include "Platform/Gui/Edit.h"
#include "Platform/Gui/Memo.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/ScrollBars.h"
#include "Platform/Gui/WindowSystem.h"

namespace corvane {
namespace {

// Lime has a lightness of about 127, above the limit of 100 used below, so erased background is
// not counted as text.
constexpr TColor kErase = clLime;

// Dark pixels (the text's) inside `area` of an image.
int TextPixels(const QImage& image, QRect area = {}) {
    // A null rectangle stands for the whole image. Any other area must lie inside the image, and
    // its bottom and right edges are included because QRect counts them as part of the rectangle.
    if (area.isNull())
        area = image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (QColor(image.pixel(x, y)).lightness() < 100)
                ++count;
    return count;
}

// The leftmost column holding a text pixel, -1 for none.
int LeftmostText(const QImage& image) {
    // Columns are the outer loop, so the first dark pixel found is in the leftmost column.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (QColor(image.pixel(x, y)).lightness() < 100)
                return x;
    return -1;
}

class EditSurfaceTest : public TOneFormTest {
protected:
    EditSurfaceTest() : TOneFormTest(Bounds(0, 0, 300, 240), bsNone) {}

    // The border is removed before the bounds are set, so the client area is the whole control and
    // pixel positions need no border allowance. Tests that build several edits in a loop delete
    // each one before the next.
    template <class T>
    T* Make(const std::string& text, TRect bounds) {
        auto* edit = AddControl<T>(form);
        edit->SetBorderStyle(bsNone);
        edit->SetBoundsRect(bounds);
        edit->SetText(text);
        return edit;
    }

    // Replaces the control's window procedure: counts erase and paint
    // messages, erases in lime, and passes WM_PAINT on unless told not to.
    void Hook(TCustomEdit* edit, bool passPaint = true) {
        // The old procedure is copied into the lambda, because WindowProc is overwritten on the
        // next line and messages must still reach it. The lambda also keeps `this` for the
        // counters, so the edit must not outlive the fixture.
        TWndMethod old = edit->WindowProc;
        edit->WindowProc = [this, old, passPaint](TMessage& m) {
            if (m.Msg == WM_ERASEBKGND) {
                ++erases;
                auto dc = reinterpret_cast<HDC>(m.WParam);
                dc->Painter()->fillRect(QRect(0, 0, 1000, 1000), ToQColor(kErase));
                // A result of 1 says that the background is done. The 1000 by 1000 fill is larger
                // than any control here, so the painter's clipping decides how much really
                // changes.
                m.Result = 1;
                return;
            }
            if (m.Msg == WM_PAINT) {
                ++paints;
                if (!passPaint)
                    return;
            }
            old(m);
        };
    }

    int erases = 0;
    int paints = 0;
};

TEST_F(EditSurfaceTest, BackgroundIsPaintedInTheEraseStepUnderQtText) {
    struct TCase {
        bool memo;
        bool passPaint;  // the platform's WM_PAINT is what lets Qt draw the text
    };
    for (TCase t : {TCase{false, true}, TCase{true, true}, TCase{false, false}, TCase{true, false}}) {
        SCOPED_TRACE(std::string(t.memo ? "memo" : "edit") + (t.passPaint ? "" : ", paint kept"));
        TCustomEdit* edit = t.memo
                                ? static_cast<TCustomEdit*>(Make<TMemo>("WWW 中文", Bounds(10, 10, 200, 60)))
                                : Make<TEdit>("WWW 中文", Bounds(10, 10, 200, 24));
        Hook(edit, t.passPaint);
        form->Show();
        // Show may already have painted, so counting starts again here and the render must cause
        // exactly one erase and one paint.
        erases = paints = 0;
        QImage shot = gui.Render(edit);
        EXPECT_EQ(erases, 1);
        EXPECT_EQ(paints, 1);
        // The erase colour shows where there is no text, the text over it.
        EXPECT_EQ(TGuiHarness::PixelAt(shot, shot.width() - 3, shot.height() - 3), kErase);
        // Both probes lie near corners that the text does not reach. If the background were drawn
        // again after the erase step, lime would be missing here.
        EXPECT_EQ(TGuiHarness::PixelAt(shot, 1, 1), kErase);
        if (t.passPaint)
            EXPECT_GT(TextPixels(shot), 20);
        else
            EXPECT_EQ(TextPixels(shot), 0);
        delete edit;
    }
}

// A caret blink repaints a few pixels of the edit: when the control erased
// its whole background, the form under it is not painted again; when it did
// not, the form must show through, and is.
TEST_F(EditSurfaceTest, ACaretRepaintPaintsTheFormBelowOnlyWhenTheEditIsNotOpaque) {
    for (bool erased : {true, false}) {
        SCOPED_TRACE(erased ? "background erased" : "background left to the form");
        TEdit* edit = Make<TEdit>("WWW", Bounds(10, 10, 200, 24));
        int formPaints = 0;
        // The form outlives this pass while `formPaints` does not, so its procedure is saved here
        // and must be put back before the pass ends. The edit's procedure goes away with the edit.
        TWndMethod formProc = form->WindowProc;
        form->WindowProc = [&](TMessage& m) {
            if (m.Msg == WM_PAINT)
                ++formPaints;
            formProc(m);
        };
        TWndMethod editProc = edit->WindowProc;
        edit->WindowProc = [&, erased](TMessage& m) {
            if (m.Msg == WM_ERASEBKGND) {
                ++erases;
                if (erased)
                    reinterpret_cast<HDC>(m.WParam)->Painter()->fillRect(QRect(0, 0, 1000, 1000),
                                                                         ToQColor(kErase));
                m.Result = erased ? 1 : 0;
                return;
            }
            editProc(m);
        };
        form->Show();
        // The first paints come from Show. They are awaited and the queue is drained before the
        // counters are cleared, so that what is counted later comes from the small update alone.
        ASSERT_TRUE(gui.ProcessEventsUntil([&] { return erases > 0 && formPaints > 0; }, 5000));
        ASSERT_TRUE(DeliverQueuedEvents(gui));
        erases = formPaints = 0;
        edit->ClientWidget()->update(QRect(4, 4, 7, 14));  // what Qt's caret blink asks
        ASSERT_TRUE(gui.ProcessEventsUntil([&] { return erases > 0; }, 5000));
        // A form repaint could still be queued when the erase is seen; draining the queue gives it
        // the chance to be counted.
        ASSERT_TRUE(DeliverQueuedEvents(gui));
        EXPECT_EQ(erases, 1);
        EXPECT_EQ(formPaints, erased ? 0 : 1);
        form->WindowProc = formProc;
        form->Hide();
        delete edit;
        // `erases` belongs to the fixture and the wait at the top of the next pass tests it, so a
        // leftover count would meet half of that condition too early.
        erases = 0;
    }
}

TEST_F(EditSurfaceTest, PaintIntoAnotherDeviceContextDrawsOnlyTheText) {
    for (bool memo : {false, true}) {
        TCustomEdit* edit = memo ? static_cast<TCustomEdit*>(Make<TMemo>("WWW", Bounds(0, 0, 120, 40)))
                                 : Make<TEdit>("WWW", Bounds(0, 0, 120, 24));
        form->Show();
        TPixelImage pixels(edit->Width(), edit->Height(), 32);
        QImage image = WrapPixels(pixels);
        image.fill(Qt::white);
        {
            // Each WrapPixels result looks at the same pixel buffer, so the white fill is what
            // this context draws on. The inner scope ends the context, and with it the painting,
            // before the pixels are read.
            TDeviceContext dc(WrapPixels(pixels));
            edit->Perform(WM_PAINT, reinterpret_cast<WPARAM>(&dc), 0);
        }
        QImage drawn = WrapPixels(pixels);
        EXPECT_GT(TextPixels(drawn), 20) << memo;
        // The corner stays white: painting into a given context brings the text and leaves the
        // background to whoever owns that context.
        EXPECT_EQ(TGuiHarness::PixelAt(drawn, drawn.width() - 2, drawn.height() - 2), clWhite) << memo;
        delete edit;
    }
}

TEST_F(EditSurfaceTest, FormattingRectangleMovesTheText) {
    for (bool memo : {false, true}) {
        SCOPED_TRACE(memo ? "memo" : "edit");
        TCustomEdit* edit = memo ? static_cast<TCustomEdit*>(Make<TMemo>("WWW", Bounds(0, 0, 160, 60)))
                                 : Make<TEdit>("WWW", Bounds(0, 0, 160, 24));
        // The platform honours a formatting rectangle for multi-line edits, so the single-line
        // control is given that style as well.
        edit->SetEditStyle(ES_MULTILINE);
        form->Show();
        int before = LeftmostText(gui.Render(edit));
        TRect r;
        edit->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
        // Until a rectangle is set, the formatting rectangle is the whole client area.
        EXPECT_EQ(r, edit->ClientRect());
        r.Left += 30;
        r.Top += 5;
        edit->Perform(EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));
        TRect back;
        edit->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&back));
        EXPECT_EQ(back, r);
        QImage moved = gui.Render(edit);
        EXPECT_NEAR(LeftmostText(moved), before + 30, 1);
        // Nothing of the text shows above the rectangle's top.
        EXPECT_EQ(TextPixels(moved, QRect(0, 0, moved.width(), 5)), 0);
        edit->Perform(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MakeLParam(12, 0));
        EXPECT_EQ(edit->Perform(EM_GETMARGINS), MakeLParam(12, 0));
        // The margin counts from the formatting rectangle, not from the control's edge. The total
        // shift is 40 and not 30 + 12 = 42, so a margin of 12 adds 10 to the position the text had
        // with the rectangle alone.
        EXPECT_NEAR(LeftmostText(gui.Render(edit)), before + 40, 1);
        delete edit;
    }
}

// Each case starts from "ab中文cd" (6 characters, 8 GBK bytes) with nothing
// selected and the caret at the end.
TEST_F(EditSurfaceTest, EditMessagesTable) {
    struct TCase {
        const char* name;
        std::function<LRESULT(TCustomEdit*)> act;
        LRESULT result;
        const char* text;
        int selStart;
        int selLength;
    };
    auto perform = [](UINT msg, WPARAM w, LPARAM l) {
        return [=](TCustomEdit* e) { return e->Perform(msg, w, l); };
    };
    // Runs two actions and returns the result of the second; the first is there for its effect and
    // its result is dropped.
    auto then = [](std::function<LRESULT(TCustomEdit*)> first, std::function<LRESULT(TCustomEdit*)> second) {
        return [=](TCustomEdit* e) {
            first(e);
            return second(e);
        };
    };
    auto replace = [](const char* text, bool undo = true) {
        return [=](TCustomEdit* e) {
            return e->Perform(EM_REPLACESEL, undo ? 1 : 0, reinterpret_cast<LPARAM>(text));
        };
    };
    auto select = [&](int a, int c) { return perform(EM_SETSEL, static_cast<WPARAM>(a), c); };
    // Positions count characters, but the limit counts GBK bytes: with a limit of 11 the 8 bytes
    // present leave room for 一 (10), while 二 would make 12. A selection given backwards, 4 to 2,
    // reads back as 2 to 4. An end of -1 means the end of the text, and a start of -1 drops the
    // selection with the caret at the end.
    const TCase cases[] = {
        {"select characters", select(2, 4), 0, "ab中文cd", 2, 2},
        {"get selection", then(select(4, 2), perform(EM_GETSEL, 0, 0)), MakeLParam(2, 4), "ab中文cd", 2, 2},
        {"select all", select(0, -1), 0, "ab中文cd", 0, 6},
        {"end beyond the text", select(3, 99), 0, "ab中文cd", 3, 3},
        {"deselect", then(select(0, -1), select(-1, 0)), 0, "ab中文cd", 6, 0},
        {"replace the selection", then(select(2, 4), replace("XY")), 0, "abXYcd", 4, 0},
        {"text length in characters", perform(WM_GETTEXTLENGTH, 0, 0), 6, "ab中文cd", 6, 0},
        {"limit keeps whole characters", then(perform(EM_LIMITTEXT, 11, 0), replace("一二三")), 0,
         "ab中文cd一", 7, 0},
        {"limit already reached", then(perform(EM_LIMITTEXT, 8, 0), replace("x")), 0, "ab中文cd", 6, 0},
        {"limit read back", then(perform(EM_LIMITTEXT, 20, 0), perform(EM_GETLIMITTEXT, 0, 0)), 20,
         "ab中文cd", 6, 0},
        {"not modified after setting the text", perform(EM_GETMODIFY, 0, 0), 0, "ab中文cd", 6, 0},
        {"modified by a replacement", then(replace("!"), perform(EM_GETMODIFY, 0, 0)), 1, "ab中文cd!", 7, 0},
        {"modify flag cleared",
         then(replace("!"), then(perform(EM_SETMODIFY, 0, 0), perform(EM_GETMODIFY, 0, 0))), 0, "ab中文cd!",
         7, 0},
        {"nothing to undo", perform(EM_CANUNDO, 0, 0), 0, "ab中文cd", 6, 0},
        {"undo a replacement", then(replace("!"), perform(EM_UNDO, 0, 0)), 1, "ab中文cd", 6, 0},
        {"a replacement that cannot be undone", then(replace("!", false), perform(EM_CANUNDO, 0, 0)), 0,
         "ab中文cd!", 7, 0},
        {"one line", perform(EM_GETLINECOUNT, 0, 0), 1, "ab中文cd", 6, 0},
        {"line length", perform(EM_LINELENGTH, 0, 0), 6, "ab中文cd", 6, 0},
        {"no second line", perform(EM_LINEINDEX, 1, 0), -1, "ab中文cd", 6, 0},
        {"character from its position",
         [](TCustomEdit* e) {
             // A round trip: the position of character 3 is asked for and handed back, and the low
             // word of the answer is the character index.
             return LoWord(e->Perform(EM_CHARFROMPOS, 0, e->Perform(EM_POSFROMCHAR, 3, 0)));
         },
         3, "ab中文cd", 6, 0},
        {"password character", then(perform(EM_SETPASSWORDCHAR, '*', 0), perform(EM_GETPASSWORDCHAR, 0, 0)),
         '*', "ab中文cd", 6, 0},
    };
    auto* edit = Make<TEdit>("", Bounds(10, 10, 200, 24));
    form->Show();
    for (const TCase& t : cases) {
        SCOPED_TRACE(t.name);
        // All cases share one edit, so what an earlier case left is undone first: limit 0 means
        // none and password character 0 shows plain text. Setting the text also clears the
        // modified flag and the undo history, which the cases "not modified" and "nothing to undo"
        // rely on.
        edit->Perform(EM_LIMITTEXT, 0, 0);
        edit->Perform(EM_SETPASSWORDCHAR, 0, 0);
        edit->Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("ab中文cd"));
        edit->SetSelStart(6);
        EXPECT_EQ(t.act(edit), t.result);
        EXPECT_EQ(edit->Text(), t.text);
        EXPECT_EQ(edit->SelStart(), t.selStart);
        EXPECT_EQ(edit->SelLength(), t.selLength);
    }
}

TEST_F(EditSurfaceTest, TextMessagesNeverSplitACharacter) {
    auto* edit = Make<TEdit>("ab中文", Bounds(10, 10, 200, 24));
    struct TCase {
        WPARAM size;
        LRESULT copied;
        const char* text;
    };
    // The size is in UTF-8 bytes here, not GBK, and includes the closing zero. "ab中文" is 2 + 3 + 3
    // = 8 bytes. Size 6 leaves 5 bytes, just enough for "ab中"; size 5 leaves 4, so 中 is dropped
    // whole and 2 bytes are copied.
    for (TCase t : {TCase{20, 8, "ab中文"}, TCase{6, 5, "ab中"}, TCase{5, 2, "ab"}, TCase{1, 0, ""}}) {
        // The old content proves that size 1 still writes the closing zero: the buffer must come
        // back empty, not as "untouched".
        char buffer[32] = "untouched";
        EXPECT_EQ(edit->Perform(WM_GETTEXT, t.size, reinterpret_cast<LPARAM>(buffer)), t.copied) << t.size;
        EXPECT_STREQ(buffer, t.text);
    }
    EXPECT_EQ(edit->Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("新的")), 1);
    EXPECT_EQ(edit->Text(), "新的");
    EXPECT_EQ(edit->GetTextLen(), 2);
}

TEST_F(EditSurfaceTest, MemoLineMessages) {
    auto* memo = Make<TMemo>("one\ntwo\nthree", Bounds(10, 10, 200, 100));
    form->Show();
    struct TCase {
        UINT msg;
        WPARAM w;
        LRESULT result;
    };
    for (TCase t : {TCase{EM_GETLINECOUNT, 0, 3}, TCase{EM_LINEINDEX, 0, 0}, TCase{EM_LINEINDEX, 1, 4},
                    TCase{EM_LINEINDEX, 2, 8}, TCase{EM_LINEINDEX, 3, static_cast<LRESULT>(-1)},
                    TCase{EM_LINELENGTH, 5, 3}, TCase{EM_LINELENGTH, 9, 5}, TCase{EM_LINEFROMCHAR, 0, 0},
                    TCase{EM_LINEFROMCHAR, 7, 1}, TCase{EM_LINEFROMCHAR, 9, 2}}) {
        EXPECT_EQ(memo->Perform(t.msg, t.w, 0), t.result) << std::hex << t.msg << " " << t.w;
    }
    EXPECT_EQ(memo->Lines().Count(), 3);
    EXPECT_EQ(memo->Lines()[2], "three");
    // Wrapped lines count as lines, each with its own start.
    memo->SetText("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十");
    // How many lines the 30 characters make depends on the font, so the test asks for more than
    // one and for a second line that starts after character 0.
    int lines = static_cast<int>(memo->Perform(EM_GETLINECOUNT));
    EXPECT_GT(lines, 1);
    EXPECT_GT(memo->Perform(EM_LINEINDEX, 1), 0);
    memo->SetWordWrap(false);
    EXPECT_EQ(memo->Perform(EM_GETLINECOUNT), 1);
}

// The clipboard works in-process offscreen.
TEST_F(EditSurfaceTest, ClipboardMessages) {
    struct TCase {
        const char* name;
        UINT msg;
        int selStart, selLength;
        const char* clipboardBefore;
        const char* text;
        const char* clipboardAfter;
    };
    // Each row puts known text on the clipboard first, so "old" afterwards means that nothing was
    // copied. A single-line edit takes "1" from "1\n2" and leaves the clipboard whole. Clearing 4
    // characters from position 1 removes "b中文c" and leaves "ad".
    const TCase cases[] = {
        {"copy", WM_COPY, 2, 2, "old", "ab中文cd", "中文"},
        {"copy without selection", WM_COPY, 2, 0, "old", "ab中文cd", "old"},
        {"cut", WM_CUT, 0, 3, "old", "文cd", "ab中"},
        {"paste over the selection", WM_PASTE, 2, 2, "XY", "abXYcd", "XY"},
        {"paste keeps the first line", WM_PASTE, 6, 0, "1\n2", "ab中文cd1", "1\n2"},
        {"clear", WM_CLEAR, 1, 4, "old", "ad", "old"},
    };
    auto* edit = Make<TEdit>("", Bounds(10, 10, 200, 24));
    form->Show();
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const TCase& t : cases) {
        SCOPED_TRACE(t.name);
        edit->SetText("ab中文cd");
        // The selection comes after the text because its positions refer to the new text.
        edit->SetSelStart(t.selStart);
        edit->SetSelLength(t.selLength);
        clipboard->setText(QString::fromUtf8(t.clipboardBefore));
        edit->Perform(t.msg);
        EXPECT_EQ(edit->Text(), t.text);
        EXPECT_EQ(clipboard->text().toStdString(), t.clipboardAfter);
    }
    edit->SetText("abc");
    edit->SetSelStart(3);
    edit->SetSelText("d");  // as the platform does: not undoable
    EXPECT_EQ(edit->Perform(WM_UNDO), 0);
    // A WPARAM of 1 makes this replacement undoable, unlike the one before it. Undo therefore
    // takes back the e and keeps the d, giving "abcd".
    edit->Perform(EM_REPLACESEL, 1, reinterpret_cast<LPARAM>("e"));
    EXPECT_EQ(edit->Perform(WM_UNDO), 1);
    EXPECT_EQ(edit->Text(), "abcd");
    edit->SetText("abc");
    EXPECT_EQ(edit->Text(), "abc");
    // A password never goes to the clipboard.
    edit->SetPasswordChar(u'*');
    // Everything is selected so that copy and cut would have something to take. Cut must also
    // leave the text alone, not just the clipboard.
    edit->SelectAll();
    clipboard->setText("old");
    edit->Perform(WM_COPY);
    edit->Perform(WM_CUT);
    EXPECT_EQ(clipboard->text(), "old");
    EXPECT_EQ(edit->Text(), "abc");
}

// The platform's read-only style refuses every edit but keeps selecting and
// copying; a control that keeps its own read-only flag drops the messages in
// its window procedure, and a dropped key never types.
TEST_F(EditSurfaceTest, ReadOnlyStyleAndOwnReadOnlyFlag) {
    for (bool ownFlag : {false, true}) {
        SCOPED_TRACE(ownFlag ? "own flag" : "platform style");
        auto* edit = Make<TEdit>("abc", Bounds(10, 10, 200, 24));
        if (ownFlag) {
            TWndMethod old = edit->WindowProc;
            edit->WindowProc = [old](TMessage& m) {
                // Character 3 is what Ctrl+C sends, so it is let through and copying still works.
                // Delete arrives as a key and not as a character, which is why it has a condition
                // of its own.
                bool edits = m.Msg == WM_CHAR && m.WParam != 3;
                if (edits || m.Msg == WM_CUT || m.Msg == WM_PASTE || m.Msg == WM_CLEAR || m.Msg == WM_UNDO ||
                    (m.Msg == WM_KEYDOWN && m.WParam == VK_DELETE))
                    return;
                old(m);
            };
        } else {
            edit->Perform(EM_SETREADONLY, 1);
            EXPECT_TRUE(edit->ReadOnly());
        }
        form->Show();
        QGuiApplication::clipboard()->setText("pasted");
        // With the caret after the a, Backspace and Delete each have a character they could
        // remove, so an unchanged text really shows that both were refused.
        edit->SetSelStart(1);
        gui.Type(edit, "xy中");
        gui.Key(edit, Qt::Key_Backspace, "\b");
        gui.Key(edit, Qt::Key_Delete);
        // With the whole text selected, a paste or cut that got through would replace or empty it.
        // The selection must still be 3 long afterwards, ready for the copy.
        edit->SelectAll();
        gui.Key(edit, Qt::Key_V, "\x16", Qt::ControlModifier);
        edit->Perform(WM_CUT);
        edit->Perform(WM_CLEAR);
        EXPECT_EQ(edit->Text(), "abc");
        EXPECT_EQ(edit->SelLength(), 3);
        gui.Key(edit, Qt::Key_C, "\x03", Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "abc");
        delete edit;
    }
}

TEST_F(EditSurfaceTest, KeysTypeThroughTheDefaultHandling) {
    auto* edit = Make<TEdit>("", Bounds(10, 10, 200, 24));
    form->Show();
    std::vector<std::string> changes;
    edit->OnChange = [&](TObject*) { changes.push_back(edit->Text()); };
    gui.Type(edit, "ab中");
    EXPECT_EQ(edit->Text(), "ab中");
    // Each typed character gives one change event, and the handler already sees the new text.
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "ab中"}));
    EXPECT_EQ(edit->Perform(EM_GETMODIFY), 1);
    gui.Key(edit, Qt::Key_Left, {}, Qt::ShiftModifier);
    EXPECT_EQ(edit->SelText(), "中");
    gui.Key(edit, Qt::Key_X, "\x18", Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "ab");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "中");
    // Home puts the caret before the a, so Delete removes it and leaves "b". Ctrl+Z must bring it
    // back.
    gui.Key(edit, Qt::Key_Home);
    gui.Key(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->Text(), "b");
    gui.Key(edit, Qt::Key_Z, "\x1a", Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "ab");
    // WM_CHAR sent by code types like a key; Enter and Esc type nothing in a
    // single line.
    edit->SetSelStart(2);
    edit->Perform(WM_CHAR, u'!');
    gui.Key(edit, Qt::Key_Return, "\r");
    gui.Key(edit, Qt::Key_Escape, "\x1b");
    EXPECT_EQ(edit->Text(), "ab!");
    // An application hook that consumes a key keeps it from the text.
    int hook = TWindowSystem::Instance().AddHook([](HWND, TMessage& m) { return m.Msg == WM_CHAR; });
    gui.Type(edit, "zz");
    TWindowSystem::Instance().RemoveHook(hook);
    EXPECT_EQ(edit->Text(), "ab!");

    auto* memo = Make<TMemo>("", Bounds(10, 40, 200, 100));
    gui.Type(memo, "a");
    // The same key that did nothing in the single-line edit starts a new line in a memo.
    gui.Key(memo, Qt::Key_Return, "\r");
    gui.Type(memo, "b");
    EXPECT_EQ(memo->Text(), "a\nb");
    EXPECT_EQ(memo->Lines().Count(), 2);
}

TEST_F(EditSurfaceTest, ContextMenuReachesTheControlAndQtShowsNone) {
    for (bool memo : {false, true}) {
        SCOPED_TRACE(memo ? "memo" : "edit");
        TCustomEdit* edit = memo ? static_cast<TCustomEdit*>(Make<TMemo>("text", Bounds(10, 10, 200, 60)))
                                 : Make<TEdit>("text", Bounds(10, 10, 200, 24));
        form->Show();
        std::vector<TPoint> menus;
        TWndMethod old = edit->WindowProc;
        edit->WindowProc = [&menus, old](TMessage& m) {
            if (m.Msg == WM_CONTEXTMENU)
                menus.push_back(PointFromLParam(m.LParam));
            old(m);
        };
        // The click itself adds no entry to `menus`: the two entries expected below come from the
        // two context menu events sent by hand.
        gui.Click(edit, {20, 8}, mbRight);
        QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(20, 8), QPoint(20, 8));
        // In a memo the widget under the mouse is the viewport of the Qt editor, so the mouse
        // event is sent there; the edit takes it on its own widget. The keyboard event goes to the
        // control's widget in both cases.
        QCoreApplication::sendEvent(memo ? static_cast<TMemo*>(edit)->TextEdit()->viewport() : edit->Widget(),
                                    &byMouse);
        QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QCoreApplication::sendEvent(edit->Widget(), &byKey);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        ASSERT_EQ(menus.size(), 2u);
        // The message carries screen coordinates worked out from the local point (20,8); a menu
        // asked for by keyboard has no point and carries (-1,-1).
        EXPECT_EQ(menus[0], edit->ClientToScreen({20, 8}));
        EXPECT_EQ(menus[1], TPoint(-1, -1));
        delete edit;
    }
}

TEST_F(EditSurfaceTest, MemoScrollInformationFollowsTheText) {
    auto* memo = Make<TMemo>("", Bounds(10, 10, 200, 100));
    memo->SetScrollBars(ssVertical);
    form->Show();
    auto vertical = [&] {
        TScrollInfo info{SIF_ALL};
        EXPECT_TRUE(GetScrollInfo(memo->Handle(), SB_VERT, info));
        return info;
    };
    memo->Lines().Add("only");
    // The vertical unit is the line and nMax is the last line's index, so one line gives 0. A page
    // of nMax + 1 or more holds the whole text.
    TScrollInfo shortText = vertical();
    EXPECT_EQ(shortText.nMax, 0);
    EXPECT_GE(shortText.nPage, static_cast<std::uint32_t>(shortText.nMax + 1));  // nothing to scroll

    std::string text;
    for (int i = 0; i < 50; ++i) {
        // Appended in two steps: GCC 12 at -O3 warns falsely on the temporary
        // that `"\n" + std::to_string(i)` makes.
        if (i)
            text += '\n';
        text += std::to_string(i);
    }
    memo->SetText(text);
    TScrollInfo info = vertical();
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 49);
    int page = static_cast<int>(info.nPage);
    // The page size depends on the font, so it is read back and the expectations below are built
    // from it. It must be smaller than the 50 lines or there would be nothing to scroll.
    EXPECT_GT(page, 2);
    EXPECT_LT(page, 50);
    EXPECT_EQ(info.nPos, 0);
    EXPECT_TRUE(IsScrollBarVisible(memo->Handle(), SB_VERT));
    EXPECT_FALSE(IsScrollBarVisible(memo->Handle(), SB_HORZ));
    // Qt's own bars never show: the skinned bars beside the memo do.
    EXPECT_FALSE(memo->TextEdit()->verticalScrollBar()->isVisible());

    struct TCase {
        int code;
        int thumb;
        int pos;
    };
    // The steps build on each other: each starts where the last one ended. The furthest position
    // is 50 - page, with the last line at the bottom; with a page of 6, for example, that is 44. A
    // page down from there and a page up from 0 must stay where they are.
    for (TCase t : {TCase{SB_PAGEDOWN, 0, page}, TCase{SB_LINEDOWN, 0, page + 1}, TCase{SB_LINEUP, 0, page},
                    TCase{SB_THUMBPOSITION, 10, 10}, TCase{SB_BOTTOM, 0, 50 - page},
                    TCase{SB_PAGEDOWN, 0, 50 - page}, TCase{SB_TOP, 0, 0}, TCase{SB_PAGEUP, 0, 0}}) {
        // The scroll code goes in the low word and the thumb position in the high word, so thumb
        // 10 adds 10 << 16.
        memo->Perform(WM_VSCROLL, static_cast<WPARAM>(t.code | (t.thumb << 16)), 0);
        EXPECT_EQ(vertical().nPos, t.pos) << t.code;
        EXPECT_EQ(memo->Perform(EM_GETFIRSTVISIBLELINE), t.pos) << t.code;
    }
    // The table ended at the top, so scrolling by 5 lines gives position 5.
    memo->Perform(EM_LINESCROLL, 0, 5);
    EXPECT_EQ(vertical().nPos, 5);
    // Typing at the end scrolls the caret's line into view, and the
    // information follows at once.
    memo->SetSelStart(memo->GetTextLen());
    gui.Key(memo, Qt::Key_Return, "\r");
    info = vertical();
    EXPECT_EQ(info.nMax, 50);
    // The new line has index 50, and the view must come close enough to show the end. The second
    // limit, 51 - page, is the furthest position now that there are 51 lines.
    EXPECT_GE(info.nPos + page, 50);
    EXPECT_LE(info.nPos, 51 - page);
    // The rows scrolled out are what the memo shows.
    QImage shot = gui.Render(memo);
    EXPECT_GT(TextPixels(shot), 20);
}

TEST_F(EditSurfaceTest, MemoHorizontalInformationInPixels) {
    auto* memo = Make<TMemo>("short", Bounds(10, 10, 200, 60));
    memo->SetScrollBars(ssBoth);
    memo->SetWordWrap(false);
    form->Show();
    TScrollInfo info{SIF_ALL};
    ASSERT_TRUE(GetScrollInfo(memo->Handle(), SB_HORZ, info));
    // Horizontally the unit is the pixel. For text that fits, the page must equal nMax or nMax +
    // 1, so no scroll range is left.
    EXPECT_LE(static_cast<int>(info.nPage), info.nMax + 1);
    EXPECT_GE(static_cast<int>(info.nPage), info.nMax);  // fits: nothing to scroll
    // With word wrap off, 200 wide letters stay on one line and need far more than the memo's 200
    // pixels, so the range must exceed the page.
    memo->SetText(std::string(200, 'W'));
    ASSERT_TRUE(GetScrollInfo(memo->Handle(), SB_HORZ, info));
    EXPECT_GT(info.nMax, static_cast<int>(info.nPage));
    // The high word asks for 40 pixels, and the position must read back as exactly 40, not rounded
    // to a character's width.
    memo->Perform(WM_HSCROLL, SB_THUMBPOSITION | (40 << 16), 0);
    ASSERT_TRUE(GetScrollInfo(memo->Handle(), SB_HORZ, info));
    EXPECT_EQ(info.nPos, 40);
}

}  // namespace
}  // namespace corvane

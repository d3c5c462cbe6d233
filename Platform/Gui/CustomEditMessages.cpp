// The default handling of the edit messages: what the platform's edit
// window does with each, after the control's handlers let it pass.

#include <QClipboard>
#include <QGuiApplication>
#include <cstring>

#include "Platform/Gui/CustomEdit.h"
#include "Platform/Gui/EditPositions.h"
#include "Platform/Gui/TextEditor.h"
#include "Platform/Gui/WindowSystem.h"

namespace corvane {

namespace {

// Message parameters are unsigned; this gives back the negative values callers pack into them, so
// a WPARAM with all bits set reads as -1.
int Signed(WPARAM w) {
    return static_cast<int>(static_cast<std::intptr_t>(w));
}

// Reports only Shift and Ctrl, the two modifiers that TypeKey compares against.
Qt::KeyboardModifiers HeldModifiers() {
    TShiftState shift = TWindowSystem::Instance().KeyShift();
    Qt::KeyboardModifiers mods;
    if (shift & ssShift)
        mods |= Qt::ShiftModifier;
    if (shift & ssCtrl)
        mods |= Qt::ControlModifier;
    return mods;
}

// Keys the default WM_KEYDOWN handling passes to Qt's editor: moving the
// caret (with Shift: the selection) and deleting forward.
int QtEditKey(std::uint16_t vk) {
    switch (vk) {
        case VK_LEFT:
            return Qt::Key_Left;
        case VK_RIGHT:
            return Qt::Key_Right;
        case VK_UP:
            return Qt::Key_Up;
        case VK_DOWN:
            return Qt::Key_Down;
        case VK_HOME:
            return Qt::Key_Home;
        case VK_END:
            return Qt::Key_End;
        case VK_PRIOR:
            return Qt::Key_PageUp;
        case VK_NEXT:
            return Qt::Key_PageDown;
        case VK_DELETE:
            return Qt::Key_Delete;
        default:
            // Zero tells TypeKey to ignore the key. Backspace is absent because it arrives as a
            // WM_CHAR and is handled in TypeCharacter.
            return 0;
    }
}

}  // namespace

// Each group returns true once a message is its own, even if it then had nothing to do, and the
// chain stops there. Only messages no group claims go on to the base class.
void TCustomEdit::DefaultHandler(TMessage& m) {
    if (!EditMessage(m) && !ClipboardMessage(m) && !LineMessage(m) && !KeyMessage(m))
        TWinControl::DefaultHandler(m);
}

bool TCustomEdit::EditMessage(TMessage& m) {
    switch (m.Msg) {
        case WM_SETTEXT: {
            const char* text = reinterpret_cast<const char*>(m.LParam);
            // While this flag is up, TextChanged leaves modified_ alone; a text set by the program
            // then counts as unmodified.
            settingText_ = true;
            editor_->SetPlainText(QString::fromUtf8(text ? text : ""));
            settingText_ = false;
            modified_ = false;
            m.Result = 1;
            return true;
        }
        case WM_GETTEXT: {
            auto* buffer = reinterpret_cast<char*>(m.LParam);
            // With no buffer, or no room even for the terminator, nothing is written and Result
            // stays as it came.
            if (!buffer || m.WParam == 0)
                return true;
            const std::string& text = Text();
            // WParam is the buffer size in bytes including the terminator, hence the minus one.
            std::size_t n = std::min<std::size_t>(text.size(), m.WParam - 1);
            // Steps back while the first byte left out is a UTF-8 continuation byte. For an "a"
            // followed by a three-byte character and a buffer of 4, n starts at 3 and falls to 1,
            // so only "a" is copied.
            while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
                --n;  // never half a character
            std::memcpy(buffer, text.data(), n);
            buffer[n] = '\0';
            m.Result = static_cast<LRESULT>(n);
            return true;
        }
        case WM_GETTEXTLENGTH:
            m.Result = GetTextLen();
            return true;
        case WM_GETDLGCODE:
            m.Result = DialogCode();
            return true;
        case EM_GETSEL: {
            int start = SelStart(), end = start + SelLength();
            // Both pointers are optional and receive the full positions.
            if (m.WParam)
                *reinterpret_cast<int*>(m.WParam) = start;
            if (m.LParam)
                *reinterpret_cast<int*>(m.LParam) = end;
            // The packed result has only 16 bits for each position, so larger ones are capped at
            // 65535; callers with longer texts need the pointers.
            m.Result = MakeLParam(std::min(start, 0xFFFF), std::min(end, 0xFFFF));
            return true;
        }
        case EM_SETSEL:
            // A start of -1 drops the selection and leaves the caret at its end. A negative end is
            // different: SetSelection reads it as the end of the text.
            if (Signed(m.WParam) == -1)
                SetSelection(SelStart() + SelLength(), SelStart() + SelLength());
            else
                SetSelection(Signed(m.WParam), static_cast<int>(m.LParam));
            return true;
        case EM_REPLACESEL: {
            const char* text = reinterpret_cast<const char*>(m.LParam);
            editor_->InsertAtSelection(QString::fromUtf8(text ? text : ""));
            // WParam says whether the change may be undone. Zero, which SetSelText passes, empties
            // the undo history, earlier steps included. The control's read-only flag is not
            // consulted for this message.
            if (!m.WParam)
                editor_->ClearUndo();
            return true;
        }
        case EM_GETRECT:
            if (m.LParam)
                *reinterpret_cast<TRect*>(m.LParam) = FormatRect();
            return true;
        case EM_SETRECT:
        case EM_SETRECTNP:
            // The rectangle is copied, so the caller's may go away. A null LParam returns to the
            // area the editor reports.
            if (m.LParam)
                formatRect_ = *reinterpret_cast<const TRect*>(m.LParam);
            else
                formatRect_.reset();
            UpdateTextArea();
            return true;
        case EM_SETMARGINS:
            // Only the sides flagged in WParam change. The left margin sits in the low word and
            // the right in the high word: 0x00050003 with both flags gives left 3 and right 5.
            if (m.WParam & EC_LEFTMARGIN)
                leftMargin_ = LoWord(static_cast<std::uintptr_t>(m.LParam));
            if (m.WParam & EC_RIGHTMARGIN)
                rightMargin_ = HiWord(static_cast<std::uintptr_t>(m.LParam));
            UpdateTextArea();
            return true;
        case EM_GETMARGINS:
            m.Result = MakeLParam(leftMargin_, rightMargin_);
            return true;
        case EM_GETMODIFY:
            m.Result = modified_ ? 1 : 0;
            return true;
        case EM_SETMODIFY:
            modified_ = m.WParam != 0;
            return true;
        case EM_LIMITTEXT:
            // Goes through the setter so that the editor's own limit follows; zero or a negative
            // value lifts the limit.
            SetMaxLength(Signed(m.WParam));
            return true;
        case EM_GETLIMITTEXT:
            m.Result = maxLength_;
            return true;
        case EM_SETREADONLY:
            SetReadOnly(m.WParam != 0);
            m.Result = 1;
            return true;
        case EM_SETPASSWORDCHAR:
            SetPasswordChar(static_cast<char16_t>(m.WParam));
            return true;
        case EM_GETPASSWORDCHAR:
            m.Result = passwordChar_;
            return true;
        default:
            return false;
    }
}

bool TCustomEdit::ClipboardMessage(TMessage& m) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Anchor and caret coincide when nothing is selected; copy, cut and clear then do nothing but
    // still count as handled.
    bool selection = editor_->Anchor() != editor_->Caret();
    switch (m.Msg) {
        case WM_COPY:
            // A password never leaves the edit.
            if (selection && !passwordChar_)
                clipboard->setText(QString::fromStdString(SelText()));
            return true;
        case WM_CUT:
            if (selection && !readOnly_ && !passwordChar_) {
                // The copy comes first, because the next step deletes the selected text it reads.
                clipboard->setText(QString::fromStdString(SelText()));
                // Inserting an empty string over the selection is how it is deleted.
                editor_->InsertAtSelection({});
            }
            return true;
        case WM_CLEAR:
            if (selection && !readOnly_)
                editor_->InsertAtSelection({});
            return true;
        case WM_PASTE: {
            QString text = clipboard->text();
            if (!MultiLine()) {
                // A single line takes the clipboard's first line.
                qsizetype end = 0;
                // Stops at either line-break character, so "one\r\ntwo" pastes "one". A clipboard
                // that starts with a break leaves an empty text, and the selection is then not
                // replaced.
                while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
                    ++end;
                text.truncate(end);
            }
            if (!readOnly_ && !text.isEmpty())
                editor_->InsertAtSelection(text);
            return true;
        }
        case WM_UNDO:
        case EM_UNDO:
            // Result tells the caller whether an undo took place; a read-only edit refuses it.
            m.Result = !readOnly_ && editor_->CanUndo() ? 1 : 0;
            if (m.Result)
                editor_->Undo();
            return true;
        case EM_CANUNDO:
            m.Result = editor_->CanUndo() ? 1 : 0;
            return true;
        case EM_EMPTYUNDOBUFFER:
            editor_->ClearUndo();
            return true;
        default:
            return false;
    }
}

bool TCustomEdit::LineMessage(TMessage& m) {
    QString text = editor_->PlainText();
    // The line holding the start of the selection, used wherever a message passes a negative index
    // instead of a line or character.
    auto caretLine = [&] { return editor_->LineOf(std::min(editor_->Anchor(), editor_->Caret())); };
    auto lineOfChar = [&](WPARAM w) {
        return Signed(w) < 0 ? caretLine() : editor_->LineOf(Utf16Of(text, Signed(w)));
    };
    switch (m.Msg) {
        case EM_GETLINECOUNT:
            m.Result = editor_->LineCount();
            return true;
        case EM_LINEINDEX: {
            int start = editor_->LineStart(Signed(m.WParam) < 0 ? caretLine() : Signed(m.WParam));
            // LineStart answers a line it does not have with a negative value, which is passed on
            // as -1 and not converted to characters.
            m.Result = start < 0 ? -1 : CharsIn(text, start);
            return true;
        }
        case EM_LINEFROMCHAR:
            m.Result = lineOfChar(m.WParam);
            return true;
        case EM_LINELENGTH: {
            int line = lineOfChar(m.WParam);
            int start = editor_->LineStart(line), next = editor_->LineStart(line + 1);
            int end = next < 0 ? static_cast<int>(text.size()) : next;
            if (next > 0 && text[next - 1] == u'\n')
                --end;  // the paragraph's end is not part of the line
            m.Result = CharsIn(text, end) - CharsIn(text, start);
            return true;
        }
        case EM_GETFIRSTVISIBLELINE: {
            int first = editor_->FirstVisibleLine();
            // A multi-line edit answers with a line number, a single-line one with the first
            // visible character, converted from the editor's offset.
            m.Result = MultiLine() ? first : CharsIn(text, first);
            return true;
        }
        case EM_LINESCROLL:
            // The message carries the vertical distance in LParam and the horizontal one in
            // WParam; ScrollBy takes the vertical first.
            editor_->ScrollBy(static_cast<int>(m.LParam), Signed(m.WParam));
            m.Result = MultiLine() ? 1 : 0;
            return true;
        case EM_SCROLLCARET:
            editor_->ScrollCaret();
            m.Result = 1;
            return true;
        case EM_POSFROMCHAR: {
            QPoint p = editor_->PointOf(Utf16Of(text, Signed(m.WParam)));
            m.Result = MakeLParam(p.x(), p.y());
            return true;
        }
        case EM_CHARFROMPOS: {
            int pos = editor_->PositionAt(QPoint(GetXLParam(m.LParam), GetYLParam(m.LParam)));
            // The character index goes into the low word and its line into the high word, 16 bits
            // each.
            m.Result = MakeLParam(CharsIn(text, pos), editor_->LineOf(pos));
            return true;
        }
        default:
            return false;
    }
}

// Keys type only here: a handler or hook that keeps WM_KEYDOWN or WM_CHAR
// from the default handling keeps the key from the text.
bool TCustomEdit::KeyMessage(TMessage& m) {
    // Both key messages are claimed whatever the key, so the base class does not get even those
    // that change nothing.
    if (m.Msg == WM_CHAR) {
        TypeCharacter(static_cast<char16_t>(m.WParam));
        return true;
    }
    if (m.Msg == WM_KEYDOWN) {
        TypeKey(static_cast<std::uint16_t>(m.WParam));
        return true;
    }
    return false;
}

// Ctrl with a letter arrives as the letter's place in the alphabet, so Ctrl+V is 22, or 0x16. The
// shortcuts go out again as messages of their own, which lets a handler for WM_PASTE, say, act on
// the keyboard and on PasteFromClipboard alike.
void TCustomEdit::TypeCharacter(char16_t c) {
    switch (c) {
        case 1:  // Ctrl+A
            SelectAll();
            return;
        case 3:  // Ctrl+C
            Perform(WM_COPY);
            return;
        case 0x16:  // Ctrl+V
            Perform(WM_PASTE);
            return;
        case 0x18:  // Ctrl+X
            Perform(WM_CUT);
            return;
        case 0x1A:  // Ctrl+Z
            Perform(WM_UNDO);
            return;
        case VK_BACK: {
            // Sent without modifiers, so a held Shift or Ctrl does not alter what Backspace does.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            editor_->Type(&key);
            return;
        }
        case VK_RETURN:
            // Return adds a line only if the control claims all keys in DialogCode; otherwise it
            // is swallowed without touching the text.
            if (MultiLine() && (DialogCode() & DLGC_WANTALLKEYS) && !readOnly_)
                editor_->InsertAtSelection(QStringLiteral("\n"));
            return;
        case VK_TAB:
            if (MultiLine() && (DialogCode() & DLGC_WANTTAB) && !readOnly_)
                editor_->InsertAtSelection(QStringLiteral("\t"));
            return;
        default:
            break;
    }
    // Control characters without a case above are dropped, and a read-only edit takes no typed
    // text.
    if (c < 0x20 || readOnly_)
        return;
    QChar ch(c);
    if (ch.isHighSurrogate()) {
        highSurrogate_ = c;  // the pair's second half follows in the next WM_CHAR
        return;
    }
    // Joins a surrogate pair so that the editor receives it in one insertion: U+1F600 comes as
    // 0xD83D, which is only stored, and then 0xDE00, which completes it.
    QString text = ch.isLowSurrogate() && highSurrogate_ ? QString(QChar(highSurrogate_)) + ch : QString(ch);
    // Cleared after any inserted character, so a stored half whose partner did not follow is
    // dropped and cannot join a later one.
    highSurrogate_ = 0;
    editor_->InsertAtSelection(text);
}

void TCustomEdit::TypeKey(std::uint16_t vk) {
    Qt::KeyboardModifiers mods = HeldModifiers();
    // Has to precede the general key handling, which would pass Delete to the editor. The
    // comparison is exact: with Ctrl held as well, the key goes to the editor.
    if (vk == VK_DELETE && mods == Qt::ShiftModifier) {
        Perform(WM_CUT);
        return;
    }
    // Insert serves only as a clipboard key; alone, or with both modifiers, it does nothing.
    if (vk == VK_INSERT) {
        if (mods == Qt::ControlModifier)
            Perform(WM_COPY);
        else if (mods == Qt::ShiftModifier)
            Perform(WM_PASTE);
        return;
    }
    // Keys without a Qt counterpart here end at this point; those that produce text come
    // separately as WM_CHAR.
    if (int key = QtEditKey(vk)) {
        QKeyEvent event(QEvent::KeyPress, key, mods);
        editor_->Type(&event);
    }
}

}  // namespace corvane

#include "Platform/Gui/CustomEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cstring>

#include "Platform/Base/Text.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/DeviceContext.h"
#include "Platform/Gui/LineEditor.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/WindowSystem.h"

namespace corvane {

namespace {

// Characters in the first `utf16` units of `text` (a surrogate pair is one).
int CharsIn(const QString& text, qsizetype utf16) {
    utf16 = std::clamp<qsizetype>(utf16, 0, text.size());
    int chars = 0;
    for (qsizetype i = 0; i < utf16; ++i)
        if (!text[i].isLowSurrogate())
            ++chars;
    return chars;
}

// The UTF-16 index of character `chars` of `text` (its end when beyond).
int Utf16Of(const QString& text, int chars) {
    qsizetype i = 0;
    for (; i < text.size() && chars > 0; --chars)
        i += text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    return static_cast<int>(i);
}

int Signed(WPARAM w) {
    return static_cast<int>(static_cast<std::intptr_t>(w));
}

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
            return 0;
    }
}

}  // namespace

std::string TCustomEdit::LimitEdit(const std::string& previous, const std::string& proposed, int maxBytes,
                                   int* cursor) {
    if (maxBytes <= 0 || GbkByteLength(proposed) <= static_cast<std::size_t>(maxBytes))
        return proposed;
    QString before = QString::fromStdString(previous), after = QString::fromStdString(proposed);
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    std::string head = after.left(prefix).toStdString();
    std::string tail = after.right(suffix).toStdString();
    std::string inserted = after.mid(prefix, after.size() - prefix - suffix).toStdString();
    std::size_t kept = GbkByteLength(head) + GbkByteLength(tail);
    std::size_t budget =
        kept >= static_cast<std::size_t>(maxBytes) ? 0 : static_cast<std::size_t>(maxBytes) - kept;
    std::string fitted = TruncateToGbkBudget(inserted, budget);
    if (cursor)
        *cursor = static_cast<int>(QString::fromStdString(head + fitted).size());
    return head + fitted + tail;
}

TCustomEdit::TCustomEdit(TComponent* owner) : TCustomEdit(owner, new TLineEditor(this)) {
    SetBounds(0, 0, 121, 21);
}

TCustomEdit::TCustomEdit(TComponent* owner, QWidget* editor)
    : TWinControl(owner, editor), editor_(dynamic_cast<TTextEditor*>(editor)) {
    SetTabStop(true);
    SetColor(clWindow);
    SetBorderStyle(bsSingle);
    ApplyColors();
}

TCustomEdit::~TCustomEdit() {
    QObject::disconnect(Widget(), nullptr, nullptr, nullptr);
}

// --- properties ------------------------------------------------------------------

void TCustomEdit::SetText(const std::string& text) {
    if (text != Text())
        Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void TCustomEdit::SetMaxLength(int bytes) {
    maxLength_ = std::max(bytes, 0);
    editor_->SetByteLimit(maxLength_);
}

void TCustomEdit::SetReadOnly(bool value) {
    readOnly_ = value;
    editor_->SetEditorReadOnly(value);
}

void TCustomEdit::SetPasswordChar(char16_t c) {
    passwordChar_ = c;
    editor_->SetMasked(c != 0);
}

void TCustomEdit::SetAlignment(TAlignment value) {
    alignment_ = value;
    ApplyAlignment();
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
    borderStyle_ = value == bsNone ? bsNone : bsSingle;
    editor_->SetFramed(borderStyle_ == bsSingle);
    UpdateTextArea();
}

void TCustomEdit::SetEditStyle(std::uint32_t style) {
    editStyle_ = style & ES_MULTILINE;
    SetAlignment(style & ES_CENTER ? taCenter : style & ES_RIGHT ? taRightJustify : taLeftJustify);
    SetReadOnly(style & ES_READONLY);
    SetPasswordChar(style & ES_PASSWORD ? (passwordChar_ ? passwordChar_ : u'*') : 0);
}

void TCustomEdit::ApplyAlignment() {
    Qt::Alignment h = alignment_ == taCenter         ? Qt::AlignHCenter
                      : alignment_ == taRightJustify ? Qt::AlignRight
                                                     : Qt::AlignLeft;
    editor_->SetTextAlignment(h |
                              (MultiLine() || (editStyle_ & ES_MULTILINE) ? Qt::AlignTop : Qt::AlignVCenter));
}

void TCustomEdit::ApplyColors() {
    QPalette pal = Widget()->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text,
                     ToQColor(group == QPalette::Disabled ? clGrayText : Font().Color()));
        pal.setColor(group, QPalette::Highlight, ToQColor(clHighlight));
        pal.setColor(group, QPalette::HighlightedText, ToQColor(clHighlightText));
        pal.setBrush(group, QPalette::Base, Qt::transparent);
    }
    Widget()->setPalette(pal);
}

TRect TCustomEdit::FormatRect() const {
    return formatRect_ ? *formatRect_ : FromQRect(editor_->ContentsArea());
}

void TCustomEdit::UpdateTextArea() {
    TRect r = FormatRect();
    r.Left += leftMargin_;
    r.Right = std::max(r.Right - rightMargin_, r.Left);
    editor_->SetTextArea(ToQRect(r));
}

// --- selection -------------------------------------------------------------------

int TCustomEdit::SelStart() const {
    QString text = editor_->PlainText();
    return CharsIn(text, std::min(editor_->Anchor(), editor_->Caret()));
}

void TCustomEdit::SetSelStart(int pos) {
    SetSelection(pos, pos);
}

int TCustomEdit::SelLength() const {
    QString text = editor_->PlainText();
    return CharsIn(text, std::max(editor_->Anchor(), editor_->Caret())) - SelStart();
}

void TCustomEdit::SetSelLength(int length) {
    int start = SelStart();
    SetSelection(start, start + std::max(length, 0));
}

std::string TCustomEdit::SelText() const {
    int a = editor_->Anchor(), c = editor_->Caret();
    return editor_->PlainText().mid(std::min(a, c), std::abs(a - c)).toStdString();
}

void TCustomEdit::SetSelText(const std::string& text) {
    Perform(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void TCustomEdit::SelectAll() {
    Perform(EM_SETSEL, 0, -1);
}

bool TCustomEdit::CanUndo() const {
    return const_cast<TCustomEdit*>(this)->Perform(EM_CANUNDO) != 0;
}

int TCustomEdit::GetTextLen() const {
    QString text = editor_->PlainText();
    return CharsIn(text, text.size());
}

void TCustomEdit::SetSelection(int anchor, int caret) {
    QString text = editor_->PlainText();
    int length = CharsIn(text, text.size());
    anchor = std::clamp(anchor, 0, length);
    caret = caret < 0 ? length : std::min(caret, length);
    editor_->Select(Utf16Of(text, anchor), Utf16Of(text, caret));
}

// --- painting and notifications --------------------------------------------------------

bool TCustomEdit::PaintBackground(QPainter& painter) {
    TDeviceContext dc(&painter);
    HDC outer = paintDc_;
    bool wasInPaint = inPaint_;
    paintDc_ = &dc;
    textWanted_ = false;
    inPaint_ = true;
    // Painting never lets an exception into Qt's paint: it ends as the
    // application's one log line.
    try {
        TMessage erase{WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0, 0};
        TWindowSystem::Instance().Deliver(this, erase);
        TMessage paint{WM_PAINT, reinterpret_cast<WPARAM>(&dc), 0, 0};
        TWindowSystem::Instance().Deliver(this, paint);
    } catch (const std::exception& e) {
        if (Application)
            Application->HandleException(e);
    }
    inPaint_ = wasInPaint;
    paintDc_ = outer;
    return textWanted_;
}

void TCustomEdit::WMPaint(TMessage& m) {
    auto dc = reinterpret_cast<HDC>(m.WParam);
    if (!dc) {
        TWinControl::WMPaint(m);
        return;
    }
    // In the control's own paint Qt draws the text right after the
    // messages; any other device context gets a copy of it now.
    if (dc == paintDc_)
        textWanted_ = true;
    else if (dc->Painter())
        editor_->PaintText(*dc->Painter());
    PaintControls(dc, nullptr);
}

void TCustomEdit::WMSize(TMessage& m) {
    TWinControl::WMSize(m);
    UpdateTextArea();
}

void TCustomEdit::TextChanged() {
    if (!settingText_)
        modified_ = true;
    StoreText(editor_->PlainText().toStdString());
}

void TCustomEdit::KeyboardContextMenu() {
    TMessage m{WM_CONTEXTMENU, 0, MakeLParam(-1, -1), 0};
    TWindowSystem::Instance().Deliver(this, m);
}

void TCustomEdit::CMTextChanged(TMessage& m) {
    TWinControl::CMTextChanged(m);
    Change();
}

void TCustomEdit::CMFontChanged(TMessage& m) {
    TWinControl::CMFontChanged(m);
    ApplyColors();
    Perform(WM_SETFONT, 0, 1);
}

void TCustomEdit::Change() {
    if (OnChange)
        OnChange(this);
}

LRESULT TCustomEdit::DialogCode() const {
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

// --- the default handling of the edit messages ------------------------------------------

void TCustomEdit::DefaultHandler(TMessage& m) {
    if (!EditMessage(m) && !ClipboardMessage(m) && !LineMessage(m) && !KeyMessage(m))
        TWinControl::DefaultHandler(m);
}

bool TCustomEdit::EditMessage(TMessage& m) {
    switch (m.Msg) {
        case WM_SETTEXT: {
            const char* text = reinterpret_cast<const char*>(m.LParam);
            settingText_ = true;
            editor_->SetPlainText(QString::fromUtf8(text ? text : ""));
            settingText_ = false;
            modified_ = false;
            m.Result = 1;
            return true;
        }
        case WM_GETTEXT: {
            auto* buffer = reinterpret_cast<char*>(m.LParam);
            if (!buffer || m.WParam == 0)
                return true;
            const std::string& text = Text();
            std::size_t n = std::min<std::size_t>(text.size(), m.WParam - 1);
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
            if (m.WParam)
                *reinterpret_cast<int*>(m.WParam) = start;
            if (m.LParam)
                *reinterpret_cast<int*>(m.LParam) = end;
            m.Result = MakeLParam(std::min(start, 0xFFFF), std::min(end, 0xFFFF));
            return true;
        }
        case EM_SETSEL:
            if (Signed(m.WParam) == -1)
                SetSelection(SelStart() + SelLength(), SelStart() + SelLength());
            else
                SetSelection(Signed(m.WParam), static_cast<int>(m.LParam));
            return true;
        case EM_REPLACESEL: {
            const char* text = reinterpret_cast<const char*>(m.LParam);
            editor_->InsertAtSelection(QString::fromUtf8(text ? text : ""));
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
            if (m.LParam)
                formatRect_ = *reinterpret_cast<const TRect*>(m.LParam);
            else
                formatRect_.reset();
            UpdateTextArea();
            return true;
        case EM_SETMARGINS:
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
    bool selection = editor_->Anchor() != editor_->Caret();
    switch (m.Msg) {
        case WM_COPY:
            // A password never leaves the edit.
            if (selection && !passwordChar_)
                clipboard->setText(QString::fromStdString(SelText()));
            return true;
        case WM_CUT:
            if (selection && !readOnly_ && !passwordChar_) {
                clipboard->setText(QString::fromStdString(SelText()));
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
            m.Result = MultiLine() ? first : CharsIn(text, first);
            return true;
        }
        case EM_LINESCROLL:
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
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            editor_->Type(&key);
            return;
        }
        case VK_RETURN:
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
    if (c < 0x20 || readOnly_)
        return;
    QChar ch(c);
    if (ch.isHighSurrogate()) {
        highSurrogate_ = c;  // the pair's second half follows in the next WM_CHAR
        return;
    }
    QString text = ch.isLowSurrogate() && highSurrogate_ ? QString(QChar(highSurrogate_)) + ch : QString(ch);
    highSurrogate_ = 0;
    editor_->InsertAtSelection(text);
}

void TCustomEdit::TypeKey(std::uint16_t vk) {
    Qt::KeyboardModifiers mods = HeldModifiers();
    if (vk == VK_DELETE && mods == Qt::ShiftModifier) {
        Perform(WM_CUT);
        return;
    }
    if (vk == VK_INSERT) {
        if (mods == Qt::ControlModifier)
            Perform(WM_COPY);
        else if (mods == Qt::ShiftModifier)
            Perform(WM_PASTE);
        return;
    }
    if (int key = QtEditKey(vk)) {
        QKeyEvent event(QEvent::KeyPress, key, mods);
        editor_->Type(&event);
    }
}

}  // namespace corvane

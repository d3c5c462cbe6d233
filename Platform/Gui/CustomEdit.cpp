/*
 * Keeps an edit control's properties, selection and painting in step with the Qt editor that holds
 * the text. Setters record a value and pass it to the editor, while text and selection changes
 * mostly travel as messages, so that handlers see them before the default handling acts. Offsets
 * from the editor are UTF-16 units and are converted to characters at this boundary. Painting runs
 * the control's erase and paint messages first, and their outcome decides whether Qt then draws
 * the text.
 */
#include "Platform/Gui/CustomEdit.h"

#include <algorithm>
#include <iterator>

#include <QWidget>

#include "Platform/Base/Text.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/DeviceContext.h"
#include "Platform/Gui/EditPositions.h"
#include "Platform/Gui/LineEditor.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/WindowSystem.h"

namespace corvane {

// Finds the inserted part by stripping what both texts share at the front and back, then shortens
// only that part. With previous "abcd", proposed "abXYcd" and a limit of 5, the head is "ab" and
// the tail "cd"; they keep 4 bytes, leaving a budget of 1, so the result is "abXcd" with the
// cursor at 3. A limit of zero or less means no limit. When the proposal is returned unchanged,
// the cursor is not written.
std::string TCustomEdit::LimitEdit(const std::string& previous, const std::string& proposed, int maxBytes,
                                   int* cursor) {
    if (maxBytes <= 0 || GbkByteLength(proposed) <= static_cast<std::size_t>(maxBytes))
        return proposed;
    QString before = QString::fromStdString(previous), after = QString::fromStdString(proposed);
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // Stops short of the prefix so that no character is counted twice: from "aa" to "aaa" the
    // prefix takes 2, the suffix 0, and one "a" counts as inserted.
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    std::string head = after.left(prefix).toStdString();
    std::string tail = after.right(suffix).toStdString();
    std::string inserted = after.mid(prefix, after.size() - prefix - suffix).toStdString();
    std::size_t kept = GbkByteLength(head) + GbkByteLength(tail);
    // The kept text alone can exceed the limit, and the unsigned subtraction would then wrap to a
    // huge budget.
    std::size_t budget =
        kept >= static_cast<std::size_t>(maxBytes) ? 0 : static_cast<std::size_t>(maxBytes) - kept;
    std::string fitted = TruncateToGbkBudget(inserted, budget);
    // Measured in UTF-16 units, as Qt counts, not in characters or bytes.
    if (cursor)
        *cursor = static_cast<int>(QString::fromStdString(head + fitted).size());
    return head + fitted + tail;
}

TCustomEdit::TCustomEdit(TComponent* owner) : TCustomEdit(owner, new TLineEditor(this)) {
    SetBounds(0, 0, 121, 21);
}

// The editor arrives as a plain QWidget and is reached through its TTextEditor side. The setters
// below use editor_ at once, so a widget that is not a TTextEditor must not be passed.
TCustomEdit::TCustomEdit(TComponent* owner, QWidget* editor)
    : TWinControl(owner, editor), editor_(dynamic_cast<TTextEditor*>(editor)) {
    SetTabStop(true);
    SetColor(clWindow);
    SetBorderStyle(bsSingle);
    ApplyColors();
}

TCustomEdit::~TCustomEdit() {
    // The base part is destroyed after this one; signals the widget emits in the meantime must not
    // reach an edit that is already gone.
    QObject::disconnect(Widget(), nullptr, nullptr, nullptr);
}

// --- properties ------------------------------------------------------------------

void TCustomEdit::SetText(const std::string& text) {
    // Setting the same text again sends no message, so the modified flag keeps its value.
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
    // Any style other than bsNone is stored as bsSingle.
    borderStyle_ = value == bsNone ? bsNone : bsSingle;
    editor_->SetFramed(borderStyle_ == bsSingle);
    // The frame takes part of the contents area, so the text has to be placed anew.
    UpdateTextArea();
}

void TCustomEdit::SetEditStyle(std::uint32_t style) {
    // Only ES_MULTILINE is stored here; the other bits live on in the properties set below. It has
    // to come first, because SetAlignment reads it to choose the vertical alignment.
    editStyle_ = style & ES_MULTILINE;
    SetAlignment(style & ES_CENTER ? taCenter : style & ES_RIGHT ? taRightJustify : taLeftJustify);
    SetReadOnly(style & ES_READONLY);
    // A password character chosen earlier survives; '*' is used only when there is none.
    SetPasswordChar(style & ES_PASSWORD ? (passwordChar_ ? passwordChar_ : u'*') : 0);
}

void TCustomEdit::SetHideSelection(bool value) {
    hideSelection_ = value;
    editor_->SetHideSelection(value);
}

void TCustomEdit::ApplyAlignment() {
    Qt::Alignment h = alignment_ == taCenter         ? Qt::AlignHCenter
                      : alignment_ == taRightJustify ? Qt::AlignRight
                                                     : Qt::AlignLeft;
    editor_->SetTextAlignment(h |
                              (MultiLine() || (editStyle_ & ES_MULTILINE) ? Qt::AlignTop : Qt::AlignVCenter));
}

void TCustomEdit::ApplyColors() {
    // The editor that draws the text may be another widget than the window's
    // (a frame widget surrounds it once the edit has a non-client area).
    QWidget* const widgets[] = {Widget(), dynamic_cast<QWidget*>(editor_), ClientWidget()};
    for (std::size_t i = 0; i < std::size(widgets); ++i) {
        QWidget* widget = widgets[i];
        // The three pointers may name the same widget; each distinct one gets its palette once.
        if (widget == nullptr || std::find(widgets, widgets + i, widget) != widgets + i)
            continue;
        QPalette pal = widget->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Text,
                         ToQColor(group == QPalette::Disabled ? clGrayText : Font().Color()));
            pal.setColor(group, QPalette::Highlight, ToQColor(clHighlight));
            pal.setColor(group, QPalette::HighlightedText, ToQColor(clHighlightText));
            // An opaque base would hide the background the control paints in its erase step.
            pal.setBrush(group, QPalette::Base, Qt::transparent);
        }
        widget->setPalette(pal);
    }
}

TRect TCustomEdit::FormatRect() const {
    // A rectangle set through EM_SETRECT wins over the area the editor reports.
    return formatRect_ ? *formatRect_ : FromQRect(editor_->ContentsArea());
}

void TCustomEdit::UpdateTextArea() {
    TRect r = FormatRect();
    r.Left += leftMargin_;
    // Margins wider than the rectangle give an empty area, never an inverted one: from 0 to 3 with
    // margins of 2 and 2, both edges end at 2.
    r.Right = std::max(r.Right - rightMargin_, r.Left);
    editor_->SetTextArea(ToQRect(r));
}

// --- selection -------------------------------------------------------------------

int TCustomEdit::SelStart() const {
    QString text = editor_->PlainText();
    // The caret lies before the anchor after a backward selection, so the smaller offset is the
    // start.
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
    // The selection is rebuilt with its anchor at the start and its caret at the end, whichever
    // way it ran before.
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
    // The -1 reaches SetSelection as a negative caret, which stands for the end of the text.
    Perform(EM_SETSEL, 0, -1);
}

bool TCustomEdit::CanUndo() const {
    return const_cast<TCustomEdit*>(this)->Perform(EM_CANUNDO) != 0;
}

int TCustomEdit::GetTextLen() const {
    QString text = editor_->PlainText();
    return CharsIn(text, text.size());
}

// Takes character positions and clamps them to the text. A negative anchor becomes 0, but a
// negative caret means the end: in a text of 5, (0, -1) selects everything and (9, 2) gives anchor
// 5, caret 2.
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
    // Saved because a paint can start inside another; the outer one gets its values back at the
    // end.
    HDC outer = paintDc_;
    bool wasInPaint = inPaint_;
    paintDc_ = &dc;
    // Only WMPaint raises this again, so a handler that keeps WM_PAINT to itself also keeps Qt
    // from drawing the text.
    textWanted_ = false;
    inPaint_ = true;
    // Painting never lets an exception into Qt's paint: it ends as the
    // application's one log line.
    try {
        TMessage erase{WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0, 0};
        TWindowSystem::Instance().Deliver(this, erase);
        // A background the control erased whole hides whatever lies below,
        // so Qt need not paint the parents under the next repaint (a caret
        // blink then repaints the caret's rectangle of this window only).
        if (auto* widget = dynamic_cast<QWidget*>(painter.device()))
            widget->setAttribute(Qt::WA_OpaquePaintEvent, erase.Result != 0);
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
    // The base handles the new size first, since the text area is worked out from it.
    TWinControl::WMSize(m);
    UpdateTextArea();
}

void TCustomEdit::TextChanged() {
    // WM_SETTEXT raises settingText_ while it replaces the text, so only other changes count as
    // modifications.
    if (!settingText_)
        modified_ = true;
    StoreText(editor_->PlainText().toStdString());
}

void TCustomEdit::KeyboardContextMenu() {
    TMessage m{WM_CONTEXTMENU, 0, MakeLParam(-1, -1), 0};
    TWindowSystem::Instance().Deliver(this, m);
}

void TCustomEdit::InputMethodCommitted() {
    TMessage m{WM_IME_ENDCOMPOSITION, 0, 0, 0};
    TWindowSystem::Instance().Deliver(this, m);
}

void TCustomEdit::CMTextChanged(TMessage& m) {
    TWinControl::CMTextChanged(m);
    Change();
}

void TCustomEdit::CMFontChanged(TMessage& m) {
    TWinControl::CMFontChanged(m);
    // The palette holds a copy of the font's colour and has to be rebuilt when the font changes.
    ApplyColors();
    Perform(WM_SETFONT, 0, 1);
}

void TCustomEdit::Change() {
    if (OnChange)
        OnChange(this);
}

// Return and Tab are not claimed here, so TypeCharacter ignores both unless a subclass overrides
// this with the matching flags.
LRESULT TCustomEdit::DialogCode() const {
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

}  // namespace corvane

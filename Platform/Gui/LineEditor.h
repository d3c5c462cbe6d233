/*
 * Adapts QLineEdit to the TTextEditor interface, mostly by forwarding calls, and tells the host
 * about text changes, keyboard context menus and committed input. Typed text passes a validator
 * that applies the byte limit, while flags held during SetPlainText and PaintText change how
 * validation and painting behave.
 */
#pragma once
// The single-line editor of an edit control (window layer only): a
// QLineEdit without frame or base whose background the control paints in
// its erase step; Qt draws the text, selection and caret over it.

#include <QLineEdit>

#include "Platform/Gui/TextEditor.h"

namespace corvane {

class TLineEditor : public QLineEdit, public TTextEditor {
public:
    explicit TLineEditor(TTextEditorHost* host);

    QString PlainText() const override { return text(); }
    void SetPlainText(const QString& text) override;
    int Anchor() const override;
    int Caret() const override { return cursorPosition(); }
    // The anchor may lie after the caret: 5 and 2 select three characters backwards.
    void Select(int anchor, int caret) override;
    void InsertAtSelection(const QString& text) override;
    void SetByteLimit(int bytes) override { limit_ = bytes; }
    bool CanUndo() const override { return isUndoAvailable(); }
    void Undo() override { undo(); }
    // Sets the same text again, then restores the selection and the modified flag that this would
    // lose.
    void ClearUndo() override;

    int LineCount() const override { return 1; }
    int LineStart(int line) const override { return line == 0 ? 0 : -1; }
    int LineOf(int) const override { return 0; }
    int FirstVisibleLine() const override;
    void ScrollBy(int, int) override {}
    void ScrollCaret() override {}
    QPoint PointOf(int position) const override;
    int PositionAt(QPoint point) const override;

    void SetTextArea(const QRect& area) override;
    QRect ContentsArea() const override;
    void SetEditorReadOnly(bool value) override { setReadOnly(value); }
    void SetMasked(bool value) override { setEchoMode(value ? Password : Normal); }
    void SetTextAlignment(Qt::Alignment alignment) override { setAlignment(alignment); }
    void SetFramed(bool value) override { setFrame(value); }
    void PaintText(QPainter& painter) override;
    // Calls the base handler directly, so the key is not offered to KeyBecomesMessages again.
    void Type(QKeyEvent* event) override { QLineEdit::keyPressEvent(event); }
    void SetHideSelection(bool value) override { hideSelection_ = value; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class TLimitValidator;
    TTextEditorHost* host_;
    // Counted in UTF-8 bytes, not characters; 0 or less means no limit.
    int limit_ = 0;
    // True while SetPlainText runs, so the validator leaves that text uncut.
    bool settingText_ = false;
    // True while PaintText renders, so paintEvent skips the host's background.
    bool textOnly_ = false;
    bool hideSelection_ = true;
    // The text as of the last change, which the validator compares with the proposed one.
    QString before_;
};

}  // namespace corvane

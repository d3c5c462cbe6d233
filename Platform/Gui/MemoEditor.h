#pragma once
// The multi-line editor of a memo (window layer only): a QPlainTextEdit
// whose own scroll bars never show (the window keeps its scroll information
// for whoever draws bars beside it) and whose background the control paints
// in its erase step. The widget's own paint runs the control's erase and
// paint messages over the whole client area; the viewport, inset to the
// formatting rectangle, then draws the text over them.

#include <QPlainTextEdit>

#include "Platform/Base/ScrollInfo.h"
#include "Platform/Gui/TextEditor.h"

namespace corvane {

class TMemoEditor : public QPlainTextEdit, public TTextEditor {
public:
    explicit TMemoEditor(TTextEditorHost* host);

    QString PlainText() const override { return toPlainText(); }
    void SetPlainText(const QString& text) override;
    int Anchor() const override { return textCursor().anchor(); }
    int Caret() const override { return textCursor().position(); }
    void Select(int anchor, int caret) override;
    void InsertAtSelection(const QString& text) override;
    void SetByteLimit(int bytes) override { limit_ = bytes; }
    bool CanUndo() const override { return document()->isUndoAvailable(); }
    void Undo() override { undo(); }
    void ClearUndo() override { document()->clearUndoRedoStacks(); }

    int LineCount() const override;
    int LineStart(int line) const override;
    int LineOf(int position) const override;
    int FirstVisibleLine() const override;
    void ScrollBy(int lines, int characters) override;
    void ScrollCaret() override { ensureCursorVisible(); }
    QPoint PointOf(int position) const override;
    int PositionAt(QPoint point) const override;

    void SetTextArea(const QRect& area) override;
    QRect ContentsArea() const override { return contentsRect(); }
    void SetEditorReadOnly(bool value) override { setReadOnly(value); }
    void SetMasked(bool) override {}
    void SetTextAlignment(Qt::Alignment alignment) override;
    void SetFramed(bool value) override;
    void PaintText(QPainter& painter) override;
    void Type(QKeyEvent* event) override { QPlainTextEdit::keyPressEvent(event); }

    // The window's scroll information: lines vertically (range the line
    // count less one, page the lines that fit), pixels horizontally (range
    // the text's width, page the formatting rectangle's).
    TScrollInfo VerticalInfo() const;
    TScrollInfo HorizontalInfo() const;
    // Scrolls to a line (vertically) or a pixel offset (horizontally).
    void ScrollTo(int bar, int position);
    int LinesPerPage() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void EnforceLimit(int position, int added);
    // Lays every block out, so that line counts are those shown.
    void LayOut() const;
    static int LinesOf(const QTextBlock& block);

    TTextEditorHost* host_;
    int limit_ = 0;
    bool settingText_ = false;
    bool textOnly_ = false;
    bool textWanted_ = false;
};

}  // namespace corvane

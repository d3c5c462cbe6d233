#pragma once
// The Qt editor behind an edit control (window layer only). Qt edits and
// draws the text; the control paints the background in its erase step and
// answers the edit messages through this interface. Positions here are
// Qt's (UTF-16 units); the control converts them to characters.

#include <QKeyEvent>
#include <QPainter>
#include <QRect>
#include <QString>
#include <functional>

#include "Platform/Gui/TextEditorHost.h"

namespace corvane {

class TTextEditor {
public:
    virtual ~TTextEditor() = default;

    virtual QString PlainText() const = 0;
    // Not limited; clears the undo history.
    virtual void SetPlainText(const QString& text) = 0;
    virtual int Anchor() const = 0;
    virtual int Caret() const = 0;
    virtual void Select(int anchor, int caret) = 0;
    // Replaces the selection as typing does: one undo step, cut to the
    // byte limit at a character boundary.
    virtual void InsertAtSelection(const QString& text) = 0;
    // The byte limit typing and pasting keep to (GBK bytes, 0: none).
    virtual void SetByteLimit(int bytes) = 0;
    virtual bool CanUndo() const = 0;
    virtual void Undo() = 0;
    virtual void ClearUndo() = 0;

    // Visual lines (wrapped lines count).
    virtual int LineCount() const = 0;
    // First position of a line, -1 beyond the last.
    virtual int LineStart(int line) const = 0;
    virtual int LineOf(int position) const = 0;
    virtual int FirstVisibleLine() const = 0;
    virtual void ScrollBy(int lines, int pixels) = 0;
    virtual void ScrollCaret() = 0;
    // Widget point of a position's top-left, and the position nearest a point.
    virtual QPoint PointOf(int position) const = 0;
    virtual int PositionAt(QPoint point) const = 0;

    // Where the text is laid out and clipped (widget coordinates).
    virtual void SetTextArea(const QRect& area) = 0;
    // The widget inside its frame.
    virtual QRect ContentsArea() const = 0;
    virtual void SetEditorReadOnly(bool value) = 0;
    virtual void SetMasked(bool value) = 0;
    virtual void SetTextAlignment(Qt::Alignment alignment) = 0;
    virtual void SetFramed(bool value) = 0;
    // Draws only the text (selection and caret included) into another
    // painter, at the widget's origin.
    virtual void PaintText(QPainter& painter) = 0;
    // Qt's own handling of a key, once the control's messages let it pass.
    virtual void Type(QKeyEvent* event) = 0;
    // False keeps the selection when the editor loses the focus, shown in
    // the inactive colours; true drops it then, so none shows.
    virtual void SetHideSelection(bool) {}

    // True for a key whose press the window layer turns into WM_KEYDOWN or
    // WM_CHAR: those keys edit only through the messages' default handling.
    static bool KeyBecomesMessages(const QKeyEvent* event);
};

}  // namespace corvane

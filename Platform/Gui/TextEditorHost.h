#pragma once
// What the Qt editor behind an edit control asks of the control: the erase
// and paint step under its text, and notice of what the user did.

class QPainter;

namespace corvane {

class TTextEditorHost {
public:
    // Runs the control's erase and paint messages on `painter`; true when
    // the platform's paint was reached and Qt's text is to follow.
    virtual bool PaintBackground(QPainter& painter) = 0;
    // The text changed (typed, pasted or set).
    virtual void TextChanged() = 0;
    // The keyboard asked for the context menu.
    virtual void KeyboardContextMenu() = 0;
    // An input method committed text (already in the editor), without key messages.
    virtual void InputMethodCommitted() = 0;

protected:
    ~TTextEditorHost() = default;
};

}  // namespace corvane

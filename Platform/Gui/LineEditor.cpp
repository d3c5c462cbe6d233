#include "Platform/Gui/LineEditor.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include "Platform/Gui/CustomEdit.h"

namespace corvane {

namespace {

// Qt keeps these between the contents rectangle and the text; the text area
// the control asks for already includes them.
constexpr int kQtHorizontalMargin = 2;
constexpr int kQtVerticalMargin = 1;

}  // namespace

// Cuts what the user typed or pasted to the byte limit; QLineEdit takes the
// corrected text the validator hands back.
class TLineEditor::TLimitValidator : public QValidator {
public:
    // The line edit does not own its validator: the validator is its child.
    explicit TLimitValidator(TLineEditor* editor) : QValidator(editor), editor_(editor) {}
    State validate(QString& input, int& pos) const override {
        if (editor_->settingText_ || editor_->limit_ <= 0)
            return Acceptable;
        std::string proposed = input.toStdString();
        int cursor = pos;
        std::string limited =
            TCustomEdit::LimitEdit(editor_->before_.toStdString(), proposed, editor_->limit_, &cursor);
        if (limited != proposed) {
            input = QString::fromStdString(limited);
            pos = cursor;
        }
        return Acceptable;
    }

private:
    TLineEditor* editor_;
};

TLineEditor::TLineEditor(TTextEditorHost* host) : host_(host) {
    setValidator(new TLimitValidator(this));
    setFrame(false);
    setAutoFillBackground(false);
    QPalette pal = palette();
    pal.setBrush(QPalette::Base, Qt::transparent);
    setPalette(pal);
    QObject::connect(this, &QLineEdit::textChanged, [this](const QString& t) {
        before_ = t;
        host_->TextChanged();
    });
}

void TLineEditor::SetPlainText(const QString& text) {
    settingText_ = true;
    setText(text);
    settingText_ = false;
}

int TLineEditor::Anchor() const {
    if (!hasSelectedText())
        return cursorPosition();
    int start = selectionStart();
    return cursorPosition() == start ? selectionEnd() : start;
}

void TLineEditor::Select(int anchor, int caret) {
    setSelection(anchor, caret - anchor);
    if (anchor == caret)
        setCursorPosition(caret);
}

void TLineEditor::InsertAtSelection(const QString& text) {
    insert(text);
}

void TLineEditor::ClearUndo() {
    // QLineEdit forgets its history when its text is set.
    int anchor = Anchor(), caret = Caret();
    bool modified = isModified();
    SetPlainText(text());
    Select(anchor, caret);
    setModified(modified);
}

int TLineEditor::FirstVisibleLine() const {
    QRect r = ContentsArea().marginsRemoved(textMargins());
    return PositionAt(QPoint(r.left() + kQtHorizontalMargin, r.center().y()));
}

QPoint TLineEditor::PointOf(int position) const {
    // The caret's place and the text's advance from there; the line edit
    // keeps its scroll offset to itself.
    QFontMetrics fm(font());
    QString shown = displayText();
    QRect caret = const_cast<TLineEditor*>(this)->cursorRect();
    int x = caret.center().x() + fm.horizontalAdvance(shown.left(position)) -
            fm.horizontalAdvance(shown.left(cursorPosition()));
    return {x, caret.top()};
}

int TLineEditor::PositionAt(QPoint point) const {
    return const_cast<TLineEditor*>(this)->cursorPositionAt(point);
}

QRect TLineEditor::ContentsArea() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

void TLineEditor::SetTextArea(const QRect& area) {
    QRect contents = ContentsArea();
    setTextMargins(area.left() - contents.left() - kQtHorizontalMargin,
                   area.top() - contents.top() - kQtVerticalMargin,
                   contents.right() - area.right() - kQtHorizontalMargin,
                   contents.bottom() - area.bottom() - kQtVerticalMargin);
}

void TLineEditor::PaintText(QPainter& painter) {
    QImage layer(size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    textOnly_ = true;
    render(&layer, QPoint(), QRegion(), {});
    textOnly_ = false;
    painter.drawImage(0, 0, layer);
}

void TLineEditor::paintEvent(QPaintEvent* event) {
    if (!textOnly_) {
        bool textWanted = false;
        {
            QPainter painter(this);
            textWanted = host_->PaintBackground(painter);
        }
        if (!textWanted)
            return;
    }
    QLineEdit::paintEvent(event);
}

void TLineEditor::keyPressEvent(QKeyEvent* event) {
    if (KeyBecomesMessages(event))
        event->accept();  // the messages' default handling typed it already
    else
        Type(event);
}

void TLineEditor::contextMenuEvent(QContextMenuEvent* event) {
    // The control's WM_CONTEXTMENU decides; Qt's own menu never shows.
    if (event->reason() == QContextMenuEvent::Keyboard)
        host_->KeyboardContextMenu();
    event->accept();
}

void TLineEditor::inputMethodEvent(QInputMethodEvent* event) {
    const bool commits = !event->commitString().isEmpty();
    QLineEdit::inputMethodEvent(event);
    if (commits)
        host_->InputMethodCommitted();
}

void TLineEditor::focusOutEvent(QFocusEvent* event) {
    const int anchor = Anchor(), caret = Caret();
    QLineEdit::focusOutEvent(event);
    if (!hideSelection_ && anchor != caret)
        Select(anchor, caret);
}

}  // namespace corvane

/*
 * Turns a QPlainTextEdit into the text surface of a host control, which paints the background,
 * hears of text changes and gets scroll positions in its own terms. Lines are counted as shown,
 * wrapped ones included, so line queries lay out the whole document before walking its blocks.
 * Edits pass through EnforceLimit, which cuts an insertion that exceeds the byte limit, except
 * while settingText_ is set. For painting, event asks the host for the background first, and its
 * answer decides whether paintEvent draws the text.
 */
#include "Platform/Gui/MemoEditor.h"

#include <QContextMenuEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "Platform/Base/Text.h"

namespace corvane {

TMemoEditor::TMemoEditor(TTextEditorHost* host) : host_(host) {
    // The bars are hidden, but their values still hold the scroll position that the methods below
    // read and set.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    // Not opaque: Qt repaints the widget (the control's background) under
    // every repaint of the viewport, and never scrolls by copying pixels.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, false);
    QPalette pal = palette();
    pal.setBrush(QPalette::Base, Qt::transparent);
    setPalette(pal);
    QObject::connect(document(), &QTextDocument::contentsChange,
                     [this](int position, int, int added) { EnforceLimit(position, added); });
    QObject::connect(this, &QPlainTextEdit::textChanged, [this] { host_->TextChanged(); });
}

void TMemoEditor::SetPlainText(const QString& text) {
    // Text set as a whole is exempt from the limit, which holds for insertions.
    settingText_ = true;
    setPlainText(text);
    settingText_ = false;
}

void TMemoEditor::Select(int anchor, int caret) {
    QTextCursor cursor(document());
    // The count includes the final paragraph end: "abc" counts 4, so its last position is 3, and
    // an empty text allows only 0.
    int end = document()->characterCount() - 1;
    cursor.setPosition(std::clamp(anchor, 0, end));
    cursor.setPosition(std::clamp(caret, 0, end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TMemoEditor::InsertAtSelection(const QString& text) {
    QTextCursor cursor = textCursor();
    // Replaces the selection, if there is one, and is subject to the limit like typing. The cursor
    // is a copy, so it is set back to put the caret after the new text.
    cursor.insertText(text);
    setTextCursor(cursor);
}

void TMemoEditor::EnforceLimit(int position, int added) {
    // Deletions add nothing and pass, as does everything while the limit is zero or less.
    if (settingText_ || limit_ <= 0 || added <= 0)
        return;
    QString all = toPlainText();
    if (GbkByteLength(all.toStdString()) <= static_cast<std::size_t>(limit_))
        return;
    // Paragraph ends are one character in the plain text as in the document, so the reported
    // position and count can be used on it directly.
    QString inserted = all.mid(position, added);
    QString rest = all.left(position) + all.mid(position + added);
    std::size_t kept = GbkByteLength(rest.toStdString());
    // Only the insertion is cut, not the text around it. With a limit of 10 and 7 bytes kept,
    // three two-byte characters have a budget of 3: one stays and two go. The comparison also
    // prevents the unsigned subtraction from wrapping.
    std::size_t budget = kept >= static_cast<std::size_t>(limit_) ? 0 : limit_ - kept;
    QString fitted = QString::fromStdString(TruncateToGbkBudget(inserted.toStdString(), budget));
    QTextCursor cursor(document());
    cursor.setPosition(position + static_cast<int>(fitted.size()));
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    // The removal sends contentsChange again; the flag turns that nested call away.
    settingText_ = true;
    cursor.removeSelectedText();
    settingText_ = false;
}

// --- lines ---------------------------------------------------------------------

void TMemoEditor::LayOut() const {
    // Asking for a block's rectangle makes the plain-text layout lay it out. Blocks not shown yet
    // could otherwise report no lines.
    auto* layout = document()->documentLayout();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        layout->blockBoundingRect(block);
}

// A visible block counts as one line at least, as an empty paragraph takes one too.
int TMemoEditor::LinesOf(const QTextBlock& block) {
    if (!block.isVisible())
        return 0;
    return std::max(1, block.layout() ? block.layout()->lineCount() : 1);
}

int TMemoEditor::LineCount() const {
    LayOut();
    int count = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        count += LinesOf(block);
    return std::max(count, 1);
}

int TMemoEditor::LineStart(int line) const {
    if (line < 0)
        return -1;
    LayOut();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        int lines = LinesOf(block);
        if (line < lines) {
            QTextLayout* layout = block.layout();
            int start = layout && layout->lineCount() > line ? layout->lineAt(line).textStart() : 0;
            return block.position() + start;
        }
        line -= lines;
    }
    return -1;
}

int TMemoEditor::LineOf(int position) const {
    LayOut();
    QTextBlock target = document()->findBlock(position);
    int line = 0;
    for (QTextBlock block = document()->begin(); block.isValid() && block != target; block = block.next())
        line += LinesOf(block);
    // The lines of earlier blocks are counted by now; this adds the wrapped line within the block,
    // or its last one when the layout finds none for the position.
    if (QTextLayout* layout = target.layout(); layout && layout->lineCount() > 0) {
        QTextLine inBlock = layout->lineForTextPosition(position - target.position());
        line += inBlock.isValid() ? inBlock.lineNumber() : layout->lineCount() - 1;
    }
    return line;
}

int TMemoEditor::FirstVisibleLine() const {
    // A plain text edit's vertical bar counts lines, not pixels, so its value serves as a line
    // number.
    return verticalScrollBar()->value();
}

void TMemoEditor::ScrollBy(int lines, int characters) {
    verticalScrollBar()->setValue(verticalScrollBar()->value() + lines);
    // The horizontal bar runs in pixels, so characters are turned into average widths. Both bars
    // hold the value within their range.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() +
                                    characters * fontMetrics().averageCharWidth());
}

void TMemoEditor::ScrollTo(int bar, int position) {
    (bar == SB_VERT ? verticalScrollBar() : horizontalScrollBar())->setValue(position);
}

QPoint TMemoEditor::PointOf(int position) const {
    QTextCursor cursor(document());
    cursor.setPosition(std::clamp(position, 0, document()->characterCount() - 1));
    // Cursor rectangles are relative to the viewport; adding its position gives the editor's
    // coordinates, and PositionAt subtracts it again.
    return cursorRect(cursor).topLeft() + viewport()->pos();
}

int TMemoEditor::PositionAt(QPoint point) const {
    return cursorForPosition(point - viewport()->pos()).position();
}

// --- scroll information ----------------------------------------------------------

int TMemoEditor::LinesPerPage() const {
    qreal lineHeight = QFontMetricsF(document()->defaultFont()).height();
    // Only whole lines count: 100 pixels at 16 a line make 6. A viewport lower than one line still
    // counts as 1, so the page is not empty.
    return lineHeight > 0 ? std::max(1, static_cast<int>(viewport()->height() / lineHeight)) : 1;
}

TScrollInfo TMemoEditor::VerticalInfo() const {
    TScrollInfo info{SIF_ALL};
    info.nMax = LineCount() - 1;
    info.nPage = static_cast<std::uint32_t>(LinesPerPage());
    info.nPos = info.nTrackPos = verticalScrollBar()->value();
    return info;
}

TScrollInfo TMemoEditor::HorizontalInfo() const {
    const QScrollBar* bar = horizontalScrollBar();
    TScrollInfo info{SIF_ALL};
    // The last pixel, as the vertical range ends at the last line: a text that
    // fits gives a page one larger than the range's end.
    info.nMax = bar->maximum() + viewport()->width() - 1;
    // With a viewport 200 wide and a bar maximum of 50, the range ends at 249; less the page, plus
    // one, the furthest position is again 50.
    info.nPage = static_cast<std::uint32_t>(viewport()->width());
    info.nPos = info.nTrackPos = bar->value();
    return info;
}

// --- looks -----------------------------------------------------------------------

void TMemoEditor::SetTextArea(const QRect& area) {
    QRect contents = contentsRect();
    int left = std::max(area.left() - contents.left(), 0);
    int top = std::max(area.top() - contents.top(), 0);
    int right = std::max(contents.right() - area.right(), 0);
    int bottom = std::max(contents.bottom() - area.bottom(), 0);
    // The right and bottom margins are limited to what the left and top ones leave: in contents
    // 100 wide, a left margin of 70 cuts a right one of 50 to 30.
    setViewportMargins(left, top, std::min(right, contents.width() - left),
                       std::min(bottom, contents.height() - top));
}

void TMemoEditor::SetTextAlignment(Qt::Alignment alignment) {
    // The existing option is changed and set back, so its wrap mode and tab settings stay.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void TMemoEditor::SetFramed(bool value) {
    setFrameShape(value ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TMemoEditor::PaintText(QPainter& painter) {
    QImage layer(viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels, so it is cleared before the text is drawn on it.
    layer.fill(Qt::transparent);
    // Lets paintEvent draw whatever the host last answered. The empty render flags leave out the
    // background, so the layer carries text alone.
    textOnly_ = true;
    viewport()->render(&layer, QPoint(), QRegion(), {});
    textOnly_ = false;
    painter.drawImage(viewport()->pos(), layer);
}

bool TMemoEditor::event(QEvent* event) {
    if (event->type() != QEvent::Paint)
        return QPlainTextEdit::event(event);
    {
        // This painter must end before QFrame opens its own on the same widget, hence the inner
        // block. The answer is kept for the viewport, which Qt paints after its parent.
        QPainter painter(this);
        textWanted_ = host_->PaintBackground(painter);
    }
    if (frameShape() != QFrame::NoFrame)
        QFrame::paintEvent(static_cast<QPaintEvent*>(event));
    return true;
}

// Called for the viewport. Without either flag the text is left out, as when the host has drawn
// everything itself.
void TMemoEditor::paintEvent(QPaintEvent* event) {
    if (textOnly_ || textWanted_)
        QPlainTextEdit::paintEvent(event);
}

void TMemoEditor::keyPressEvent(QKeyEvent* event) {
    if (KeyBecomesMessages(event))
        event->accept();  // the messages' default handling typed it already
    else
        Type(event);
}

void TMemoEditor::contextMenuEvent(QContextMenuEvent* event) {
    // Other reasons, such as the mouse, are accepted without action, so Qt's own edit menu does
    // not open.
    if (event->reason() == QContextMenuEvent::Keyboard)
        host_->KeyboardContextMenu();
    event->accept();
}

}  // namespace corvane

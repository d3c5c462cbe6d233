/*
 * Tags added zero-width spaces with a private character format property and strips the tagged ones
 * from copied selections. MarkBreakChances must run on the document first, because the copying
 * functions recognise a break chance only by that property. Markup and plain text for the
 * clipboard both come from PageFragment, while PageSelectedText edits the selected string
 * directly. The source document is never changed by copying.
 */
#include "Platform/Web/BreakChances.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace corvane {
namespace {

constexpr QChar kZeroWidthSpace(0x200B);
// A character format property no imported markup sets.
constexpr int kBreakChanceProperty = QTextFormat::UserProperty + 0x200B;

// Positions of the marked break chances in [from, to), ascending.
std::vector<int> MarkedPositions(const QTextDocument& text, int from, int to) {
    std::vector<int> found;
    for (QTextBlock block = text.findBlock(from); block.isValid() && block.position() < to;
         block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().boolProperty(kBreakChanceProperty))
                continue;
            const QString chars = fragment.text();
            for (int i = 0; i < chars.size(); ++i) {
                const int at = fragment.position() + i;
                // The first block may start before the range, and a marked fragment may hold other
                // characters, so both position and character are checked.
                if (at >= from && at < to && chars[i] == kZeroWidthSpace)
                    found.push_back(at);
            }
        }
    return found;
}

}  // namespace

void MarkBreakChances(QTextDocument& text, const std::vector<bool>& ours) {
    if (std::find(ours.begin(), ours.end(), true) == ours.end())
        return;
    std::vector<int> all;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QString chars = block.text();
        for (int i = chars.indexOf(kZeroWidthSpace); i >= 0; i = chars.indexOf(kZeroWidthSpace, i + 1))
            all.push_back(block.position() + i);
    }
    // With flags {true, false} and spaces at 3 and 9, only 3 is marked. If only the one at 3 is
    // left, the counts differ and it is marked without reading the flags.
    const bool counted = all.size() == ours.size();
    QTextCharFormat mark;
    mark.setProperty(kBreakChanceProperty, true);
    QTextCursor cursor(&text);
    cursor.beginEditBlock();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (counted && !ours[i])
            continue;
        cursor.setPosition(all[i]);
        cursor.setPosition(all[i] + 1, QTextCursor::KeepAnchor);
        // Merging adds the property and keeps the character's other formatting. No text is
        // inserted or removed, so the collected positions stay valid.
        cursor.mergeCharFormat(mark);
    }
    cursor.endEditBlock();
}

QTextDocumentFragment PageFragment(const QTextCursor& selection) {
    const QTextDocument* text = selection.document();
    if (!text || MarkedPositions(*text, selection.selectionStart(), selection.selectionEnd()).empty())
        return QTextDocumentFragment(selection);
    QTextDocument copy;
    // Deletion happens in a scratch document; the fragment carries its character formats along, so
    // the marks can be found again there, at new positions.
    QTextCursor(&copy).insertFragment(QTextDocumentFragment(selection));
    const std::vector<int> marked = MarkedPositions(copy, 0, copy.characterCount());
    QTextCursor cursor(&copy);
    // Working from the back keeps the earlier positions valid after each deletion.
    for (auto it = marked.rbegin(); it != marked.rend(); ++it) {
        cursor.setPosition(*it);
        cursor.deleteChar();
    }
    return QTextDocumentFragment(&copy);
}

QString PageSelectedText(const QTextCursor& selection) {
    QString chars = selection.selectedText();
    const int from = selection.selectionStart();
    const int to = selection.selectionEnd();
    // A selection of table cells reads cell by cell: not one character a
    // position, so it is given as the engine gives it.
    if (!selection.document() || chars.size() != to - from)
        return chars;
    const std::vector<int> marked = MarkedPositions(*selection.document(), from, to);
    // Document positions become string indexes by subtracting the selection's start: with a start
    // of 10 and marks at 12 and 15, index 5 is removed first, then 2.
    for (auto it = marked.rbegin(); it != marked.rend(); ++it)
        chars.remove(*it - from, 1);
    return chars;
}

// The caller receives a new object without a parent and must delete it or pass it to an owner.
QMimeData* PageMimeData(const QTextCursor& selection) {
    const QTextDocumentFragment fragment = PageFragment(selection);
    auto* data = new QMimeData;
    data->setHtml(fragment.toHtml());
    data->setText(fragment.toPlainText());
    return data;
}

}  // namespace corvane

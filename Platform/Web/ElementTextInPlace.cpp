/*
 * Swaps the text of one anchored run in a laid-out QTextDocument by a cursor edit.
 * ReplaceElementText finds the one character that carries the id as its anchor name, checks that
 * the old text starts there in the expected formats, and only then edits. RendersAsWritten and
 * ElementsWithId are separate tests on the text and on the element tree; ReplaceElementText calls
 * neither, so passing its own checks says nothing about white space in the new text or about
 * repeated ids in the tree.
 */
#include "Platform/Web/ElementTextInPlace.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <optional>

#include "Platform/Web/HtmlElement.h"

namespace corvane {
namespace {

constexpr QChar kZeroWidthSpace(0x200B);

// The one character of the rendering carrying `id` as an anchor name; none
// when no character or more than one does.
std::optional<QTextFragment> AnchorCharacter(const QTextDocument& text, const QString& id) {
    std::optional<QTextFragment> found;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().anchorNames().contains(id))
                continue;
            // Equal neighbours share one fragment, so a longer fragment means several characters
            // carry the name, just as a second fragment does.
            if (found || fragment.length() != 1)
                return std::nullopt;
            found = fragment;
        }
    }
    return found;
}

// The format the import gives the characters after the first of a run.
QTextCharFormat WithoutAnchorName(QTextCharFormat format) {
    format.clearProperty(QTextFormat::IsAnchor);
    format.clearProperty(QTextFormat::AnchorName);
    return format;
}

// Whether the `length` characters from `position` are in one format.
bool InFormat(const QTextDocument& text, int position, int length, const QTextCharFormat& format) {
    const QTextBlock block = text.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int start = std::max(fragment.position(), position);
        const int end = std::min(fragment.position() + fragment.length(), position + length);
        if (start < end && fragment.charFormat() != format)
            return false;
    }
    // A block's length counts its separator, hence the - 1: a block at 10 of length 6 has text up
    // to 15, and a range ending past 15 crosses into the next block and fails.
    return block.position() + block.length() - 1 >= position + length;
}

}  // namespace

bool RendersAsWritten(std::string_view text) {
    if (text.empty())
        return false;
    const QString chars = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return std::none_of(chars.begin(), chars.end(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control || c == kZeroWidthSpace;
    });
}

int ElementsWithId(const THtmlElement& root, std::string_view id) {
    int count = root.IsElement() && root.HasAttribute("id") && root.GetAttribute("id") == id ? 1 : 0;
    for (int i = 0; i < root.ChildCount(); ++i)
        count += ElementsWithId(*root.Child(i), id);
    return count;
}

bool ReplaceElementText(QTextDocument& text, const QString& id, const QString& oldText,
                        const QString& newText) {
    if (id.isEmpty() || oldText.isEmpty() || newText.isEmpty())
        return false;
    const std::optional<QTextFragment> anchor = AnchorCharacter(text, id);
    if (!anchor)
        return false;
    const int start = anchor->position();
    // Counted in UTF-16 units, as cursor positions are.
    const int length = static_cast<int>(oldText.size());
    const QTextCharFormat first = anchor->charFormat();
    const QTextCharFormat rest = WithoutAnchorName(first);
    QTextCursor cursor(&text);
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    // For "12:05" at 40, position 40 is the anchor character already found, and 41 to 44 must have
    // the format without the name. A one-character text leaves an empty range, which passes.
    if (cursor.selectedText() != oldText || !InFormat(text, start + 1, length - 1, rest))
        return false;
    // A page one reads has nothing to undo: the edit leaves no step behind.
    const bool undo = text.isUndoRedoEnabled();
    text.setUndoRedoEnabled(false);
    cursor.beginEditBlock();
    // Replaces the selection; the second insert continues after it. With "12:06" only "1" keeps
    // the name, so the next call finds a single anchor character again.
    cursor.insertText(newText.left(1), first);
    cursor.insertText(newText.mid(1), rest);
    cursor.endEditBlock();
    text.setUndoRedoEnabled(undo);
    return true;
}

}  // namespace corvane

#pragma once
// The zero-width spaces a rendering gets so that page-long words wrap
// (WithBreakChances, HtmlWriter.h) are the engine's, not the page's: they
// are marked in the rendering's text, and whatever is copied out of a page
// leaves them out while keeping any the page holds itself (engine side only).

#include <QString>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <vector>

class QMimeData;
class QTextDocument;

namespace corvane {

// Marks the rendering's own zero-width spaces. `ours` tells, for each one in
// the markup handed to the engine, in order, whether the writer added it. If
// the rendering's count differs from the markup's (the engine dropped text),
// every zero-width space is taken as ours: none of them shows anyway.
void MarkBreakChances(QTextDocument& text, const std::vector<bool>& ours);

// The selection as the page has it, without the marked break chances.
QTextDocumentFragment PageFragment(const QTextCursor& selection);
// The selection's text as QTextCursor::selectedText gives it, without them.
QString PageSelectedText(const QTextCursor& selection);
// What copying or dragging the selection hands over: its markup and text.
QMimeData* PageMimeData(const QTextCursor& selection);

}  // namespace corvane

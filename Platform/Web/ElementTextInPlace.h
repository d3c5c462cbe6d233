#pragma once
// A text element whose text is replaced by another text (a clock counting
// in a page, once a second) is shown by changing that run of the rendering
// alone: its line is laid out again and only its rectangle repaints, where
// rendering the whole page again lays out and repaints all of it. The result
// is what a fresh rendering of the changed page shows, or nothing is done
// (engine side only).

#include <QString>
#include <string_view>

class QTextDocument;

namespace corvane {

class THtmlElement;

// Whether `text` renders as written, character for character: not empty, no
// white space of any script (which the import collapses), no control
// character and no zero-width space (which the rendering treats as a break
// chance).
bool RendersAsWritten(std::string_view text);

// How many elements of the tree under `root` have the id `id`.
int ElementsWithId(const THtmlElement& root, std::string_view id);

// Replaces in `text` the run that an element with the id `id` renders its
// text `oldText` as, by `newText`, formatted as the rich-text import formats
// such a run: its first character carries the element's anchor name, the
// others the same format without it. False, with nothing changed, unless
// exactly one run carries that name and reads `oldText` in one format.
bool ReplaceElementText(QTextDocument& text, const QString& id, const QString& oldText,
                        const QString& newText);

}  // namespace corvane

#pragma once
// What the user edited in a page in design mode, written back as the page's
// markup (engine side only): runs of text with their bold, italic, underline,
// colour and links, pictures with their addresses as URLs, line breaks as
// "<BR>", several paragraphs as "<P>" each, and the comments that pasted
// markup held (kept in the text as invisible marks).

#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>
#include <string>

namespace corvane {

constexpr int kCommentObjectType = QTextFormat::UserObject + 1;
constexpr int kCommentTextProperty = QTextFormat::UserProperty + 1;

// The body's inner markup. Picture names that are not URLs are reported as
// URLs: absolute paths as "file://" ones, relative ones against `base`.
std::string RichTextToHtml(const QTextDocument& document, const QUrl& base);

// Inserts a comment at the cursor as an invisible mark that RichTextToHtml
// writes back; what is typed after it does not take its format.
void InsertCommentMark(QTextCursor& cursor, const QString& text);

}  // namespace corvane

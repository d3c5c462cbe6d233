#pragma once
// Chat lines (short runs of inline elements: text, links, fonts, pictures,
// line breaks) added to a rich-text rendering straight from the element
// tree (engine side only). Qt's HTML import would parse the line's markup
// again for every line; here the format Qt gives each distinct chain of
// elements is read once, from Qt's own import of that chain alone, and the
// text is laid in with those formats and with the import's rules for blanks,
// so the rendering holds exactly what importing the line's markup gives.
// A line with anything else (blocks, tables, comments, named anchors, blanks
// kept as written ...) is left to Qt's import, as its markup.

#include <QFont>
#include <QPalette>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corvane {

class THtmlElement;

// A line ready to be shown: its runs with their formats, or its markup.
struct TRichTextLine {
    std::vector<std::pair<QString, QTextCharFormat>> Runs;
    // Set when the line is left to Qt's import.
    std::optional<QString> Html;
};

class TRichTextLines {
public:
    // The formats follow `document`'s style sheet, font and resources.
    explicit TRichTextLines(const QTextDocument& document);

    // `nodes` (consecutive top-level nodes of the page) as a line; as markup
    // when `asMarkup` (the first line of an empty rendering, which the
    // import also gives its paragraph's format).
    TRichTextLine Prepare(const std::vector<const THtmlElement*>& nodes, bool asMarkup = false);
    // Adds a line at the cursor, as `insertHtml` of its markup would.
    static void Insert(QTextCursor& cursor, const TRichTextLine& line);
    // A line ending in a line break as a paragraph of its own: what Insert
    // adds, then the break taken off and a new paragraph begun, without
    // adding the break first. False (nothing added) for any other line.
    static bool InsertAsParagraph(QTextCursor& cursor, const TRichTextLine& line);

private:
    class TBuilder;
    static void InsertRun(QTextCursor& cursor, const std::pair<QString, QTextCharFormat>& run);
    // The format Qt's import gives the one character `markup` shows (an
    // element chain ending in text, a picture or a line break); nothing when
    // the import gives anything else.
    const std::optional<QTextCharFormat>& FormatOf(const std::string& markup, QChar shown);
    // Forgets the formats read so far when the page's style sheet, font or
    // link colour changed; whether the sheet's rules depend on ancestors
    // only.
    bool FormatsHold();

    const QTextDocument& document_;
    QTextDocument probe_;
    std::unordered_map<std::string, std::optional<QTextCharFormat>> formats_;
    QString sheet_;
    QFont font_;
    QPalette palette_;
    bool sheetAllowsChains_ = true;
};

}  // namespace corvane

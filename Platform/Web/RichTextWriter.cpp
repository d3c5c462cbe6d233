/*
 * Turns a rich-text document back into markup, block by block and fragment by fragment.
 * WriteFragment cuts a fragment at its object placeholders: FormattedRun wraps the text between
 * them in tags, and a picture or comment is written where its placeholder stood. InsertCommentMark
 * is the other half, storing a comment as a placeholder whose object type and text property
 * WriteFragment recognises.
 */
#include "Platform/Web/RichTextWriter.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextImageFormat>

#include "Platform/Base/HtmlText.h"

namespace corvane {
namespace {

constexpr QChar kObject = QChar::ObjectReplacementCharacter;

// A fragment's text as HTML: a line separator (Shift+Enter) is a "<BR>",
// an object's placeholder goes (the object is written on its own).
QString Escape(QStringView text) {
    QString plain = text.toString();
    plain.remove(kObject);
    // Split before escaping, so that the break tags joined in at the end are not escaped
    // themselves.
    QStringList lines = plain.split(QChar::LineSeparator);
    for (QString& line : lines)
        line = QString::fromStdString(EscapeHtml(line.toStdString(), heNoBreakSpace));
    return lines.join(QLatin1String("<BR>"));
}

QString EscapeAttribute(const QString& value) {
    return QString::fromStdString(EscapeHtmlAttribute(value.toStdString()));
}

QString PictureUrl(const QString& name, const QUrl& base) {
    if (name.startsWith(QLatin1Char('/')))
        return QUrl::fromLocalFile(name).toString();
    QUrl url(name);
    if (url.isRelative() && base.isValid())
        return base.resolved(url).toString();
    return name;
}

// A run of text with the formatting it was given itself (links keep only
// their address: the underline and colour of a link are the engine's).
QString FormattedRun(QStringView text, const QTextCharFormat& format) {
    QString out = Escape(text);
    if (out.isEmpty())
        return out;
    if (format.isAnchor() && !format.anchorHref().isEmpty())
        return QLatin1String("<A href=\"") + EscapeAttribute(format.anchorHref()) + QLatin1String("\">") +
               out + QLatin1String("</A>");
    // From here on a tag goes round whatever is there already, so FONT ends up innermost, then U,
    // then I, with B outermost.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        out = QLatin1String("<FONT color=\"") + format.foreground().color().name() + QLatin1String("\">") +
              out + QLatin1String("</FONT>");
    if (format.hasProperty(QTextFormat::TextUnderlineStyle) && format.fontUnderline())
        out = QLatin1String("<U>") + out + QLatin1String("</U>");
    if (format.hasProperty(QTextFormat::FontItalic) && format.fontItalic())
        out = QLatin1String("<I>") + out + QLatin1String("</I>");
    if (format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() >= QFont::DemiBold)
        out = QLatin1String("<B>") + out + QLatin1String("</B>");
    return out;
}

QString WriteFragment(const QTextFragment& fragment, const QUrl& base) {
    const QTextCharFormat format = fragment.charFormat();
    const QString text = fragment.text();
    QString out;
    qsizetype runStart = 0;
    // Runs one step past the end so that the text after the last placeholder is written too. For
    // "ab", a placeholder and "c" (size 4), the runs are cut at i = 2 and i = 4.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != kObject)
            continue;
        out += FormattedRun(QStringView(text).mid(runStart, i - runStart), format);
        runStart = i + 1;
        if (i == text.size())
            break;
        // A fragment has one format for all its characters, so equal pictures side by side can
        // share a fragment; the tag is written once per placeholder.
        if (format.isImageFormat())
            out += QLatin1String("<IMG src=\"") +
                   EscapeAttribute(PictureUrl(format.toImageFormat().name(), base)) + QLatin1String("\">");
        else if (format.objectType() == kCommentObjectType)
            out += QLatin1String("<!--") + format.property(kCommentTextProperty).toString() +
                   QLatin1String("-->");
    }
    return out;
}

}  // namespace

std::string RichTextToHtml(const QTextDocument& document, const QUrl& base) {
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString out;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid())
                out += WriteFragment(it.fragment(), base);
        blocks << out;
    }
    // A single paragraph goes out bare, without a P of its own; from two on they are all wrapped,
    // empty ones included.
    if (blocks.size() == 1)
        return blocks.front().toStdString();
    QString out;
    for (const QString& block : blocks)
        out += QLatin1String("<P>") + block + QLatin1String("</P>");
    return out.toStdString();
}

void InsertCommentMark(QTextCursor& cursor, const QString& text) {
    QTextCharFormat before = cursor.charFormat();
    QTextCharFormat mark = before;
    mark.setObjectType(kCommentObjectType);
    mark.setProperty(kCommentTextProperty, text);
    cursor.insertText(QString(kObject), mark);
    cursor.setCharFormat(before);
}

}  // namespace corvane

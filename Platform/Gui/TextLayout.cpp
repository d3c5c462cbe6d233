/*
 * Turns text and DrawText flags into measured lines of positioned pieces, then reports their size
 * or paints them. CachedLines reduces flags and width to what affects the layout and calls
 * MakeLines on a miss; that splits the text, sets each line's pieces at their tab stops and shapes
 * them. Alignment, clipping and colour are applied only when drawing, so one layout serves them
 * all.
 */
#include "Platform/Gui/TextLayout.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <QTextOption>
#include <vector>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/TextLayoutCache.h"

namespace corvane {

namespace {

// "&x" marks an accelerator (the "&" is not shown), "&&" shows one "&".
QString StripPrefix(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Stepping past the marker takes the next character unread, so the second "&" of a pair
        // starts no new marker. A lone "&" at the end is dropped: "Save && E&xit&" gives "Save &
        // Exit".
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        } else if (text[i] == u'&') {
            continue;
        }
        out += text[i];
    }
    return out;
}

// Uses the same tab arithmetic as PiecesOf, so wrapping and ellipsis agree with the drawn width.
// It holds a reference to the metrics, which must outlive it.
struct TMeasure {
    const QFontMetrics& fm;
    bool expandTabs;
    int tabWidth;
    int Width(const QString& s) const {
        if (!expandTabs || !s.contains(u'\t'))
            return fm.horizontalAdvance(s);
        int x = 0;
        const QStringList parts = s.split(u'\t');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // A tab moves on even from a stop: with tabWidth 48, x = 48 and x = 50 both go to 96.
            if (i > 0)
                x = (x / tabWidth + 1) * tabWidth;
            x += fm.horizontalAdvance(parts[i]);
        }
        return x;
    }
};

bool IsBreakableAfter(QChar c) {
    return c == u' ' || c.unicode() >= 0x2E80;
}
bool IsBreakableBefore(QChar c) {
    return c.unicode() >= 0x2E80;
}

// Breaks one paragraph into lines no wider than `width` at spaces and between
// CJK characters; a word wider than the line stays whole, as the platform does.
std::vector<QString> WrapParagraph(const QString& text, int width, const TMeasure& m) {
    std::vector<QString> lines;
    QString rest = text;
    while (!rest.isEmpty()) {
        if (m.Width(rest) <= width) {
            lines.push_back(rest);
            break;
        }
        // Finds the last break that still fits. If "aaa bbb" fits and "aaa bbb ccc" does not,
        // breaks are tried at 4, 8 and 11; the last fails, so the line ends at 8 and "ccc" starts
        // the next round.
        qsizetype lastBreak = -1;
        for (qsizetype i = 1; i <= rest.size(); ++i) {
            // The end of the text counts as a break, so each round finds one and the outer loop
            // advances.
            bool canBreak = i == rest.size() || IsBreakableAfter(rest[i - 1]) || IsBreakableBefore(rest[i]);
            if (!canBreak)
                continue;
            QString candidate = rest.left(i);
            while (candidate.endsWith(u' '))
                candidate.chop(1);
            // With no earlier break to fall back on, a first word that is too wide is accepted
            // below and ends the search.
            if (m.Width(candidate) > width && lastBreak > 0)
                break;
            lastBreak = i;
            if (m.Width(candidate) > width)
                break;
        }
        if (lastBreak <= 0)
            lastBreak = rest.size();
        QString line = rest.left(lastBreak);
        while (line.endsWith(u' '))
            line.chop(1);
        lines.push_back(line);
        rest = rest.mid(lastBreak);
        while (rest.startsWith(u' '))
            rest.remove(0, 1);
    }
    // An empty paragraph still makes one line, so blank lines keep their height.
    if (lines.empty())
        lines.push_back(QString());
    return lines;
}

QString Ellipsize(const QString& line, int width, const TMeasure& m) {
    if (m.Width(line) <= width)
        return line;
    const QString dots = QStringLiteral("...");
    QString cut = line;
    // Each try is measured with the dots on. When not even they fit, the dots alone remain, wider
    // than `width`.
    while (!cut.isEmpty() && m.Width(cut + dots) > width)
        cut.chop(1);
    return cut + dots;
}

// The flags that change which lines a text makes and how wide they are.
constexpr std::uint32_t kLayoutFlags =
    DT_WORDBREAK | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX | DT_END_ELLIPSIS;
// The cache's key of a line drawn as given (TextOut): no DrawText flag.
constexpr std::uint32_t kRawLine = 0x80000000u;

// Empty stretches between tabs make no piece but still advance the position: in "a\t\tb" with
// stops 48 apart and a narrow "a", "b" lands at 96.
TTextLine PiecesOf(const QString& line, const TMeasure& m) {
    TTextLine out;
    if (!m.expandTabs || !line.contains(u'\t')) {
        out.Width = m.fm.horizontalAdvance(line);
        if (!line.isEmpty())
            out.Pieces.push_back({0, line});
        return out;
    }
    const QStringList parts = line.split(u'\t');
    int cx = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            cx = (cx / m.tabWidth + 1) * m.tabWidth;
        if (!parts[i].isEmpty())
            out.Pieces.push_back({cx, parts[i]});
        cx += m.fm.horizontalAdvance(parts[i]);
    }
    out.Width = cx;
    return out;
}

std::vector<QString> SplitLines(QString text, std::uint32_t flags, int width, const TMeasure& m) {
    // Markers go before anything is measured, or the hidden "&" would add width.
    if (!(flags & DT_NOPREFIX))
        text = StripPrefix(text);
    std::vector<QString> lines;
    if (flags & DT_SINGLELINE) {
        text.remove(u'\r');
        text.replace(u'\n', u' ');
        lines.push_back(text);
    } else {
        // Pairs go first: converting the "\r" of "\r\n" by itself would add an empty line.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        QStringList paragraphs = text.split(u'\n');
        // One final line break opens no new line: "a\n" is one line, "a\n\n" two. An empty text
        // keeps its single empty line.
        if (!paragraphs.isEmpty() && paragraphs.last().isEmpty() && paragraphs.size() > 1)
            paragraphs.removeLast();
        for (const QString& para : paragraphs) {
            if (flags & DT_WORDBREAK) {
                auto wrapped = WrapParagraph(para, width, m);
                lines.insert(lines.end(), wrapped.begin(), wrapped.end());
            } else {
                lines.push_back(para);
            }
        }
    }
    if (flags & DT_END_ELLIPSIS)
        for (auto& line : lines)
            line = Ellipsize(line, width, m);
    return lines;
}

// The glyphs of `text` as QPainter::drawText shapes them (left to right,
// one line), moved so that (0, 0) is the left end of the baseline.
QList<QGlyphRun> ShapeText(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e9);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        // Qt puts the baseline one ascent below the line's top; taking that off leaves DrawLine to
        // add the layout's own Ascent.
        for (QPointF& p : positions)
            p.ry() -= line.ascent();
        run.setPositions(positions);
    }
    return runs;
}

// Underlined, struck-out or overlined text is drawn by drawText itself
// (its lines are placed by the whole text, not by the shaped glyphs).
void ShapePieces(const QFont& font, TTextLines& lines) {
    // Pieces left without glyphs are what sends DrawLine to drawText.
    if (font.underline() || font.strikeOut() || font.overline())
        return;
    for (TTextLine& line : lines.Lines)
        for (TTextPiece& piece : line.Pieces)
            piece.Glyphs = ShapeText(font, piece.Text);
}

TTextLines MakeLines(const QFont& font, const std::string& utf8, std::uint32_t flags, int width) {
    QFontMetrics fm(font);
    TTextLines out;
    out.LineHeight = fm.height();
    out.Ascent = fm.ascent();
    const QString text = QString::fromStdString(utf8);
    // A raw line keeps its "&", tabs and line breaks as plain characters.
    if (flags == kRawLine) {
        out.Lines.push_back(PiecesOf(text, TMeasure{fm, false, 8}));
    } else {
        const bool expandTabs = (flags & DT_EXPANDTABS) != 0;
        // Stops are eight average characters apart: an average of 6 gives 48. The lower bound of 1
        // keeps the tab division off zero.
        const TMeasure m{fm, expandTabs, expandTabs ? 8 * std::max(1, fm.averageCharWidth()) : 8};
        for (const QString& line : SplitLines(text, flags, width, m))
            out.Lines.push_back(PiecesOf(line, m));
    }
    for (const TTextLine& line : out.Lines)
        out.Width = std::max(out.Width, line.Width);
    ShapePieces(font, out);
    return out;
}

// Changes the painter's pen and perhaps its font, so callers save and restore around it.
void DrawLine(QPainter& painter, const TTextStyle& style, int x, int y, const TTextLine& line,
              const TTextLines& lines) {
    if (style.background)
        painter.fillRect(QRect(x, y, line.Width, lines.LineHeight), *style.background);
    painter.setPen(style.color);
    for (const TTextPiece& piece : line.Pieces)
        if (piece.Glyphs.isEmpty()) {
            painter.setFont(style.font);
            painter.drawText(QPoint(x + piece.X, y + lines.Ascent), piece.Text);
        } else {
            for (const QGlyphRun& run : piece.Glyphs)
                painter.drawGlyphRun(QPointF(x + piece.X, y + lines.Ascent), run);
        }
}

}  // namespace

// One cache per thread: painting is the GUI thread's, but a bitmap may be
// drawn on elsewhere.
std::shared_ptr<const TTextLines> CachedLines(const QFont& font, const std::string& text, std::uint32_t flags,
                                              int width) {
    thread_local TTextLayoutCache cache;
    // Flags that only place the text are dropped, so a centred and a left-aligned caption share
    // one entry.
    flags &= kLayoutFlags | kRawLine;
    // Without wrapping or ellipsis the width changes nothing; as 0 it lets rectangles of all
    // widths share the entry.
    if (!(flags & (DT_WORDBREAK | DT_END_ELLIPSIS)))
        width = 0;
    return cache.Find(font, text, flags, width, [&] { return MakeLines(font, text, flags, width); });
}

std::shared_ptr<const TTextLines> CachedLine(const QFont& font, const std::string& text) {
    return CachedLines(font, text, kRawLine, 0);
}

// Draws the first line only, so `lines` must not be empty; MakeLines gives at least one.
void DrawTextLine(QPainter& painter, const TTextStyle& style, int x, int y, const TTextLines& lines) {
    painter.save();
    DrawLine(painter, style, x, y, lines.Lines.front(), lines);
    painter.restore();
}

void DrawTextLine(QPainter& painter, const TTextStyle& style, int x, int y, const std::string& text) {
    DrawTextLine(painter, style, x, y, *CachedLine(style.font, text));
}

TSize MeasureTextLine(const QFont& font, const std::string& text) {
    const std::shared_ptr<const TTextLines> lines = CachedLine(font, text);
    return {lines->Width, lines->LineHeight};
}

int LayoutText(QPainter* painter, const TTextStyle& style, const std::string& utf8, TRect& r,
               std::uint32_t flags) {
    // The width is read before DT_CALCRECT can change `r`, so wrapping goes by the caller's
    // rectangle.
    return LayoutText(painter, style, *CachedLines(style.font, utf8, flags, r.Width()), r, flags);
}

int LayoutText(QPainter* painter, const TTextStyle& style, const TTextLines& t, TRect& r,
               std::uint32_t flags) {
    const int textHeight = t.Height();
    // Takes precedence over a painter: nothing is drawn.
    if (flags & DT_CALCRECT) {
        // The rectangle bounds the text: narrowed or widened to the widest line.
        r.Right = r.Left + t.Width;
        r.Bottom = r.Top + textHeight;
        return textHeight;
    }
    if (!painter)
        return textHeight;

    int y = r.Top;
    // Vertical alignment applies to a single line only: Top 10, height 30 and LineHeight 16 give y
    // = 17 when centred.
    if (flags & DT_SINGLELINE) {
        if (flags & DT_VCENTER)
            y = r.Top + (r.Height() - t.LineHeight) / 2;
        else if (flags & DT_BOTTOM)
            y = r.Bottom - t.LineHeight;
    }
    painter->save();
    // Set after save() so that restore() removes it; intersecting keeps the painter's earlier clip
    // in force.
    if (!(flags & DT_NOCLIP))
        painter->setClipRect(ToQRect(r), Qt::IntersectClip);
    for (const TTextLine& line : t.Lines) {
        // Each line is aligned by its own width, and DT_CENTER goes before DT_RIGHT.
        int x = r.Left;
        if (flags & DT_CENTER)
            x = r.Left + (r.Width() - line.Width) / 2;
        else if (flags & DT_RIGHT)
            x = r.Right - line.Width;
        DrawLine(*painter, style, x, y, line, t);
        y += t.LineHeight;
    }
    painter->restore();
    return textHeight;
}

}  // namespace corvane

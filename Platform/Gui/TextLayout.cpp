#include "Platform/Gui/TextLayout.h"

#include <QFontMetrics>
#include <vector>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/QtBridge.h"

namespace corvane {

namespace {

// "&x" marks an accelerator (the "&" is not shown), "&&" shows one "&".
QString StripPrefix(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        } else if (text[i] == u'&') {
            continue;
        }
        out += text[i];
    }
    return out;
}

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
        qsizetype lastBreak = -1;
        for (qsizetype i = 1; i <= rest.size(); ++i) {
            bool canBreak = i == rest.size() || IsBreakableAfter(rest[i - 1]) || IsBreakableBefore(rest[i]);
            if (!canBreak)
                continue;
            QString candidate = rest.left(i);
            while (candidate.endsWith(u' '))
                candidate.chop(1);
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
    if (lines.empty())
        lines.push_back(QString());
    return lines;
}

QString Ellipsize(const QString& line, int width, const TMeasure& m) {
    if (m.Width(line) <= width)
        return line;
    const QString dots = QStringLiteral("...");
    QString cut = line;
    while (!cut.isEmpty() && m.Width(cut + dots) > width)
        cut.chop(1);
    return cut + dots;
}

void DrawExpanded(QPainter& painter, const TTextStyle& style, int x, int y, const QString& line,
                  const TMeasure& m) {
    QFontMetrics& fm = const_cast<QFontMetrics&>(m.fm);
    if (style.background)
        painter.fillRect(QRect(x, y, m.Width(line), fm.height()), *style.background);
    painter.setPen(style.color);
    painter.setFont(style.font);
    if (!m.expandTabs || !line.contains(u'\t')) {
        painter.drawText(QPoint(x, y + fm.ascent()), line);
        return;
    }
    const QStringList parts = line.split(u'\t');
    int cx = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            cx = (cx / m.tabWidth + 1) * m.tabWidth;
        painter.drawText(QPoint(x + cx, y + fm.ascent()), parts[i]);
        cx += fm.horizontalAdvance(parts[i]);
    }
}

}  // namespace

void DrawTextLine(QPainter& painter, const TTextStyle& style, int x, int y, const std::string& text) {
    QFontMetrics fm(style.font);
    TMeasure m{fm, false, 8};
    painter.save();
    DrawExpanded(painter, style, x, y, QString::fromStdString(text), m);
    painter.restore();
}

int LayoutText(QPainter* painter, const TTextStyle& style, const std::string& utf8, TRect& r,
               std::uint32_t flags) {
    QFontMetrics fm(style.font);
    TMeasure m{fm, (flags & DT_EXPANDTABS) != 0, 8 * std::max(1, fm.averageCharWidth())};
    QString text = QString::fromStdString(utf8);
    if (!(flags & DT_NOPREFIX))
        text = StripPrefix(text);
    const int lineHeight = fm.height();
    const int width = r.Width();

    std::vector<QString> lines;
    if (flags & DT_SINGLELINE) {
        text.remove(u'\r');
        text.replace(u'\n', u' ');
        lines.push_back(text);
    } else {
        QString normalized = text;
        normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        normalized.replace(u'\r', u'\n');
        QStringList paragraphs = normalized.split(u'\n');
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

    int textWidth = 0;
    for (const auto& line : lines)
        textWidth = std::max(textWidth, m.Width(line));
    const int textHeight = lineHeight * static_cast<int>(lines.size());

    if (flags & DT_CALCRECT) {
        // The rectangle bounds the text: narrowed or widened to the widest line.
        r.Right = r.Left + textWidth;
        r.Bottom = r.Top + textHeight;
        return textHeight;
    }
    if (!painter)
        return textHeight;

    int y = r.Top;
    if (flags & DT_SINGLELINE) {
        if (flags & DT_VCENTER)
            y = r.Top + (r.Height() - lineHeight) / 2;
        else if (flags & DT_BOTTOM)
            y = r.Bottom - lineHeight;
    }
    painter->save();
    if (!(flags & DT_NOCLIP))
        painter->setClipRect(ToQRect(r), Qt::IntersectClip);
    for (const auto& line : lines) {
        int w = m.Width(line);
        int x = r.Left;
        if (flags & DT_CENTER)
            x = r.Left + (width - w) / 2;
        else if (flags & DT_RIGHT)
            x = r.Right - w;
        DrawExpanded(*painter, style, x, y, line, m);
        y += lineHeight;
    }
    painter->restore();
    return textHeight;
}

}  // namespace corvane

#include "Platform/Web/RichTextLines.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextObject>
#include <algorithm>
#include <array>
#include <string_view>

#include "Platform/Base/Text.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/HtmlWriter.h"

namespace corvane {
namespace {

constexpr auto kInlineElements =
    std::to_array<std::string_view>({"a", "b", "big", "br", "code", "em", "font", "i", "img", "s", "small",
                                     "span", "strike", "strong", "sub", "sup", "tt", "u"});
constexpr auto kPlainAttributes = std::to_array<std::string_view>({"class", "style", "title"});
constexpr auto kLinkAttributes = std::to_array<std::string_view>({"href", "target"});
constexpr auto kFontAttributes = std::to_array<std::string_view>({"color", "size", "face"});
constexpr auto kPictureAttributes =
    std::to_array<std::string_view>({"src", "width", "height", "alt", "border"});
// Styles that take a run out of the line's flow or keep its blanks.
constexpr std::array kBlockingStyles = {"display", "white-space", "float", "position"};
// What makes a rule depend on more than an element's ancestors.
constexpr std::array kSiblingSelectors = {"+", "~", "first-child", "last-child", "nth-", "only-", "empty"};
// Above this many distinct chains the formats are read again as needed.
constexpr std::size_t kMostFormats = 1024;

// Names as views: most compare unequal on their length alone.
template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool HasAttributesOnlyOf(const THtmlElement& element) {
    const std::string& name = element.Name();
    for (const auto& [attribute, value] : element.Attributes()) {
        if (attribute.starts_with("on"))
            continue;  // never handed to the rendering
        if (attribute == "style") {
            const std::string style = AsciiLower(value);
            if (std::any_of(kBlockingStyles.begin(), kBlockingStyles.end(),
                            [&](const char* s) { return style.find(s) != std::string::npos; }))
                return false;
            continue;
        }
        if (IsOneOf(attribute, kPlainAttributes) || (name == "a" && IsOneOf(attribute, kLinkAttributes)) ||
            (name == "font" && IsOneOf(attribute, kFontAttributes)) ||
            (name == "img" && IsOneOf(attribute, kPictureAttributes)))
            continue;
        return false;
    }
    return true;
}

// Characters the import would turn into anything but themselves or a blank.
bool HasOddCharacters(const QChar* begin, const QChar* end) {
    return std::any_of(begin, end, [](QChar c) {
        return (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') ||
               c == QChar::ParagraphSeparator || c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1;
    });
}

}  // namespace

// Walks a line's nodes in document order, as the import reads its markup.
class TRichTextLines::TBuilder {
public:
    explicit TBuilder(TRichTextLines& owner) : owner_(owner) {}

    bool Add(const THtmlElement& node) {
        if (node.Kind() == THtmlElement::TKind::Comment)
            return false;
        if (node.Kind() == THtmlElement::TKind::Text)
            return AddText(node);
        const std::string& name = node.Name();
        if (!IsOneOf(name, kInlineElements) || !HasAttributesOnlyOf(node))
            return false;
        const std::size_t outer = path_.size();
        if (name == "img") {
            AppendStartTag(node, THtmlWriteMode::Render, path_);
            return AddCharacter(outer, QChar::ObjectReplacementCharacter, TBlanks::Collapse);
        }
        if (name == "br") {
            path_ += "<br>";
            return AddCharacter(outer, QChar::LineSeparator, TBlanks::Remove);
        }
        const TTextFormat outerText = textFormat_;
        AppendStartTag(node, THtmlWriteMode::Render, path_);
        textFormat_ = nullptr;
        for (int i = 0; i < node.ChildCount(); ++i)
            if (!Add(*node.Child(i)))
                return false;
        path_.resize(outer);
        textFormat_ = outerText;
        return true;
    }

    // The line's runs, once every node was added.
    std::vector<std::pair<QString, QTextCharFormat>> Finish() { return std::move(runs_); }

private:
    // How the import treats the next blank: kept, kept once then dropped,
    // or dropped.
    enum class TBlanks { Preserve, Collapse, Remove };

    bool AddText(const THtmlElement& node) {
        const std::string& data = node.Data();
        if (data.empty())
            return true;
        // Every text of one element has the same format: read once.
        if (textFormat_ == nullptr) {
            path_ += 'x';
            textFormat_ = &owner_.FormatOf(path_, u'x');
            path_.pop_back();
        }
        if (!*textFormat_)
            return false;
        return AppendText(data, **textFormat_);
    }

    // The path ends in the character's own tag, taken off again (back to
    // `outer`) once its format is read.
    bool AddCharacter(std::size_t outer, QChar shown, TBlanks after) {
        const std::optional<QTextCharFormat>& format = owner_.FormatOf(path_, shown);
        path_.resize(outer);
        if (!format)
            return false;
        runs_.emplace_back(QString(shown), *format);
        blanks_ = after;
        return true;
    }

    // The import's rule for blanks: each run of them is one space, none at
    // the start of the line or after a line break; the one after a picture
    // stays. The text is decoded straight into the run it joins (a run of
    // the same format goes on) and its blanks folded there in place; false
    // for characters the import would change.
    bool AppendText(const std::string& utf8, const QTextCharFormat& format) {
        const bool joins = !runs_.empty() && runs_.back().second == format &&
                           runs_.back().first.front() != QChar::ObjectReplacementCharacter;
        if (!joins)
            runs_.emplace_back(QString(), format);
        QString& run = runs_.back().first;
        const qsizetype start = run.size();
        // UTF-8 never takes fewer bytes than UTF-16 takes code units.
        run.resize(start + static_cast<qsizetype>(utf8.size()));
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QChar* const first = run.data() + start;
        const QChar* const end = decoder.appendToBuffer(first, QByteArrayView(utf8.data(), utf8.size()));
        if (HasOddCharacters(first, end))
            return false;
        QChar* out = first;
        for (const QChar* in = first; in != end; ++in) {
            const QChar c = *in;
            if (c.isSpace() && c != QChar::Nbsp) {
                if (blanks_ == TBlanks::Remove)
                    continue;
                blanks_ = TBlanks::Remove;
                *out++ = u' ';
            } else {
                blanks_ = TBlanks::Preserve;
                *out++ = c;
            }
        }
        run.truncate(out - run.data());
        if (run.isEmpty())
            runs_.pop_back();
        return true;
    }

    // Formats stay where the owner keeps them while a line is built.
    using TTextFormat = const std::optional<QTextCharFormat>*;

    TRichTextLines& owner_;
    std::string path_;
    TTextFormat textFormat_ = nullptr;
    TBlanks blanks_ = TBlanks::Remove;
    std::vector<std::pair<QString, QTextCharFormat>> runs_;
};

TRichTextLines::TRichTextLines(const QTextDocument& document) : document_(document) {
    probe_.setUndoRedoEnabled(false);
}

bool TRichTextLines::FormatsHold() {
    const QString sheet = document_.defaultStyleSheet();
    const QFont font = document_.defaultFont();
    const QPalette palette = QGuiApplication::palette();
    // What the formats follow is set once a page and shared from then on:
    // mostly the very same objects line after line, not compared value by
    // value. One set anew (a page rendered again) is compared once, then
    // shared.
    const bool same =
        (sheet.isSharedWith(sheet_) || sheet == sheet_) && (font.isCopyOf(font_) || font == font_) &&
        (palette.isCopyOf(palette_) || palette.color(QPalette::Link) == palette_.color(QPalette::Link));
    sheet_ = sheet;
    font_ = font;
    palette_ = palette;
    if (!same) {
        formats_.clear();
        const std::string text = sheet_.toStdString();
        sheetAllowsChains_ = std::none_of(kSiblingSelectors.begin(), kSiblingSelectors.end(),
                                          [&](const char* s) { return text.find(s) != std::string::npos; });
    }
    return sheetAllowsChains_;
}

TRichTextLine TRichTextLines::Prepare(const std::vector<const THtmlElement*>& nodes, bool asMarkup) {
    TRichTextLine line;
    // Cleared only between lines: a line's builder holds formats.
    if (formats_.size() >= kMostFormats)
        formats_.clear();
    if (!asMarkup && FormatsHold()) {
        TBuilder builder(*this);
        bool fits = true;
        for (std::size_t i = 0; i < nodes.size() && fits; ++i)
            fits = builder.Add(*nodes[i]);
        if (fits) {
            line.Runs = builder.Finish();
            return line;
        }
    }
    std::string html;
    for (const THtmlElement* node : nodes)
        html += WriteOuterHtml(*node, THtmlWriteMode::Render);
    line.Html = QString::fromStdString(html);
    return line;
}

const std::optional<QTextCharFormat>& TRichTextLines::FormatOf(const std::string& markup, QChar shown) {
    if (auto found = formats_.find(markup); found != formats_.end())
        return found->second;
    probe_.clear();
    QTextCursor cursor(&probe_);
    cursor.insertFragment(QTextDocumentFragment::fromHtml(QString::fromStdString(markup), &document_));
    std::optional<QTextCharFormat> format;
    const QTextBlock block = probe_.firstBlock();
    if (probe_.blockCount() == 1 && block.text() == QString(shown)) {
        const QTextCharFormat read = block.begin().fragment().charFormat();
        // A picture of the import has an object of its own, placed in the
        // line's flow; Insert makes one like it.
        const QTextObject* object =
            read.hasProperty(QTextFormat::ObjectIndex) ? probe_.objectForFormat(read) : nullptr;
        const bool inFlow = object != nullptr && object->format().isFrameFormat() &&
                            object->format().toFrameFormat().position() == QTextFrameFormat::InFlow &&
                            read.isImageFormat();
        if (read.anchorNames().isEmpty() && (!read.hasProperty(QTextFormat::ObjectIndex) || inFlow)) {
            format = read;
            format->clearProperty(QTextFormat::ObjectIndex);
        }
    }
    return formats_.emplace(markup, std::move(format)).first->second;
}

void TRichTextLines::Insert(QTextCursor& cursor, const TRichTextLine& line) {
    if (line.Html) {
        cursor.insertHtml(*line.Html);
        return;
    }
    for (const auto& run : line.Runs)
        InsertRun(cursor, run);
}

bool TRichTextLines::InsertAsParagraph(QTextCursor& cursor, const TRichTextLine& line) {
    if (line.Html || line.Runs.empty() || line.Runs.back().first != QString(QChar::LineSeparator))
        return false;
    for (std::size_t i = 0; i + 1 < line.Runs.size(); ++i)
        InsertRun(cursor, line.Runs[i]);
    cursor.insertBlock(cursor.blockFormat(), cursor.charFormat());
    return true;
}

void TRichTextLines::InsertRun(QTextCursor& cursor, const std::pair<QString, QTextCharFormat>& run) {
    if (run.second.isImageFormat())
        cursor.insertImage(run.second.toImageFormat(), QTextFrameFormat::InFlow);
    else
        cursor.insertText(run.first, run.second);
}

}  // namespace corvane

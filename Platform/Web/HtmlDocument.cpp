#include "Platform/Web/HtmlDocument.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "Platform/Base/Paths.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/GraphicsObjects.h"
#include "Platform/Web/BreakChances.h"
#include "Platform/Web/ElementTextInPlace.h"
#include "Platform/Web/HtmlParser.h"
#include "Platform/Web/HtmlStyle.h"
#include "Platform/Web/HtmlWriter.h"
#include "Platform/Web/PreparedRendering.h"
#include "Platform/Web/RichTextDocument.h"
#include "Platform/Web/RichTextLines.h"
#include "Platform/Web/RichTextWriter.h"
#include "Platform/Web/WebView.h"

namespace corvane {
namespace {

bool IsValidUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString ignored = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !decoder.hasError();
}

bool IsGbkName(const std::string& charset) {
    std::string name = AsciiLower(charset);
    return name == "gb2312" || name == "gbk" || name == "gb18030" || name == "cp936";
}

// The charset a page names in its head ("charset=gb2312"), empty when none.
std::string DeclaredCharset(std::string_view bytes) {
    std::string head = AsciiLower(bytes.substr(0, 2048));
    std::size_t at = head.find("charset=");
    if (at == std::string::npos)
        return {};
    at += 8;
    while (at < head.size() && (head[at] == '"' || head[at] == '\''))
        ++at;
    std::size_t end = at;
    while (end < head.size() &&
           (std::isalnum(static_cast<unsigned char>(head[end])) || head[end] == '-' || head[end] == '_'))
        ++end;
    return head.substr(at, end - at);
}

// The page as UTF-8; `gbk` tells whether it was read as GBK.
std::string DecodePage(std::string_view bytes, std::string charset, bool& gbk) {
    gbk = false;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return std::string(bytes.substr(3));
    if (charset.empty())
        charset = DeclaredCharset(bytes);
    gbk = IsGbkName(charset) || (!EqualsIgnoreAsciiCase(charset, "utf-8") && !IsValidUtf8(bytes));
    return gbk ? GbkToUtf8(bytes) : std::string(bytes);
}

constexpr char kFieldPlace[] = "formfield:";
// Room around a field's text, in pixels.
constexpr int kEditPadding = 10;
constexpr int kEditBorder = 8;
constexpr int kButtonPadding = 24;
constexpr int kButtonBorder = 10;
constexpr int kSelectArrow = 36;
constexpr int kCheckBoxWidth = 20;
constexpr int kCheckBoxHeight = 18;
constexpr int kDefaultEditChars = 20;
constexpr int kMinFieldWidth = 40;
constexpr int kMaxFieldWidth = 400;

QUrl FolderUrl(const std::string& folder) {
    std::string path = folder;
    if (path.empty() || path.back() != '/')
        path += '/';
    return QUrl::fromLocalFile(QString::fromStdString(path));
}

// Where a page's relative addresses lead: its own address, or the program
// folder for a page written in place.
QUrl PageBaseUrl(const std::string& url) {
    QUrl address(QString::fromStdString(url));
    return address.scheme() == QLatin1String("about") ? FolderUrl(ProgramFolder()) : address;
}

std::string Lower(std::string_view s) {
    return AsciiLower(s);
}

long long SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Qt shapes a block's text when laying it out and, unless told to keep the
// glyphs, drops them and shapes it again at every paint. The lines of a chat
// are laid out once and painted many times.
void KeepShapedGlyphs(QTextBlock block) {
    for (; block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

// What the sheets give the page's body, as the import reads them. The body's
// style reaches only what the import reads inside the body: lines appended
// to the page are given it here.
struct TBodyLook {
    // Text naming no face or size of its own is drawn in the body's font
    // (the program's face and size where the sheets give none).
    QFont Font;
    // Lines appended to the body lie in paragraphs of its line height and
    // side margins. Its top and bottom margins stay out: they would part
    // every line from the next (the import gives them to the body's one
    // paragraph, and Qt leaves them out at the page's edges).
    QTextBlockFormat Paragraph;
    // The page's margins above and below, where the sheets give the body
    // one: Qt leaves a body's top and bottom margins out at the page's edges
    // and puts its document margin there (as a browser puts its default
    // margin where a page gives none).
    std::optional<qreal> TopEdge;
    std::optional<qreal> BottomEdge;
};

QFont BodyFont(const QTextCharFormat& body, QFont font) {
    const QFont program = QGuiApplication::font();
    const QStringList faces = body.fontFamilies().toStringList();
    font.setFamilies(faces.isEmpty() ? QStringList{program.family()} : faces);
    if (body.hasProperty(QTextFormat::FontPixelSize))
        font.setPixelSize(body.intProperty(QTextFormat::FontPixelSize));
    else if (body.hasProperty(QTextFormat::FontPointSize))
        font.setPointSizeF(body.fontPointSize());
    else if (program.pixelSize() > 0)
        font.setPixelSize(program.pixelSize());
    else
        font.setPointSizeF(program.pointSizeF());
    return font;
}

QTextBlockFormat BodyParagraph(const QTextBlockFormat& body) {
    QTextBlockFormat paragraph;
    if (body.hasProperty(QTextFormat::LineHeightType))
        paragraph.setLineHeight(body.lineHeight(), body.lineHeightType());
    if (body.hasProperty(QTextFormat::BlockLeftMargin))
        paragraph.setLeftMargin(body.leftMargin());
    if (body.hasProperty(QTextFormat::BlockRightMargin))
        paragraph.setRightMargin(body.rightMargin());
    return paragraph;
}

// Qt keeps no margin of 0 in a format: the probe starts from this one,
// which the sheets' own margins for the body replace.
constexpr qreal kNoEdge = 99999;

std::optional<qreal> GivenEdge(const QTextBlockFormat& body, QTextFormat::Property side) {
    const qreal margin = body.doubleProperty(side);
    if (body.hasProperty(side) && margin == kNoEdge)
        return std::nullopt;
    return margin;
}

// `font`: the rendering's font, whose other attributes stay.
TBodyLook BodyLook(const QString& sheet, const QFont& font) {
    QTextDocument probe;
    probe.setDefaultStyleSheet(
        QStringLiteral("body { margin-top: %1px; margin-bottom: %1px; }\n").arg(kNoEdge) + sheet);
    probe.setHtml(QStringLiteral("<html><body>x</body></html>"));
    const QTextBlock block = probe.begin();
    const QTextBlockFormat body = block.blockFormat();
    return {BodyFont(block.begin().fragment().charFormat(), font), BodyParagraph(body),
            GivenEdge(body, QTextFormat::BlockTopMargin), GivenEdge(body, QTextFormat::BlockBottomMargin)};
}

// A new rendering has a new root frame, with the document margin all round.
void SetPageEdges(QTextDocument& text, const TBodyLook& look) {
    if (!look.TopEdge && !look.BottomEdge)
        return;
    QTextFrameFormat format = text.rootFrame()->frameFormat();
    if (look.TopEdge)
        format.setTopMargin(*look.TopEdge);
    if (look.BottomEdge)
        format.setBottomMargin(*look.BottomEdge);
    text.rootFrame()->setFrameFormat(format);
}

// Lines appended to the body go into the rendering's last paragraph: the
// one paragraph of an empty body is the body's.
void ReadyForLines(QTextDocument& text, const QTextBlockFormat& paragraph) {
    if (text.characterCount() > 1 || paragraph.properties().isEmpty())
        return;
    QTextCursor(&text).setBlockFormat(paragraph);
}

// A line imported into the body's paragraph takes the import's paragraph
// format: the body's stays under it.
void KeepParagraphUnder(QTextCursor& cursor, QTextBlockFormat body) {
    body.merge(cursor.blockFormat());
    cursor.setBlockFormat(body);
}

}  // namespace

struct THtmlDocument::TAppendedLine {
    TRichTextLine Line;
    // A line ending in a line break (every chat line) ends its paragraph
    // instead (see ShowAppended).
    bool EndsInBreak = false;
};

THtmlDocument::THtmlDocument(std::string url)
    : url_(std::move(url)),
      richText_(std::make_unique<TRichTextDocument>()),
      lines_(std::make_unique<TRichTextLines>(*richText_)),
      appendTimer_(std::make_unique<QTimer>()) {
    appendTimer_->setSingleShot(true);
    QObject::connect(appendTimer_.get(), &QTimer::timeout, [this] { ShowAppended(); });
    QObject::connect(richText_.get(), &QTextDocument::contentsChanged, [this] {
        if (!rendering_ && designMode_)
            editsPending_ = true;
    });
    ReplacePage(ParseHtmlPage(""), url_);
}

THtmlDocument::~THtmlDocument() {
    if (view_)
        view_->ShowDocument(nullptr);
    QObject::disconnect(richText_.get(), nullptr, nullptr, nullptr);
}

THtmlElement* THtmlDocument::Head() const {
    return root_->Child(0);
}

THtmlElement* THtmlDocument::Body() const {
    return root_->Child(root_->ChildCount() - 1);
}

// --- lookup -------------------------------------------------------------------------

THtmlElement* THtmlDocument::GetElementById(std::string_view id) const {
    const_cast<THtmlDocument*>(this)->ReadBackEdits();
    return root_->Find(
        [&](const THtmlElement& e) { return e.HasAttribute("id") && e.GetAttribute("id") == id; });
}

std::vector<THtmlElement*> THtmlDocument::GetElementsByName(std::string_view name) const {
    const_cast<THtmlDocument*>(this)->ReadBackEdits();
    std::vector<THtmlElement*> found;
    std::vector<THtmlElement*> pending{root_.get()};
    // Depth first, children in order: document order.
    while (!pending.empty()) {
        THtmlElement* e = pending.back();
        pending.pop_back();
        if (e->IsElement() && e->HasAttribute("name") && e->GetAttribute("name") == name)
            found.push_back(e);
        for (int i = e->ChildCount(); i-- > 0;)
            pending.push_back(e->Child(i));
    }
    return found;
}

THtmlElement* THtmlDocument::All(std::string_view nameOrId) const {
    const_cast<THtmlDocument*>(this)->ReadBackEdits();
    return root_->Find([&](const THtmlElement& e) {
        return (e.HasAttribute("id") && e.GetAttribute("id") == nameOrId) ||
               (e.HasAttribute("name") && e.GetAttribute("name") == nameOrId);
    });
}

THtmlDocument* THtmlDocument::Frame(int index) const {
    return index >= 0 && index < FrameCount() ? frames_[static_cast<std::size_t>(index)].get() : nullptr;
}

// --- loading ------------------------------------------------------------------------

void THtmlDocument::LoadFromStream(std::string_view bytes) {
    LoadPage(bytes, "about:blank");
    richText_->setBaseUrl(FolderUrl(ProgramFolder()));
}

void THtmlDocument::Write(std::string_view html) {
    charset_ = "utf-8";
    ReplacePage(ParseHtmlPage(html), url_);
}

void THtmlDocument::LoadPage(std::string_view bytes, const std::string& url, const std::string& charset) {
    ShowParsedPage(ParsePage(bytes, charset), url);
}

THtmlDocument::TParsedPage THtmlDocument::ParsePage(std::string_view bytes, const std::string& charset) {
    TParsedPage parsed;
    // Cut before decoding too: a huge page costs no more than a capped one.
    std::string page = DecodePage(bytes.substr(0, kMaxHtmlBytes), charset, parsed.Gbk);
    parsed.Root = ParseHtmlPage(page);
    return parsed;
}

void THtmlDocument::ShowParsedPage(TParsedPage page, const std::string& url) {
    charset_ = page.Gbk ? "gbk" : "utf-8";
    ReplacePage(std::move(page.Root), url, std::move(page.Rendering));
}

std::string THtmlDocument::FieldPlaceName(int index) {
    return kFieldPlace + std::to_string(index);
}

int THtmlDocument::FieldOfPlaceName(const std::string& name) {
    if (!name.starts_with(kFieldPlace))
        return -1;
    const std::string digits = name.substr(sizeof(kFieldPlace) - 1);
    if (digits.empty() || digits.size() > 6 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return std::stoi(digits);
}

void THtmlDocument::ReplacePage(std::unique_ptr<THtmlElement> page, std::string url,
                                std::shared_ptr<TPreparedRendering> prepared) {
    root_ = std::move(page);
    root_->SetOwnerDocument(this);
    url_ = std::move(url);
    richText_->setBaseUrl(PageBaseUrl(url_));
    designMode_ = EqualsIgnoreAsciiCase(Body()->GetAttribute("contenteditable"), "true");
    BuildFrames();
    if (prepared && !designMode_)
        AdoptRendering(*prepared);
    else
        Render();
    if (OnPageReplaced)
        OnPageReplaced();
}

void THtmlDocument::BuildFrames() {
    frames_.clear();
    std::vector<THtmlElement*> pending{Body()};
    while (!pending.empty()) {
        THtmlElement* e = pending.back();
        pending.pop_back();
        if (e->Name() == "iframe" || e->Name() == "frame") {
            auto frame = std::make_unique<THtmlDocument>("about:blank");
            frame->Write(e->GetAttribute("srcdoc"));
            frames_.push_back(std::move(frame));
            continue;
        }
        for (int i = e->ChildCount(); i-- > 0;)
            pending.push_back(e->Child(i));
    }
}

void THtmlDocument::SetDesignMode(bool value) {
    ReadBackEdits();
    designMode_ = value;
    Render();
    if (view_)
        view_->ShowDocument(this);
}

// --- rendering ----------------------------------------------------------------------

bool THtmlDocument::ShownInView() const {
    return view_ && view_->ShownDocument() == this;
}

void THtmlDocument::Render() {
    // The tree holds the appended lines too: the whole rendering shows them.
    appended_.clear();
    rendering_ = true;
    int scroll = ShownInView() ? view_->verticalScrollBar()->value() : 0;
    if (designMode_) {
        const std::string styleSheets = CollectStyleSheets(*root_);
        richText_->setDefaultStyleSheet(QString::fromStdString(styleSheets));
        overflow_ = PageOverflow(styleSheets, Body()->GetAttribute("style"));
        // The body's own style is the text's default, not a format of each
        // character: what the user types reads back without it.
        THtmlStyle style(Body());
        QFont font = richText_->defaultFont();
        if (std::string family = style.FontFamily(); !family.empty())
            font.setFamily(QString::fromStdString(FontFamilyFor(family)));
        if (int points = std::atoi(style.FontSize().c_str()); points > 0)
            font.setPointSize(points);
        font.setBold(Lower(style.FontWeight()) == "bold");
        font.setItalic(Lower(style.FontStyle()) == "italic");
        font.setUnderline(style.TextDecorationUnderline());
        richText_->setDefaultFont(font);
        if (view_)
            view_->SetTextColor(style.Color().empty() ? QColor(Qt::black)
                                                      : QColor(QString::fromStdString(style.Color())));
        forms_.Clear();
        // Edits read back from the rendering: no characters of our own in it.
        richText_->setHtml(QString::fromStdString(
            "<html><body>" + WriteInnerHtml(*Body(), THtmlWriteMode::Render) + "</body></html>"));
    } else {
        overflow_ = RenderPage(*root_, *richText_, forms_);
    }
    ApplySideMargin();
    if (ShownInView()) {
        view_->ApplyOverflow(overflow_);
        view_->verticalScrollBar()->setValue(scroll);
    }
    rendering_ = false;
    editsPending_ = false;
    if (OnRendered)
        OnRendered();
}

TPageOverflow THtmlDocument::RenderPage(THtmlElement& root, TRichTextDocument& text, THtmlPageForms& forms) {
    const std::string styleSheets = CollectStyleSheets(root);
    // A page rendered again (a chat's rebuild) mostly has the same sheet:
    // kept as it is, it is neither read again nor compared again per line.
    const QString sheet = QString::fromStdString(styleSheets);
    if (sheet != text.defaultStyleSheet())
        text.setDefaultStyleSheet(sheet);
    // Lines appended to the page name no face or size: they take the
    // body's. A prepared rendering starts from the shown page's font: set
    // either way.
    const TBodyLook look = BodyLook(sheet, text.defaultFont());
    if (look.Font != text.defaultFont())
        text.setDefaultFont(look.Font);
    THtmlElement& body = *root.Child(root.ChildCount() - 1);
    forms.Collect(body);
    MeasureFields(forms, text.defaultFont());
    std::vector<bool> ourBreaks;
    const std::string html = WithBreakChances(
        WriteRenderHtml(body, [&forms](const THtmlElement& e) { return FieldMarkup(forms, e); }), ourBreaks);
    text.setHtml(QString::fromStdString("<html>" + html + "</html>"));
    SetPageEdges(text, look);
    MarkBreakChances(text, ourBreaks);
    ReadyForLines(text, look.Paragraph);
    return PageOverflow(styleSheets, body.GetAttribute("style"));
}

void THtmlDocument::PrepareRendering(TParsedPage& page, const std::string& url,
                                     const TRenderSettings* settings, QThread* owner) {
    THtmlElement& body = *page.Root->Child(page.Root->ChildCount() - 1);
    if (EqualsIgnoreAsciiCase(body.GetAttribute("contenteditable"), "true"))
        return;
    auto prepared = std::make_shared<TPreparedRendering>();
    prepared->Text = std::make_unique<TRichTextDocument>();
    TRichTextDocument& text = *prepared->Text;
    if (settings) {
        text.setDefaultFont(settings->DefaultFont);
        text.setDefaultTextOption(settings->TextOption);
        text.setDocumentMargin(settings->DocumentMargin);
    }
    text.setBaseUrl(PageBaseUrl(url));
    prepared->Overflow = RenderPage(*page.Root, text, prepared->Forms);
    text.moveToThread(owner);
    page.Rendering = std::move(prepared);
}

TRenderSettings THtmlDocument::RenderSettings() const {
    return {richText_->defaultFont(), richText_->defaultTextOption(), richText_->documentMargin()};
}

void THtmlDocument::AdoptRendering(TPreparedRendering& rendering) {
    appended_.clear();
    rendering_ = true;
    const int scroll = ShownInView() ? view_->verticalScrollBar()->value() : 0;
    QObject::disconnect(richText_.get(), nullptr, nullptr, nullptr);
    const std::unique_ptr<TRichTextDocument> old = std::exchange(richText_, std::move(rendering.Text));
    // The chat lines' cached formats belong to the rendering they were read from.
    lines_ = std::make_unique<TRichTextLines>(*richText_);
    WatchEdits();
    forms_ = std::move(rendering.Forms);
    overflow_ = rendering.Overflow;
    ApplySideMargin();
    // The view lets go of the old rendering before it goes.
    if (ShownInView()) {
        view_->ShowDocument(this);
        view_->verticalScrollBar()->setValue(scroll);
    }
    rendering_ = false;
    editsPending_ = false;
    if (OnRendered)
        OnRendered();
}

void THtmlDocument::WatchEdits() {
    QObject::connect(richText_.get(), &QTextDocument::contentsChanged, [this] {
        if (!rendering_ && designMode_)
            editsPending_ = true;
    });
}

void THtmlDocument::MeasureFields(THtmlPageForms& forms, const QFont& font) {
    const QFontMetrics metrics(font);
    const auto width = [](int w) { return std::clamp(w, kMinFieldWidth, kMaxFieldWidth); };
    for (THtmlPageField& entry : forms.Fields()) {
        const TFormField& field = entry.Field;
        switch (field.Kind) {
            case TFormFieldKind::Text:
            case TFormFieldKind::Password: {
                const int chars = field.Size > 0 ? field.Size : kDefaultEditChars;
                entry.Width = width(chars * metrics.averageCharWidth() + kEditPadding);
                entry.Height = metrics.height() + kEditBorder;
                break;
            }
            case TFormFieldKind::Submit:
                entry.Width =
                    width(metrics.horizontalAdvance(QString::fromStdString(field.Value)) + kButtonPadding);
                entry.Height = metrics.height() + kButtonBorder;
                break;
            case TFormFieldKind::CheckBox:
                entry.Width = kCheckBoxWidth;
                entry.Height = kCheckBoxHeight;
                break;
            case TFormFieldKind::Select: {
                int widest = 0;
                for (const TFormOption& option : field.Options)
                    widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(option.Text)));
                entry.Width = width(widest + kSelectArrow);
                entry.Height = metrics.height() + kEditBorder;
                break;
            }
            case TFormFieldKind::Hidden:
                entry.Width = entry.Height = 0;
                break;
        }
    }
}

std::string THtmlDocument::FieldMarkup(const THtmlPageForms& forms, const THtmlElement& element) {
    const int index = forms.FieldOf(&element);
    if (index < 0)
        return {};
    const THtmlPageField& entry = forms.Fields()[static_cast<std::size_t>(index)];
    if (entry.Width <= 0 || entry.Height <= 0)
        return {};
    return "<img src=\"" + FieldPlaceName(index) + "\" width=\"" + std::to_string(entry.Width) +
           "\" height=\"" + std::to_string(entry.Height) + "\" style=\"vertical-align: middle\">";
}

void THtmlDocument::ReadBackEdits() {
    if (!editsPending_)
        return;
    editsPending_ = false;
    THtmlElement* body = Body();
    body->RemoveChildren();
    for (auto& node : ParseHtmlFragment(RichTextToHtml(*richText_, richText_->baseUrl())))
        body->AppendChild(std::move(node));
}

void THtmlDocument::ContentChanged() {
    Render();
}

void THtmlDocument::ContentAppended(THtmlElement* parent, const std::vector<THtmlElement*>& added) {
    if (parent != Body() || designMode_) {
        Render();
        return;
    }
    // The first line of an empty rendering also sets its paragraph's format,
    // as only the import does.
    const bool first = appended_.empty() && richText_->characterCount() <= 1;
    appended_.push_back({lines_->Prepare({added.begin(), added.end()}, first),
                         !added.empty() && added.back()->Name() == "br"});
    if (!appendTimer_->isActive())
        appendTimer_->start(AppendDelayMs(SteadyMs() - lastShowMs_));
}

int THtmlDocument::AppendDelayMs(long long sinceShowMs) {
    return static_cast<int>(std::max<long long>(AppendShowMs, BusyShowMs - std::max(0LL, sinceShowMs)));
}

void THtmlDocument::ShowAppended() const {
    if (appendTimer_)
        appendTimer_->stop();
    if (!appended_.empty()) {
        lastShowMs_ = SteadyMs();
        const std::vector<TAppendedLine> lines = std::move(appended_);
        appended_.clear();
        const bool wasRendering = rendering_;
        rendering_ = true;
        QTextCursor cursor(richText_.get());
        cursor.movePosition(QTextCursor::End);
        const int firstNew = cursor.block().blockNumber();
        // The first line of an empty rendering is imported (ContentAppended).
        const bool empty = richText_->characterCount() <= 1;
        const QTextBlockFormat paragraph = cursor.blockFormat();
        // One edit: the page is laid out once, after it.
        cursor.beginEditBlock();
        for (const TAppendedLine& line : lines) {
            // A line break would keep all lines in one paragraph, laid out
            // again as a whole at every append.
            if (line.EndsInBreak && TRichTextLines::InsertAsParagraph(cursor, line.Line))
                continue;
            TRichTextLines::Insert(cursor, line.Line);
            if (empty && line.Line.Html && &line == &lines.front())
                KeepParagraphUnder(cursor, paragraph);
            if (line.EndsInBreak && richText_->characterAt(cursor.position() - 1) == QChar::LineSeparator) {
                cursor.deletePreviousChar();
                cursor.insertBlock(cursor.blockFormat(), cursor.charFormat());
            }
        }
        KeepShapedGlyphs(richText_->findBlockByNumber(firstNew));
        cursor.endEditBlock();
        rendering_ = wasRendering;
    }
    if (std::exchange(followEnd_, false))
        const_cast<THtmlDocument&>(*this).ScrollToEndNow();
}

int THtmlDocument::ScrollHeightOf(const THtmlElement* element) const {
    if (element != Body())
        return 0;
    ShowAppended();
    return static_cast<int>(std::ceil(richText_->size().height()));
}

int THtmlDocument::ScrollWidthOf(const THtmlElement* element) const {
    if (element != Body())
        return 0;
    ShowAppended();
    return static_cast<int>(std::ceil(richText_->size().width()));
}

void THtmlDocument::SetWordWrap(bool value) {
    QTextOption option = richText_->defaultTextOption();
    option.setWrapMode(value ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    richText_->setDefaultTextOption(option);
}

void THtmlDocument::SetSideMargin(int px) {
    sideMargin_ = std::max(px, 0);
    ApplySideMargin();
}

// A new rendering has a new root frame: the margins are set on each.
void THtmlDocument::ApplySideMargin() {
    QTextFrameFormat format = richText_->rootFrame()->frameFormat();
    if (format.leftMargin() == sideMargin_ && format.rightMargin() == sideMargin_)
        return;
    format.setLeftMargin(sideMargin_);
    format.setRightMargin(sideMargin_);
    richText_->rootFrame()->setFrameFormat(format);
}

// --- a text replaced ----------------------------------------------------------------

void THtmlDocument::TextReplaced(const THtmlElement& element, const std::string& oldText) {
    if (!ShowTextInPlace(element, oldText))
        Render();
}

bool THtmlDocument::ShowTextInPlace(const THtmlElement& element, const std::string& oldText) {
    // The run is found by the element's id in the rendering. Fields of
    // forms are placed after a rendering as a whole; added break chances
    // depend on the text around.
    const std::string id = element.Id();
    const std::string& newText = element.Child(0)->Data();
    if (designMode_ || !forms_.Fields().empty() || id.empty() || !RendersAsWritten(oldText) ||
        !RendersAsWritten(newText) || ElementsWithId(*root_, id) != 1)
        return false;
    std::vector<bool> ourBreaks;
    WithBreakChances(WriteRenderHtml(*Body(), [](const THtmlElement&) { return std::string(); }), ourBreaks);
    if (std::find(ourBreaks.begin(), ourBreaks.end(), true) != ourBreaks.end() ||
        RichText().toPlainText().contains(QChar(0x200B)))
        return false;
    const bool wasRendering = std::exchange(rendering_, true);
    const bool replaced =
        ReplaceElementText(*richText_, QString::fromStdString(id), QString::fromStdString(oldText),
                           QString::fromStdString(newText));
    rendering_ = wasRendering;
    return replaced;
}

// --- the window ---------------------------------------------------------------------

void THtmlDocument::Focus() {
    if (ShownInView())
        view_->setFocus(Qt::OtherFocusReason);
}

void THtmlDocument::ScrollTo(int x, int y) {
    if (!ShownInView())
        return;
    ShowAppended();
    view_->horizontalScrollBar()->setValue(x);
    view_->verticalScrollBar()->setValue(y);
}

void THtmlDocument::ScrollToEnd() {
    // Lines waiting to show: the scroll goes with them.
    if (!appended_.empty()) {
        followEnd_ = true;
        return;
    }
    ScrollToEndNow();
}

void THtmlDocument::HoldScrollBar() {
    if (ShownInView())
        view_->HoldVerticalBar();
}

void THtmlDocument::ScrollToEndNow() {
    ScrollTo(0, ScrollHeightOf(Body()));
}

int THtmlDocument::ScrollTop() const {
    ShowAppended();
    return ShownInView() ? view_->verticalScrollBar()->value() : 0;
}

int THtmlDocument::ScrollLeft() const {
    ShowAppended();
    return ShownInView() ? view_->horizontalScrollBar()->value() : 0;
}

THtmlElement* THtmlDocument::ElementFromPoint(int x, int y) const {
    ShowAppended();
    if (ShownInView()) {
        std::string href = view_->anchorAt(QPoint(x, y)).toStdString();
        if (!href.empty())
            if (THtmlElement* link = root_->Find([&](const THtmlElement& e) {
                    return e.Name() == "a" && e.HasAttribute("href") && e.GetAttribute("href") == href;
                }))
                return link;
    }
    return Body();
}

// --- selection and commands -----------------------------------------------------------

std::string THtmlDocument::SelectedText() const {
    ShowAppended();
    if (!ShownInView())
        return {};
    QString text = PageSelectedText(view_->textCursor());
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    text.remove(QChar::ObjectReplacementCharacter);
    return text.toStdString();
}

void THtmlDocument::ReplaceSelection(std::string_view text, bool html) {
    if (!designMode_)
        throw EWebError("the page is not editable");
    // Without a view the caret is at the end of the page.
    QTextCursor cursor = ShownInView() ? view_->textCursor() : QTextCursor(richText_.get());
    if (!ShownInView())
        cursor.movePosition(QTextCursor::End);
    if (!html) {
        cursor.insertText(QString::fromStdString(std::string(text)));
    } else {
        // Comments (the editor's line-break mark) survive as marks.
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t open = text.find("<!--", at);
            std::string_view piece = text.substr(at, open == std::string_view::npos ? open : open - at);
            if (!piece.empty()) {
                std::string safe;
                for (const auto& node : ParseHtmlFragment(piece))
                    safe += WriteOuterHtml(*node, THtmlWriteMode::Render);
                cursor.insertHtml(QString::fromStdString(safe));
            }
            if (open == std::string_view::npos)
                break;
            std::size_t close = text.find("-->", open + 4);
            std::size_t end = close == std::string_view::npos ? text.size() : close;
            InsertCommentMark(cursor,
                              QString::fromStdString(std::string(text.substr(open + 4, end - open - 4))));
            at = close == std::string_view::npos ? text.size() : close + 3;
        }
    }
    if (ShownInView())
        view_->setTextCursor(cursor);
    editsPending_ = true;
}

void THtmlDocument::SelectElement(THtmlElement*) {
    ShowAppended();
    if (ShownInView())
        view_->selectAll();
}

bool THtmlDocument::QueryCommandEnabled(std::string_view command) const {
    ShowAppended();
    if (!ShownInView())
        return false;
    std::string name = Lower(command);
    bool selection = view_->textCursor().hasSelection();
    if (name == "selectall")
        return !richText_->isEmpty();
    if (name == "copy")
        return selection;
    if (name == "cut" || name == "delete")
        return selection && designMode_;
    if (name == "paste")
        return designMode_;
    return false;
}

void THtmlDocument::ExecCommand(std::string_view command) {
    std::string name = Lower(command);
    if (name != "selectall" && name != "copy" && name != "cut" && name != "delete" && name != "paste")
        throw EWebError("unknown command: " + std::string(command));
    if (!QueryCommandEnabled(command))
        return;
    if (name == "selectall")
        view_->selectAll();
    else if (name == "copy")
        view_->copy();
    else if (name == "cut")
        view_->cut();
    else if (name == "delete")
        view_->textCursor().removeSelectedText();
    else
        view_->paste();
}

}  // namespace corvane

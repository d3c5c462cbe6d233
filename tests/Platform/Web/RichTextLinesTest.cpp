// Chat lines laid into the rendering straight from the element tree hold
// exactly what Qt's import of their markup gives: the same paragraphs, the
// same text and the same format on every character.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextObject>
#include <QThread>
#include <string>
#include <vector>

#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/HtmlParser.h"
#include "Platform/Web/HtmlWriter.h"
#include "Platform/Web/PreparedRendering.h"
#include "Platform/Web/RichTextDocument.h"
#include "Platform/Web/RichTextLines.h"
#include "tests/support/RichTextShown.h"

namespace corvane {
namespace {

using test::DescribeFormat;
using test::ExpectSameShown;

// The room chat's page style.
constexpr const char* kChatSheet =
    "body { margin: 4px 6px; background: #FFFFFF; color: #000000; font: 10pt SimSun, \"WenQuanYi Micro "
    "Hei\", "
    "sans-serif; line-height: 150%; word-wrap: break-word; }\n"
    "a { text-decoration: none; }\n"
    "a:hover { text-decoration: underline; }\n"
    ".nickrgb { color: #1F5FB4; }\n"
    "a.nickrgb { font-weight: bold; }\n"
    ".red { color: #E02020; }\n"
    "a.red { font-weight: bold; }\n"
    "img { border: 0; vertical-align: middle; }\n";

// Gives two documents the same start, so that a later difference comes from the line under test.
// The sheet must be set before any markup goes in: Qt applies a default style sheet only to HTML
// inserted after it.
void SetUpPage(QTextDocument& document, const char* sheet) {
    document.setDefaultStyleSheet(QString::fromUtf8(sheet));
    document.setHtml("<html><body></body></html>");
    // A line already there: the lines below are not the page's first.
    QTextCursor(&document).insertHtml("<a href=\"id:1:first\" class=\"nickrgb\">first</a>");
}

// One line of chat markup and the way it must take. Name labels the failures of its row.
struct TLineCase {
    const char* Name;
    const char* Html;
    bool Direct;  // laid in from the tree, not left to the import
};

// Shared by two tests: one lays each row alone into a fresh document, the other appends the direct
// rows one after another to a single page. A new direct row therefore has to hold in both
// settings.
const TLineCase kLines[] = {
    {"a room line",
     "<img src=\"Seal/3.png\"><img src=\"Dat/255.gif\"><a href=\"id:11:小明\" class=\"nickrgb\">小明(11)</a>"
     "<FONT class=\"nickrgb\"> 对 </FONT><FONT class=\"nickrgb\">大家</FONT><FONT class=\"nickrgb\"> 说: "
     "</FONT>"
     "hi<img src=\"Emotions/5.gif\"> (09:05:03)<BR>",
     true},
    {"a whisper", "<a href=\"id:11:x\" class=\"red\">x(11)</a><FONT class=\"red\"> 悄悄说: </FONT>hey<BR>",
     true},
    {"runs of blanks", "a   b\t\tc\r\nd  ", true},
    {"blanks at the start", "   lead", true},
    {"blanks across elements", "trail  <b> x</b>  <i>  y </i> z", true},
    {"a lone blank opening an element", "x<b> </b>y", true},
    {"a lone blank opening the last element", "x<b> </b>", true},
    {"a lone blank between elements", "<b>x</b> <i>y</i>", true},
    {"a blank after a picture", "<img src=\"a.gif\"> after<img src=\"b.gif\">  <img src=\"c.gif\">", true},
    {"line breaks inside", "a<br> b<br><br>  c<BR>", true},
    {"no-break spaces", "a&nbsp;&nbsp;b <b>&nbsp;</b>c&nbsp; d", true},
    {"full-width blanks", "你好　世界　 ！", true},
    {"font attributes",
     "<font color=\"#ff0000\" size=\"5\" face=\"Arial\">big</font><font size=\"+2\">up</font><font "
     "size=\"1\">s</font>",
     true},
    {"nested link", "<a href=\"id:1:x\"><font class=\"red\"><b>n<i>i</i></b></font></a> t", true},
    {"inline styles",
     "<span style=\"color: #00ff00; font-weight: bold\">s</span><span style=\"font-size: "
     "14pt\">p</span><FONT "
     "STYLE=\"color: #0000FF\">第1首歌</FONT>",
     true},
    {"text elements",
     "<u>u</u><s>s</s><strike>k</strike><sub>2</sub><sup>3</sup><big>B</big><small>m</small>"
     "<code>c</code><tt>t</tt><em>e</em><strong>g</strong>",
     true},
    {"a plain link", "<a href=\"http://example.com/\">example</a>", true},
    {"a sized picture", "<img src=\"a.gif\" width=\"20\" height=\"10\" alt=\"a\" border=\"0\">", true},
    {"escaped markup", "1 &lt; 2 &gt; 0 &amp; a&amp;amp;b &#65;", true},
    {"an event attribute", "<b onclick=\"x()\">b</b>", true},
    {"a paragraph", "<p>para</p>tail", false},
    {"a table", "<table><tr><td>x</td></tr></table>", false},
    {"a comment", "a <!--c--> b", false},
    {"a hidden run", "<span style=\"display:none\">h</span>v", false},
    {"kept blanks", "<span style=\"white-space: pre\">a  b</span>", false},
    {"a named anchor", "<a name=\"top\">t</a>", false},
    {"a floating picture", "<img src=\"a.gif\" align=\"left\">x", false},
    {"a division", "<div>d</div>", false},
};

// GoogleTest makes a new fixture for each test, so the harness is there before a test's documents
// are made and outlives them.
class RichTextLinesTest : public ::testing::Test {
protected:
    TGuiHarness gui_;
};

// Takes each row both ways, by Qt's insertHtml and by Prepare and Insert, into two equal documents
// and compares the outcome. Rows marked as not direct are compared as well, since Insert has to
// lay in what was left to the import.
TEST_F(RichTextLinesTest, EachLineShowsAsImportingItsMarkupShowsIt) {
    for (const TLineCase& c : kLines) {
        TRichTextDocument imported, direct;
        SetUpPage(imported, kChatSheet);
        SetUpPage(direct, kChatSheet);

        // Owns the elements; the raw pointers collected in the line below are good only as long as
        // this lives.
        const auto nodes = ParseHtmlFragment(c.Html);
        std::string markup;
        // The import is given markup written back from the parsed tree, not the row's own text, so
        // both ways start from the same elements.
        std::vector<const THtmlElement*> line;
        for (const auto& node : nodes) {
            markup += WriteOuterHtml(*node, THtmlWriteMode::Render);
            line.push_back(node.get());
        }
        QTextCursor importCursor(&imported);
        // A new cursor stands at the start of the document; without this move the line would land
        // in front of the one already there.
        importCursor.movePosition(QTextCursor::End);
        importCursor.insertHtml(QString::fromStdString(markup));

        TRichTextLines lines(direct);
        const TRichTextLine prepared = lines.Prepare(line);
        // Html is set when the line is left to the import and empty when it was read from the
        // tree. Without this check a Prepare that sent everything to the import would still pass
        // the comparison below.
        EXPECT_EQ(!prepared.Html.has_value(), c.Direct) << c.Name;
        QTextCursor directCursor(&direct);
        directCursor.movePosition(QTextCursor::End);
        TRichTextLines::Insert(directCursor, prepared);

        ExpectSameShown(imported, direct, c.Name);
    }
}

// Lines put together from the pieces chat lines are made of (elements in
// any nesting, blanks of every kind at every edge, pictures, line breaks):
// whatever the direct way takes shows as the import shows it.
TEST_F(RichTextLinesTest, MixedLinesShowAsImportingTheirMarkupShowsThem) {
    // Blanks at the start, the end, both or alone, so that blanks meet across element borders in
    // many ways once the pieces are joined.
    const char* const texts[] = {"a",  " ",      "  ",       " b ",  "\t",  "你好",
                                 "　", "&nbsp;", " &nbsp; ", "x\ny", "c  d"};
    const char* const opens[] = {"<b>",
                                 "<i>",
                                 "<a href=\"id:1:n\" class=\"nickrgb\">",
                                 "<FONT class=\"red\">",
                                 "<font color=\"#00ff00\" size=\"4\">",
                                 "<span style=\"font-weight: bold\">",
                                 "<u>"};
    // Goes with the opening tags by index: the tag opened as opens[3] is closed by closes[3]. A
    // piece added to one list needs its partner at the same place in the other.
    const char* const closes[] = {"</b>", "</i>", "</a>", "</FONT>", "</font>", "</span>", "</u>"};
    const char* const atoms[] = {"<img src=\"e/1.gif\">", "<BR>", "<img src=\"e/2.gif\" width=\"12\">"};
    // A fixed seed makes the same 300 lines on every run, so a failure can be repeated.
    unsigned seed = 12345;
    // A linear congruential generator on wrapping unsigned arithmetic; the higher bits are used,
    // as the low ones repeat after few steps. The first call takes the seed to 3554416254, which
    // shifted by 16 is 54236, and modulo 8 gives 4: the first line has 2 + 4 = 6 pieces. The
    // argument must not be zero.
    const auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    // Counts the lines Prepare took from the tree; the check after the loop needs it to reach
    // every round.
    int direct = 0;
    for (int round = 0; round < 300; ++round) {
        std::string html;
        // Indexes of the elements still open, the innermost at the back.
        std::vector<int> open;
        // From 2 to 9 pieces. A closing piece drawn with nothing open adds nothing, so a line can
        // come out shorter, even empty.
        const int pieces = 2 + static_cast<int>(next(8));
        for (int p = 0; p < pieces; ++p) {
            switch (next(4)) {
                case 0:
                    open.push_back(static_cast<int>(next(std::size(opens))));
                    html += opens[open.back()];
                    break;
                case 1:
                    if (!open.empty()) {
                        html += closes[open.back()];
                        open.pop_back();
                    }
                    break;
                case 2:
                    html += atoms[next(std::size(atoms))];
                    break;
                default:
                    html += texts[next(std::size(texts))];
            }
        }
        // Closes what is still open from the innermost outwards, so the markup is properly nested:
        // <b><i>x ends as <b><i>x</i></b>.
        for (; !open.empty(); open.pop_back())
            html += closes[open.back()];

        TRichTextDocument imported, directDoc;
        SetUpPage(imported, kChatSheet);
        SetUpPage(directDoc, kChatSheet);
        const auto nodes = ParseHtmlFragment(html);
        std::string markup;
        std::vector<const THtmlElement*> line;
        for (const auto& node : nodes) {
            markup += WriteOuterHtml(*node, THtmlWriteMode::Render);
            line.push_back(node.get());
        }
        QTextCursor importCursor(&imported);
        importCursor.movePosition(QTextCursor::End);
        importCursor.insertHtml(QString::fromStdString(markup));
        TRichTextLines lines(directDoc);
        const TRichTextLine prepared = lines.Prepare(line);
        direct += !prepared.Html.has_value();
        QTextCursor directCursor(&directDoc);
        directCursor.movePosition(QTextCursor::End);
        TRichTextLines::Insert(directCursor, prepared);
        // The generated markup is the label, so a failure names the line that caused it.
        ExpectSameShown(imported, directDoc, html);
    }
    // The comparison alone would also pass for lines handed to the import, so the count has to
    // show that none was.
    EXPECT_EQ(direct, 300) << "every such line goes the direct way";
}

// Rules that look at an element's neighbours cannot be read per chain of
// elements: every line goes to the import.
TEST_F(RichTextLinesTest, RulesOnNeighboursLeaveEveryLineToTheImport) {
    // The sheet alone decides: the line below has no span, so the second rule matches nothing in
    // it, and still the line goes to the import.
    for (const char* sheet :
         {"b + i { color: red; }", "span ~ b { color: red; }", "b:first-child { color: red; }"}) {
        TRichTextDocument direct;
        SetUpPage(direct, sheet);
        TRichTextLines lines(direct);
        const auto nodes = ParseHtmlFragment("<b>x</b><i>y</i>");
        EXPECT_TRUE(lines.Prepare({nodes[0].get(), nodes[1].get()}).Html.has_value()) << sheet;
    }
}

// Formats read once follow the page: a new style sheet or font is read
// again.
TEST_F(RichTextLinesTest, FormatsFollowTheStyleSheetAndFont) {
    // One TRichTextLines serves the whole test while sheet, font and palette change under it.
    // Making a new one after a change would hide formats kept too long.
    TRichTextDocument document;
    SetUpPage(document, ".c { color: #112233; }");
    TRichTextLines lines(document);
    const auto nodes = ParseHtmlFragment("<span class=\"c\">x</span>");
    const std::vector<const THtmlElement*> line{nodes[0].get()};
    // The size is asserted first, as reading Runs[0] of an empty list would be undefined. A run's
    // second member is its character format.
    ASSERT_EQ(lines.Prepare(line).Runs.size(), 1u);
    EXPECT_EQ(lines.Prepare(line).Runs[0].second.foreground().color(), QColor("#112233"));

    // Nothing tells the lines object of the change; the next Prepare has to notice it by itself.
    document.setDefaultStyleSheet(".c { color: #445566; }");
    ASSERT_EQ(lines.Prepare(line).Runs.size(), 1u);
    EXPECT_EQ(lines.Prepare(line).Runs[0].second.foreground().color(), QColor("#445566"));

    // A size in percent depends on the document's font, so here a change of font alone, with the
    // sheet left as it is, must lead to a new reading.
    document.setDefaultStyleSheet(".c { font-size: 150%; }");
    QFont font = document.defaultFont();
    font.setPointSize(10);
    document.setDefaultFont(font);
    // The format at 10 points, kept only for the failure message, where it shows whether the old
    // format was used again.
    const QTextCharFormat small = lines.Prepare(line).Runs.at(0).second;
    font.setPointSize(20);
    document.setDefaultFont(font);
    // The expected format comes from Qt's own import under the same sheet and the 20 point font,
    // so the test needs no knowledge of how Qt stores a size in percent. Both must be set before
    // the insertion.
    QTextDocument reference;
    reference.setDefaultStyleSheet(document.defaultStyleSheet());
    reference.setDefaultFont(font);
    QTextCursor(&reference).insertHtml("<span class=\"c\">x</span>");
    EXPECT_EQ(lines.Prepare(line).Runs.at(0).second, reference.firstBlock().begin().fragment().charFormat())
        << DescribeFormat(small);

    // Links take the application's link colour as it is when they come.
    const auto links = ParseHtmlFragment("<a href=\"x\">y</a>");
    const std::vector<const THtmlElement*> link{links[0].get()};
    // The palette belongs to the whole application, so it is put back after the loop for the tests
    // that run later in this process.
    const QPalette original = QGuiApplication::palette();
    // Two colours in turn: a link format kept from the first round would still be green in the
    // second.
    for (const char* colour : {"#00aa00", "#aa0000"}) {
        QPalette palette = original;
        palette.setColor(QPalette::Link, QColor(colour));
        QGuiApplication::setPalette(palette);
        ASSERT_EQ(lines.Prepare(link).Runs.size(), 1u);
        EXPECT_EQ(lines.Prepare(link).Runs[0].second.foreground().color(), QColor(colour));
    }
    QGuiApplication::setPalette(original);
}

// The body's paragraph in kChatSheet: its line height and side margins.
QTextBlockFormat ChatBodyParagraph() {
    // Only these three properties are set, so merging this format into a paragraph leaves its
    // others alone. The sheet's "margin: 4px 6px" gives the 6 at the sides; its 4 above and below
    // is left out, as the page's paragraphs carry none.
    QTextBlockFormat paragraph;
    paragraph.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    paragraph.setLeftMargin(6);
    paragraph.setRightMargin(6);
    return paragraph;
}

// The page's own appending: lines from the tree, the first one into an
// empty page, each ending its paragraph, show as importing their markup
// one by one showed them, in paragraphs of the body's line height and side
// margins.
TEST_F(RichTextLinesTest, ThePageShowsAppendedLinesAsTheImportDid) {
    // The page appends through InsertAdjacentHTML while the reference repeats the outcome by hand
    // with Qt's import. Both gather all direct rows and are compared once at the end, so formats
    // carried over from one line to the next are covered too.
    THtmlDocument page;
    page.Write(std::string("<html><head><style>") + kChatSheet + "</style></head><body></body></html>");
    TRichTextDocument reference;
    reference.setDefaultStyleSheet(QString::fromUtf8(kChatSheet));
    reference.setHtml(QString::fromStdString(
        WriteRenderHtml(*page.Body(), [](const THtmlElement&) { return std::string(); })));
    QTextCursor cursor(&reference);
    // Formats the first, still empty paragraph; later ones take their format from the insertBlock
    // call that ends each line.
    cursor.setBlockFormat(ChatBodyParagraph());
    for (const TLineCase& c : kLines) {
        // Rows such as tables and divisions bring paragraphs of their own, which the steps below,
        // made for one paragraph a line, do not cover.
        if (!c.Direct)
            continue;
        // Each line must end in a break, as the steps below turn it into the end of a paragraph:
        // "x<b> </b>" becomes "x<b> </b><BR>", while "a whisper" stays as it is.
        const std::string line = std::string(c.Html) + (std::string(c.Html).ends_with("<BR>") ? "" : "<BR>");
        page.Body()->InsertAdjacentHTML("beforeEnd", line);
        std::string markup;
        for (const auto& node : ParseHtmlFragment(line))
            markup += WriteOuterHtml(*node, THtmlWriteMode::Render);
        cursor.movePosition(QTextCursor::End);
        cursor.insertHtml(QString::fromStdString(markup));
        // Puts the body's line height and margins back on the paragraph in case the import changed
        // them, before the next paragraph copies its format.
        cursor.mergeBlockFormat(ChatBodyParagraph());
        // Qt's import turns a <BR> into a line separator character. Were the last character
        // another one, the deletion below would take away text of the line.
        ASSERT_EQ(reference.characterAt(cursor.position() - 1), QChar::LineSeparator) << c.Name;
        cursor.deletePreviousChar();
        // Replaces the deleted break with a real paragraph end. The cursor is left in an empty
        // paragraph of the same format, where the next row goes.
        cursor.insertBlock(cursor.blockFormat(), cursor.charFormat());
    }
    ExpectSameShown(reference, page.RichText(), "the page");
}

// Appended lines name no face or size of their own: they are drawn in the
// font the page's sheets give its body, and lie in paragraphs of the body's
// line height and side margins. A page giving none leaves the application's
// face and size and paragraphs of their own height, as before any page.
TEST_F(RichTextLinesTest, AppendedLinesTakeTheBodysFontLineHeightAndSideMargins) {
    // One document for all cases: each Write has to replace the font and paragraph formats of the
    // sheet before, or a later case that expects the application's own would fail.
    THtmlDocument page;
    const QFont application = QGuiApplication::font();
    const QStringList applicationFace{application.family()};
    // Joins the families in their order, so that one comparison covers names, number and order.
    const auto faces = [](const QTextDocument& text) {
        return text.defaultFont().families().join("|").toStdString();
    };
    // QFont reports -1 for the unit a font is not set in, so each row has a real value in one size
    // field and -1 in the other.
    const struct {
        const char* Sheet;
        QStringList Faces;
        qreal PointSize;  // -1: in pixels
        int PixelSize;    // -1: in points
        QTextBlockFormat::LineHeightTypes LineHeightType;
        // Its unit follows the type: percent for ProportionalHeight (150), pixels for
        // MinimumHeight (20), and 0 where single height needs no value.
        qreal LineHeight;
        qreal SideMargin;
    } cases[] = {
        {kChatSheet,
         {"SimSun", "WenQuanYi Micro Hei", "sans-serif"},
         10,
         -1,
         QTextBlockFormat::ProportionalHeight,
         150,
         6},
        // In pixels, as the import reads it: a line with a taller picture grows.
        {"body { font-size: 13px; line-height: 20px; margin: 0 9px; }", applicationFace, -1, 13,
         QTextBlockFormat::MinimumHeight, 20, 9},
        {"body { color: #FF0000; }", applicationFace, application.pointSizeF(), -1,
         QTextBlockFormat::SingleHeight, 0, 0},
        {"body { font-family: \"DejaVu Serif\"; } p { font-family: Arial; line-height: 200%; }",
         {"DejaVu Serif"},
         application.pointSizeF(),
         -1,
         QTextBlockFormat::SingleHeight,
         0,
         0},
        {"p { font: 12pt Arial; }", applicationFace, application.pointSizeF(), -1,
         QTextBlockFormat::SingleHeight, 0, 0},
    };
    // In the rows with a rule for p, Arial and the 200% must not show: only what the sheet gives
    // the body reaches appended lines.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sheet);
        page.Write(std::string("<html><head><style>") + c.Sheet + "</style></head><body></body></html>");
        // The first line goes into an empty page and the second after an existing one; both have
        // to end up in the same format.
        page.Body()->InsertAdjacentHTML("beforeEnd", "<b>first</b> line<BR>");
        page.Body()->InsertAdjacentHTML("beforeEnd", "second <a href=\"x\">line</a><BR>");
        const QTextDocument& text = page.RichText();
        EXPECT_EQ(faces(text), c.Faces.join("|").toStdString());
        EXPECT_EQ(text.defaultFont().pointSizeF(), c.PointSize);
        EXPECT_EQ(text.defaultFont().pixelSize(), c.PixelSize);
        // Two lines, each ending its paragraph, and the empty paragraph after the second.
        ASSERT_EQ(text.blockCount(), 3);
        // Includes the empty last paragraph, which the next appended line would fill.
        for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
            const QTextBlockFormat format = block.blockFormat();
            EXPECT_EQ(format.lineHeightType(), c.LineHeightType) << block.blockNumber();
            EXPECT_EQ(format.lineHeight(), c.LineHeight) << block.blockNumber();
            EXPECT_EQ(format.leftMargin(), c.SideMargin) << block.blockNumber();
            EXPECT_EQ(format.rightMargin(), c.SideMargin) << block.blockNumber();
            // The body's margins above and below would part the lines.
            EXPECT_EQ(format.topMargin(), 0) << block.blockNumber();
            EXPECT_EQ(format.bottomMargin(), 0) << block.blockNumber();
        }
    }
    // A page rendered ahead starts from the shown page's font.
    page.Write(std::string("<html><head><style>") + kChatSheet + "</style></head><body>x</body></html>");
    // Taken while the page shows the chat sheet's SimSun at 10 points. The plain page prepared
    // with it has no sheet, so it must come out in the application's face and size, not in those
    // of the shown page.
    const TRenderSettings settings = page.RenderSettings();
    THtmlDocument::TParsedPage plain = THtmlDocument::ParsePage("<html><body>x</body></html>");
    THtmlDocument::PrepareRendering(plain, "about:blank", &settings, QThread::currentThread());
    // Asserted before the pointer is followed below.
    ASSERT_TRUE(plain.Rendering);
    EXPECT_EQ(faces(*plain.Rendering->Text), applicationFace.join("|").toStdString());
    EXPECT_EQ(plain.Rendering->Text->defaultFont().pointSizeF(), application.pointSizeF());
}

// Lines after a quiet spell show within AppendShowMs; a stream of lines
// shows at most every BusyShowMs.
TEST(HtmlDocumentAppendDelay, QuietPagesShowSoonStreamsAtMostTenTimesASecond) {
    // The delay is what is left of BusyShowMs since the last showing, held between AppendShowMs
    // and BusyShowMs. After 10 ms it is BusyShowMs - 10; one millisecond past the point where
    // AppendShowMs is left, it stays at AppendShowMs and shrinks no more. A negative time counts
    // as none passed, so the wait never exceeds BusyShowMs.
    struct {
        long long SinceShowMs;
        int DelayMs;
    } cases[] = {
        {0, THtmlDocument::BusyShowMs},
        {10, THtmlDocument::BusyShowMs - 10},
        {THtmlDocument::BusyShowMs - THtmlDocument::AppendShowMs, THtmlDocument::AppendShowMs},
        {THtmlDocument::BusyShowMs - THtmlDocument::AppendShowMs + 1, THtmlDocument::AppendShowMs},
        {THtmlDocument::BusyShowMs, THtmlDocument::AppendShowMs},
        {3'600'000, THtmlDocument::AppendShowMs},
        {-5, THtmlDocument::BusyShowMs},  // a clock read before the showing
    };
    for (const auto& c : cases)
        EXPECT_EQ(THtmlDocument::AppendDelayMs(c.SinceShowMs), c.DelayMs) << c.SinceShowMs;
}

}  // namespace
}  // namespace corvane

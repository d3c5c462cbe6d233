// The lines a room sends, as its engine makes them (said and whispered,
// system lines, pictures, links, marked-up names, bad words filtered), appended
// to the chat view laid in straight from the page's tree show exactly as
// importing each line's markup into the same page shows it: every
// paragraph, text and format alike.

#include <gtest/gtest.h>

#include <QTextBlockFormat>
#include <QTextCursor>
#include <string>
#include <vector>

#include "Client/ClientUI/Chat/HtmlChatView.h"
#include "Client/ClientUI/Room/BadWordFilter.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/ChatLines.h"
#include "Corvane/Html/HtmlContext.h"
#include "CorvaneTestPaths.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlParser.h"
#include "Platform/Web/HtmlWriter.h"
#include "Platform/Web/RichTextDocument.h"
#include "Platform/Web/WebBrowser.h"
#include "tests/Client/ClientUI/Chat/ChatFixture.h"
#include "tests/support/RichTextShown.h"

namespace corvane::test {
namespace {

// One kind of line: its name labels a failed comparison, and its markup is fed to both the view
// and the reference.
struct TRoomLine {
    const char* Name;
    std::string Html;
};

std::vector<TRoomLine> RoomLines(const THtmlContext& context) {
    // The filter runs over the finished line and not only over the spoken text, so the entry "<b>"
    // meets real markup there.
    const std::vector<std::string> badWords = {"坏蛋", "<b>"};
    const auto said = [&](TChatLineArgs args) { return FormatChatLine(context, args); };
    // The count of entries is checked at the end of the test, so a new kind of line needs that
    // number raised too.
    return {
        {"said to everyone", said({.SenderNick = "话痨",
                                   .Text = "大家好 hello",
                                   .SenderId = 2001,
                                   .OwnId = 1001,
                                   .SenderRole = 70,
                                   .SenderLevel = 3,
                                   .SenderSeal = 3})},
        {"said to me",
         said({.SenderNick = "阿强", .Text = "你好", .SenderId = 2002, .ReceiverId = 1001, .OwnId = 1001})},
        {"said to someone", said({.SenderNick = "阿强",
                                  .ReceiverNick = "小美",
                                  .Text = "hi",
                                  .SenderId = 2002,
                                  .ReceiverId = 2003,
                                  .OwnId = 1001,
                                  .ReceiverSeal = 5})},
        {"whispered to me", said({.SenderNick = "小美",
                                  .Text = "悄悄话",
                                  .SenderId = 2003,
                                  .ReceiverId = 1001,
                                  .OwnId = 1001,
                                  .Stealthily = true})},
        {"whispered between others", said({.SenderNick = "小美",
                                           .ReceiverNick = "阿强",
                                           .Text = "嘘",
                                           .SenderId = 2003,
                                           .ReceiverId = 2002,
                                           .OwnId = 1001,
                                           .Stealthily = true})},
        {"emoticons",
         said({.SenderNick = "话痨", .Text = "笑\\e105 和 \\E102 end", .SenderId = 2001, .OwnId = 1001})},
        {"a link and markup in the text",
         said({.SenderNick = "话痨",
               .Text = "<a href=\"http://example.com/\">网站</a> <b>粗</b><FONT STYLE=\"color: "
                       "#0000FF\">第1首歌</FONT>",
               .SenderId = 2001,
               .OwnId = 1001})},
        {"names with markup-like characters", said({.SenderNick = "<b>&amp;\"'名",
                                                    .ReceiverNick = "a<i>b</i>&c",
                                                    .Text = "1 < 2 & 3 > 0",
                                                    .SenderId = 2004,
                                                    .ReceiverId = 2005,
                                                    .OwnId = 1001})},
        {"runs of blanks",
         said({.SenderNick = "话痨", .Text = "  a   b\t c  ", .SenderId = 2001, .OwnId = 1001})},
        {"bad words filtered",
         FilterBadWords(
             said({.SenderNick = "话痨", .Text = "你这个坏蛋 <b>粗</b>", .SenderId = 2001, .OwnId = 1001}),
             badWords)},
        {"a system message", FormatSystemMessage("房间将在 <b>5</b> 分钟后关闭")},
        {"a system notice", FormatSystemNotice(context, "欢迎来到本房间")},
        {"a video request", FormatVideoRequest(context, "小美<&>", 2003)},
    };
}

// ChatFixture supplies the form, the gui harness and ShowForm used below.
class RoomChatLinesShownTest : public ChatFixture {};

// Two documents grow side by side: the view's own page through AppendHtml, and a reference built
// with Qt's HTML import. They are compared after every line, so the first difference is reported
// under the name of the line that caused it, and later lines are also checked against everything
// above them.
TEST_F(RoomChatLinesShownTest, EveryKindOfRoomLineShowsAsImportingItsMarkup) {
    auto* view = new THtmlChatView(form);
    view->SetParent(form);
    view->SetAlign(alClient);
    ShowForm();
    view->InitView("", 0);
    // Pending messages are run before the page is taken from the view, so that the reference is
    // copied from the page as it stands after InitView.
    gui.ProcessMessages();
    THtmlDocument& page = *view->wb()->Document();

    // The reference: the template's page as rendered, each line's markup
    // imported after it and its line break made a paragraph's end, as the
    // view keeps its lines, in paragraphs of the line height and side
    // margins the template gives its body.
    QTextBlockFormat body;
    // 150 is a percentage of the normal line height, because the type is ProportionalHeight. The
    // margins are 6 on both sides.
    body.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    body.setLeftMargin(6);
    body.setRightMargin(6);
    TRichTextDocument reference;
    // These settings must be in place before setHtml: Qt applies the default style sheet while it
    // imports, and setting it later leaves existing text unchanged. The base URL lets relative
    // picture paths resolve as they do on the page.
    reference.setDefaultStyleSheet(page.RichText().defaultStyleSheet());
    reference.setDefaultFont(page.RichText().defaultFont());
    reference.setDefaultTextOption(page.RichText().defaultTextOption());
    reference.setBaseUrl(page.RichText().baseUrl());
    reference.setHtml(QString::fromStdString(
        "<html>" + WriteRenderHtml(*page.Body(), [](const THtmlElement&) { return std::string(); }) +
        "</html>"));
    QTextCursor cursor(&reference);
    // Gives the reference's first paragraph the body format; the later ones take theirs from the
    // paragraph before them.
    cursor.setBlockFormat(body);

    // The clock is fixed, and the .5 is half a day, so it reads noon. Any time put into a line is
    // then the same on each run.
    const THtmlContext context(CORVANE_PROGRAM_DIR, [] { return TDateTime(46000.5); });
    int lines = 0;
    for (const TRoomLine& line : RoomLines(context)) {
        // The closing <BR> is what ends a line; the reference turns it into a paragraph end by
        // hand below.
        const std::string html = line.Html + "<BR>";
        view->AppendHtml(html);
        // The reference gets the line parsed and written out again in render form, the same kind
        // of markup its template was loaded from, and not the raw string.
        std::string markup;
        for (const auto& node : ParseHtmlFragment(html))
            markup += WriteOuterHtml(*node, THtmlWriteMode::Render);
        cursor.movePosition(QTextCursor::End);
        cursor.insertHtml(QString::fromStdString(markup));
        // Merging sets only the line height and margins again and leaves whatever else the import
        // gave the paragraph.
        cursor.mergeBlockFormat(body);
        // Qt imports <BR> as a line separator character. If the last character were anything else,
        // the deletion below would eat a piece of the line's text, so the test stops here.
        ASSERT_EQ(reference.characterAt(cursor.position() - 1), QChar::LineSeparator) << line.Name;
        cursor.deletePreviousChar();
        // Opens the paragraph for the next line, passing on the current block and character
        // formats.
        cursor.insertBlock(cursor.blockFormat(), cursor.charFormat());
        ++lines;
        // Each kind alone, then all of them together on one page.
        ExpectSameShown(reference, page.RichText(), line.Name);
    }
    EXPECT_EQ(lines, 13);
    // The comparison cannot show that filtering happened, since both sides receive the same
    // filtered line. This looks for the result itself: the two characters of 坏蛋 have become two
    // stars.
    EXPECT_NE(page.RichText().toPlainText().indexOf(QString::fromUtf8("你这个**")), -1)
        << page.RichText().toPlainText().toStdString();
}

}  // namespace
}  // namespace corvane::test

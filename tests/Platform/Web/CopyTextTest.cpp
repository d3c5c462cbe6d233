// Copying a page's text: what the clipboard and the selection give is the
// page's own text, without the break chances its rendering adds to long words.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>
#include <QTextEdit>

#include "Platform/Web/RichTextDocument.h"
#include "WebTestForm.h"

namespace corvane {
namespace {

// Counts copies of the piece, not characters: 150 times a two-character piece gives 300
// characters, which makes one long word when the piece has no spaces.
std::string Repeated(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Counts U+200B, the zero-width space that serves as a break chance. It is invisible, so a stray
// one in copied text would go unnoticed without such a count.
int ZeroWidthSpaces(const QString& text) {
    return static_cast<int>(text.count(QChar(0x200B)));
}

class CopyTextTest : public TWebTestForm {};

TEST_F(CopyTextTest, CopiedTextIsThePagesOwnText) {
    // The UTF-8 form of U+200B, the same character that &#8203; gives in the page. One written by
    // the page itself must survive copying, so removing them all would be wrong.
    const std::string own = "\xE2\x80\x8B";
    struct Case {
        const char* name;
        std::string html;
        std::string text;  // as copied, paragraphs ending in "\n"
        bool longWord;     // the rendering has break chances of its own
    };
    const Case cases[] = {
        {"a long word", "<p>" + Repeated("a", 300) + "</p>", Repeated("a", 300), true},
        {"Chinese without spaces", "<p>" + Repeated("房间", 150) + "</p>", Repeated("房间", 150), true},
        {"a long link", "<a href=\"http://example.com/\">" + Repeated("b", 260) + "</a> tail",
         Repeated("b", 260) + " tail", true},
        {"entities", "<p>" + Repeated("&amp;&lt;", 150) + "</p>", Repeated("&<", 150), true},
        {"the page's own break chance stays",
         "<p>" + Repeated("c", 150) + "&#8203;" + Repeated("d", 150) + "</p>",
         Repeated("c", 150) + own + Repeated("d", 150), true},
        {"short words", "<p>ab cd</p>", "ab cd", false},
        {"two paragraphs", "<p>" + Repeated("e", 200) + "</p><p>x " + Repeated("f", 200) + "</p>",
         Repeated("e", 200) + "\nx " + Repeated("f", 200), true},
    };
    THtmlDocument* doc = Open("about:blank");
    ASSERT_NE(doc, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same document is rewritten for each case, and the messages are processed before its
        // text is looked at.
        doc->Write("<html><body>" + c.html + "</body></html>");
        gui.ProcessMessages();
        const QString expected = QString::fromStdString(c.text);
        // Makes sure the case tests something: unless the rendering has added break chances beyond
        // the page's own, a plain copy would pass as well.
        if (c.longWord) {
            EXPECT_GT(ZeroWidthSpaces(doc->RichText().toPlainText()), ZeroWidthSpaces(expected));
        }
        // Cleared so that a Copy that does nothing cannot pass on text left from before.
        QGuiApplication::clipboard()->clear();
        doc->ExecCommand("SelectAll");
        doc->ExecCommand("Copy");
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->text().toStdString(), c.text);
        ASSERT_TRUE(copied->hasHtml());
        // Reads the copied HTML back as a program pasting it would, since break chances could
        // remain there even when the plain text is right.
        QTextDocument pasted;
        pasted.setHtml(copied->html());
        EXPECT_EQ(pasted.toPlainText().toStdString(), c.text);
        QString selected = expected;
        // The selection separates paragraphs with "\r\n", while the clipboard text uses "\n".
        selected.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        EXPECT_EQ(doc->SelectedText(), selected.toStdString());
    }
}

TEST_F(CopyTextTest, PartOfALongWordCopiesWithoutBreakChances) {
    THtmlDocument* doc = Open("about:blank");
    ASSERT_NE(doc, nullptr);
    doc->Write("<html><body><p>" + Repeated("0123456789", 60) + "</p></body></html>");
    gui.ProcessMessages();
    // From inside the word to past two added break chances.
    QTextCursor cursor(&doc->RichText());
    cursor.setPosition(5);
    // Positions count the rendered characters, added break chances included. The 300 selected
    // positions therefore hold 300 - added digits of the page's own; with 2 added, 298 are
    // expected on the clipboard.
    cursor.setPosition(5 + 300, QTextCursor::KeepAnchor);
    const int added = ZeroWidthSpaces(cursor.selectedText());
    // With fewer than two, the selection would not show that removal goes on after the first one.
    ASSERT_GE(added, 2);
    // A cursor made from the document selects nothing in the view until it is set there, and Copy
    // works on the view's selection.
    static_cast<QTextEdit*>(browser->Widget())->setTextCursor(cursor);
    doc->ExecCommand("Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              Repeated("0123456789", 60).substr(5, static_cast<std::size_t>(300 - added)));
}

}  // namespace
}  // namespace corvane

// A large page is read and rendered off the event loop: the window answers
// while it loads, the page shown at last is the one a synchronous load gives,
// and a page replaced or a control closed meanwhile never shows it.

#include <gtest/gtest.h>

#include <QFile>
#include <QTextCursor>
#include <QThreadPool>
#include <QTimer>
#include <memory>

#include "Platform/Web/PageForms.h"
#include "Platform/Web/RichTextDocument.h"
#include "WebTestForm.h"
#include "tests/support/TempFolder.h"

namespace corvane {
namespace {

// About a megabyte and a half of what a community page holds: styles,
// tables, links, pictures, a form, long words and Chinese text.
std::string LargePage(const std::string& mark) {
    std::string page =
        "<html><head><style>td { color: #102030 } .t { font-weight: bold }</style></head>"
        "<body><p id=mark>" +
        mark +
        "</p><form action=\"send.html\"><input name=who value=\"me\"> <input type=submit "
        "value=\"go\"></form>";
    for (int i = 0; page.size() < 1536 * 1024; ++i) {
        const std::string n = std::to_string(i);
        page += "<table><tr><td class=t>房间 " + n + "</td><td><a href=\"room:" + n + ",0,10086,0\">进入 " +
                n + "</a></td></tr></table><p>" + std::string(200, static_cast<char>('a' + i % 26)) +
                " words &amp; more <img src=\"dot.gif\" width=4 height=4></p>";
    }
    return page + "<p id=last>end</p></body></html>";
}

class LargePageTest : public TWebTestForm {
protected:
    ~LargePageTest() override { QThreadPool::globalInstance()->waitForDone(); }

    std::string AddPage(const std::string& name, const std::string& mark) {
        folder.AddFile(name, LargePage(mark));
        return folder / name;
    }

    std::string Mark() {
        THtmlElement* mark = browser->Document() ? browser->Document()->GetElementById("mark") : nullptr;
        return mark ? mark->InnerText() : std::string();
    }

    TTempFolder folder;
};

TEST_F(LargePageTest, TheEventLoopAnswersWhileALargePageLoads) {
    const std::string path = AddPage("large.html", "large");
    ASSERT_GT(LargePage("large").size(), TWebBrowser::LargePageBytes);
    int answeredWhileLoading = 0;
    // Posted before the navigation: it runs at the loop's first turn after
    // Navigate returns, ahead of anything the navigation posts.
    std::function<void()> probe = [&] {
        if (!browser->Busy() || Mark() == "large")
            return;
        ++answeredWhileLoading;
        QTimer::singleShot(0, form->Widget(), probe);
    };
    QTimer::singleShot(0, form->Widget(), probe);
    browser->Navigate(path);
    EXPECT_TRUE(browser->Busy());
    EXPECT_NE(Mark(), "large");
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return !browser->Busy(); }, 60000));
    EXPECT_GE(answeredWhileLoading, 1);
    EXPECT_EQ(Mark(), "large");
    EXPECT_NE(browser->Document()->GetElementById("last"), nullptr);
    EXPECT_EQ(completed, std::vector<std::string>{path});
}

TEST_F(LargePageTest, ALargePageShowsAsASynchronousLoadShowsIt) {
    const std::string path = AddPage("large.html", "same");
    THtmlDocument* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(Mark(), "same");
    const QString offTheLoop = doc->RichText().toHtml();
    ASSERT_NE(browser->Forms(), nullptr);
    const std::size_t fields = doc->Forms().Fields().size();
    doc->ScrollTo(0, 0);
    const QImage shownOffTheLoop = gui.Render(browser);

    // The same bytes read and rendered on the spot.
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    doc->LoadPage(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), doc->Url());
    gui.ProcessMessages();
    EXPECT_TRUE(doc->RichText().toHtml() == offTheLoop);
    EXPECT_EQ(doc->Forms().Fields().size(), fields);
    ASSERT_NE(browser->Forms(), nullptr);
    doc->ScrollTo(0, 0);
    EXPECT_TRUE(gui.Render(browser) == shownOffTheLoop);
}

// Chat lines appended to a page built off the loop go into the rendering
// that page brought, with the formats of that rendering.
TEST_F(LargePageTest, LinesAppendedToALargePageShowInItsRendering) {
    const std::string path = AddPage("large.html", "chat");
    THtmlDocument* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(Mark(), "chat");
    for (int i = 0; i < 3; ++i)
        doc->Body()->InsertAdjacentHTML("beforeEnd",
                                        "<font color=#ff0000>line " + std::to_string(i) + "</font><br>");
    const QString text = doc->RichText().toPlainText();
    ASSERT_TRUE(text.contains(QStringLiteral("line 2"))) << text.right(80).toStdString();
    QTextCursor cursor(&doc->RichText());
    cursor.setPosition(static_cast<int>(text.lastIndexOf(QStringLiteral("line 2"))) + 1);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0xff, 0, 0));
}

TEST_F(LargePageTest, APageReplacedWhileLoadingNeverShows) {
    struct Case {
        const char* name;
        bool laterIsLarge;
    };
    for (const Case c : {Case{"by a large page", true}, Case{"by a small page", false}}) {
        SCOPED_TRACE(c.name);
        completed.clear();
        const std::string first = AddPage("first.html", "first");
        std::string later = folder / "later.html";
        if (c.laterIsLarge)
            later = AddPage("later.html", "later");
        else
            folder.AddFile("later.html", "<body><p id=mark>later</p></body>");
        browser->Navigate(first);
        browser->Navigate(later);
        ASSERT_TRUE(gui.ProcessEventsUntil([&] { return !browser->Busy(); }, 60000));
        // Whatever the first reading still had to hand over arrives now.
        QThreadPool::globalInstance()->waitForDone();
        gui.ProcessMessages();
        EXPECT_EQ(Mark(), "later");
        EXPECT_EQ(browser->LocationURL(), later);
        EXPECT_EQ(completed, std::vector<std::string>{later});
    }
}

TEST_F(LargePageTest, AControlClosedWhileAPageLoadsGetsNothing) {
    const std::string path = AddPage("large.html", "large");
    browser->Navigate(path);
    ASSERT_TRUE(browser->Busy());
    delete browser;
    browser = nullptr;
    QThreadPool::globalInstance()->waitForDone();
    gui.ProcessMessages();
    EXPECT_TRUE(completed.empty());
}

}  // namespace
}  // namespace corvane

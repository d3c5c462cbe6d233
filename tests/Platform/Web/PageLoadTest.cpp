// Pages from the program folder, from the resource pack and over HTTP.

#include <gtest/gtest.h>
#include <httplib.h>

#include <QFile>
#include <QResource>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "Platform/Base/Text.h"
#include "Platform/Web/HtmlParser.h"
#include "WebTestForm.h"
#include "tests/support/TempFolder.h"

namespace corvane {
namespace {

class PageLoadTest : public TWebTestForm {
protected:
    int RedPixels() {
        gui.ProcessMessages();
        QImage shot = gui.Render(browser);
        int red = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                QColor c = shot.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        return red;
    }
};

TEST_F(PageLoadTest, APageOfTheProgramFolderWithItsPictures) {
    TTempFolder program;
    program.AddFile("Dat/page.html", "<meta charset=gb2312><body><b id=t>" + Utf8ToGbk("房间") +
                                         "</b><img src=\"dot.gif\"></body>");
    QFile::copy(QString(WEB_TEST_PACK_DIR) + "/dot.gif", QString::fromStdString(program / "Dat/dot.gif"));
    THtmlDocument* doc = Open(program / "Dat/page.html");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetElementById("t")->InnerText(), "房间");
    EXPECT_EQ(completed, std::vector<std::string>{program / "Dat/page.html"});
    EXPECT_EQ(doc->Url(), "file://" + (program / "Dat/page.html"));
    EXPECT_GE(RedPixels(), 9);
}

TEST_F(PageLoadTest, AHugePageFileIsReadOnlyUpToTheCap) {
    TTempFolder program;
    // Paragraphs of a kilobyte each: what is kept stays quick to lay out on a
    // busy machine (one paragraph of all of it is laid out far slower).
    std::string chunk = "<p>";
    while (chunk.size() < 1020)
        chunk += "more ";
    chunk += "</p>";
    // Four times the cap: a file that were read whole would show its end.
    std::string page = "<body><p id=first>first</p>";
    while (page.size() < 4 * kMaxHtmlBytes)
        page += chunk;
    page += "<p id=last>last</p>";
    program.AddFile("Dat/huge.html", page);
    THtmlDocument* doc = Open(program / "Dat/huge.html");
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(doc->GetElementById("first"), nullptr);
    EXPECT_EQ(doc->GetElementById("last"), nullptr);
    EXPECT_LE(static_cast<std::size_t>(doc->GetElementById("first")->Parent()->ChildCount()),
              kMaxHtmlBytes / chunk.size() + 2);
}

TEST_F(PageLoadTest, AMissingFileGivesABlankPage) {
    THtmlDocument* doc = Open("/no/such/folder/page.html");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->Body()->InnerHTML(), "");
    EXPECT_EQ(completed.size(), 1u);
}

class ResourcePackTest : public PageLoadTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(QResource::registerResource(WEB_TEST_PACK, "/testpack")); }
    static void TearDownTestSuite() { QResource::unregisterResource(WEB_TEST_PACK, "/testpack"); }
};

TEST_F(ResourcePackTest, APageOfThePackByAddress) {
    THtmlDocument* doc = Open("qrc:/testpack/html/template");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetElementById("packmark")->InnerText(), "打包");
    EXPECT_GE(RedPixels(), 9);
}

TEST_F(ResourcePackTest, APageOfThePackThroughAStream) {
    QFile file(":/testpack/html/template");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    THtmlDocument* doc = Open("about:blank");
    doc->LoadFromStream(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    EXPECT_EQ(doc->GetElementById("packmark")->InnerText(), "打包");
    EXPECT_GE(RedPixels(), 9);
}

class HttpPageTest : public PageLoadTest {
protected:
    HttpPageTest() {
        server.Get("/hall", [this](const httplib::Request&, httplib::Response& r) {
            ++requests;
            r.set_content(Utf8ToGbk("<body><a id=r href=\"room:1234,0,10090,0\">大厅</a></body>"),
                          "text/html; charset=GBK");
        });
        server.Get("/pixel.gif", [this](const httplib::Request&, httplib::Response& r) {
            ++pixelRequests;
            r.set_content("GIF89a", "image/gif");
        });
        // One request per connection: stopping never waits on an idle one.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~HttpPageTest() override {
        server.stop();
        listener.join();
    }
    std::string Url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::atomic<int> requests{0};
    std::atomic<int> pixelRequests{0};
};

// Threads of a page's road in this process: Qt's network thread of a
// request, the worker that reads pages (by the names the kernel keeps).
int PageThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        count += name == "QNetworkAccessM" || name == "Thread (pooled)" || name == "corvane-page-pa";
    }
    return count;
}

// A shown page keeps no thread (each holds a stack and a malloc arena for
// the rest of the run): not its request's, not the reader's.
TEST_F(HttpPageTest, NoThreadOfAShownPageStaysBehind) {
    ASSERT_TRUE(gui.ProcessEventsUntil([] { return PageThreads() == 0; }, 10000));
    ASSERT_NE(Open(Url("/hall"))->GetElementById("r"), nullptr);
    EXPECT_TRUE(gui.ProcessEventsUntil([] { return PageThreads() == 0; }, 10000)) << PageThreads();
    // The next page of the same browser is fetched as the first was.
    ASSERT_NE(Open(Url("/hall"))->GetElementById("r"), nullptr);
    EXPECT_EQ(requests, 2);
}

TEST_F(HttpPageTest, APageOverHttpArrivesFromTheEventLoop) {
    browser->Navigate(Url("/hall"));
    EXPECT_TRUE(browser->Busy());
    EXPECT_TRUE(completed.empty());
    ASSERT_TRUE(gui.ProcessEventsUntil([this] { return !browser->Busy(); }, 10000));
    ASSERT_NE(browser->Document(), nullptr);
    EXPECT_EQ(browser->Document()->GetElementById("r")->InnerText(), "大厅");
    EXPECT_EQ(browser->Document()->Url(), Url("/hall"));
    EXPECT_EQ(completed, std::vector<std::string>{Url("/hall")});
    EXPECT_EQ(requests, 1);
}

TEST_F(HttpPageTest, AFailedPageIsBlankAndStillCompletes) {
    THtmlDocument* doc = Open(Url("/missing"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->Body()->InnerHTML(), "");
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(HttpPageTest, StopEndsANavigationUnderWay) {
    Open("about:blank")->Body()->SetInnerHTML("before");
    completed.clear();
    browser->Navigate(Url("/hall"));
    browser->Stop();
    EXPECT_FALSE(browser->Busy());
    EXPECT_EQ(browser->Document()->Body()->InnerText(), "before");
    // The next navigation completes alone: the stopped one never reports.
    browser->Navigate(Url("/hall"));
    ASSERT_TRUE(gui.ProcessEventsUntil([this] { return !browser->Busy(); }, 10000));
    EXPECT_EQ(completed, std::vector<std::string>{Url("/hall")});
}

TEST_F(HttpPageTest, PicturesOfAPageNeverReachTheNetwork) {
    THtmlDocument* doc = Open("about:blank");
    doc->Write("<body><img src=\"" + Url("/pixel.gif") + "\"><img src=\"/pixel.gif\">x</body>");
    Open(Url("/hall"))->Body()->InsertAdjacentHTML("beforeEnd", "<img src=\"pixel.gif\">");
    gui.Render(browser);
    // A page loaded after the pictures were laid out and drawn: what they
    // asked of the network would have been asked before it.
    Open(Url("/hall"));
    EXPECT_EQ(pixelRequests, 0);
}

}  // namespace
}  // namespace corvane

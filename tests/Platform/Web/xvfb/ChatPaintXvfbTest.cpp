// A chat page on a real X server: what the server shows after lines came in
// batch by batch (each painted only where it changed: the scrolled text, the
// uncovered strip, the handle's ends) is what painting the view afresh shows.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>
#include <functional>
#include <string>

#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlTextRange.h"
#include "Platform/Web/WebBrowser.h"
#include "XvfbFixture.h"

namespace corvane {
namespace {

// Feeds a chat page in bursts and compares, after each step, the pixels the X server holds for the
// view with a new paint of the same widget. A step builds its lines, Append adds them to the body,
// scrolls to the end and waits for the text, and only then are the two pictures compared. The
// steps share one page and one line counter, so each starts from the picture the step before it
// left, and their order matters.
constexpr const char* kPage =
    "<html><head><style>body { margin: 4px 6px; font: 10pt sans-serif; line-height: 150%; }"
    ".nick { color: #1F5FB4; font-weight: bold; } a { text-decoration: none; }</style></head>"
    "<body></body></html>";

std::string Line(int n) {
    return "<A class=\"nick\" href=\"id:" + std::to_string(n) + ":话痨\">话痨</A> 说: 第 " +
           std::to_string(n) + " 句话, hello everyone<BR>";
}

// Wraps into more rows than the view has.
std::string TallLine() {
    std::string words;
    for (int i = 0; i < 400; ++i)
        words += "长句子 words " + std::to_string(i) + " ";
    return "<B>" + words + "</B><BR>";
}

class ChatPaintXvfbTest : public XvfbTest {
protected:
    // Reads the view's part of its top-level window back from the server, so it sees what was
    // really painted there. Both pictures are brought to RGB32, so a difference in pixel format
    // cannot make them unequal.
    QImage OnScreen() const {
        const QPoint at = view->mapTo(view->window(), QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(view->window()->winId(), at.x(), at.y(), view->width(), view->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // Has the widget paint itself whole into a picture of its own, whatever the screen shows.
    QImage Afresh() const { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    bool ShownAsAfresh() const { return OnScreen() == Afresh(); }
    bool Shows(const std::string& text) const {
        return static_cast<QTextEdit*>(view)->document()->toPlainText().toStdString().find(text) !=
               std::string::npos;
    }
    // One burst of lines, followed to the end, as a chat view appends them.
    void Append(const std::string& html, const std::string& last) {
        page->Body()->InsertAdjacentHTML("beforeEnd", html);
        page->ScrollToEnd();
        // A failed wait returns from Append alone: the step is marked as failed, but the test goes
        // on to its comparison.
        ASSERT_TRUE(WaitFor([&] { return Shows(last); })) << last;
    }

    THtmlDocument* page = nullptr;
    QWidget* view = nullptr;
};

TEST_F(ChatPaintXvfbTest, LinesShownBatchByBatchLookAsTheViewPaintedAfresh) {
    TForm* form = NewForm(Bounds(60, 60, 420, 300));
    auto* browser = new TWebBrowser(form);
    browser->SetParent(form);
    browser->SetAlign(alClient);
    browser->Navigate("about:blank");
    page = browser->Document();
    ASSERT_NE(page, nullptr);
    page->Write(kPage);
    view = browser->Widget();
    ASSERT_TRUE(ShowAndWait(form));
    QScrollBar& bar = *static_cast<QTextEdit*>(view)->verticalScrollBar();
    int n = 0;
    const auto batch = [&](int count) {
        std::string html;
        for (int i = 0; i < count; ++i)
            html += Line(++n);
        Append(html, "第 " + std::to_string(n) + " 句话");
    };
    struct TStep {
        const char* What;
        std::function<void()> Do;
    };
    const TStep steps[] = {
        {"a few lines", [&] { batch(3); }},
        {"past the view's height", [&] { batch(12); }},
        {"line by line", [&] { batch(1); }},
        {"a burst", [&] { batch(9); }},
        {"a line taller than the view", [&] { Append(TallLine(), "words 399"); }},
        {"after the tall line", [&] { batch(2); }},
        {"the page rebuilt from its last lines",
         [&] {
             // The body is emptied and the counter runs on: 27 lines have gone before, so these
             // are 28 to 32, and the wait cannot be met by text from before the emptying.
             page->HoldScrollBar();
             page->Body()->CreateTextRange().SetText("");
             batch(5);
         }},
        {"filled past the view again", [&] { batch(14); }},
        {"and on", [&] { batch(4); }},
    };
    for (const TStep& step : steps) {
        step.Do();
        // Painting may come after the text is in the document, so the comparison is repeated until
        // the pictures agree or the wait runs out.
        EXPECT_TRUE(WaitFor([&] { return ShownAsAfresh(); })) << step.What;
        // A page that fits the view has a maximum of 0 and no end to follow.
        if (bar.maximum() > 0) {
            EXPECT_EQ(bar.value(), bar.maximum()) << step.What;
        }
    }
    Screenshot("chat-paint");
}

}  // namespace
}  // namespace corvane

// One element's text replaced by another: shown by changing that run of the
// rendering alone where the result is the same as the page rendered afresh,
// else by rendering the page again; either way it shows what a fresh page
// shows.

#include "Platform/Web/ElementTextInPlace.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <string>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/RichTextDocument.h"
#include "Platform/Web/WebBrowser.h"
#include "Platform/Web/WebView.h"

using namespace corvane;

namespace {

// The largest number of characters one change of the rendering removed.
class TChangeWatch {
public:
    // The connection's lambda holds this object's address, so a watch must stay where it was made.
    // It sees only changes after its construction, so it is made once the starting page has been
    // rendered.
    explicit TChangeWatch(QTextDocument& text) {
        connection_ = QObject::connect(&text, &QTextDocument::contentsChange, [this](int, int removed, int) {
            // Keeps the largest removal, not the sum: several small edits still count as small,
            // whereas a page rendered again shows up as one large removal.
            largest_ = std::max(largest_, removed);
        });
    }
    // The document lives on after the watch, through the next case. Left connected, the lambda
    // would write into a destroyed object.
    ~TChangeWatch() { QObject::disconnect(connection_); }
    int LargestRemoval() const { return largest_; }

private:
    QMetaObject::Connection connection_;
    int largest_ = 0;
};

// The region the view's page paints, from the events it gets.
class TPaintWatch : public QObject {
public:
    // Qt removes a destroyed filter object from the widget by itself, so no matching removal is
    // needed.
    explicit TPaintWatch(QWidget* viewport) { viewport->installEventFilter(this); }
    QRegion Painted() const { return painted_; }
    void Clear() { painted_ = QRegion(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted_ += static_cast<QPaintEvent*>(event)->region();
        // False passes the event on, so the viewport still paints. The filter only listens.
        return false;
    }

private:
    QRegion painted_;
};

// Two browsers of equal size stand side by side on one form: one has its text changed, the other
// is given the finished page. Equal bounds matter, since different widths could wrap lines
// differently and spoil the pixel comparison.
class ElementTextInPlaceTest : public testing::Test {
protected:
    // The harness member is declared before the form, so it is already built when this initializer
    // asks it for one.
    ElementTextInPlaceTest() : form_(gui_.App().CreateForm<TForm>()) {
        form_->SetBorderStyle(bsNone);
        form_->SetBounds(0, 0, 660, 100);
        int left = 0;
        // Loops over the addresses of the members, so the loop itself assigns both. The first
        // browser spans 0 to 320 and the second 330 to 650, inside the form's 660.
        for (TWebBrowser** browser : {&changed_, &fresh_}) {
            *browser = new TWebBrowser(form_);
            (*browser)->SetParent(form_);
            (*browser)->SetBounds(left, 0, 320, 90);
            (*browser)->Navigate("about:blank");
            left += 330;
        }
        form_->Show();
        gui_.ProcessMessages();
    }
    // Both browsers get the same margin and font from here, so a difference in pixels can come
    // only from the body.
    static std::string Page(const std::string& body) {
        return "<html><head><style>body{margin:2; font:10pt}</style></head><body>" + body + "</body></html>";
    }
    // Replaces the first occurrence only, in its own copy of the body. `from` must be present:
    // otherwise find gives npos and replace throws std::out_of_range.
    static std::string WithText(std::string body, const std::string& from, const std::string& to) {
        body.replace(body.find(from), from.size(), to);
        return body;
    }

    TGuiHarness gui_;
    TForm* form_;
    TWebBrowser* changed_ = nullptr;
    TWebBrowser* fresh_ = nullptr;
};

TEST_F(ElementTextInPlaceTest, AReplacedTextShowsWhatAFreshPageShows) {
    const std::string clock =
        "<table height=100%><tr valign=Center><td nowrap><FONT style=\"COLOR: #0182db\">王(7) "
        "用<B>300个骑兵</B>攻下了主城。<FONT style=\"COLOR: #808080; FONT-SIZE: 12px\">(成功守城:<SPAN "
        "style=\"COLOR: #f90881; FONT-WEIGHT: bold\" id=\"time\">%s</SPAN>)</FONT></FONT></td></tr></table>";
    // Puts the text where the "%s" mark stands, two characters long. No formatting function is
    // involved, so the "100%" in the table's markup needs no care.
    const auto withClock = [&clock](const std::string& text) {
        std::string body = clock;
        body.replace(body.find("%s"), 2, text);
        return body;
    };
    // Each row names the element, its old and new text, and whether the change may be made in
    // place. Where a hex escape is followed by a "b", the literal is split, because b is a hex
    // digit and would be read as part of the escape.
    const struct {
        const char* label;
        std::string body;  // holds `from` once, as the element's text
        const char* id;
        std::string from;
        std::string to;
        // Expected answer to whether the rendering changed that run alone. The pixels must match a
        // fresh page either way.
        bool inPlace;
    } cases[] = {
        {"a clock's tick", withClock("0天0小时0分9秒"), "time", "0天0小时0分9秒", "0天0小时0分10秒", true},
        {"a clock's text growing by a unit", withClock("0天0小时59分59秒"), "time", "0天0小时59分59秒",
         "0天1小时0分0秒", true},
        {"a shorter text", withClock("12天23小时59分59秒"), "time", "12天23小时59分59秒", "1秒", true},
        {"one character", "<p>first</p><p>count <b id=n>7</b> left</p><p>third</p>", "n", "7", "12", true},
        {"inside a link", "<a href=\"http://x/\">go <span id=s>now</span></a> later", "s", "now", "soon",
         true},
        {"a text with a space", "<p>x <span id=t>ab</span> y</p>", "t", "ab", "a b", false},
        {"a text with an ideographic space", "<p>x <span id=t>ab</span> y</p>", "t", "ab",
         "a\xE3\x80\x80"
         "b",
         false},
        {"an id twice", "<p><span id=t>ab</span> and <span id=t>cd</span></p>", "t", "ab", "xyz", false},
        {"a text the element's id does not mark", "<p><span>ab</span> <span id=u>cd</span></p>", "", "ab",
         "xy", false},
        {"a text as long as a word that gets break chances", "<p><span id=t>ab</span></p>", "t", "ab",
         std::string(200, 'w'), false},
    };
    for (const auto& c : cases) {
        THtmlDocument& document = *changed_->Document();
        document.Write(Page(c.body));
        gui_.ProcessMessages();
        // A row with an empty id looks for the element by its content instead. Where an id or a
        // text occurs more than once, the first is meant, since WithText also replaces the first
        // occurrence for the fresh page.
        THtmlElement* element =
            *c.id != 0
                ? document.GetElementById(c.id)
                : document.Body()->Find([&](const THtmlElement& e) { return e.InnerHTML() == c.from; });
        ASSERT_NE(element, nullptr) << c.label;
        // Made after the page is written and its messages handled, so the initial rendering is not
        // counted as a change.
        TChangeWatch watch(document.RichText());
        element->SetInnerHTML(c.to);
        // Runs before the watch is read, so a rendering that was queued rather than done at once
        // is counted too.
        gui_.ProcessMessages();
        // In place means that no single change removed more than the old text. The length is taken
        // in UTF-16 units, as the signal counts: "0天0小时0分9秒" allows 9, where its UTF-8 bytes would
        // allow 19.
        EXPECT_EQ(watch.LargestRemoval() <= static_cast<int>(QString::fromStdString(c.from).size()),
                  c.inPlace)
            << c.label << ": in place";
        // The tree must hold the new text whichever way it was shown.
        EXPECT_EQ(document.DocumentElement()->OuterHTML().find(c.to) != std::string::npos, true) << c.label;

        // The other browser never sees the old text: it renders the page with the replacement
        // already in it and serves as the reference.
        fresh_->Document()->Write(Page(WithText(c.body, c.from, c.to)));
        gui_.ProcessMessages();
        const TGuiHarness::TImageDiff diff =
            TGuiHarness::Compare(gui_.Render(changed_), gui_.Render(fresh_), 0);
        EXPECT_EQ(diff.differingPixels, 0) << c.label;
    }
}

// The replaced text's line repaints (and what follows it, which may move);
// the lines above it do not.
TEST_F(ElementTextInPlaceTest, OnlyTheChangedLineRepaints) {
    THtmlDocument& document = *changed_->Document();
    document.Write(Page("<p>first line</p><p>held <b id=t>0分9秒</b></p><p>third line</p>"));
    gui_.ProcessMessages();
    auto& view = static_cast<TWebView&>(*changed_->Widget());
    // Installed after the first rendering has been handled, so the page's initial paint is not
    // collected.
    TPaintWatch paints(view.viewport());
    QTextDocument& text = document.RichText();
    // This is a document coordinate. It can be compared with painted viewport rows because the
    // page is not scrolled. The cast drops any fraction, which loosens the limit by less than a
    // pixel.
    const int firstLineBottom =
        static_cast<int>(text.documentLayout()->blockBoundingRect(text.begin()).bottom());
    document.GetElementById("t")->SetInnerHTML("0分10秒");
    // Painting comes later through the event loop, so the test waits for it. If the wait runs out,
    // the region is still empty and the assertion below stops the test.
    gui_.ProcessEventsUntil([&] { return !paints.Painted().isEmpty(); }, 5000);
    const QRect painted = paints.Painted().boundingRect();
    ASSERT_FALSE(painted.isEmpty());
    // Only the top edge is limited: the changed line and those below it may repaint.
    EXPECT_GE(painted.top(), firstLineBottom) << "painted " << painted.top() << ".." << painted.bottom();
}

// The texts that fail are empty or hold a space, a line or tab character, a control character or a
// zero-width one. This is the question behind the in-place cases above: "a b" fails here and is
// rendered again there.
TEST(RendersAsWrittenTest, TextsTheImportKeepsCharacterForCharacter) {
    // Two literals are split after their hex escape because the next letter, a or b, is a hex
    // digit and would be swallowed by it. The others go on with a letter that is not.
    const struct {
        const char* text;
        bool kept;
    } cases[] = {
        {"1天2小时3分4秒", true},
        {"x", true},
        {"", false},
        {"a b", false},
        {"a\tb", false},
        {"a\r\nb", false},
        {"ab ", false},
        {"a\xE2\x80\x8B"
         "b",
         false},
        {"ideographic\xE3\x80\x80space", false},
        {"line\xE2\x80\xA8separator", false},
        {"no\xC2\xA0"
         "break",
         false},
        {"control\x01", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RendersAsWritten(c.text), c.kept) << c.text;
}

}  // namespace

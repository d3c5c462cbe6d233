// The browser control as the read-only surfaces use it: a blank page, chat
// lines appended at the end, links reported before anything happens, and
// hostile markup that stays inert.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextEdit>

#include "Platform/Web/HtmlStyle.h"
#include "Platform/Web/RichTextDocument.h"
#include "WebTestForm.h"

namespace corvane {
namespace {

// Drives the browser control with the harness's mouse and keys and checks two sides of it: the
// page's own tree, as its elements read back, and what the view shows, as the rich text and the
// scroll bar tell. The base form notes an address in navigations when a navigation is about to
// start and in completed when it has ended, with cancelNavigations as the owner's answer in
// between. Opening the blank page fills both lists, so tests that look at a later navigation empty
// them first.
class WebBrowserTest : public TWebTestForm {
protected:
    // The cast is unchecked: it holds as long as the control's widget is a QTextEdit.
    QTextEdit& View() { return static_cast<QTextEdit&>(*browser->Widget()); }
    // The link of the page's first line: its text starts at the top left.
    void ClickFirstLink() {
        // The point is 12 pixels in and 8 down, so the page has to begin with the link. Waiting
        // messages are run before the caller looks at the outcome.
        gui.Click(browser, {12, 8});
        gui.ProcessMessages();
    }
};

TEST_F(WebBrowserTest, ABlankPageExistsAtOnceAndCompletesFromTheEventLoop) {
    EXPECT_EQ(browser->Document(), nullptr);
    browser->Navigate("about:blank");
    // The document is there as soon as Navigate returns, so an owner can write into it without
    // waiting. Only the report of completion needs a turn of the event loop, and until then the
    // control counts as busy.
    ASSERT_NE(browser->Document(), nullptr);
    EXPECT_EQ(browser->Document()->Body()->InnerHTML(), "");
    EXPECT_TRUE(browser->Busy());
    EXPECT_TRUE(completed.empty());
    gui.ProcessMessages();
    EXPECT_FALSE(browser->Busy());
    EXPECT_EQ(completed, std::vector<std::string>{"about:blank"});
    EXPECT_EQ(navigations, std::vector<std::string>{"about:blank"});
}

TEST_F(WebBrowserTest, ACancelledNavigationDoesNothing) {
    THtmlDocument* doc = Open("about:blank");
    doc->Body()->SetInnerHTML("kept");
    completed.clear();
    // Set after Open, whose own navigation to the blank page would otherwise be cancelled as well.
    cancelNavigations = true;
    browser->Navigate("http://127.0.0.1:1/elsewhere");
    gui.ProcessMessages();
    EXPECT_FALSE(browser->Busy());
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(browser->Document()->Body()->InnerText(), "kept");
}

TEST_F(WebBrowserTest, ChatLinesAreAppendedAtTheEndAndTheViewScrollsThere) {
    THtmlDocument* doc = Open("about:blank");
    doc->Write("<style>.red{color:#E02020}</style><body></body>");
    for (int i = 0; i < 40; ++i)
        doc->Body()->InsertAdjacentHTML("beforeEnd",
                                        "<span class=\"red\">line " + std::to_string(i) + "</span><BR>");
    gui.ProcessMessages();
    QString text = doc->RichText().toPlainText();
    EXPECT_TRUE(text.startsWith("line 0\nline 1\n")) << text.left(40).toStdString();
    // The last line ends in a BR too, so the text is trimmed before its end is compared.
    EXPECT_TRUE(text.trimmed().endsWith("line 39")) << text.right(40).toStdString();
    // The 35 characters are exactly the first line with its BR. Element names read back in
    // capitals although the span was written in lower case; the attribute stays as it was.
    EXPECT_EQ(doc->Body()->InnerHTML().substr(0, 35), "<SPAN class=\"red\">line 0</SPAN><BR>");

    int height = doc->Body()->ScrollHeight();
    EXPECT_GT(height, browser->Height());
    // The page's full height lies beyond the last possible scroll position, so the call has to
    // stop at the bar's maximum. In a view 200 pixels high, a page of 700 could scroll by about
    // 500.
    doc->ScrollTo(0, height);
    QScrollBar* bar = View().verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(doc->ScrollTop(), bar->maximum());

    // A further line leaves the view where the owner scrolled it.
    doc->ScrollTo(0, 0);
    doc->Body()->InsertAdjacentHTML("beforeEnd", "line 40<BR>");
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(WebBrowserTest, WithoutWordWrapALongLineIsAsWideAsItsText) {
    THtmlDocument* doc = Open("about:blank");
    std::string line;
    for (int i = 0; i < 60; ++i)
        line += "word ";
    doc->Write("<body><b>" + line + "</b></body>");
    EXPECT_LE(doc->Body()->ScrollWidth(), browser->Width());
    doc->SetWordWrap(false);
    // The text is 60 times five characters, 300 in all, in a control 320 pixels wide. Unwrapped it
    // has to exceed 640 pixels.
    EXPECT_GT(doc->Body()->ScrollWidth(), 2 * browser->Width());
    // The b element holds the whole line and still answers 0: the width is asked of the body.
    EXPECT_EQ(doc->Body()->Child(0)->ScrollWidth(), 0);
    doc->SetWordWrap(true);
    EXPECT_LE(doc->Body()->ScrollWidth(), browser->Width());
}

TEST_F(WebBrowserTest, AClickedRoomLinkIsReportedAsWrittenAndCancelled) {
    THtmlDocument* doc = Open("about:blank");
    doc->Write("<body><a href=\"room:1234,0,10090,0\">Room 1234 of the hall</a></body>");
    // The same point ClickFirstLink uses, so a link that lies elsewhere stops the test here and
    // not as a missing report below.
    ASSERT_EQ(doc->ElementFromPoint(12, 8)->GetAttribute("href"), "room:1234,0,10090,0");
    navigations.clear();
    completed.clear();
    cancelNavigations = true;
    ClickFirstLink();
    // The address arrives as the attribute has it, not resolved against the page's own address.
    EXPECT_EQ(navigations, std::vector<std::string>{"room:1234,0,10090,0"});
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(browser->Busy());
    EXPECT_EQ(browser->Document()->Body()->InnerText(), "Room 1234 of the hall");
}

TEST_F(WebBrowserTest, LinksOfTheSystemsOwnSchemesAreNeverFollowed) {
    for (const char* href : {"id:1234:Tom Lee", "javascript:alert(document.cookie)", "mic1:5_2"}) {
        THtmlDocument* doc = Open("about:blank");
        doc->Write(std::string("<body><a href=\"") + href + "\">the link text</a></body>");
        navigations.clear();
        completed.clear();
        cancelNavigations = false;  // not even an owner that lets it go
        ClickFirstLink();
        gui.ProcessMessages();
        // The owner hears of the link exactly once, though the control will not follow it.
        EXPECT_EQ(navigations, std::vector<std::string>{href});
        EXPECT_TRUE(completed.empty()) << href;
        // Letting the navigation go leads nowhere: no completion is reported, and both the address
        // and the page stay.
        EXPECT_EQ(browser->LocationURL(), "about:blank") << href;
        EXPECT_EQ(browser->Document()->Body()->InnerText(), "the link text") << href;
    }
}

TEST_F(WebBrowserTest, ADragThatSelectsTextIsNoClick) {
    THtmlDocument* doc = Open("about:blank");
    doc->Write("<body><a href=\"id:1:a\">a long enough link text</a></body>");
    navigations.clear();
    // Press and release both fall on the first line, where the link is, yet 112 pixels apart.
    gui.MouseDown(browser, {8, 8});
    gui.MouseMove(browser, {120, 8});
    gui.MouseUp(browser, {120, 8});
    gui.ProcessMessages();
    EXPECT_TRUE(navigations.empty());
    // Shows that the drag did take hold of the text, so the empty list above is not owed to a
    // press that missed.
    EXPECT_FALSE(doc->Selection().Text().empty());
}

TEST_F(WebBrowserTest, HostileMarkupStaysInert) {
    THtmlDocument* doc = Open("about:blank");
    doc->Write(
        "<body onload=\"steal()\"><script>document.write('<b id=injected>x</b>')</script>"
        "<img id=i src=\"x.gif\" onerror=\"steal()\"><span "
        "style=\"background:url(javascript:steal())\">s</span>"
        "<iframe src=\"http://127.0.0.1:1/\"></iframe><object data=\"x.swf\"></object>"
        "<a href=\"javascript:steal()\" onclick=\"steal()\">the link text</a></body>");
    // The page's markup reads back as given ...
    EXPECT_EQ(doc->GetElementById("i")->GetAttribute("onerror"), "steal()");
    // The script would have written an element with this id; its absence shows that the script was
    // not run.
    EXPECT_EQ(doc->GetElementById("injected"), nullptr);
    // ... while nothing of it that acts reaches the rendering.
    std::string rendered = doc->RichText().toHtml().toStdString();
    // (The link keeps its address: a click reports it to the owner.)
    for (const char* needle :
         {"url(", "document.write", "onerror", "onload", "onclick", "x.swf", "127.0.0.1"})
        EXPECT_EQ(rendered.find(needle), std::string::npos) << needle;
    // The word occurs only in the script, whose source must not turn up as page text either.
    EXPECT_EQ(doc->RichText().toPlainText().toStdString().find("document"), std::string::npos);
    EXPECT_EQ(doc->FrameCount(), 1);
    // The iframe counts as a frame of the page, but nothing was loaded into it from its address.
    EXPECT_EQ(doc->Frame(0)->Body()->InnerHTML(), "");
}

TEST_F(WebBrowserTest, CommandsRunOnlyWhenEnabled) {
    THtmlDocument* doc = Open("about:blank");
    EXPECT_FALSE(doc->QueryCommandEnabled("SelectAll"));
    EXPECT_FALSE(doc->QueryCommandEnabled("Copy"));
    // On the empty page SelectAll is disabled, and running it then quietly does nothing; Print is
    // answered with an exception.
    EXPECT_NO_THROW(doc->ExecCommand("SelectAll"));
    EXPECT_THROW(doc->ExecCommand("Print"), EWebError);
    doc->Body()->SetInnerHTML("copy <b>me</b>");
    EXPECT_TRUE(doc->QueryCommandEnabled("SelectAll"));
    EXPECT_FALSE(doc->QueryCommandEnabled("Cut"));
    doc->ExecCommand("SelectAll");
    EXPECT_TRUE(doc->QueryCommandEnabled("Copy"));
    // The selection gives plain text: the b element's tags are not in it.
    EXPECT_EQ(doc->Selection().Text(), "copy me");
    EXPECT_THROW(doc->Selection().PasteHTML("x"), EWebError);
}

TEST_F(WebBrowserTest, KeysAndRightClicksReachTheOwnersHooksFirst) {
    Open("about:blank");
    browser->Document()->Body()->SetInnerHTML("text");
    std::vector<UINT> seen;
    // The handler writes to seen by reference. The registration is declared after the list and so
    // destroyed before it.
    THookRegistration hook = gui.App().AddMessageHook([&](HWND wnd, TMessage& m) {
        if (wnd == browser->Handle() && (m.Msg == WM_KEYDOWN || m.Msg == WM_RBUTTONDOWN)) {
            seen.push_back(m.Msg);
            // A result together with true marks the message as dealt with, so the control does not
            // act on it. Other windows and messages get false and go their usual way.
            m.Result = 1;
            return true;
        }
        return false;
    });
    gui.Click(browser, {10, 10}, mbRight);
    gui.Key(browser, Qt::Key_A, "a", Qt::ControlModifier);
    EXPECT_EQ(seen, (std::vector<UINT>{WM_RBUTTONDOWN, WM_KEYDOWN}));
    EXPECT_TRUE(browser->Document()->Selection().Text().empty()) << "the consumed Ctrl+A selected nothing";
}

}  // namespace
}  // namespace corvane

// The browser control with real keys in a real X server: keys a user types
// while a large page loads reach the window at once, not after the page; a
// page's field being typed in stays as typed, with the focus and the caret,
// when the program changes the page meanwhile.

#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>
#include <string>

#include "Platform/Gui/Edit.h"
#include "Platform/Gui/Windows.h"
#include "Platform/Web/PageForms.h"
#include "Platform/Web/WebBrowser.h"
#include "RealInput.h"
#include "WindowManagerState.h"
#include "XvfbFixture.h"
#include "tests/support/TempFolder.h"

namespace corvane {
namespace {

// About two megabytes of tables, links and text, "mark" in its first line.
std::string LargePage(const std::string& mark) {
    std::string page = "<html><body><p id=mark>" + mark + "</p>";
    for (int i = 0; page.size() < 2000 * 1024; ++i) {
        const std::string n = std::to_string(i);
        page += "<table><tr><td><b>房间 " + n + "</b></td><td><a href=\"room:" + n + ",0,10086,0\">进入 " +
                n + "</a></td></tr></table><p>" + std::string(150, static_cast<char>('a' + i % 26)) +
                " words &amp; more</p>";
    }
    return page + "</body></html>";
}

class WebXvfbTest : public XvfbTest {
protected:
    ~WebXvfbTest() override { QThreadPool::globalInstance()->waitForDone(); }

    std::string Mark() const {
        THtmlDocument* doc = browser->Document();
        THtmlElement* mark = doc ? doc->GetElementById("mark") : nullptr;
        return mark ? mark->InnerText() : std::string();
    }

    // The page's text field once it shows over its place.
    TEdit* PlacedEdit(int field) {
        TEdit* edit = nullptr;
        WaitFor([&] {
            TPageForms* forms = browser->Forms();
            IFormControl* control = forms && !forms->PlacePending() ? forms->ControlOf(field) : nullptr;
            edit = control ? dynamic_cast<TEdit*>(&control->Control()) : nullptr;
            return edit && edit->Visible();
        });
        return edit;
    }

    TWebBrowser* browser = nullptr;
};

TEST_F(WebXvfbTest, KeysTypedWhileALargePageLoadsReachTheWindowAtOnce) {
    TTempFolder folder;
    folder.AddFile("large.html", LargePage("large"));
    TForm* form = NewForm(Bounds(100, 100, 520, 420));
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(20, 20, 200, 24);
    browser = new TWebBrowser(form);
    browser->SetParent(form);
    browser->SetBounds(0, 60, 500, 320);
    ASSERT_TRUE(ShowAndWait(form));
    ASSERT_TRUE(WaitFor([&] { return GetActiveWindow() == form->Handle(); }));
    edit->SetFocus();
    ASSERT_TRUE(WaitFor([&] {
        return QApplication::focusWidget() == edit->ClientWidget() ||
               QApplication::focusWidget() == edit->Widget();
    }));

    // The keys are in the server before the navigation starts: the window
    // reads them at its loop's first turn after Navigate returns.
    ASSERT_TRUE(TRealInput::Type("abc"));
    browser->Navigate(folder / "large.html");
    bool typed = false;
    bool pageWasShownByThen = false;
    ASSERT_TRUE(WaitFor(
        [&] {
            if (!typed && edit->Text() == "abc") {
                typed = true;
                pageWasShownByThen = Mark() == "large";
            }
            return typed;
        },
        60000));
    Screenshot("web-keys-while-loading");
    EXPECT_FALSE(pageWasShownByThen);
    ASSERT_TRUE(WaitFor([&] { return !browser->Busy(); }, 60000));
    EXPECT_EQ(Mark(), "large");
    Screenshot("web-large-page-shown");
}

TEST_F(WebXvfbTest, AFieldBeingTypedInKeepsItsTextFocusAndCaretWhileThePageChanges) {
    TForm* form = NewForm(Bounds(100, 100, 420, 240));
    browser = new TWebBrowser(form);
    browser->SetParent(form);
    browser->SetAlign(alClient);
    ASSERT_TRUE(ShowAndWait(form));
    browser->Navigate("about:blank");
    ASSERT_TRUE(WaitFor([&] { return browser->Document() && !browser->Busy(); }));
    browser->Document()->Write(
        "<form action=/r><p id=note>Waiting for the server</p><p>Name: <input name=t value=\"\"></p>"
        "<p>Mail: <input name=m value=\"mail@site\"></p><input type=submit value=Send></form>");
    TEdit* edit = PlacedEdit(0);
    ASSERT_NE(edit, nullptr);
    const QPoint inside = edit->Widget()->mapToGlobal(QPoint(8, edit->Height() / 2));
    ASSERT_TRUE(Click(TPoint(inside.x(), inside.y())));
    ASSERT_TRUE(WaitFor([&] { return edit->Focused(); }));
    ASSERT_TRUE(TRealInput::Type("Wang"));
    ASSERT_TRUE(TRealInput::Key({"Left", "Left"}));
    ASSERT_TRUE(WaitFor([&] { return edit->Text() == "Wang" && edit->SelStart() == 2; }));
    Screenshot("web-form-typed");

    browser->Document()->GetElementById("note")->SetInnerHTML("<b>The server answered</b>");
    edit = PlacedEdit(0);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Text(), "Wang");
    ASSERT_TRUE(WaitFor([&] { return edit->Focused(); }));
    // The next keys go on where the caret was.
    ASSERT_TRUE(TRealInput::Type("-"));
    EXPECT_TRUE(WaitFor([&] { return edit->Text() == "Wa-ng"; })) << edit->Text();
    EXPECT_EQ(PlacedEdit(1)->Text(), "mail@site");
    RunQueued();
    Screenshot("web-form-kept-after-change");
}

}  // namespace
}  // namespace corvane

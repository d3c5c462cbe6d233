// The browser control with real keys in a real X server: keys a user types
// while a large page loads reach the window at once, not after the page.

#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>
#include <string>

#include "Platform/Gui/Edit.h"
#include "Platform/Gui/Windows.h"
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

}  // namespace
}  // namespace corvane

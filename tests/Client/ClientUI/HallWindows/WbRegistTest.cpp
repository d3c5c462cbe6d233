// The sign-up window against the demo web site: the sign-up page with its
// mode and promotion id, the new account read from the page when it closes,
// the visitor road without showing the window, the time-out of a page that
// never completes, and what the user entered in the page's skinned fields
// outliving its rendering again.

#include <gtest/gtest.h>

#include <QTcpServer>

#include "Client/ClientUI/HallWindows/frmWbRegist.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Web/PageForms.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/BoxControls/SkinPasswordEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "tests/support/HallWindowFixture.h"

using namespace corvane;

namespace {

// Drives the sign-up window with events and checks the account and password pair it passes to its
// callback. MakeWindow routes that callback into handed_ and the window's destruction into freed_,
// so both outcomes can still be read once the window is gone. Tests wait for a page with Loaded,
// then for its skinned controls with PlacedForms, and pick controls out by field index with Field.
// After the page is rendered again the controls have to be fetched anew through PlacedForms. A
// test either closes its window, deletes it, or lets the silent sign-up end it.
class WbRegistTest : public HallWindowFixture {
protected:
    // The window frees itself once closed.
    TfrmWbRegist* MakeWindow(const std::function<std::string(int)>& siteUrl = {}) {
        TfrmWbRegist::TSettings settings;
        // An empty std::function tests false, so calling MakeWindow without an argument falls back
        // to the fixture's own site.
        settings.SiteUrl = siteUrl ? siteUrl : [this](int index) { return SiteUrl(index); };
        auto* window = new TfrmWbRegist(nullptr, settings);
        // Counting here avoids touching the window pointer after it is freed. Both handlers
        // capture the fixture, so the window must be gone before the fixture is.
        window->OnDestroy = [this](TObject*) { ++freed_; };
        window->SetCallback([this](const std::string& account, const std::string& password) {
            handed_.emplace_back(account, password);
        });
        return window;
    }

    bool Loaded(TfrmWbRegist& window) {
        // Document() is tested first because it can be null before a page is there. A wait that
        // runs out gives false, which callers turn into a failed assertion.
        return gui_.ProcessEventsUntil([&] { return window.wbRgst->Document() && !window.wbRgst->Busy(); },
                                       5000);
    }
    // The controls are made with the page and placed over their fields a turn later.
    TPageForms* PlacedForms(TfrmWbRegist& window) {
        // A page without a form has null Forms(), so that test must come before PlacePending().
        const bool placed = gui_.ProcessEventsUntil(
            [&] { return window.wbRgst->Forms() != nullptr && !window.wbRgst->Forms()->PlacePending(); },
            5000);
        return placed ? window.wbRgst->Forms() : nullptr;
    }
    // The page after the sign-up, with the new account on it.
    bool ShowsTheNewAccount(TfrmWbRegist& window) {
        // Document() is dereferenced without a null check, so a page must already have been loaded
        // when this is called.
        return gui_.ProcessEventsUntil(
            [&] { return window.wbRgst->Document()->All("Account") != nullptr && !window.wbRgst->Busy(); },
            5000);
    }
    // Null means either that the field has no control or that its control is of another class, so
    // a non-null result also proves the control's type. The index counts hidden fields too.
    template <class T>
    static T* Field(TPageForms& forms, int field) {
        IFormControl* control = forms.ControlOf(field);
        return control ? dynamic_cast<T*>(&control->Control()) : nullptr;
    }

    // Account first, password second, one entry per callback call; a size of 1 therefore shows
    // that the window reported exactly once.
    std::vector<std::pair<std::string, std::string>> handed_;
    int freed_ = 0;
};

TEST_F(WbRegistTest, TheSignUpPageHandsTheNewAccountOverWhenTheWindowCloses) {
    TfrmWbRegist* window = MakeWindow();
    window->SetPromotionId(5);
    window->Show();
    // Read before any events are processed: the address is already set when Show returns, which is
    // why the promotion id goes in before it.
    EXPECT_EQ(window->wbRgst->LocationURL(), Site() + "/hall/register.html?mode=0&promotion=5");
    ASSERT_TRUE(Loaded(*window));
    // What the page's form sends.
    window->wbRgst->Navigate(Site() + "/hall/register.html?mode=0&name=newbie&nickname=n&password=secret1");
    ASSERT_TRUE(ShowsTheNewAccount(*window));
    // Copied out now, since the window and its document do not survive the Close below.
    const std::string account = window->wbRgst->Document()->All("Account")->InnerText();
    EXPECT_FALSE(account.empty());
    // Having the account on the page is not enough; nothing is handed over until the window
    // closes.
    EXPECT_TRUE(handed_.empty());
    window->Close();
    gui_.ProcessMessages();
    ASSERT_EQ(handed_.size(), 1u);
    EXPECT_EQ(handed_[0], std::make_pair(account, std::string("secret1")));
    EXPECT_EQ(freed_, 1);
}

TEST_F(WbRegistTest, TheSitesFormIsTypedIntoAndMakesAnAccount) {
    TfrmWbRegist* window = MakeWindow();
    window->Show();
    ASSERT_TRUE(Loaded(*window));
    TPageForms* placed = PlacedForms(*window);
    ASSERT_NE(placed, nullptr);
    TPageForms& forms = *placed;
    // The page's fields: mode and promotion (hidden), name, nickname, password, the button.
    auto* name = Field<TskSkinEdit>(forms, 2);
    auto* nickname = Field<TskSkinEdit>(forms, 3);
    auto* password = Field<TskSkinPasswordEdit>(forms, 4);
    auto* button = Field<TskSkinButton>(forms, 5);
    ASSERT_TRUE(name && nickname && password && button);
    EXPECT_EQ(forms.ControlOf(0), nullptr);
    EXPECT_TRUE(name->Visible() && button->Visible());
    EXPECT_EQ(name->MaxLength(), 31);
    EXPECT_EQ(button->Caption(), "注册");
    // The first pair spells out its type so that the later braces convert to it, turning each edit
    // pointer into a TWinControl*.
    for (auto [control, text] : {std::pair<TWinControl*, std::string>{name, "typist"},
                                 {nickname, "打字员"},
                                 {password, "secret9"}}) {
        control->SetFocus();
        gui_.Type(control, text);
    }
    gui_.Click(button, TPoint(5, 5));
    ASSERT_TRUE(ShowsTheNewAccount(*window));
    const auto stored = store_->FindByName("typist");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Nickname, "打字员");
    EXPECT_EQ(window->wbRgst->Forms(), nullptr) << "the result page has no form";
    window->Close();
    gui_.ProcessMessages();
    ASSERT_EQ(handed_.size(), 1u);
    // The account handed over is the stored user id as text, not the typed name "typist".
    EXPECT_EQ(handed_[0], std::make_pair(std::to_string(stored->UserId), std::string("secret9")));
}

TEST_F(WbRegistTest, WhatIsTypedIntoTheSignUpFormOutlivesThePageRenderedAgain) {
    TfrmWbRegist* window = MakeWindow();
    window->Show();
    ASSERT_TRUE(Loaded(*window));
    TPageForms* forms = PlacedForms(*window);
    ASSERT_NE(forms, nullptr);
    // Field 4 comes last on purpose: it leaves the focus in the password edit, which is checked
    // after the page is rendered again.
    for (auto [field, text] : {std::pair{2, std::string("keeper")}, {3, "守护"}, {4, "secret8"}}) {
        TWinControl& control = forms->ControlOf(field)->Control();
        control.SetFocus();
        gui_.Type(&control, text);
    }
    // The page changes while the user is in its password field.
    THtmlDocument& page = *window->wbRgst->Document();
    page.Body()->InsertAdjacentHTML("afterBegin", "<p>请稍候</p>");
    // The earlier pointer is replaced, not reused, and the wait covers the placing of the controls
    // over the new rendering.
    forms = PlacedForms(*window);
    ASSERT_NE(forms, nullptr);
    auto* name = Field<TskSkinEdit>(*forms, 2);
    auto* nickname = Field<TskSkinEdit>(*forms, 3);
    auto* password = Field<TskSkinPasswordEdit>(*forms, 4);
    ASSERT_TRUE(name && nickname && password);
    EXPECT_EQ(name->Text(), "keeper");
    EXPECT_EQ(nickname->Text(), "守护");
    EXPECT_EQ(password->Text(), "secret8");
    EXPECT_TRUE(password->Focused());
    // "secret8" has 7 characters, so the caret is still behind the last one typed.
    EXPECT_EQ(password->CaretPosition(), 7);
    // The typed name lives in the control only; the element's value attribute stays empty.
    EXPECT_EQ(page.All("name")->GetAttribute("value"), "") << "the markup is the page's";
    gui_.Click(Field<TskSkinButton>(*forms, 5), TPoint(5, 5));
    ASSERT_TRUE(ShowsTheNewAccount(*window));
    // Finding the account proves that the kept text is also what gets submitted, not merely what
    // is displayed.
    const auto stored = store_->FindByName("keeper");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Nickname, "守护");
    window->Close();
    gui_.ProcessMessages();
    ASSERT_EQ(handed_.size(), 1u);
    EXPECT_EQ(handed_[0].second, "secret8");
}

TEST_F(WbRegistTest, ASkinnedCheckAndChoiceOutliveThePageRenderedAgain) {
    TfrmWbRegist* window = MakeWindow();
    window->Show();
    window->wbRgst->Navigate("about:blank");
    ASSERT_TRUE(Loaded(*window));
    std::vector<std::string> sent;
    // Set only after about:blank has loaded, so that navigation is neither recorded nor cancelled.
    // Cancelling keeps the form on screen, and only the part after the '?' is kept; without one,
    // npos + 1 wraps to 0 and the whole address is stored.
    window->wbRgst->OnBeforeNavigate2 = [&](TObject*, const std::string& url, bool& cancel) {
        sent.push_back(url.substr(url.find('?') + 1));
        cancel = true;
    };
    THtmlDocument& page = *window->wbRgst->Document();
    page.Write(
        "<form action=/r><p id=note>note</p><input type=checkbox name=c><select name=s><option>a"
        "<option>b<option>c</select><input type=submit name=go value=Go></form>");
    TPageForms* forms = PlacedForms(*window);
    ASSERT_NE(forms, nullptr);
    auto* check = Field<TskSkinCheckRadioBox>(*forms, 0);
    auto* combo = Field<TskSkinComboBox>(*forms, 1);
    ASSERT_TRUE(check && combo);
    gui_.Click(check, TPoint(3, 3));
    ASSERT_TRUE(check->Checked());
    combo->SetFocus();
    // Two steps down from the first option: index 0 (a) to 1 (b) to 2 (c).
    gui_.Key(combo, Qt::Key_Down);
    gui_.Key(combo, Qt::Key_Down);
    ASSERT_EQ(combo->ItemIndex(), 2);
    // Changes only the paragraph inside the form; the fields themselves are not edited, yet their
    // controls must be placed again.
    page.GetElementById("note")->SetInnerHTML("<b>news</b>");
    forms = PlacedForms(*window);
    ASSERT_NE(forms, nullptr);
    ASSERT_TRUE(Field<TskSkinCheckRadioBox>(*forms, 0) && Field<TskSkinComboBox>(*forms, 1));
    EXPECT_TRUE(Field<TskSkinCheckRadioBox>(*forms, 0)->Checked());
    EXPECT_EQ(Field<TskSkinComboBox>(*forms, 1)->ItemIndex(), 2);
    EXPECT_TRUE(Field<TskSkinComboBox>(*forms, 1)->Focused());
    gui_.Click(Field<TskSkinButton>(*forms, 2), TPoint(5, 5));
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return !sent.empty(); }, 5000));
    // A checkbox without a value sends "on", an option without one sends its text, and the clicked
    // submit button adds its own name and value.
    EXPECT_EQ(sent[0], "c=on&s=c&go=Go");
    // This window is never closed, so it does not free itself.
    delete window;
}

TEST_F(WbRegistTest, ALaterElementOfEachPairReplacesAnEarlierOne) {
    // The order is that of the ids, not of the markup. In the second case LogonPassword stands
    // before Label2 on the page, yet its "q" wins over "p"; in the first, Account's "2" replaces
    // Label1's "1".
    const struct {
        const char* page;
        std::pair<std::string, std::string> expected;
    } cases[] = {
        {"<span id=Label1>1</span><span id=Account>2</span><span id=Label2>p</span>", {"2", "p"}},
        {"<span id=Label1>1</span><span id=LogonPassword>q</span><span id=Label2>p</span>", {"1", "q"}},
        {"<p>nothing</p>", {"", ""}},
    };
    TfrmWbRegist* window = MakeWindow();
    // Before any navigation the result is a pair of empty strings.
    EXPECT_EQ(window->ReadCredentials(), std::make_pair(std::string(), std::string()));
    window->wbRgst->Navigate("about:blank");
    ASSERT_TRUE(Loaded(*window));
    for (const auto& c : cases) {
        // The same document is overwritten for each case; the last one, with none of the ids,
        // shows that nothing carries over from the case before.
        window->wbRgst->Document()->Write(std::string("<html><body>") + c.page + "</body></html>");
        EXPECT_EQ(window->ReadCredentials(), c.expected) << c.page;
    }
    delete window;
}

TEST_F(WbRegistTest, AVisitorIsSignedUpWithoutShowingTheWindow) {
    TfrmWbRegist* window = MakeWindow();
    window->NavigateSilently();
    // No Close is called here: the window hands the account over by itself, and its release is
    // awaited separately below.
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return !handed_.empty(); }, 5000));
    EXPECT_FALSE(handed_[0].first.empty());
    EXPECT_FALSE(handed_[0].second.empty());
    EXPECT_TRUE(gui_.ProcessEventsUntil([&] { return freed_ == 1; }, 5000));
}

TEST_F(WbRegistTest, AVisitorPageThatNeverCompletesEndsAfterTheTimeOutWithNothing) {
    // Listens but never answers, so the page's request stays open and the load cannot complete.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const std::string address = "http://127.0.0.1:" + std::to_string(silent.serverPort()) + "/r?m=%d&p=%d";
    TfrmWbRegist* window = MakeWindow([address](int) { return address; });
    window->NavigateSilently();
    // The page's request on the link: the window asked and waits.
    ASSERT_TRUE(RequestArrives(silent));
    EXPECT_TRUE(handed_.empty());
    // Moves the timers on by the full time-out. The callback must have run by the time this
    // returns, as the next check processes no further events.
    gui_.Advance(TfrmWbRegist::SilentTimeOutMs);
    ASSERT_EQ(handed_.size(), 1u);
    // Giving up still calls the callback, with two empty strings, so the receiver learns that the
    // attempt has ended.
    EXPECT_EQ(handed_[0], std::make_pair(std::string(), std::string()));
    EXPECT_TRUE(gui_.ProcessEventsUntil([&] { return freed_ == 1; }, 5000));
}

}  // namespace

// The sign-up window against the demo web site: the sign-up page with its
// mode and promotion id, the new account read from the page when it closes,
// the visitor road without showing the window, and the time-out of a page
// that never completes.

#include <gtest/gtest.h>

#include <QTcpServer>

#include "Client/ClientUI/HallWindows/frmWbRegist.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Web/PageForms.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/BoxControls/SkinPasswordEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "tests/support/HallWindowFixture.h"

using namespace corvane;

namespace {

class WbRegistTest : public HallWindowFixture {
protected:
    // The window frees itself once closed.
    TfrmWbRegist* MakeWindow(const std::function<std::string(int)>& siteUrl = {}) {
        TfrmWbRegist::TSettings settings;
        settings.SiteUrl = siteUrl ? siteUrl : [this](int index) { return SiteUrl(index); };
        auto* window = new TfrmWbRegist(nullptr, settings);
        window->OnDestroy = [this](TObject*) { ++freed_; };
        window->SetCallback([this](const std::string& account, const std::string& password) {
            handed_.emplace_back(account, password);
        });
        return window;
    }

    bool Loaded(TfrmWbRegist& window) {
        return gui_.ProcessEventsUntil([&] { return window.wbRgst->Document() && !window.wbRgst->Busy(); },
                                       5000);
    }

    std::vector<std::pair<std::string, std::string>> handed_;
    int freed_ = 0;
};

TEST_F(WbRegistTest, TheSignUpPageHandsTheNewAccountOverWhenTheWindowCloses) {
    TfrmWbRegist* window = MakeWindow();
    window->SetPromotionId(5);
    window->Show();
    EXPECT_EQ(window->wbRgst->LocationURL(), Site() + "/hall/register.html?mode=0&promotion=5");
    ASSERT_TRUE(Loaded(*window));
    // What the page's form sends.
    window->wbRgst->Navigate(Site() + "/hall/register.html?mode=0&name=newbie&nickname=n&password=secret1");
    ASSERT_TRUE(gui_.ProcessEventsUntil(
        [&] { return window->wbRgst->Document()->All("Account") != nullptr && !window->wbRgst->Busy(); },
        5000));
    const std::string account = window->wbRgst->Document()->All("Account")->InnerText();
    EXPECT_FALSE(account.empty());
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
    // The controls are made with the page and placed over their fields a turn later.
    ASSERT_TRUE(gui_.ProcessEventsUntil(
        [&] { return window->wbRgst->Forms() != nullptr && !window->wbRgst->Forms()->PlacePending(); },
        5000));
    TPageForms& forms = *window->wbRgst->Forms();
    // The page's fields: mode and promotion (hidden), name, nickname, password, the button.
    auto* name = dynamic_cast<TskSkinEdit*>(&forms.ControlOf(2)->Control());
    auto* nickname = dynamic_cast<TskSkinEdit*>(&forms.ControlOf(3)->Control());
    auto* password = dynamic_cast<TskSkinPasswordEdit*>(&forms.ControlOf(4)->Control());
    auto* button = dynamic_cast<TskSkinButton*>(&forms.ControlOf(5)->Control());
    ASSERT_TRUE(name && nickname && password && button);
    EXPECT_EQ(forms.ControlOf(0), nullptr);
    EXPECT_TRUE(name->Visible() && button->Visible());
    EXPECT_EQ(name->MaxLength(), 31);
    EXPECT_EQ(button->Caption(), "注册");
    for (auto [control, text] : {std::pair<TWinControl*, std::string>{name, "typist"},
                                 {nickname, "打字员"},
                                 {password, "secret9"}}) {
        control->SetFocus();
        gui_.Type(control, text);
    }
    gui_.Click(button, TPoint(5, 5));
    ASSERT_TRUE(gui_.ProcessEventsUntil(
        [&] { return window->wbRgst->Document()->All("Account") != nullptr && !window->wbRgst->Busy(); },
        5000));
    const auto stored = store_->FindByName("typist");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Nickname, "打字员");
    EXPECT_EQ(window->wbRgst->Forms(), nullptr) << "the result page has no form";
    window->Close();
    gui_.ProcessMessages();
    ASSERT_EQ(handed_.size(), 1u);
    EXPECT_EQ(handed_[0], std::make_pair(std::to_string(stored->UserId), std::string("secret9")));
}

TEST_F(WbRegistTest, ALaterElementOfEachPairReplacesAnEarlierOne) {
    const struct {
        const char* page;
        std::pair<std::string, std::string> expected;
    } cases[] = {
        {"<span id=Label1>1</span><span id=Account>2</span><span id=Label2>p</span>", {"2", "p"}},
        {"<span id=Label1>1</span><span id=LogonPassword>q</span><span id=Label2>p</span>", {"1", "q"}},
        {"<p>nothing</p>", {"", ""}},
    };
    TfrmWbRegist* window = MakeWindow();
    EXPECT_EQ(window->ReadCredentials(), std::make_pair(std::string(), std::string()));
    window->wbRgst->Navigate("about:blank");
    ASSERT_TRUE(Loaded(*window));
    for (const auto& c : cases) {
        window->wbRgst->Document()->Write(std::string("<html><body>") + c.page + "</body></html>");
        EXPECT_EQ(window->ReadCredentials(), c.expected) << c.page;
    }
    delete window;
}

TEST_F(WbRegistTest, AVisitorIsSignedUpWithoutShowingTheWindow) {
    TfrmWbRegist* window = MakeWindow();
    window->NavigateSilently();
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return !handed_.empty(); }, 5000));
    EXPECT_FALSE(handed_[0].first.empty());
    EXPECT_FALSE(handed_[0].second.empty());
    EXPECT_TRUE(gui_.ProcessEventsUntil([&] { return freed_ == 1; }, 5000));
}

TEST_F(WbRegistTest, AVisitorPageThatNeverCompletesEndsAfterTheTimeOutWithNothing) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const std::string address = "http://127.0.0.1:" + std::to_string(silent.serverPort()) + "/r?m=%d&p=%d";
    TfrmWbRegist* window = MakeWindow([address](int) { return address; });
    window->NavigateSilently();
    // The page's request on the link: the window asked and waits.
    ASSERT_TRUE(RequestArrives(silent));
    EXPECT_TRUE(handed_.empty());
    gui_.Advance(TfrmWbRegist::SilentTimeOutMs);
    ASSERT_EQ(handed_.size(), 1u);
    EXPECT_EQ(handed_[0], std::make_pair(std::string(), std::string()));
    EXPECT_TRUE(gui_.ProcessEventsUntil([&] { return freed_ == 1; }, 5000));
}

}  // namespace

// The login window's own behaviour with a hall that records what it is asked:
// the account list, the remembered password, the keys of its boxes, the
// error boxes with their texts, and how a login ends.

#include "Client/ClientUI/Login/frmLogin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "Client/ClientUI/Shell/MaskOffSet.h"
#include "Client/ClientUI/Shell/PasswordCipher.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Client/ClientUI/ShellGui/ResDll.h"
#include "Common/Utility/SiteUrl.h"
#include "CorvaneTestPaths.h"
#include "Platform/Base/IniFile.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/Picture.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/BoxControls/SkCustomEdit.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinPasswordEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Tabs/SkinLinkLabel.h"
#include "tests/support/TempFolder.h"

using namespace corvane;

namespace {

// Answers nothing by itself. The tests play the server's part by calling FinishLogin or
// ShowLoginError on the window after it has asked to connect.
struct TFakeHall : ILoginHall {
    void ConnectLoginServer(const std::string& account, const std::string& password) override {
        connects.push_back(account + "/" + password);
    }
    // The request is recorded even when it is refused, so a test can see which account the window
    // asked for in both cases.
    bool LockAccount(const std::string& account) override {
        locked.push_back(account);
        return grantLock;
    }
    void ReleaseAccountMutex() override { ++releases; }

    std::vector<std::string> connects;
    std::vector<std::string> locked;
    int releases = 0;
    bool grantLock = true;
};

class FrmLoginTest : public ::testing::Test {
protected:
    FrmLoginTest() {
        // The line box reads the user's settings file: one of the test's own.
        const char* config = std::getenv("XDG_CONFIG_HOME");
        // Copied into a string because the pointer from getenv may no longer hold the old value
        // after setenv. A variable that was not set is kept as no value, so the destructor can
        // unset it instead of leaving it empty.
        savedConfig_ = config ? std::optional<std::string>(config) : std::nullopt;
        ::setenv("XDG_CONFIG_HOME", folder_.Path().c_str(), 1);
        previous_ = SetDialogResponder([this](const TDialogRequest& request) {
            boxes_.push_back(request.text + " | " + request.caption);
            flags_.push_back(request.flags);
            return TDialogAnswer{};
        });
    }
    ~FrmLoginTest() override {
        // The window goes first, while the hall and the gui harness it was built with still exist
        // and the test's responder still answers. A test that deletes the window itself must set
        // login_ to null, or it would be deleted twice.
        delete login_;
        SetDialogResponder(previous_);
        if (savedConfig_)
            ::setenv("XDG_CONFIG_HOME", savedConfig_->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        // These are globals that a login fills. Without the reset the next test would start with
        // this one's account and fonts.
        UserFont = {};
        UserId.clear();
    }

    std::string AppPath() const { return folder_.Path() + "/"; }
    // An account folder with a remembered password (or none).
    void Account(const std::string& name, const std::string& password, const std::string& more = {}) const {
        // The extra text follows directly after the [user] lines, so a bare "type=guest" belongs
        // to that section while a text that starts with "[Font]" opens its own. An empty password
        // writes neither isp nor path, which makes an account with nothing remembered.
        std::string config = "[user]\r\n";
        if (!password.empty())
            config += "isp=1\r\npath=" + EncryptString(Utf8ToGbk(password), kPasswordKey) + "\r\n";
        folder_.AddFile("Users/" + name + "/Config.dat", Utf8ToGbk(config + more));
    }
    // The fixture keeps the window and deletes it at the end. Messages are run once after Show so
    // that work queued by showing is done before the test looks.
    TfrmLogin& Open() {
        login_ = new TfrmLogin(&gui_.App(), hall_, AppPath(), nullptr);
        login_->Show();
        gui_.ProcessMessages();
        return *login_;
    }
    // True only if all three are enabled. Its negation would already hold with one disabled, so a
    // test for a locked form has to check each one by itself.
    bool InputsEnabled() const {
        return login_->cbbUserID->Enabled() && login_->edtPassword->Enabled() && login_->btnLogin->Enabled();
    }

    TGuiHarness gui_;
    TTempFolder folder_;
    TFakeHall hall_;
    TfrmLogin* login_ = nullptr;
    std::vector<std::string> boxes_;
    std::vector<UINT> flags_;
    TDialogResponder previous_;
    std::optional<std::string> savedConfig_;
};

TEST_F(FrmLoginTest, ListsTheKnownAccountsSelectsTheLastOneAndFillsItsRememberedPassword) {
    Account("10001", "first");
    // Stored with outer spaces, yet the box must show "secret" without them.
    Account("demo", " secret ", "[Font]\r\nChat=黑体,12,0,0,0,0\r\n");
    Account("visitor", "", "type=guest\r\n");
    // Names demo as the last account although 10001 comes first in the list, so the selection
    // cannot come from the order. The visitor is missing from the list, which leaves two entries.
    folder_.AddFile("lastlogin.dat", "[lastuser]\r\nuserid=demo\r\n");
    TfrmLogin& login = Open();
    ASSERT_EQ(login.cbbUserID->Items().Count(), 2);
    EXPECT_EQ(login.cbbUserID->Items()[0], "10001");
    EXPECT_EQ(login.AccountText(), "demo");
    EXPECT_EQ(login.PasswordText(), "secret");
    EXPECT_TRUE(login.ckNotepwd->Checked());
    EXPECT_FALSE(login.ckAutoLogin->Checked());
    EXPECT_EQ(UserFont.Chat, "黑体,12,0,0,0,0");
    EXPECT_EQ(login.Caption(), "用户登录");
    EXPECT_EQ(login.ClientWidth(), TfrmLogin::ClientW);
    EXPECT_EQ(login.cbbServers->Items().Count(), 2);
    // The site's address comes once the window has painted, with the banner page.
    EXPECT_TRUE(gui_.ProcessEventsUntil([&] { return !login.lbFindPwd->URL().empty(); }, 10000));
}

TEST_F(FrmLoginTest, TheAccountBoxHasTheFocusAndTheLabelsEndInTheirColons) {
    Account("demo", "secret");
    TfrmLogin& login = Open();
    TWinControl* focused = login.ActiveControl();
    // The account box is a combo box with an edit control inside, and either of them may hold the
    // focus.
    EXPECT_TRUE(focused == login.cbbUserID || focused == login.cbbUserID->EditControl());
    std::vector<std::string> labels;
    // Labels are picked by type from the panel's controls and kept in control order, so the
    // comparison covers the order of the captions as well as their texts.
    for (int i = 0; i < login.pnlLogin->ControlCount(); ++i) {
        auto* label = dynamic_cast<TskSkinStdLabel*>(login.pnlLogin->Controls(i));
        if (label)
            labels.push_back(label->Caption());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"用户名：", "登录密码：", "选择区域："}));
}

// Ctrl+A selects the whole text, also in the account box, whose key filter
// drops the control character the keys type; what is typed next replaces it.
TEST_F(FrmLoginTest, CtrlASelectsAllInTheAccountAndPasswordBoxes) {
    Account("demo", "secret");
    TfrmLogin& login = Open();
    // The key goes to the box, but the text is read through the window, as account and password
    // have different accessors.
    struct TCase {
        TWinControl* box;
        std::function<std::string()> text;
    };
    const TCase cases[] = {
        {login.cbbUserID->EditControl(), [&] { return login.AccountText(); }},
        {login.edtPassword, [&] { return login.PasswordText(); }},
    };
    for (const TCase& c : cases) {
        c.box->SetFocus();
        // Typing makes sure that each box holds some text. If Ctrl+A selected nothing, the 7 would
        // join that text instead of being all that is left.
        gui_.Type(c.box, "12");
        gui_.Key(c.box, Qt::Key_A, "\x01", Qt::ControlModifier);
        gui_.Type(c.box, "7");
        EXPECT_EQ(c.text(), "7");
    }
}

TEST_F(FrmLoginTest, TheAccountThatLogsInHasItsOwnFontsNotThoseOfTheAccountShownFirst) {
    Account("demo", "secret", "[Font]\r\nChat=黑体,12,0,0,0,0\r\n");
    TfrmLogin& login = Open();
    ASSERT_EQ(UserFont.Chat, "黑体,12,0,0,0,0");
    // 10001 has no folder yet. Finishing its login must load the default fonts over those of demo,
    // which the window took when it first showed that account.
    login.LoginWith("10001", "demo123");
    login.FinishLogin(ILoginWindow::LoginAccepted);
    EXPECT_EQ(UserFont.Chat, TLoginAccounts::DefaultFont);
    EXPECT_EQ(UserFont.SystemNotice, TLoginAccounts::DefaultFont);
}

TEST_F(FrmLoginTest, EmptyTextsAreRefusedAndAFilledFormAsksTheHallWithItsInputsDisabled) {
    TfrmLogin& login = Open();
    // Nothing is known or typed here, so the click must end in the error box and not reach the
    // hall.
    gui_.Click(login.btnLogin, {5, 5});
    EXPECT_EQ(boxes_, std::vector<std::string>{"帐号和密码不能为空！ | 登录错误"});
    EXPECT_EQ(flags_.back(), MB_ICONERROR);
    EXPECT_TRUE(hall_.connects.empty());

    login.LoginWith("10001", "demo123");
    EXPECT_EQ(hall_.connects, std::vector<std::string>{"10001/demo123"});
    // Checked one by one because each input has to be disabled while the hall is asked.
    EXPECT_FALSE(login.cbbUserID->Enabled());
    EXPECT_FALSE(login.edtPassword->Enabled());
    EXPECT_FALSE(login.btnLogin->Enabled());
}

TEST_F(FrmLoginTest, ALoginErrorShowsTheHallsTextEmptiesThePasswordAndEnablesTheInputs) {
    TfrmLogin& login = Open();
    login.LoginWith("10001", "wrong");
    // The hall's text is shown as it stands; the window adds the caption, empties the password and
    // moves the focus there for another try.
    login.ShowLoginError("帐号或密码错误，请重新输入！");
    EXPECT_EQ(boxes_, std::vector<std::string>{"帐号或密码错误，请重新输入！ | 登录失败"});
    EXPECT_EQ(flags_.back(), MB_ICONERROR);
    EXPECT_EQ(login.PasswordText(), "");
    EXPECT_TRUE(InputsEnabled());
    EXPECT_TRUE(login.edtPassword->Focused());
    EXPECT_EQ(login.LoginKind(), TfrmLogin::lkError);
}

TEST_F(FrmLoginTest, AnAcceptedLoginTakesTheLockClosesWithOneAndSavesTheAccount) {
    TfrmLogin& login = Open();
    login.LoginWith("demo", "demo123");
    // Set after LoginWith on purpose: the choice is read when the login finishes, and the stored
    // isp must be 1.
    login.ckNotepwd->SetChecked(true);
    login.FinishLogin(ILoginWindow::LoginAccepted);
    EXPECT_EQ(hall_.locked, std::vector<std::string>{"demo"});
    EXPECT_EQ(login.ModalResult(), mrOk);
    EXPECT_EQ(UserId, "demo");
    // The masks' settings file follows the account, so it must point into the new account's folder
    // once the login is done.
    EXPECT_EQ(gMaskOffSet.FileName(), AppPath() + "Users/demo/Config.dat");
    EXPECT_EQ(TIniFile(AppPath() + "Users/demo/Config.dat").ReadString("user", "isp", ""), "1");
    EXPECT_EQ(TIniFile(AppPath() + "lastlogin.dat").ReadString("lastuser", "userid", ""), "demo");
}

TEST_F(FrmLoginTest, ARefusedLockKeepsTheWindowOpenAndAnotherAccountThenLogsIn) {
    TfrmLogin& login = Open();
    hall_.grantLock = false;
    login.LoginWith("demo", "demo123");
    login.FinishLogin(ILoginWindow::LoginAccepted);
    EXPECT_EQ(boxes_, std::vector<std::string>{"该用户号已经在本机上登录了！ | 提示"});
    EXPECT_EQ(hall_.releases, 1);
    EXPECT_EQ(login.ModalResult(), mrNone);
    EXPECT_TRUE(InputsEnabled());
    // The refused account must leave no folder behind, so the lock has to be asked for before
    // anything is saved.
    EXPECT_FALSE(std::filesystem::exists(AppPath() + "Users/demo"));

    // The same window is used again: after a refusal it must accept another account and finish as
    // in a first login.
    hall_.grantLock = true;
    login.LoginWith("10001", "demo123");
    login.FinishLogin(ILoginWindow::LoginAccepted);
    EXPECT_EQ(login.ModalResult(), mrOk);
    EXPECT_EQ(UserId, "10001");
}

TEST_F(FrmLoginTest, TheUpdateRoadClosesWithTwoAndRunsTheUpdateWindowHidden) {
    TfrmLogin& login = Open();
    login.FinishLogin(ILoginWindow::LoginAbandoned);
    EXPECT_EQ(login.ModalResult(), mrCancel);
    // Starts as true so that the check below also fails if the update callback is never called.
    bool shownDuringUpdate = true;
    login.SetUpdate([&](TfrmLogin& owner) {
        shownDuringUpdate = owner.Visible();
        return true;
    });
    // The callback's own answer is passed back, and the window must already be hidden by the time
    // it runs.
    EXPECT_TRUE(login.RunUpdate());
    EXPECT_FALSE(shownDuringUpdate);
}

TEST_F(FrmLoginTest, TypingIntoTheAccountBoxForgetsTheRememberedPasswordButRefusedKeysDoNot) {
    Account("demo", "secret");
    TfrmLogin& login = Open();
    // The account box drops this character, so its text does not change and the password
    // remembered for it still applies. The accepted x makes it another account, which must clear
    // both the password and the check box.
    gui_.Key(login.cbbUserID->EditControl(), Qt::Key_unknown, "#");
    EXPECT_EQ(login.PasswordText(), "secret");
    EXPECT_TRUE(login.ckNotepwd->Checked());
    gui_.Key(login.cbbUserID->EditControl(), Qt::Key_X, "x");
    EXPECT_EQ(login.PasswordText(), "");
    EXPECT_FALSE(login.ckNotepwd->Checked());
}

TEST_F(FrmLoginTest, AnAccountIsTypedIntoTheAccountBoxOnlyInItsCharacters) {
    TfrmLogin& login = Open();
    // Seven characters are typed and the # and the slash are dropped, which leaves 10001. The
    // click that follows shows that the hall gets this filtered text.
    gui_.Type(login.cbbUserID->EditControl(), "10#0/01");
    EXPECT_EQ(login.AccountText(), "10001");
    gui_.Type(login.edtPassword, "demo123");
    gui_.Click(login.btnLogin, {5, 5});
    EXPECT_EQ(hall_.connects, std::vector<std::string>{"10001/demo123"});
}

TEST_F(FrmLoginTest, EnterInTheAccountBoxWithAPasswordMovesToThePasswordBoxAndEmptiesIt) {
    Account("demo", "secret");
    TfrmLogin& login = Open();
    // Enter only moves on to the password box here: the remembered password is emptied, no login
    // starts and no box opens.
    gui_.Key(login.cbbUserID->EditControl(), Qt::Key_Return, "\r");
    EXPECT_TRUE(login.edtPassword->Focused());
    EXPECT_EQ(login.PasswordText(), "");
    EXPECT_TRUE(hall_.connects.empty());
    EXPECT_TRUE(boxes_.empty());
}

struct TEnterCase {
    const char* name;
    bool account;
    const char* password;
    const char* box;  // or nothing when the login starts
};

class PasswordEnterTest : public FrmLoginTest, public ::testing::WithParamInterface<TEnterCase> {};

TEST_P(PasswordEnterTest, EnterInThePasswordBoxChecksBothTextsBeforeLoggingIn) {
    // The account is made without a remembered password, so the password box holds just what the
    // test types. With no last login on file the only known account is still the one selected,
    // which gives demo/pw in the last case.
    if (GetParam().account)
        Account("demo", "");
    TfrmLogin& login = Open();
    gui_.Type(login.edtPassword, GetParam().password);
    gui_.Key(login.edtPassword, Qt::Key_Return, "\r");
    if (GetParam().box) {
        EXPECT_EQ(boxes_, std::vector<std::string>{GetParam().box});
        EXPECT_TRUE(hall_.connects.empty());
    } else {
        EXPECT_TRUE(boxes_.empty());
        EXPECT_EQ(hall_.connects, std::vector<std::string>{"demo/pw"});
    }
}

// The first two cases each lack one of the texts, and the box must name the missing one. The last
// has both and expects no box.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordEnterTest,
    ::testing::Values(TEnterCase{"NoAccount", false, "pw", "请输入帐号或用户号！ | LoginError"},
                      TEnterCase{"NoPassword", true, "", "请输入用户密码！ | LoginError"},
                      TEnterCase{"Both", true, "pw", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrmLoginTest, AVisitorLoginDisablesEveryInputUntilTheSignUpWindowAnswers) {
    folder_.AddFile("loginsl.dat", "[Other]\r\nPromotionID=42\r\n");
    TfrmLogin& login = Open();
    std::vector<int> opened;
    // Stands in for the sign-up window and leaves the login window waiting for an answer, so the
    // disabled inputs can be checked after the click.
    login.SetSignUp([&](TfrmLogin&, int mode, int promotion) {
        opened.push_back(mode);
        opened.push_back(promotion);
    });
    gui_.Click(login.btnVisitorLogin, {5, 5});
    // The first number is the mode passed for a visitor, the second the promotion id from the
    // server list file written above.
    EXPECT_EQ(opened, (std::vector<int>{2, 42}));
    EXPECT_TRUE(login.ckNotepwd->Checked());
    EXPECT_FALSE(login.btnRegist->Enabled());
    EXPECT_FALSE(login.btnVisitorLogin->Enabled());
    EXPECT_FALSE(login.cbbUserID->Enabled());

    // Two empty texts are the answer of a sign-up that gave no account: the inputs come back and
    // the hall is not asked.
    login.LoginWith("", "");
    EXPECT_TRUE(login.btnRegist->Enabled());
    EXPECT_TRUE(InputsEnabled());
    EXPECT_TRUE(hall_.connects.empty());

    // The visitor button is not clicked again, yet the account is saved as a guest, so the visitor
    // choice has to outlast the empty answer before it.
    login.LoginWith("guest5", "pw");
    login.FinishLogin(ILoginWindow::LoginAccepted);
    EXPECT_EQ(TIniFile(AppPath() + "Users/guest5/Config.dat").ReadString("user", "type", ""), "guest");
}

// Once the user is in, the login window stays hidden: it keeps no picture
// then, and shown again it shows the same one.
TEST_F(FrmLoginTest, TheBarPictureIsNotKeptWhileTheWindowIsHidden) {
    TResDLL pack(std::string(CORVANE_PROGRAM_DIR) + "/Kestrine.DLL");
    ASSERT_TRUE(pack.Loaded());
    TResDLL* const saved = gResDll;
    gResDll = &pack;
    login_ = new TfrmLogin(&gui_.App(), hall_, AppPath(), nullptr);
    // This picture is there right after construction, before the window shows. The library must
    // therefore be in place before the window is built.
    EXPECT_FALSE(login_->imgLoginbar->Picture().Empty());
    login_->Show();
    gui_.ProcessMessages();
    const QImage shown = gui_.Render(login_->imgLoginbar);
    login_->Hide();
    // Hiding drops the picture and the next Show loads it again; the rendering taken before must
    // match the new one pixel for pixel.
    EXPECT_TRUE(login_->imgLoginbar->Picture().Empty());
    login_->Show();
    gui_.ProcessMessages();
    EXPECT_FALSE(login_->imgLoginbar->Picture().Empty());
    EXPECT_EQ(gui_.Render(login_->imgLoginbar), shown);
    login_->Hide();
    gResDll = saved;
}

TEST_F(FrmLoginTest, TheBannerPageIsMadeOnceTheWindowHasPaintedWhereItWouldHaveBeen) {
    // Built here and not with Open(), which would already show the window and run its messages:
    // the state before the first paint is what the next two checks need.
    login_ = new TfrmLogin(&gui_.App(), hall_, AppPath(), nullptr);
    EXPECT_EQ(login_->wbLoginBar, nullptr);
    EXPECT_TRUE(login_->lbFindPwd->URL().empty());
    login_->Show();
    ASSERT_TRUE(gui_.ProcessEventsUntil([this] { return login_->wbLoginBar != nullptr; }, 10000));
    EXPECT_EQ(login_->lbFindPwd->URL(), GetSiteUrl(13));
    TWebBrowser* bar = login_->wbLoginBar;
    EXPECT_EQ(&login_->LoginBar(), bar);
    EXPECT_EQ(bar->Parent(), login_);
    // Without a page that has loaded the browser stays hidden and the picture keeps its place.
    EXPECT_FALSE(bar->Visible());
    EXPECT_TRUE(login_->imgLoginbar->Visible());
    // Before the panel in the window's order and its tab order, as when the
    // window made it with its other controls.
    int barAt = -1;
    int panelAt = -1;
    // Finds the positions of both controls in the window's own list, where a lower index stands
    // earlier. The browser is made late, so it has to be moved in front of the panel.
    for (int i = 0; i < login_->ControlCount(); ++i) {
        if (login_->Controls(i) == bar)
            barAt = i;
        if (login_->Controls(i) == login_->pnlLogin)
            panelAt = i;
    }
    EXPECT_LT(barAt, panelAt);
    EXPECT_LT(bar->TabOrder(), login_->pnlLogin->TabOrder());
}

TEST_F(FrmLoginTest, TheBannerPageKeptByAnEarlierRunShowsFromTheFirstPaint) {
    struct TCase {
        const char* copy;  // the kept file: address, charset, page
        bool replaces;
    };
    // A kept page takes the picture's place only if it holds the element marked "successed". A
    // page without the mark and a copy cut off after the address both leave the picture visible.
    const TCase cases[] = {
        {"http://127.0.0.1:1/hall/loginbar.html\nutf-8\n<div id=\"successed\">横幅</div>", true},
        {"http://127.0.0.1:1/hall/loginbar.html\nutf-8\n<p>not found</p>", false},
        {"http://127.0.0.1:1/hall/loginbar.html\n", false},  // damaged: no page
    };
    TResDLL pack(std::string(CORVANE_PROGRAM_DIR) + "/Kestrine.DLL");
    ASSERT_TRUE(pack.Loaded());
    TResDLL* const saved = gResDll;
    gResDll = &pack;
    for (const TCase& c : cases) {
        // Written before the window is built, because the constructor is what reads the kept copy.
        folder_.AddFile("Cache/loginbar.dat", c.copy);
        login_ = new TfrmLogin(&gui_.App(), hall_, AppPath(), nullptr);
        // Before the window shows: its first paint has the page.
        ASSERT_NE(login_->wbLoginBar, nullptr) << c.copy;
        EXPECT_EQ(login_->wbLoginBar->Visible(), c.replaces) << c.copy;
        EXPECT_FALSE(login_->wbLoginBar->Busy()) << "nothing asked of the site yet";
        EXPECT_EQ(login_->imgLoginbar->Visible(), !c.replaces) << c.copy;
        // The picture the page hides is not loaded, shown or not.
        EXPECT_EQ(login_->imgLoginbar->Picture().Empty(), c.replaces) << c.copy;
        login_->Show();
        gui_.ProcessMessages();
        EXPECT_EQ(login_->imgLoginbar->Picture().Empty(), c.replaces) << c.copy;
        login_->Hide();
        // Each case needs a window of its own, as the copy is read once at construction. The
        // pointer is cleared because the fixture's destructor deletes it too.
        delete login_;
        login_ = nullptr;
    }
    gResDll = saved;
}

// The window has its final look once the banner page asked of the site has
// come (or failed): a kept copy shown at once is not that answer, and a later
// navigation of the banner (a link in it) settles nothing more.
TEST_F(FrmLoginTest, SettlesOnceWhenTheBannerPageAskedOfTheSiteHasCome) {
    folder_.AddFile("Cache/loginbar.dat",
                    "http://127.0.0.1:1/hall/loginbar.html\nutf-8\n<div id=\"successed\">横幅</div>");
    login_ = new TfrmLogin(&gui_.App(), hall_, AppPath(), nullptr);
    int settled = 0;
    // Starts as true, so the later check holds only if the callback ran and found the browser
    // idle.
    bool busyThen = true;
    login_->SetOnSettled([&] {
        ++settled;
        busyThen = login_->wbLoginBar->Busy();
    });
    // Runs the messages before Show: the kept copy is already displayed, but the site has not been
    // asked yet, so nothing may have settled.
    gui_.ProcessMessages();
    EXPECT_EQ(settled, 0) << "the kept copy is not the site's answer";
    login_->Show();
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return settled > 0; }, 10000));
    EXPECT_FALSE(busyThen);
    folder_.AddFile("banner.html", "<html><body><div id=\"successed\">banner</div></body></html>");
    // Stands for a link followed inside the banner. This page loads and carries the mark, yet the
    // count must stay at one.
    login_->LoginBar().Navigate(folder_.Path() + "/banner.html");
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return !login_->wbLoginBar->Busy(); }, 10000));
    // One more round after the browser is idle gives a late notice the chance to arrive before the
    // count is checked.
    gui_.ProcessMessages();
    EXPECT_EQ(settled, 1);
    login_->Hide();
}

TEST_F(FrmLoginTest, TheBannerPageTakesThePicturesPlaceOnlyWhenItSaysItLoaded) {
    struct TCase {
        const char* page;
        bool replaces;
    };
    // The mark may be an element's id or an anchor's name; a page that loads without either must
    // not hide the picture.
    const TCase cases[] = {
        {"<html><body><div id=\"successed\">banner</div></body></html>", true},
        {"<html><body><a name=\"successed\">banner</a></body></html>", true},
        {"<html><body>not found</body></html>", false},
    };
    int n = 0;
    for (const TCase& c : cases) {
        TfrmLogin& login = Open();
        // Each case gets its own file, banner0.html to banner2.html, so no case can show the page
        // of the one before.
        const std::string file = "banner" + std::to_string(n++) + ".html";
        folder_.AddFile(file, c.page);
        login.LoginBar().Navigate(folder_.Path() + "/" + file);
        // Limited to 200 rounds, so a page that never finishes loading leads to the checks below
        // instead of an endless loop. The extra round after it lets the window act on the end of
        // the load.
        for (int i = 0; i < 200 && login.wbLoginBar->Busy(); ++i)
            gui_.ProcessMessages();
        gui_.ProcessMessages();
        EXPECT_EQ(login.wbLoginBar->Visible(), c.replaces) << c.page;
        EXPECT_EQ(login.imgLoginbar->Visible(), !c.replaces) << c.page;
        if (c.replaces) {
            // Checked only where the page is shown: it must fill the same height as the picture it
            // replaces.
            EXPECT_EQ(login.wbLoginBar->Height(), login.imgLoginbar->Height());
        }
        delete login_;
        login_ = nullptr;
    }
}

}  // namespace

#include "Client/ClientUI/Login/frmLogin.h"

#include <algorithm>
#include <utility>

#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/Shell/MaskOffSet.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Client/ClientUI/ShellGui/ResDll.h"
#include "Common/Utility/SiteUrl.h"
#include "Platform/Base/Messages.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/GifImage.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/Strings.h"
#include "Platform/Gui/Windows.h"
#include "Platform/Web/PageCopy.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinPasswordEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Tabs/SkinLinkLabel.h"

using namespace corvane;

namespace {

constexpr int kFindPasswordSite = 13;
constexpr int kLoginBarSite = 8;
// The banner page of the last run, shown from the window's first paint while
// the site is asked for it anew.
constexpr const char* kLoginBarCopy = "Cache/loginbar.dat";
constexpr const char* kNoAccount = "请输入帐号或用户号！";
constexpr const char* kNoPassword = "请输入用户密码！";
constexpr const char* kEntryCaption = "LoginError";
// Makes the banner page once the window has painted.
constexpr UINT kMakeLoginBar = WM_USER + 1;

bool AccountCharacter(char16_t key) {
    return key == VK_BACK || key == VK_RETURN || key == u' ' || key == u'-' || key == u'.' || key == u'_' ||
           (key >= u'0' && key <= u'9') || (key >= u'A' && key <= u'Z') || (key >= u'a' && key <= u'z');
}

// Places a skinned control on `parent`, bound to an element of `skin`.
template <class T>
T* Place(TWinControl* parent, TskSkinData* skin, const char* element, TRect bounds) {
    auto* control = new T(parent);
    control->SetParent(parent);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    control->SetSkinDataName(element);
    control->SetSkinData(skin);
    return control;
}

}  // namespace

TfrmLogin::TfrmLogin(TComponent* owner, ILoginHall& hall, const std::string& appPath, TskSkinData* skin)
    : TForm(owner), hall_(hall), accounts_(appPath), loginBarCopy_(appPath + kLoginBarCopy) {
    SetCaption("用户登录");
    SetPosition(poScreenCenter);
    SetClientSize(ClientW, ClientH);
    // A task-bar entry of its own, although the hall is the main window.
    SetOwnerWindow(GetDesktopWindow());
    skinFrame = new TskSkinFrame(this);
    skinFrame->OnActivateCustomObject = [](const std::string& idName, bool& visible) {
        if (idName == "minimizebutton")
            visible = true;
    };
    // The skin before anything that draws the frame: the frame is laid out
    // once, in the skin's caption font, never in the plain frame's.
    skinFrame->SetSkinData(skin);
    skinFrame->SetBorderIcons(biSystemMenu | biMinimize);
    BuildControls(skin);
    ShowLoginBarCopy();
    LoadBarPicture();
    OnShow = [this](TObject*) {
        LoadBarPicture();
        EnableLogin(true);
        // The account is what a user types first.
        SetActiveControl(cbbUserID);
    };
    // Hidden once the user is in, for the rest of the run: its picture is
    // not kept (a showing loads it again).
    OnHide = [this](TObject*) { imgLoginbar->Picture().SetGraphic(nullptr); };
    LoadAccountList();
    if (Application)
        Application->SetTitle("");
}

TfrmLogin::~TfrmLogin() = default;

void TfrmLogin::LoginBarComplete() {
    // Once in the picture's place (a kept copy of the page), it stays there.
    if (wbLoginBar->Visible())
        return;
    const THtmlDocument* page = wbLoginBar->Document();
    if (!page || (!page->GetElementById("successed") && page->GetElementsByName("successed").empty()))
        return;
    wbLoginBar->SetBounds(imgLoginbar->Left(), imgLoginbar->Top(), imgLoginbar->Width(),
                          imgLoginbar->Height());
    imgLoginbar->SetVisible(false);
    wbLoginBar->SetAlign(alTop);
    wbLoginBar->SetVisible(true);
}

void TfrmLogin::LoadBarPicture() {
    // Under a banner page that took its place the picture is never seen:
    // neither it nor the decoder of its format is loaded.
    if (!gResDll || !imgLoginbar->Picture().Empty() || (wbLoginBar && wbLoginBar->Visible()))
        return;
    auto gif = std::make_unique<TGifImage>();
    if (gResDll->LoadGifRes(*gif, "imageLoginBar", "GIF"))
        imgLoginbar->Picture().SetGraphic(std::move(gif));
}

void TfrmLogin::BuildControls(TskSkinData* skin) {
    imgLoginbar = new TImage(this);
    imgLoginbar->SetParent(this);
    imgLoginbar->SetBounds(0, 0, ClientW, 90);
    pnlLogin = Place<TskSkinPanel>(this, skin, "panel", TRect(0, 90, ClientW, ClientH));
    BuildInputs(skin);
    BuildButtons(skin);
}

void TfrmLogin::MakeLoginBar() {
    if (wbLoginBar)
        return;
    wbLoginBar = new TWebBrowser(this);
    wbLoginBar->SetParent(this);
    // First among the window's own windowed controls, as if made with them.
    wbLoginBar->SendToBack();
    wbLoginBar->SetTabOrder(0);
    wbLoginBar->SetBounds(0, 0, 1, 1);
    wbLoginBar->SetVisible(false);
    wbLoginBar->KeepCopy(std::make_unique<TPageCopy>(loginBarCopy_));
    wbLoginBar->OnNavigateComplete2 = [this](TObject*, const std::string&) {
        LoginBarComplete();
        // The site's answer is the window's last change of its own.
        if (loginBarAsked_ && !wbLoginBar->Busy() && onSettled_)
            std::exchange(onSettled_, nullptr)();
    };
}

void TfrmLogin::ShowLoginBarCopy() {
    if (!TPageCopy(loginBarCopy_).Exists())
        return;
    MakeLoginBar();
    if (wbLoginBar->ShowCopy())
        LoginBarComplete();
}

TWebBrowser& TfrmLogin::LoginBar() {
    MakeLoginBar();
    if (std::exchange(loginBarAsked_, true))
        return *wbLoginBar;
    wbLoginBar->Navigate(GetSiteUrl(kLoginBarSite));
    // Deciphering the site's addresses loads the cryptography library: it
    // waits, with the banner page, until the window has shown itself.
    lbFindPwd->SetURL(GetSiteUrl(kFindPasswordSite));
    return *wbLoginBar;
}

void TfrmLogin::WndProc(TMessage& message) {
    if (message.Msg == kMakeLoginBar) {
        LoginBar();
        return;
    }
    TForm::WndProc(message);
    // The hidden banner page and its fetch wait until the window has shown
    // itself: the picture stands in its place meanwhile.
    if (message.Msg == WM_PAINT && !loginBarAsked_ && !std::exchange(loginBarPosted_, true))
        PostMessage(Handle(), kMakeLoginBar);
}

TskSkinStdLabel* TfrmLogin::AddLabel(const char* text, int x, int y, TskSkinData* skin) {
    auto* label = new TskSkinStdLabel(pnlLogin);
    label->SetParent(pnlLogin);
    label->SetBounds(x, y, 70, 16);
    label->SetCaption(text);
    label->SetSkinDataName("stdlabel");
    label->SetSkinData(skin);
    return label;
}

void TfrmLogin::BuildInputs(TskSkinData* skin) {
    AddLabel("用户名：", 40, 19, skin);
    cbbUserID = Place<TskSkinComboBox>(pnlLogin, skin, "combobox", TRect(120, 15, 290, 37));
    cbbUserID->SetStyle(skcbEditStyle);
    cbbUserID->OnChange = [this](TObject*) { ReadAccountSettings(AccountText()); };
    cbbUserID->OnKeyPress = [this](TObject*, char16_t& key) { AccountKeyPress(key); };

    AddLabel("登录密码：", 40, 51, skin);
    edtPassword = Place<TskSkinPasswordEdit>(pnlLogin, skin, "edit_login", TRect(120, 47, 290, 69));
    edtPassword->OnKeyPress = [this](TObject*, char16_t& key) { PasswordKeyPress(key); };

    lbFindPwd = new TskSkinLinkLabel(pnlLogin);
    lbFindPwd->SetParent(pnlLogin);
    lbFindPwd->SetBounds(300, 51, 60, 16);
    // Sized to its text once, in the skin's font.
    lbFindPwd->SetSkinDataName("stdlabel");
    lbFindPwd->SetSkinData(skin);
    lbFindPwd->SetCaption("密码找回");

    ckNotepwd = Place<TskSkinCheckRadioBox>(pnlLogin, skin, "checkbox_loginform", TRect(120, 77, 200, 95));
    ckNotepwd->SetCaption("记住密码");
    ckAutoLogin = Place<TskSkinCheckRadioBox>(pnlLogin, skin, "checkbox_loginform", TRect(210, 77, 290, 95));
    ckAutoLogin->SetCaption("自动登录");

    AddLabel("选择区域：", 40, 107, skin);
    cbbServers = Place<TskSkinComboBox>(pnlLogin, skin, "combobox", TRect(120, 103, 290, 125));
    cbbServers->Items().Add("岚莓社区-电信登录点");
    cbbServers->Items().Add("岚莓社区-网通登录点");
    cbbServers->SetItemIndex(std::clamp(GetNetType(), 0, 1));
}

void TfrmLogin::BuildButtons(TskSkinData* skin) {
    btnLogin = Place<TskSkinButton>(pnlLogin, skin, "button", TRect(40, 145, 140, 173));
    btnLogin->SetCaption("登      录");
    btnLogin->OnClick = [this](TObject*) { btnLoginClick(); };
    btnLogin->OnKeyPress = [this](TObject*, char16_t& key) {
        if (key >= u' ')
            btnLoginClick();
    };
    btnVisitorLogin = Place<TskSkinButton>(pnlLogin, skin, "button", TRect(156, 145, 256, 173));
    btnVisitorLogin->SetCaption("游客登录");
    btnVisitorLogin->OnClick = [this](TObject*) {
        OpenSignUp(lkVisitor);
        ckNotepwd->SetChecked(true);
    };
    btnRegist = Place<TskSkinButton>(pnlLogin, skin, "button", TRect(272, 145, 372, 173));
    btnRegist->SetCaption("注册新帐号");
    btnRegist->OnClick = [this](TObject*) { OpenSignUp(lkSignUp); };
}

std::string TfrmLogin::AccountText() const {
    return cbbUserID->Text();
}

std::string TfrmLogin::PasswordText() const {
    return edtPassword->Text();
}

HWND TfrmLogin::WindowHandle() const {
    return const_cast<TfrmLogin*>(this)->Handle();
}

void TfrmLogin::LoadAccountList() {
    cbbUserID->Items().Clear();
    cbbUserID->SetText("");
    ForgetPassword();
    ckAutoLogin->SetChecked(false);
    const std::vector<std::string> known = accounts_.KnownAccounts();
    for (const std::string& account : known)
        cbbUserID->Items().Add(account);
    if (known.empty())
        return;
    const auto last = std::find(known.begin(), known.end(), accounts_.LastUser());
    cbbUserID->SetItemIndex(last == known.end() ? 0 : static_cast<int>(last - known.begin()));
    ReadAccountSettings(known[static_cast<std::size_t>(cbbUserID->ItemIndex())]);
}

void TfrmLogin::ReadAccountSettings(const std::string& account) {
    const std::string trimmed(TrimControls(account));
    const std::optional<TLoginAccounts::TRemembered> remembered = accounts_.ReadRemembered(trimmed);
    if (!remembered)
        return;
    edtPassword->SetText(remembered->Password);
    ckNotepwd->SetChecked(remembered->Remember);
    if (const std::optional<TUserFont> font = accounts_.ReadFont(trimmed))
        UserFont = *font;
}

void TfrmLogin::AccountKeyPress(char16_t& key) {
    if (!AccountCharacter(key)) {
        key = 0;
        return;
    }
    if (key == VK_RETURN) {
        if (AccountText().empty())
            ErrorBox(kNoAccount, kEntryCaption);
        else if (!PasswordText().empty())
            edtPassword->SetFocus();
        else
            btnLoginClick();
    }
    // A changed account no longer goes with the password shown.
    ForgetPassword();
}

void TfrmLogin::PasswordKeyPress(char16_t& key) {
    if (key != VK_RETURN)
        return;
    if (AccountText().empty())
        ErrorBox(kNoAccount, kEntryCaption);
    else if (PasswordText().empty())
        ErrorBox(kNoPassword, kEntryCaption);
    else
        btnLoginClick();
}

void TfrmLogin::btnLoginClick() {
    if (TrimControls(AccountText()).empty() || PasswordText().empty()) {
        ErrorBox("帐号和密码不能为空！", "登录错误");
        edtPassword->SetFocus();
        return;
    }
    EnableLogin(false);
    hall_.ConnectLoginServer(AccountText(), PasswordText());
}

void TfrmLogin::OpenSignUp(TLoginKind mode) {
    loginKind_ = mode;
    if (mode == lkVisitor)
        EnableAll(false);  // until the sign-up window answers
    if (signUp_)
        signUp_(*this, mode, accounts_.PromotionId());
}

void TfrmLogin::LoginWith(const std::string& account, const std::string& password) {
    EnableAll(true);
    if (account.empty() || password.empty())
        return;
    cbbUserID->SetText(account);
    edtPassword->SetText(password);
    btnLoginClick();
}

void TfrmLogin::ShowLoginError(const std::string& text) {
    loginKind_ = lkError;
    ErrorBox(text, "登录失败");
    edtPassword->SetText("");
    EnableLogin(true);
    edtPassword->SetFocus();
}

void TfrmLogin::FinishLogin(int code) {
    if (code == LoginAbandoned) {
        SetModalResult(mrCancel);
        return;
    }
    if (code != LoginAccepted)
        return;
    if (!hall_.LockAccount(AccountText())) {
        hall_.ReleaseAccountMutex();
        ErrorBox("该用户号已经在本机上登录了！", "提示");
        EnableLogin(true);
        return;
    }
    SetModalResult(mrOk);
    UserId = AccountText();
    const std::string config =
        accounts_.SaveLogin(AccountText(), PasswordText(), ckNotepwd->Checked(), loginKind_ == lkVisitor);
    if (config.empty())
        return;
    // The fonts of the account that logs in, not of the one shown first.
    UserFont = accounts_.ReadFont(TrimControls(AccountText())).value_or(TLoginAccounts::DefaultFonts());
    gMaskOffSet.SetFileName(config);
    gMaskOffSet.Load();
}

bool TfrmLogin::RunUpdate() {
    Hide();
    return update_ && update_(*this);
}

void TfrmLogin::ErrorBox(const std::string& text, const std::string& caption) {
    MessageBox(Handle(), text, caption, MB_ICONERROR);
}

void TfrmLogin::EnableLogin(bool enabled) {
    cbbUserID->SetEnabled(enabled);
    edtPassword->SetEnabled(enabled);
    btnLogin->SetEnabled(enabled);
}

void TfrmLogin::EnableAll(bool enabled) {
    EnableLogin(enabled);
    lbFindPwd->SetEnabled(enabled);
    ckNotepwd->SetEnabled(enabled);
    btnVisitorLogin->SetEnabled(enabled);
    btnRegist->SetEnabled(enabled);
}

void TfrmLogin::ForgetPassword() {
    edtPassword->SetText("");
    ckNotepwd->SetChecked(false);
}

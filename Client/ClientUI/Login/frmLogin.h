#pragma once
// The login window ("用户登录"), shown modally before the message loop: it
// lists the accounts used on this machine, fills in a remembered password,
// starts the login through the hall and, once the login server accepts, takes
// the account lock and saves the account's settings. Its modal result decides
// whether the program runs: 1 logged in, 2 closed or left for an update.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Client/ClientUI/Login/LoginAccounts.h"
#include "Client/ClientUI/Login/LoginHall.h"
#include "Client/ClientUI/Login/LoginWindow.h"
#include "Platform/Gui/Form.h"

namespace corvane {
class TImage;
class TWebBrowser;
class TskSkinButton;
class TskSkinCheckRadioBox;
class TskSkinComboBox;
class TskSkinData;
class TskSkinFrame;
class TskSkinLinkLabel;
class TskSkinPanel;
class TskSkinPasswordEdit;
class TskSkinStdLabel;
}  // namespace corvane

class TfrmLogin : public corvane::TForm, public ILoginWindow {
public:
    static constexpr int ClientW = 412;
    static constexpr int ClientH = 283;
    // How the last sign-up window was opened; only a visitor login marks
    // the account when its settings are saved.
    enum TLoginKind : std::uint8_t { lkSignUp = 0, lkVisitor = 2, lkError = 3 };

    // The sign-up window for a mode (0 sign-up, 2 visitor) and promotion id;
    // it answers through LoginWith.
    using TSignUp = std::function<void(TfrmLogin& login, int mode, int promotionId)>;
    // The update window, run modally; true when it completed.
    using TUpdate = std::function<bool(TfrmLogin& login)>;

    TfrmLogin(corvane::TComponent* owner, ILoginHall& hall, const std::string& appPath,
              corvane::TskSkinData* skin);
    ~TfrmLogin() override;

    void SetSignUp(TSignUp signUp) { signUp_ = std::move(signUp); }
    void SetUpdate(TUpdate update) { update_ = std::move(update); }
    // Calls `settled` once, when the window has its final look: the banner
    // page it asks of the site after its first paint has come (or failed).
    void SetOnSettled(std::function<void()> settled) { onSettled_ = std::move(settled); }

    // ILoginWindow
    void ShowLoginError(const std::string& text) override;
    void FinishLogin(int code) override;
    bool RunUpdate() override;
    corvane::HWND WindowHandle() const override;

    // The sign-up window's answer: the inputs come back; with both texts the
    // login starts with them.
    void LoginWith(const std::string& account, const std::string& password);
    // Refills the account list from the account folders.
    void LoadAccountList();

    std::string AccountText() const;
    std::string PasswordText() const;
    TLoginKind LoginKind() const { return loginKind_; }

    corvane::TImage* imgLoginbar = nullptr;
    // The site's banner page: it takes the picture's place once a page that
    // says it loaded ("successed") is complete. Its page is asked for once
    // the window has painted; LoginBar() asks now. Null until then, unless an
    // earlier run kept the page: then it shows that copy from the first
    // paint, and only a different page from the site changes it.
    corvane::TWebBrowser* wbLoginBar = nullptr;
    corvane::TWebBrowser& LoginBar();
    corvane::TskSkinPanel* pnlLogin = nullptr;
    corvane::TskSkinComboBox* cbbUserID = nullptr;
    corvane::TskSkinPasswordEdit* edtPassword = nullptr;
    corvane::TskSkinCheckRadioBox* ckNotepwd = nullptr;
    corvane::TskSkinCheckRadioBox* ckAutoLogin = nullptr;
    corvane::TskSkinComboBox* cbbServers = nullptr;
    corvane::TskSkinLinkLabel* lbFindPwd = nullptr;
    corvane::TskSkinButton* btnLogin = nullptr;
    corvane::TskSkinButton* btnVisitorLogin = nullptr;
    corvane::TskSkinButton* btnRegist = nullptr;
    corvane::TskSkinFrame* skinFrame = nullptr;

protected:
    void WndProc(corvane::TMessage& message) override;

private:
    void BuildControls(corvane::TskSkinData* skin);
    // The picture above the inputs, from the resource pack, unless it is there.
    void LoadBarPicture();
    void LoginBarComplete();
    void MakeLoginBar();
    void ShowLoginBarCopy();
    void BuildInputs(corvane::TskSkinData* skin);
    void BuildButtons(corvane::TskSkinData* skin);
    corvane::TskSkinStdLabel* AddLabel(const char* text, int x, int y, corvane::TskSkinData* skin);

    void btnLoginClick();
    void OpenSignUp(TLoginKind mode);
    void ReadAccountSettings(const std::string& account);
    void AccountKeyPress(char16_t& key);
    void PasswordKeyPress(char16_t& key);
    void ErrorBox(const std::string& text, const std::string& caption);
    void EnableLogin(bool enabled);
    void EnableAll(bool enabled);
    void ForgetPassword();

    ILoginHall& hall_;
    TLoginAccounts accounts_;
    TSignUp signUp_;
    TUpdate update_;
    std::function<void()> onSettled_;
    TLoginKind loginKind_ = lkSignUp;
    bool loginBarPosted_ = false;
    bool loginBarAsked_ = false;
    std::string loginBarCopy_;
};

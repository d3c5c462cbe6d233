/*
 * Shows a sign-up page in an embedded browser, or loads it unseen, and passes the account and
 * password read from it to a callback on closing. Shown in sign-up mode, DoShow starts the page;
 * in visitor mode NavigateSilently does, and page completion or the timer closes the window. Both
 * roads end in DoClose, so mode, promotion id and callback must be set before loading starts.
 */
#include "Client/ClientUI/HallWindows/frmWbRegist.h"

#include "Client/ClientUI/HallWindows/SkinFormControls.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Common/Utility/SiteUrl.h"
#include "Platform/Base/Format.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/Frame/SkinFrame.h"

using namespace corvane;

namespace {

constexpr int kSignUpSite = 6;

}  // namespace

TfrmWbRegist::TfrmWbRegist(TComponent* owner) : TfrmWbRegist(owner, TSettings()) {}

TfrmWbRegist::TfrmWbRegist(TComponent* owner, TSettings settings)
    : TForm(owner), settings_(std::move(settings)) {
    if (!settings_.SiteUrl)
        settings_.SiteUrl = [](int index) { return GetSiteUrl(index); };
    if (!settings_.Skin && gKestrine)
        settings_.Skin = gKestrine->skinData1.get();
    SetCaption("用户注册");
    SetBorderStyle(bsDialog);
    SetClientSize(562, 449);
    SetPosition(poScreenCenter);
    SkinFrame = new TskSkinFrame(this);
    SkinFrame->SetBorderIcons(biSystemMenu);
    SkinFrame->SetSkinData(settings_.Skin);
    wbRgst = new TWebBrowser(this);
    wbRgst->SetParent(this);
    wbRgst->SetAlign(alClient);
    formControls_ = std::make_unique<TSkinFormControls>(settings_.Skin);
    wbRgst->SetFormControls(formControls_.get());
    silentTimer_ = new TTimer(this);
    silentTimer_->SetEnabled(false);
    silentTimer_->SetInterval(SilentTimeOutMs);
    // The timer is switched off first so that it fires once. Closing still goes through DoClose,
    // so the callback runs after a time-out too, with whatever the page shows by then.
    silentTimer_->OnTimer = [this](TObject*) {
        silentTimer_->SetEnabled(false);
        wbRgst->Stop();
        Close();
    };
    OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
}

TfrmWbRegist::~TfrmWbRegist() {
    // The browser goes with the form's components, after this window's members.
    wbRgst->SetFormControls(nullptr);
}

std::string TfrmWbRegist::PageAddress() const {
    // The site address is a pattern filled with the mode, then the promotion id. The cast passes
    // the 8-bit mode as a number instead of a character type.
    return Format(settings_.SiteUrl(kSignUpSite), {static_cast<int>(mode_), promotionId_});
}

void TfrmWbRegist::DoShow() {
    TForm::DoShow();
    // Visitor mode is left out because NavigateSilently loads the page itself.
    if (mode_ == SignUpMode)
        wbRgst->Navigate(PageAddress());
}

void TfrmWbRegist::NavigateSilently() {
    mode_ = VisitorMode;
    // A frame or an error page may complete first: only the whole page counts.
    wbRgst->OnNavigateComplete2 = [this](TObject*, const std::string&) {
        if (!wbRgst->Busy())
            SilentPageComplete();
    };
    silentTimer_->SetEnabled(true);
    wbRgst->Navigate(PageAddress());
}

void TfrmWbRegist::SilentPageComplete() {
    silentTimer_->SetEnabled(false);
    wbRgst->Stop();
    Close();
}

std::pair<std::string, std::string> TfrmWbRegist::ReadCredentials() const {
    std::pair<std::string, std::string> credentials;
    const THtmlDocument* document = wbRgst->Document();
    if (!document)
        return credentials;
    // The second name wins whenever its element exists, even if its text is empty. With no
    // document or no matching element the string stays empty, so the callback must cope with
    // blanks.
    for (const char* name : {"Label1", "Account"})
        if (const THtmlElement* element = document->All(name))
            credentials.first = element->InnerText();
    for (const char* name : {"Label2", "LogonPassword"})
        if (const THtmlElement* element = document->All(name))
            credentials.second = element->InnerText();
    return credentials;
}

void TfrmWbRegist::DoClose(TCloseAction& action) {
    silentTimer_->SetEnabled(false);
    TForm::DoClose(action);
    // Closing may be asked again while the window waits to be freed.
    if (handedOver_ || action != caFree)
        return;
    // Set before the callback runs, so a close requested from inside it cannot hand the
    // credentials over again.
    handedOver_ = true;
    const auto [account, password] = ReadCredentials();
    if (callback_)
        callback_(account, password);
}

#include "Client/Program/ProgramParts.h"

#include "Client/ClientUI/Gift/frmSimpleGift.h"
#include "Client/ClientUI/HallWindows/frmDownload.h"
#include "Client/ClientUI/HallWindows/frmWbRegist.h"
#include "Client/ClientUI/Login/frmLogin.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Client/Program/PostedAfterPaints.h"
#include "Client/Program/ProgramHall.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Host/HostApplication.h"
#include "Skin/Engine/Data/SkinData.h"

namespace {

corvane::TskSkinData* ProgramSkin() {
    return gKestrine ? gKestrine->skinData1.get() : nullptr;
}

// The sign-up window, owned by the login window, frees itself when it
// closes; its account goes to the login window. Shown, it is modal: the login
// window waits for it and cannot open a second one.
void OpenSignUp(TfrmLogin& login, int mode, int promotionId) {
    TfrmWbRegist::TSettings settings;
    settings.Skin = ProgramSkin();
    auto* window = new TfrmWbRegist(&login, std::move(settings));
    window->SetMode(static_cast<std::uint8_t>(mode));
    window->SetPromotionId(promotionId);
    window->SetCallback([&login](const std::string& account, const std::string& password) {
        login.LoginWith(account, password);
    });
    if (mode == TfrmWbRegist::VisitorMode)
        window->NavigateSilently();
    else
        window->ShowModal();
}

bool RunUpdate(TfrmLogin&) {
    TfrmDownload::TSettings settings;
    settings.Skin = ProgramSkin();
    TfrmDownload window(nullptr, std::move(settings));
    window.ShowModal();
    return window.Finished();
}

}  // namespace

TProgramParts::TProgramParts(std::string appPath, corvane::IHostApplication* host)
    : AppPath(std::move(appPath)), Host(host) {}

TProgramParts::~TProgramParts() = default;

void TProgramParts::LoadProgramIcon() const {
    // Every window shows it, in the window manager and in a caption that
    // shows its form's icon. Without the file the windows have none.
    corvane::TBitmap icon;
    if (corvane::Application && icon.LoadFromFile(AppPath + IconFile))
        corvane::Application->SetIcon(icon.Image());
}

TClientStartup::TParts TProgramParts::Steps() {
    TClientStartup::TParts parts;
    parts.CreateDataModule = [this] {
        DataModule = std::make_unique<TgKestrine>(nullptr);
        gKestrine = DataModule.get();
        // The login window shows first: what only the hall and rooms show comes with the hall.
        DataModule->DataModuleCreate(AppPath, true);
        LoadProgramIcon();
    };
    parts.CreateHall = [this]() -> std::unique_ptr<IStartupHall> {
        DataModule->LoadWindowParts();
        TfrmHall::TSettings settings;
        settings.ProgramFolder = AppPath;
        settings.Host = Host;
        settings.Skin = ProgramSkin();
        auto made = std::make_unique<TProgramHall>(std::move(settings));
        Hall = made.get();
        return made;
    };
    parts.CreateLogin = [this](ILoginHall& hall) -> std::unique_ptr<corvane::TCustomForm> {
        auto login = std::make_unique<TfrmLogin>(nullptr, hall, AppPath, ProgramSkin());
        login->SetSignUp(OpenSignUp);
        login->SetUpdate(RunUpdate);
        return login;
    };
    parts.BindLogin = [this](IStartupHall&, corvane::TCustomForm& login) {
        Hall->SetLoginWindow(dynamic_cast<TfrmLogin*>(&login));
    };
    parts.CreateSimpleGift = [this]() -> std::unique_ptr<corvane::TCustomForm> {
        if (!gGiftInfoManager)
            return nullptr;
        auto gift = std::make_unique<TfrmSimpleGift>(nullptr, *gGiftInfoManager, AppPath + "GiftItem/",
                                                     ProgramSkin());
        frmSimpleGift = gift.get();
        return gift;
    };
    if (Host)
        parts.Post = [host = Host](std::function<void()> call) { host->Post(std::move(call)); };
    // Settled once the banner page the login window fetches has come and
    // shown: its paint goes before the hall's building.
    parts.WhenLoginSettled = [](corvane::TCustomForm& login, std::function<void()> settled) {
        if (auto* window = dynamic_cast<TfrmLogin*>(&login))
            window->SetOnSettled([settled = std::move(settled)] { TPostedAfterPaints::Post(settled); });
        else
            settled();
    };
    parts.DestroyDataModule = [this] {
        Hall = nullptr;
        DataModule.reset();
        FinalizeKestrine();
    };
    return parts;
}

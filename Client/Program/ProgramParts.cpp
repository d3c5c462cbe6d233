#include "Client/Program/ProgramParts.h"

#include <filesystem>

#include "Client/ClientUI/Login/FrmLogin.h"
#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/Shell/Kestrine.h"
#include "Client/Program/ProgramHall.h"
#include "Common/Utility/MacAddress.h"
#include "Common/Utility/SiteUrl.h"
#include "Skin/Engine/Data/SkinData.h"

namespace {

// The version the program carries, 4.0.0.2, as the login servers compare it.
constexpr std::uint32_t kClientVersion = (4u << 24) | (0u << 16) | (0u << 8) | 2u;

TLoginRoad::TSettings LoginSettings(const std::string& appPath) {
    TLoginRoad::TSettings settings;
    settings.ServerListFile = appPath + "loginsl.dat";
    settings.Resolve = [](std::string_view host) { return ResolveHost(host); };
    settings.ClientVersion = kClientVersion;
    settings.MacAddress = GetMacAddress();
    settings.LockFolder = std::filesystem::path(RegistryFileName()).parent_path() / "locks";
    settings.SiteAddress = GetSiteUrl(0);
    return settings;
}

corvane::TskSkinData* ProgramSkin() {
    return gKestrine ? gKestrine->skinData1.get() : nullptr;
}

}  // namespace

TProgramParts::TProgramParts(std::string appPath) : AppPath(std::move(appPath)) {}

TProgramParts::~TProgramParts() = default;

TClientStartup::TParts TProgramParts::Steps() {
    TClientStartup::TParts parts;
    parts.CreateDataModule = [this] {
        DataModule = std::make_unique<TgKestrine>(nullptr);
        gKestrine = DataModule.get();
        DataModule->DataModuleCreate(AppPath);
    };
    parts.CreateHall = [this]() -> std::unique_ptr<IStartupHall> {
        auto made = std::make_unique<TProgramHall>(ProgramSkin(), LoginSettings(AppPath));
        Hall = made.get();
        return made;
    };
    parts.CreateLogin = [this](IStartupHall& hall) -> std::unique_ptr<corvane::TCustomForm> {
        auto login = std::make_unique<TfrmLogin>(nullptr, hall.LoginHall(), AppPath, ProgramSkin());
        Hall->SetLoginWindow(login.get());
        return login;
    };
    parts.DestroyDataModule = [this] {
        Hall = nullptr;
        DataModule.reset();
        FinalizeKestrine();
    };
    return parts;
}

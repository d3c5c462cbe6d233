#include "Client/Program/ProgramRun.h"

#include <QAccessible>
#include <QApplication>

#include "Client/Program/ProgramParts.h"
#include "Corvane/Library/CorvaneExports.h"
#include "Platform/Base/Paths.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/HostBridge.h"
#include "Platform/Gui/QtTranslations.h"
#include "Platform/Host/QtHost.h"
#include "Platform/Media/Module/MediaModuleLoader.h"
#include "Skin/Tabs/SkinShellUnit.h"

bool InstallProgramTranslations() {
    // The program speaks Chinese throughout: Qt's own buttons too, whatever
    // the locale it runs under (C.UTF-8 in containers).
    return corvane::InstallQtTranslations(QLocale(QLocale::Chinese, QLocale::China));
}

int RunProgram(int argc, char** argv, const std::string& programFolder,
               const std::function<void(TClientStartup::TParts& steps)>& adjust) {
    // The skin library's start-up runs before anything of the program's own.
    corvane::TskShellUnit shellUnit;
    QApplication qt(argc, argv);
    InstallProgramTranslations();
    // The accessibility bridge connects to the session bus on a thread of
    // Qt's, and where there is no session bus the bus library forks to start
    // one: made now, before any window exists, the fork finds little memory
    // that the windows' building must copy again afterwards.
    QAccessible::isActive();
    corvane::TApplication application;
    corvane::TQtHost host;
    // The first sound loads the media module.
    host.SetSoundPlayers(corvane::media::TMediaModuleLoader::SoundPlayers({}));
    corvane::ConnectHost(host);
    // The engine library works with the program's host until the end.
    SetApplication(&host);
    int result = 0;
    {
        TProgramParts parts(corvane::WithTrailingSlash(programFolder), &host);
        TClientStartup::TParts steps = parts.Steps();
        if (adjust)
            adjust(steps);
        TClientStartup startup(application, std::move(steps));
        result = startup.Run();
    }
    SetApplication(nullptr);
    return result;
}

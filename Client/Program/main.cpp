// The program "Client": no command line options. Start-up creates the data
// module and shows the login window; the hall and the quick-gift pop-up are
// built while the login window waits for the user; the hall runs only after
// a successful login.

#include <QApplication>

#include "Client/Program/ClientStartup.h"
#include "Client/Program/ProgramParts.h"
#include "Corvane/Library/CorvaneExports.h"
#include "Platform/Base/Paths.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/HostBridge.h"
#include "Platform/Gui/QtTranslations.h"
#include "Platform/Host/QtHost.h"
#include "Platform/Media/Module/MediaModuleLoader.h"
#include "Skin/Tabs/SkinShellUnit.h"

int main(int argc, char** argv) {
    // The skin library's start-up runs before anything of the program's own.
    corvane::TskShellUnit shellUnit;
    QApplication qt(argc, argv);
    corvane::InstallQtTranslations(QLocale::system());
    corvane::TApplication application;
    corvane::TQtHost host;
    // The first sound loads the media module.
    host.SetSoundPlayers(corvane::media::TMediaModuleLoader::SoundPlayers({}));
    corvane::ConnectHost(host);
    // The engine library works with the program's host until the end.
    SetApplication(&host);
    {
        TProgramParts parts(corvane::WithTrailingSlash(corvane::ProgramFolder()), &host);
        TClientStartup startup(application, parts.Steps());
        startup.Run();
    }
    SetApplication(nullptr);
    return 0;
}

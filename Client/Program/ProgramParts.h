#pragma once
// The program's own parts for start-up: the data module over the program
// folder, the hall with its login road and emotion picker, the login window
// bound to the hall with its update and sign-up windows, the quick-gift pop-up.

#include <memory>
#include <string>

#include "Client/Program/ClientStartup.h"

class TgKestrine;
class TProgramHall;
namespace corvane {
class IHostApplication;
}

struct TProgramParts {
    std::string AppPath;  // the program folder, trailing separator
    std::unique_ptr<TgKestrine> DataModule;
    corvane::IHostApplication* Host;  // the gift catalogues' loader runs on it
    TProgramHall* Hall = nullptr;

    TProgramParts(std::string appPath, corvane::IHostApplication* host);
    ~TProgramParts();
    TProgramParts(const TProgramParts&) = delete;
    TProgramParts& operator=(const TProgramParts&) = delete;

    // The program's window icon in the program folder.
    static constexpr const char* IconFile = "Client.png";

    // The steps; they refer to this object, which must outlive the start-up.
    TClientStartup::TParts Steps();
    // The program folder's icon becomes the application's (with the data module).
    void LoadProgramIcon() const;
};

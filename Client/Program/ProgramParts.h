#pragma once
// The program's own parts for start-up: the data module over the program
// folder, the hall with the login road, the login window bound to the hall.

#include <memory>
#include <string>

#include "Client/Program/ClientStartup.h"

class TgKestrine;
class TProgramHall;

struct TProgramParts {
    std::string AppPath;  // the program folder, trailing separator
    std::unique_ptr<TgKestrine> DataModule;
    TProgramHall* Hall = nullptr;

    explicit TProgramParts(std::string appPath);
    ~TProgramParts();
    TProgramParts(const TProgramParts&) = delete;
    TProgramParts& operator=(const TProgramParts&) = delete;

    // The steps; they refer to this object, which must outlive the start-up.
    TClientStartup::TParts Steps();
};

#pragma once
// The program's whole run, as "Client" makes it: the skin library's
// start-up, Qt and its translations, the host with its sound players, the
// engine library bound to the host, then the start-up and shut-down order
// over the program folder. The start-up benchmark makes the same run,
// changing only its steps (to end once the login window shows).

#include <functional>
#include <string>

#include "Client/Program/ClientStartup.h"

// Qt's own texts (message box buttons, dialogs) in Chinese, whatever the
// locale; false when the translations are not installed.
bool InstallProgramTranslations();

// `adjust`, when given, may change the steps before the run.
int RunProgram(int argc, char** argv, const std::string& programFolder,
               const std::function<void(TClientStartup::TParts& steps)>& adjust = {});

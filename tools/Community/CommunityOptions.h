#pragma once
// The command line of `community`:
//   community [--data DIR] [--program DIR] [--login-port N] [--site-port N]
//             [--room-port N[,N...]] [--require-version a.b.c.d] [--no-banner] [--quiet]
//   community [--data DIR] --add-account NAME PASSWORD [NICKNAME]
//   community [--data DIR] --list-accounts
// Without --data the accounts live in "community-data" beside the program.

#include <optional>
#include <string>
#include <vector>

#include "tools/Community/CommunityConfig.h"

struct TCommunityOptions {
    enum class TAction { Serve, AddAccount, ListAccounts };

    TAction Action = TAction::Serve;
    TCommunityConfig Config;
    std::vector<std::string> AccountArgs;  // name, password, nickname

    // Beside the program, under a name that is not the program's own.
    static constexpr const char* DefaultDataFolder = "community-data";

    static constexpr const char* Usage =
        "usage: community [--data DIR] [--program DIR] [--login-port N] [--site-port N]\n"
        "                 [--room-port N[,N...]] [--require-version a.b.c.d] [--no-banner] [--quiet]\n"
        "       community [--data DIR] --add-account NAME PASSWORD [NICKNAME]\n"
        "       community [--data DIR] --list-accounts\n";

    // Nothing when the arguments (after the program name) do not parse.
    static std::optional<TCommunityOptions> Parse(const std::vector<std::string>& args,
                                                  const std::string& programFolder);
};

// community: the demo community on 127.0.0.1 (login server, room servers, web
// site, account store), logging to the terminal until Ctrl+C. See
// CommunityOptions.h for the arguments.

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/Community/CommunityOptions.h"
#include "tools/Community/DemoCommunity.h"
#include "tools/Community/StopSignal.h"

namespace {

// Opens the same file as the running community would, making the data folder first; null when the
// store cannot be opened.
std::unique_ptr<TAccountStore> OpenStore(const TCommunityConfig& config) {
    QDir().mkpath(QString::fromStdString(config.DataFolder));
    return TAccountStore::Open(TDemoCommunity::StorePath(config.DataFolder));
}

// Needs at least a name and a password in AccountArgs, which are indexed without a check. The
// password goes to Add separately and is not put in the account record. With only two arguments
// the nickname keeps the record's default.
int AddAccount(const TCommunityOptions& options) {
    auto store = OpenStore(options.Config);
    if (!store)
        return 1;
    TStoredAccount account;
    account.Name = options.AccountArgs[0];
    if (options.AccountArgs.size() > 2)
        account.Nickname = options.AccountArgs[2];
    const auto added = store->Add(account, options.AccountArgs[1]);
    if (!added) {
        std::fprintf(stderr, "community: the account \"%s\" cannot be added (name taken?)\n",
                     account.Name.c_str());
        return 1;
    }
    std::printf("community: account %d \"%s\" added\n", added->UserId, added->Name.c_str());
    return 0;
}

int ListAccounts(const TCommunityOptions& options) {
    auto store = OpenStore(options.Config);
    if (!store)
        return 1;
    for (const TStoredAccount& a : store->All())
        std::printf("%d %s %s gold %d score %d bank %d\n", a.UserId, a.Name.c_str(), a.Nickname.c_str(),
                    a.Gold, a.Score, a.Bank);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Made before everything else: the program's folder, the timers and the socket notifier all
    // depend on it.
    QCoreApplication app(argc, argv);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    const auto options = TCommunityOptions::Parse(args, QCoreApplication::applicationDirPath().toStdString());
    if (!options) {
        std::fputs(TCommunityOptions::Usage, stderr);
        // Exit code 2 means bad arguments, 1 that a store or server failed.
        return 2;
    }
    // The account commands finish here without starting any server.
    if (options->Action == TCommunityOptions::TAction::AddAccount)
        return AddAccount(*options);
    if (options->Action == TCommunityOptions::TAction::ListAccounts)
        return ListAccounts(*options);

    // Installed before the servers start and, being declared first, destroyed after the community.
    TStopSignal stop;
    TDemoCommunity community(options->Config);
    if (!community.Start())
        return 1;
    std::printf("community: login server on 127.0.0.1:%u, web site on http://127.0.0.1:%u/\n",
                community.LoginPort(), community.SitePort());
    for (const std::uint16_t port : community.RoomPorts())
        std::printf("community: room server on 127.0.0.1:%u\n", port);
    std::printf("community: accounts in %s; ready (Ctrl+C stops)\n",
                TDemoCommunity::StorePath(options->Config.DataFolder).c_str());
    // Output to a pipe or file is buffered, so without this a program waiting for the ready line
    // would not see it while the loop runs.
    std::fflush(stdout);
    const int result = app.exec();
    // Stopped explicitly, so that the last message is printed once the servers are really closed.
    community.Stop();
    std::printf("community: stopped\n");
    return result;
}

/*
 * Builds the community's options from the command line: it starts from the defaults, walks the
 * arguments once from left to right and returns nothing at the first one it cannot use. An option
 * with a value takes the next argument by moving the index on. When a setting is given twice, the
 * later one holds.
 */
#include "tools/Community/CommunityOptions.h"

#include <charconv>

namespace {

std::optional<std::uint16_t> Port(const std::string& text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters as in "80x"; empty text and a minus sign already
    // fail in from_chars.
    if (error != std::errc() || end != text.data() + text.size() || value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// One port: the rooms take the ports from there on (0: all chosen by the
// system). A list names every room's own port, so that a community restarted
// after one that chose them binds each room where its members look for it.
bool SetRoomPorts(const std::string& text, std::vector<TCommunityRoom>& rooms) {
    std::vector<std::uint16_t> ports;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        const auto value =
            Port(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // An empty item, as in "9000,,9002" or after a trailing comma, fails here. No room has
        // been changed yet, because the ports are collected first.
        if (!value)
            return false;
        ports.push_back(*value);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (ports.size() == 1) {
        // With three rooms, "9000" gives 9000, 9001 and 9002, while "0" leaves 0 for each of them.
        for (std::size_t r = 0; r < rooms.size(); ++r)
            rooms[r].Port = ports[0] == 0 ? 0 : static_cast<std::uint16_t>(ports[0] + r);
        return true;
    }
    // A list must match the number of rooms exactly, so that no room silently keeps its default
    // port.
    if (ports.size() != rooms.size())
        return false;
    for (std::size_t r = 0; r < rooms.size(); ++r)
        rooms[r].Port = ports[r];
    return true;
}

}  // namespace

std::optional<TCommunityOptions> TCommunityOptions::Parse(const std::vector<std::string>& args,
                                                          const std::string& programFolder) {
    TCommunityOptions o;
    o.Config.ProgramFolder = programFolder;
    // The data folder follows the programFolder argument; a later --program does not move it, only
    // --data does.
    o.Config.DataFolder = programFolder + "/" + DefaultDataFolder;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // Moves the loop's index past the value it reads, and leaves the setting untouched when
        // the value is absent or not a port.
        const auto port = [&](std::uint16_t& into) {
            const auto value = hasValue ? Port(args[++i]) : std::nullopt;
            if (value)
                into = *value;
            return value.has_value();
        };
        // Without a value this condition is false, and the option falls through to the last
        // branch, which refuses it.
        if (arg == "--data" && hasValue) {
            o.Config.DataFolder = args[++i];
        } else if (arg == "--program" && hasValue) {
            o.Config.ProgramFolder = args[++i];
        } else if (arg == "--login-port") {
            if (!port(o.Config.LoginPort))
                return std::nullopt;
        } else if (arg == "--site-port") {
            if (!port(o.Config.SitePort))
                return std::nullopt;
        } else if (arg == "--room-port") {
            if (!hasValue || !SetRoomPorts(args[++i], o.Config.Rooms))
                return std::nullopt;
        } else if (arg == "--require-version" && hasValue) {
            const auto version = TLoginService::ParseVersion(args[++i]);
            if (!version)
                return std::nullopt;
            o.Config.RequiredVersion = *version;
        } else if (arg == "--no-banner") {
            o.Config.BannerReady = false;
        } else if (arg == "--quiet") {
            o.Config.Verbose = false;
        } else if (arg == "--add-account" && i + 2 < args.size()) {
            o.Action = TAction::AddAccount;
            // Takes everything left, two or three arguments, even one that looks like an option:
            // after "--add-account a b --quiet" the third account argument is "--quiet". Other
            // options must therefore come before it.
            o.AccountArgs.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
            if (o.AccountArgs.size() > 3)
                return std::nullopt;
            break;
        } else if (arg == "--list-accounts") {
            o.Action = TAction::ListAccounts;
        } else {
            return std::nullopt;
        }
    }
    return o;
}

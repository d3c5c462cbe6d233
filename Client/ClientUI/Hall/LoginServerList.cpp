/*
 * Turns the login-server file into one port and a list of dotted addresses. The numbers of the
 * server keys present are collected first, then each host is looked up in ascending order and
 * converted, through the resolver if it is not dotted. Missing or unusable values fall back to
 * defaults or are skipped, so reading always gives a usable structure, possibly with no servers.
 */
#include "Client/ClientUI/Hall/LoginServerList.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "Common/Utility/NetText.h"
#include "Platform/Base/AtomicFile.h"
#include "Platform/Base/IniFile.h"
#include "Platform/Base/IniText.h"
#include "Platform/Base/Text.h"

namespace {

// The n of the "Server<n>" keys present, from 1 to `count`, ascending and
// each once: a huge count costs no more than the file's own lines.
std::vector<int> EntryNumbers(const corvane::TIniText& file, int count) {
    std::vector<int> numbers;
    for (const std::string& key : file.Keys("server")) {
        // At least one character must follow the prefix. ServerPort and ServerCount pass this test
        // but fail the number parse below.
        if (key.size() <= 6 || !corvane::EqualsIgnoreAsciiCase(key.substr(0, 6), "server"))
            continue;
        int n = 0;
        const char* end = key.data() + key.size();
        const auto [stop, error] = std::from_chars(key.data() + 6, end, n);
        if (error == std::errc{} && stop == end && n >= 1 && n <= count)
            numbers.push_back(n);
    }
    // Sorting puts equal numbers side by side, which unique needs: Server3, Server1 and Server01
    // give 3, 1, 1 and end as 1, 3.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

}  // namespace

TLoginServerList TLoginServerList::Read(const std::string& fileName, const TResolver& resolve) {
    const std::optional<std::string> bytes = corvane::ReadWholeFile(fileName);
    // A file that cannot be read counts as empty text, giving no servers and DefaultPort.
    return FromGbk(bytes ? std::string_view(*bytes) : std::string_view(), resolve);
}

TLoginServerList TLoginServerList::FromGbk(std::string_view bytes, const TResolver& resolve) {
    const corvane::TIniText file = corvane::TIniText::FromGbk(bytes);
    auto integer = [&file](std::string_view key, int def) {
        const std::optional<std::string> value = file.Value("server", key);
        const std::optional<int> number = value ? corvane::ParseIniInteger(*value) : std::nullopt;
        return number.value_or(def);
    };
    TLoginServerList list;
    const int port = integer("ServerPort", DefaultPort);
    // The range is checked before narrowing: 70000 would otherwise become 4464, while here it
    // gives 7400, as do 0 and negative numbers.
    list.Port = port > 0 && port <= 0xFFFF ? static_cast<std::uint16_t>(port) : DefaultPort;
    // Without a readable ServerCount the limit is 0 and no server is taken.
    for (const int n : EntryNumbers(file, integer("ServerCount", 0))) {
        const std::string host(corvane::TrimControls(
            file.Value("server", "Server" + std::to_string(n)).value_or(std::string())));
        if (host.empty())
            continue;
        in_addr dotted{};
        // The resolver is asked only for text that is not a dotted address; with no resolver set,
        // such a host gives 0 and is left out.
        const std::uint32_t address =
            inet_pton(AF_INET, host.c_str(), &dotted) == 1 ? dotted.s_addr : (resolve ? resolve(host) : 0);
        if (address != 0)
            list.Servers.push_back(IpToStr(address));
    }
    return list;
}

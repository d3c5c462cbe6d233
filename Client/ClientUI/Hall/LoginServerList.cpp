#include "Client/ClientUI/Hall/LoginServerList.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "Common/Utility/NetText.h"
#include "Platform/Base/AtomicFile.h"
#include "Platform/Base/IniFile.h"
#include "Platform/Base/IniText.h"
#include "Platform/Base/Text.h"

namespace {

// The highest n of the "Server<n>" keys present, 0 when there is none.
int LastEntry(const corvane::TIniText& file) {
    int last = 0;
    for (const std::string& key : file.Keys("server")) {
        if (key.size() <= 6 || !corvane::EqualsIgnoreAsciiCase(key.substr(0, 6), "server"))
            continue;
        int n = 0;
        const char* end = key.data() + key.size();
        const auto [stop, error] = std::from_chars(key.data() + 6, end, n);
        if (error == std::errc{} && stop == end)
            last = std::max(last, n);
    }
    return last;
}

}  // namespace

TLoginServerList TLoginServerList::Read(const std::string& fileName, const TResolver& resolve) {
    const std::optional<std::string> bytes = corvane::ReadWholeFile(fileName);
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
    list.Port = port > 0 && port <= 0xFFFF ? static_cast<std::uint16_t>(port) : DefaultPort;
    const int count = std::min(integer("ServerCount", 0), LastEntry(file));
    for (int n = 1; n <= count; ++n) {
        const std::string host(corvane::TrimControls(
            file.Value("server", "Server" + std::to_string(n)).value_or(std::string())));
        if (host.empty())
            continue;
        in_addr dotted{};
        const std::uint32_t address =
            inet_pton(AF_INET, host.c_str(), &dotted) == 1 ? dotted.s_addr : (resolve ? resolve(host) : 0);
        if (address != 0)
            list.Servers.push_back(IpToStr(address));
    }
    return list;
}

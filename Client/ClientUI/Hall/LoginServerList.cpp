#include "Client/ClientUI/Hall/LoginServerList.h"

#include <arpa/inet.h>

#include "Common/Utility/NetText.h"
#include "Platform/Base/IniFile.h"
#include "Platform/Base/Text.h"

TLoginServerList TLoginServerList::Read(const std::string& fileName, const TResolver& resolve) {
    const corvane::TIniFile file(fileName);
    TLoginServerList list;
    list.Port = static_cast<std::uint16_t>(file.ReadInteger("server", "ServerPort", DefaultPort));
    const int count = file.ReadInteger("server", "ServerCount", 0);
    for (int n = 1; n <= count; ++n) {
        const std::string host(
            corvane::TrimControls(file.ReadString("server", "Server" + std::to_string(n), "")));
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

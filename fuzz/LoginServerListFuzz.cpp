// "loginsl.dat" from any bytes: quick however large its count, no more
// servers than entries in the file, each a dotted address, the port a port.

#include <arpa/inet.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "Client/ClientUI/Hall/LoginServerList.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    int resolved = 0;
    const TLoginServerList list = TLoginServerList::FromGbk(bytes, [&resolved](std::string_view) {
        ++resolved;
        return std::uint32_t{0x0100007F};
    });
    FUZZ_CHECK(list.Port != 0);
    const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n') +
                                                std::count(bytes.begin(), bytes.end(), '\r') + 1);
    FUZZ_CHECK(list.Servers.size() <= lines);
    FUZZ_CHECK(static_cast<std::size_t>(resolved) <= list.Servers.size());
    for (const std::string& server : list.Servers) {
        in_addr address{};
        FUZZ_CHECK(inet_pton(AF_INET, server.c_str(), &address) == 1);
    }
    return 0;
}

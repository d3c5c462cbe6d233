#pragma once
// The login servers of "loginsl.dat": [server] ServerCount, ServerPort (one
// port for all) and Server1 .. ServerN, each a dotted address or a host name.
// Reading resolves the host names, so the hall reads the file off the event
// loop (at creation and when its list ran out).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TLoginServerList {
    static constexpr std::uint16_t DefaultPort = 7400;

    // Host name to address bytes in network order, 0 when it does not resolve.
    using TResolver = std::function<std::uint32_t(std::string_view host)>;

    std::uint16_t Port = DefaultPort;
    // Dotted addresses in the file's order; entries that do not resolve are left out.
    std::vector<std::string> Servers;

    static TLoginServerList Read(const std::string& fileName, const TResolver& resolve);
    // The same from the file's bytes. The count is the file's word, but only
    // entries present are looked at (a huge count costs nothing), and a port
    // that is no port gives DefaultPort.
    static TLoginServerList FromGbk(std::string_view bytes, const TResolver& resolve);
};

#pragma once
// One room server of the login answer: where it is and which line it is on.

#include <cstdint>
#include <string>

struct TRoomServerEntry {
    // As the login server wrote it: a dotted address or a host name, which
    // the hall resolves off the event loop after the login.
    std::string Host;
    // The address bytes in network order when Host is a dotted address, else 0.
    std::uint32_t Ip = 0;
    std::uint16_t Code = 0;  // line code

    friend bool operator==(const TRoomServerEntry&, const TRoomServerEntry&) = default;
};

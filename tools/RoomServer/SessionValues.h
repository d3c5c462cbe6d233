#pragma once
// The session values a member is given when he logs into the demo room. The
// media relay admits a peer by them, so they come from the system's random
// source: knowing someone's user id, connection count or the time of his
// entry does not help to guess them.

#include <cstdint>

struct TSessionValues {
    std::uint32_t SessionA = 0;
    std::uint16_t SessionB = 0;
    std::uint32_t Session = 0;

    // Fresh values, none of them 0 (which some requests read as "none").
    // Throws std::system_error when the system has no random bytes to give.
    static TSessionValues Draw();
};

/*
 * Draws a login's session values from the system's random source, throwing when it fails.
 */
#include "tools/RoomServer/SessionValues.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace {

// A value of the system's random source, never 0.
template <typename T>
T RandomNonZero() {
    T value = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(&value);
    std::size_t have = 0;
    while (have < sizeof value) {
        const ssize_t got = getrandom(bytes + have, sizeof value - have, 0);
        // An interrupted call is simply tried again; a short read keeps its bytes and the loop
        // asks for the rest.
        if (got < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "no random session values");
        have += got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    // A drawn 0 becomes 1, which keeps the promise of a nonzero value without another draw.
    return value == 0 ? T{1} : value;
}

}  // namespace

TSessionValues TSessionValues::Draw() {
    return {.SessionA = RandomNonZero<std::uint32_t>(),
            .SessionB = RandomNonZero<std::uint16_t>(),
            .Session = RandomNonZero<std::uint32_t>()};
}

// mediarelay [mics] [members]: the media relay alone, for load tests, on
// 127.0.0.1 and 127.0.0.2. Users 1 to `members` (default 1000) are members
// whose session is their id and short session 0; users 1 to `mics` (default
// 13) hold public microphones. Prints "mic <holder> <port>" for each and
// runs until interrupted.

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "tools/MediaRelay/MediaRelay.h"

using namespace corvane::media;

namespace {
bool Count(const char* text, unsigned long& out) {
    char* end = nullptr;
    out = std::strtoul(text, &end, 10);
    return end != text && *end == '\0' && out <= 60000;
}
}  // namespace

int main(int argc, char** argv) {
    unsigned long mics = 13;
    unsigned long members = 1000;
    if (argc > 3 || (argc > 1 && !Count(argv[1], mics)) || (argc > 2 && !Count(argv[2], members)) ||
        mics > members) {
        std::fprintf(stderr, "usage: mediarelay [mics] [members]\n");
        return 2;
    }
    // The relay's thread must not take the stop signals: block them first.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    TMediaRelay relay(TRelayConfig{.Addresses = {0x7F000001, 0x7F000002}});
    for (unsigned long user = 1; user <= members; ++user)
        relay.SetMember(static_cast<std::uint32_t>(user), {.Session = static_cast<std::uint32_t>(user)});
    for (unsigned long user = 1; user <= mics; ++user) {
        const auto port = relay.OpenMic(static_cast<std::uint32_t>(user), TMediaRights::PublicKind);
        if (!port) {
            std::fprintf(stderr, "mediarelay: no port for microphone %lu\n", user);
            return 1;
        }
        std::printf("mic %lu %u\n", user, *port);
    }
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stop, &signal);
    std::printf("mediarelay: %llu packets forwarded\n", static_cast<unsigned long long>(relay.Forwarded()));
    return 0;
}

// The packet framer on any byte stream in any chunking: the packets it hands
// out have valid lengths, and cutting the stream differently changes nothing.
// Input: one byte that seeds the chunk sizes, then the stream.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzCheck.h"
#include "Platform/Base/PacketFramer.h"

namespace {

struct TOutcome {
    std::vector<std::vector<std::uint8_t>> Packets;
    bool Failed = false;
    std::uint32_t BadLength = 0;
    std::size_t Buffered = 0;
};

TOutcome Frame(const std::uint8_t* data, std::size_t size, std::uint8_t chunkSeed) {
    TOutcome out;
    corvane::PacketFramer framer;
    std::uint32_t state = chunkSeed;
    for (std::size_t pos = 0; pos < size;) {
        state = state * 1103515245u + 12345u;
        std::size_t chunk = chunkSeed == 0 ? size : 1 + (state >> 16) % 97;
        chunk = std::min(chunk, size - pos);
        const bool ok = framer.Feed({data + pos, chunk}, [&](std::span<const std::uint8_t> packet) {
            FUZZ_CHECK(corvane::PacketFramer::IsValidLength(packet.size()));
            out.Packets.emplace_back(packet.begin(), packet.end());
        });
        FUZZ_CHECK(ok == !framer.Failed());
        pos += chunk;
    }
    out.Failed = framer.Failed();
    out.BadLength = framer.BadLength();
    out.Buffered = framer.Buffered();
    if (out.Failed) {
        const std::uint8_t more[] = {1, 0, 0, 0, 7};
        FUZZ_CHECK(!framer.Feed(more, [](std::span<const std::uint8_t>) { FUZZ_CHECK(false); }));
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const TOutcome whole = Frame(data + 1, size - 1, 0);
    const TOutcome pieces = Frame(data + 1, size - 1, data[0] == 0 ? 1 : data[0]);
    FUZZ_CHECK(whole.Packets == pieces.Packets);
    FUZZ_CHECK(whole.Failed == pieces.Failed);
    FUZZ_CHECK(whole.BadLength == pieces.BadLength);
    FUZZ_CHECK(whole.Failed || whole.Buffered == pieces.Buffered);
    return 0;
}

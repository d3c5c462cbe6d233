/*
 * Tests the framer that cuts a byte stream into packets, each sent behind a four-byte
 * little-endian length from 1 to 65535. The helpers build packets and a wire, and FeedInChunks
 * plays the wire in pieces and collects what the callback receives. The tests go through encoding,
 * many ways of splitting, an unfinished packet and bad lengths, after which the framer takes
 * nothing until Reset.
 */
#include "Platform/Base/PacketFramer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace corvane;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Bytes rise by 7 from the seed and wrap at 256, so Packet(3, 9) is 9, 16, 23. Lost or shifted
// bytes and swapped packets then show in a comparison.
Bytes Packet(std::size_t size, std::uint8_t seed) {
    Bytes p(size);
    for (std::size_t i = 0; i < size; ++i)
        p[i] = static_cast<std::uint8_t>(seed + i * 7);
    return p;
}

Bytes Frames(const std::vector<Bytes>& packets) {
    Bytes wire;
    for (const Bytes& p : packets)
        EXPECT_TRUE(PacketFramer::AppendFrame(wire, p));
    return wire;
}

// Written by hand because AppendFrame refuses the lengths needed here. 65536 becomes 0, 0, 1, 0.
Bytes Prefix(std::uint32_t length) {
    return {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
            static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)};
}

struct FeedResult {
    std::vector<Bytes> packets;
    bool ok = true;
};

// Feeds `wire` in chunks of the given sizes (the last size repeats).
FeedResult FeedInChunks(PacketFramer& framer, const Bytes& wire, const std::vector<std::size_t>& chunks) {
    FeedResult result;
    std::size_t pos = 0;
    std::size_t index = 0;
    while (pos < wire.size()) {
        // The list of sizes must not be empty, since its size less one would wrap, and its last
        // entry must not be 0, or the loop would not end. With {3, 1, 10, 1, 7} each chunk from
        // the fifth on has 7 bytes, and the final one is cut to what is left.
        const std::size_t size = std::min(chunks[std::min(index++, chunks.size() - 1)], wire.size() - pos);
        const bool ok = framer.Feed(std::span(wire).subspan(pos, size), [&](std::span<const std::uint8_t> p) {
            // Copied, so that the result does not depend on how long the span stays valid.
            result.packets.emplace_back(p.begin(), p.end());
        });
        // One failed chunk makes the whole result false, yet feeding goes on, so a test also sees
        // whether later chunks still yield packets.
        result.ok = result.ok && ok;
        pos += size;
    }
    return result;
}

}  // namespace

TEST(PacketFramer, EncodesTheLengthLittleEndianBeforeThePacket) {
    Bytes wire;
    ASSERT_TRUE(PacketFramer::AppendFrame(wire, Bytes{0xAA, 0xBB, 0xCC}));
    EXPECT_EQ(wire, (Bytes{3, 0, 0, 0, 0xAA, 0xBB, 0xCC}));

    // The largest length allowed: its prefix is FF FF 00 00 and the frame takes 65535 + 4 bytes.
    const Bytes largest = Packet(65535, 1);
    Bytes big;
    ASSERT_TRUE(PacketFramer::AppendFrame(big, largest));
    EXPECT_EQ(Bytes(big.begin(), big.begin() + 4), (Bytes{0xFF, 0xFF, 0, 0}));
    EXPECT_EQ(big.size(), 65539u);
}

TEST(PacketFramer, RefusesToEncodeLengthsOutsideOneTo65535) {
    // The byte already there shows that a refused packet leaves the buffer alone, without even a
    // prefix added.
    Bytes wire{9};
    EXPECT_FALSE(PacketFramer::AppendFrame(wire, Bytes{}));
    EXPECT_FALSE(PacketFramer::AppendFrame(wire, Bytes(65536, 0)));
    EXPECT_EQ(wire, Bytes{9});
}

TEST(PacketFramer, YieldsWholePacketsWhateverTheChunking) {
    const std::vector<Bytes> packets = {Packet(20, 1), Packet(1, 2), Packet(300, 3), Packet(65535, 4),
                                        Packet(5, 5)};
    const Bytes wire = Frames(packets);
    struct Case {
        const char* name;
        std::vector<std::size_t> chunks;
    };
    const Case cases[] = {
        {"all in one chunk", {wire.size()}},
        {"byte by byte", {1}},
        {"prefix split 2+2", {2, 2, 5000}},
        {"prefix split 3+1 then body split", {3, 1, 10, 1, 7}},
        {"chunks straddling packets", {27, 13, 1000, 4096}},
        {"prime-sized chunks", {7919}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PacketFramer framer;
        const FeedResult r = FeedInChunks(framer, wire, c.chunks);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.packets, packets);
        // Nothing may stay behind once the last packet is complete, or the next prefix would be
        // read from the wrong place.
        EXPECT_EQ(framer.Buffered(), 0u);
    }
}

TEST(PacketFramer, HoldsBackAnUnfinishedPacket) {
    PacketFramer framer;
    Bytes wire = Frames({Packet(10, 1), Packet(10, 2)});
    // Erased, not resized: GCC 12 warns falsely on the growth path of resize.
    wire.erase(wire.end() - 3, wire.end());
    const FeedResult r = FeedInChunks(framer, wire, {wire.size()});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.packets, std::vector<Bytes>{Packet(10, 1)});
    // Two frames of 14 bytes less 3 are 25. The first takes 14, which leaves 11: the second prefix
    // and 7 bytes of its body.
    EXPECT_EQ(framer.Buffered(), 11u);
}

TEST(PacketFramer, ABadLengthFailsTheStreamBeforeAnyBodyIsBuffered) {
    struct Case {
        const char* name;
        std::uint32_t length;
        std::vector<std::size_t> chunks;
    };
    const Case cases[] = {
        {"zero", 0, {1000}},           {"zero, prefix byte by byte", 0, {1}},
        {"65536", 65536, {1000}},      {"65536, prefix split", 65536, {5, 2, 1000}},
        {"huge", 0xFFFFFFFFu, {1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A good packet, the bad prefix, then what would have been a body and a good packet.
        Bytes wire = Frames({Packet(3, 9)});
        const Bytes bad = Prefix(c.length);
        wire.insert(wire.end(), bad.begin(), bad.end());
        // A good frame behind the bad prefix must not come out: with the length unknown, there is
        // no telling where the next packet starts.
        const Bytes after = Frames({Packet(8, 1)});
        wire.insert(wire.end(), after.begin(), after.end());

        PacketFramer framer;
        const FeedResult r = FeedInChunks(framer, wire, c.chunks);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(framer.Failed());
        EXPECT_EQ(framer.BadLength(), c.length);
        // The packet completed before the bad prefix is still delivered, even when both arrive in
        // the same chunk.
        EXPECT_EQ(r.packets, std::vector<Bytes>{Packet(3, 9)});
        EXPECT_EQ(framer.Buffered(), 0u);

        // Dead until reset; then a new stream frames again.
        EXPECT_FALSE(framer.Feed(after, [](std::span<const std::uint8_t>) { FAIL(); }));
        framer.Reset();
        // Reset makes the same object usable again, with no trace of the old stream in the new
        // one.
        EXPECT_EQ(FeedInChunks(framer, after, {1}).packets, std::vector<Bytes>{Packet(8, 1)});
    }
}

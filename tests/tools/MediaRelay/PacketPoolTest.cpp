// The relay's buffers: a datagram is copied into a kept buffer once nobody
// sends from it any more, so a stream forwards without allocating per packet.

#include <gtest/gtest.h>

#include <set>

#include "Platform/Media/Core/RtpPacket.h"
#include "tools/MediaRelay/PacketPool.h"
#include "tools/MediaRelay/RelaySwitch.h"

using namespace corvane;
using namespace corvane::media;

namespace {

std::vector<std::uint8_t> Bytes(std::size_t size, std::uint8_t fill) {
    return std::vector<std::uint8_t>(size, fill);
}

TEST(PacketPool, ABufferNoLongerSentFromIsReusedWithTheNewBytes) {
    TPacketPool pool;
    auto first = pool.Copy(Bytes(1200, 1));
    const std::uint8_t* storage = first->data();
    // The reset drops the last reference outside the pool, which is what frees the buffer for
    // reuse. The 80 new bytes fit in the room the 1200 left, so the storage address stays the same
    // while the size shrinks to 80, and the pool still keeps one buffer.
    first.reset();
    const auto second = pool.Copy(Bytes(80, 2));
    EXPECT_EQ(second->data(), storage);
    EXPECT_EQ(*second, Bytes(80, 2));
    EXPECT_EQ(pool.KeptCount(), 1u);
}

TEST(PacketPool, ABufferStillSentFromIsNeverOverwritten) {
    TPacketPool pool;
    // Holding the first result keeps its buffer in use, so the second Copy must take another one.
    const auto held = pool.Copy(Bytes(100, 1));
    const auto next = pool.Copy(Bytes(100, 2));
    EXPECT_NE(held->data(), next->data());
    EXPECT_EQ(*held, Bytes(100, 1));
    EXPECT_EQ(*next, Bytes(100, 2));
}

TEST(PacketPool, BuffersPastTheKeptNumberAreNotKept) {
    TPacketPool pool;
    std::vector<std::shared_ptr<const std::vector<std::uint8_t>>> held;
    // Every result stays held, so no buffer can be reused. The last five copies go beyond what the
    // pool keeps, yet they stay valid through the pointers held here.
    for (std::size_t i = 0; i < TPacketPool::Kept + 5; ++i)
        held.push_back(pool.Copy(Bytes(10, static_cast<std::uint8_t>(i))));
    EXPECT_EQ(pool.KeptCount(), TPacketPool::Kept);
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(*held[i], Bytes(10, static_cast<std::uint8_t>(i)));
}

TEST(PacketPool, AStreamThroughTheSwitchIsForwardedFromTheSameFewBuffers) {
    ManualClock clock;
    TMediaRights rights;
    TRelaySwitch relay(rights, clock);
    constexpr std::uint16_t mic = 700;
    for (std::uint32_t user : {1u, 2u})
        rights.SetMember(user, {.Session = user * 10, .SessionShort = 1});
    rights.OpenMic(mic, 1, TMediaRights::PublicKind);
    const TEndpoint holder{0x7F000001, 5000, 0};
    const TEndpoint viewer{0x7F000001, 5001, 0};
    std::vector<TOutgoing> out;
    const auto control = [](EMediaControl kind, std::uint32_t user) {
        return EncodeMediaControl({.Kind = kind, .UserId = user, .Session = user * 10, .SessionShort = 1});
    };
    relay.Receive(mic, holder, control(EMediaControl::Publish, 1), out);
    relay.Receive(mic, viewer, control(EMediaControl::Subscribe, 2), out);
    // The viewer answers the return check.
    auto answer = DecodeMediaControl(*out.back().Bytes);
    ASSERT_TRUE(answer);
    // Only the kind changes; the token and the member values go back as they came.
    answer->Kind = EMediaControl::CheckAnswer;
    relay.Receive(mic, viewer, EncodeMediaControl(*answer), out);

    std::set<const std::uint8_t*> storage;
    const std::uint8_t payload[] = {0x90, 0x80, 0x80, 0x01, 0x00};
    for (std::uint16_t sequence = 0; sequence < 500; ++sequence) {
        // Clearing lets go of the previous packet's buffer before the next Receive; otherwise each
        // entry would keep its buffer in use and the relay would need a new one for each packet.
        out.clear();
        const auto media =
            EncodeRtp({.Marker = true, .PayloadType = Vp8PayloadType, .Sequence = sequence}, payload);
        relay.Receive(mic, holder, media, out);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(*out[0].Bytes, media);
        storage.insert(out[0].Bytes->data());
    }
    EXPECT_LE(storage.size(), 2u) << "each packet in a buffer of its own";
}

}  // namespace

/*
 * Runs the whole relay over real loopback UDP sockets, with test peers acting as one holder and
 * two viewers. A microphone opened for a member gets its own port, and peers join by sending
 * control datagrams to that port. Members must be set and the microphone opened before a peer can
 * be accepted, and both viewers must be accepted before the media datagram goes out. The second
 * test covers only how ports are handed out and returned.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <poll.h>

#include "Platform/Media/Core/RtpPacket.h"
#include "Platform/Media/Core/UdpSocket.h"
#include "tests/support/MediaPeer/MediaTestPeer.h"
#include "tools/MediaRelay/MediaRelay.h"

using namespace corvane::media;

namespace {

constexpr std::uint32_t LineTwo = 0x7F000002;

// Peers of user u carry the session u + 100 and the short session 2.
test::TMediaTestPeer Peer(std::uint32_t user, std::uint32_t relayAddress = TUdpSocket::Loopback()) {
    return test::TMediaTestPeer(user, user + 100, 2, relayAddress);
}

}  // namespace

TEST(MediaRelay, CarriesAStreamToViewersOnBothLinesAndCutsThemOffOnRelease) {
    TMediaRelay relay(TRelayConfig{.Addresses = {TUdpSocket::Loopback(), LineTwo}});
    EXPECT_EQ(relay.MediaIp(0), htonl(TUdpSocket::Loopback()));
    EXPECT_EQ(relay.MediaIp(1), htonl(LineTwo));
    for (std::uint32_t user : {1u, 2u, 3u})
        relay.SetMember(user, {.Session = user + 100, .SessionShort = 2});
    const auto port = relay.OpenMic(1, 1);
    ASSERT_TRUE(port);

    auto holder = Peer(1);
    auto first = Peer(2);
    auto second = Peer(3, LineTwo);
    holder.Control(*port, EMediaControl::Publish);
    ASSERT_TRUE(holder.WaitControl(EMediaControl::Accepted));
    first.Control(*port, EMediaControl::Subscribe);
    second.Control(*port, EMediaControl::Subscribe);
    ASSERT_TRUE(first.WaitControl(EMediaControl::Accepted));
    ASSERT_TRUE(second.WaitControl(EMediaControl::Accepted));

    const std::uint8_t payload[] = {1, 2, 3};
    const auto media = EncodeRtp({.PayloadType = OpusPayloadType, .Sequence = 42}, payload);
    holder.Send(*port, media);
    // The whole datagram is compared, header included, so the relay must pass the bytes on
    // unchanged.
    auto isMedia = [&](const auto& b) { return b == media; };
    EXPECT_TRUE(first.WaitFor(isMedia));
    EXPECT_TRUE(second.WaitFor(isMedia));

    // No Leave is sent; closing the microphone must by itself get a Refused to both viewers and
    // the holder.
    relay.CloseMic(*port);
    const auto cut = first.WaitControl(EMediaControl::Refused);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Reason, ERefusal::NoStream);
    EXPECT_TRUE(second.WaitControl(EMediaControl::Refused));
    EXPECT_TRUE(holder.WaitControl(EMediaControl::Refused));
}

TEST(MediaRelay, PortsComeFromThePoolUntilItIsUsedUp) {
    auto probe = Peer(0);  // a free port region: start just above a port the system gave
    const auto base = static_cast<std::uint16_t>(probe.Socket().LocalPort() + 1);
    TMediaRelay relay(TRelayConfig{.FirstPort = base, .PortCount = 2});
    const auto a = relay.OpenMic(1, 1);
    const auto b = relay.OpenMic(2, 1);
    ASSERT_TRUE(a && b);
    EXPECT_GE(*a, base);
    EXPECT_LT(*b, base + 2);
    EXPECT_NE(*a, *b);
    EXPECT_FALSE(relay.OpenMic(3, 1));
    relay.CloseMic(*a);
    // With two ports and b still held, a is the only port left, so the new microphone must get
    // exactly that one.
    EXPECT_EQ(relay.OpenMic(3, 1), a);
}

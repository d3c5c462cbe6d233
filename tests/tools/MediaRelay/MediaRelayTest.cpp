#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <poll.h>

#include <array>
#include <chrono>

#include "Platform/Media/Core/RtpPacket.h"
#include "Platform/Media/Core/UdpSocket.h"
#include "tools/MediaRelay/MediaRelay.h"

using namespace corvane::media;

namespace {

constexpr std::uint32_t LineTwo = 0x7F000002;

// A peer on loopback that waits, with a deadline, for the datagram it wants.
struct TPeer {
    explicit TPeer(std::uint32_t user, std::uint32_t address = TUdpSocket::Loopback())
        : User(user), Address(address), Socket(*TUdpSocket::Bind(address, 0)) {}

    void Send(std::uint16_t port, const std::vector<std::uint8_t>& bytes) {
        Socket.SendTo(Address, port, bytes);
    }
    void Control(std::uint16_t port, EMediaControl kind) {
        Send(port,
             EncodeMediaControl({.Kind = kind, .UserId = User, .Session = User + 100, .SessionShort = 2}));
    }
    // The next datagram for which `want` holds, within five seconds.
    template <typename F>
    std::optional<std::vector<std::uint8_t>> WaitFor(F want) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        std::array<std::uint8_t, 2048> buffer;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{Socket.Fd(), POLLIN, 0};
            poll(&p, 1, 50);
            std::uint32_t from = 0;
            std::uint16_t port = 0;
            while (const auto size = Socket.ReceiveFrom(buffer, from, port)) {
                std::vector<std::uint8_t> bytes(buffer.begin(), buffer.begin() + static_cast<long>(*size));
                if (want(bytes))
                    return bytes;
            }
        }
        return std::nullopt;
    }
    std::optional<TMediaControl> WaitControl(EMediaControl kind) {
        const auto bytes = WaitFor([&](const auto& b) {
            const auto c = DecodeMediaControl(b);
            return c && c->Kind == kind;
        });
        if (!bytes)
            return std::nullopt;
        return DecodeMediaControl(*bytes);
    }

    std::uint32_t User;
    std::uint32_t Address;
    TUdpSocket Socket;
};

}  // namespace

TEST(MediaRelay, CarriesAStreamToViewersOnBothLinesAndCutsThemOffOnRelease) {
    TMediaRelay relay(TRelayConfig{.Addresses = {TUdpSocket::Loopback(), LineTwo}});
    EXPECT_EQ(relay.MediaIp(0), htonl(TUdpSocket::Loopback()));
    EXPECT_EQ(relay.MediaIp(1), htonl(LineTwo));
    for (std::uint32_t user : {1u, 2u, 3u})
        relay.SetMember(user, {.Session = user + 100, .SessionShort = 2});
    const auto port = relay.OpenMic(1, 1);
    ASSERT_TRUE(port);

    TPeer holder(1), first(2), second(3, LineTwo);
    holder.Control(*port, EMediaControl::Publish);
    ASSERT_TRUE(holder.WaitControl(EMediaControl::Accepted));
    first.Control(*port, EMediaControl::Subscribe);
    second.Control(*port, EMediaControl::Subscribe);
    ASSERT_TRUE(first.WaitControl(EMediaControl::Accepted));
    ASSERT_TRUE(second.WaitControl(EMediaControl::Accepted));

    const std::uint8_t payload[] = {1, 2, 3};
    const auto media = EncodeRtp({.PayloadType = OpusPayloadType, .Sequence = 42}, payload);
    holder.Send(*port, media);
    auto isMedia = [&](const auto& b) { return b == media; };
    EXPECT_TRUE(first.WaitFor(isMedia));
    EXPECT_TRUE(second.WaitFor(isMedia));

    relay.CloseMic(*port);
    const auto cut = first.WaitControl(EMediaControl::Refused);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Reason, ERefusal::NoStream);
    EXPECT_TRUE(second.WaitControl(EMediaControl::Refused));
    EXPECT_TRUE(holder.WaitControl(EMediaControl::Refused));
}

TEST(MediaRelay, PortsComeFromThePoolUntilItIsUsedUp) {
    TPeer probe(0);  // a free port region: start just above a port the system gave
    const auto base = static_cast<std::uint16_t>(probe.Socket.LocalPort() + 1);
    TMediaRelay relay(TRelayConfig{.FirstPort = base, .PortCount = 2});
    const auto a = relay.OpenMic(1, 1);
    const auto b = relay.OpenMic(2, 1);
    ASSERT_TRUE(a && b);
    EXPECT_GE(*a, base);
    EXPECT_LT(*b, base + 2);
    EXPECT_NE(*a, *b);
    EXPECT_FALSE(relay.OpenMic(3, 1));
    relay.CloseMic(*a);
    EXPECT_EQ(relay.OpenMic(3, 1), a);
}

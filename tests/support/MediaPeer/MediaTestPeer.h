#pragma once
// A media peer on loopback for relay tests: sends control packets and media
// to a port, and waits, with a deadline, for the datagram a test wants. Like
// the engine, it answers the relay's return checks as they come (unless
// told not to: an address that only receives what a forger sent for it).

#include <poll.h>

#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include "Platform/Media/Core/MediaControl.h"
#include "Platform/Media/Core/UdpSocket.h"

namespace corvane::media::test {

class TMediaTestPeer {
public:
    TMediaTestPeer(std::uint32_t user, std::uint32_t session, std::uint16_t sessionShort,
                   std::uint32_t relayAddress = TUdpSocket::Loopback())
        : user_(user),
          session_(session),
          sessionShort_(sessionShort),
          relay_(relayAddress),
          socket_(*TUdpSocket::Bind(TUdpSocket::Loopback(), 0)) {}

    const TUdpSocket& Socket() const { return socket_; }
    void AnswerChecks(bool answer) { answerChecks_ = answer; }
    void Send(std::uint16_t port, const std::vector<std::uint8_t>& bytes) {
        socket_.SendTo(relay_, port, bytes);
    }
    void Control(std::uint16_t port, EMediaControl kind) {
        Send(port, EncodeMediaControl(
                       {.Kind = kind, .UserId = user_, .Session = session_, .SessionShort = sessionShort_}));
    }

    // The next datagram for which `want` holds, within `within` (0: only
    // among those here already).
    template <typename F>
    std::optional<std::vector<std::uint8_t>> WaitFor(
        F want, std::chrono::milliseconds within = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        std::array<std::uint8_t, 2048> buffer;
        do {
            std::uint32_t from = 0;
            std::uint16_t port = 0;
            while (const auto size = socket_.ReceiveFrom(buffer, from, port)) {
                std::vector<std::uint8_t> bytes(buffer.begin(), buffer.begin() + static_cast<long>(*size));
                Answer(from, port, bytes);
                if (want(bytes))
                    return bytes;
            }
            pollfd p{socket_.Fd(), POLLIN, 0};
            poll(&p, 1, within.count() > 0 ? 50 : 0);
        } while (std::chrono::steady_clock::now() < deadline);
        return std::nullopt;
    }

    std::optional<TMediaControl> WaitControl(EMediaControl kind) {
        const auto bytes = WaitFor([&](const std::vector<std::uint8_t>& b) {
            const auto c = DecodeMediaControl(b);
            return c && c->Kind == kind;
        });
        return bytes ? DecodeMediaControl(*bytes) : std::nullopt;
    }

private:
    void Answer(std::uint32_t from, std::uint16_t port, const std::vector<std::uint8_t>& bytes) {
        const auto check = DecodeMediaControl(bytes);
        if (!answerChecks_ || !check || check->Kind != EMediaControl::Check)
            return;
        socket_.SendTo(from, port,
                       EncodeMediaControl({.Kind = EMediaControl::CheckAnswer,
                                           .UserId = user_,
                                           .Session = session_,
                                           .SessionShort = sessionShort_,
                                           .Token = check->Token}));
    }

    bool answerChecks_ = true;
    std::uint32_t user_;
    std::uint32_t session_;
    std::uint16_t sessionShort_;
    std::uint32_t relay_;
    TUdpSocket socket_;
};

}  // namespace corvane::media::test

#pragma once
// The relay's forwarding, without sockets: each microphone's publisher and
// viewers by their address, what a received datagram makes the relay send,
// and the dropping of silent peers and of peers whose right was taken away.
// Media from the publisher goes to every viewer unchanged; a viewer's picture
// loss requests go to the publisher; a new viewer makes the relay ask the
// publisher for a key picture. Anything from an unknown address is dropped.
//
// What one member can make the relay do is bounded: the publisher is the
// holder's first accepted address until it leaves or falls silent (another
// Publish is refused); a member watches one microphone from at most
// MaxViewersPerMember addresses (a Subscribe from one more is refused with
// NoStream until one of them leaves or falls silent); the publisher is asked for a key picture at
// most once per KeyRequestIntervalMs, and each viewer's requests pass at that
// rate too; a Subscribe from an address already watching is answered again
// without asking for a key picture.
//
// A viewer's address is taken only after the return check (TReturnCheck):
// a Subscribe is answered with a Check whose token must come back in a
// CheckAnswer from the same address; until then nothing goes there but the
// Check. A CheckAnswer whose token is not the one sent to its address is
// dropped without an answer.

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Base/Clock.h"
#include "tools/MediaRelay/MediaRights.h"
#include "tools/MediaRelay/PacketPool.h"
#include "tools/MediaRelay/ReturnCheck.h"

namespace corvane::media {

struct TEndpoint {
    std::uint32_t Address = 0;  // host order
    std::uint16_t Port = 0;
    // Which of the relay's own addresses it talks to.
    std::uint8_t Local = 0;

    auto operator<=>(const TEndpoint&) const = default;
};

struct TOutgoing {
    std::uint16_t Mic = 0;
    TEndpoint To;
    std::shared_ptr<const std::vector<std::uint8_t>> Bytes;
};

class TRelaySwitch {
public:
    static constexpr std::size_t MaxViewersPerMember = 3;
    static constexpr std::uint32_t KeyRequestIntervalMs = 500;

    TRelaySwitch(const TMediaRights& rights, const IClock& clock) : rights_(rights), clock_(clock) {}

    void Receive(std::uint16_t mic, const TEndpoint& from, std::span<const std::uint8_t> bytes,
                 std::vector<TOutgoing>& out);
    // Drops peers silent for PeerSilenceLimitMs and peers that lost their
    // right (they are told Refused).
    void Sweep(std::vector<TOutgoing>& out);
    void DropMic(std::uint16_t mic) { mics_.erase(mic); }

    std::size_t Viewers(std::uint16_t mic) const;
    // The addresses from which one member watches the microphone.
    std::size_t Viewers(std::uint16_t mic, std::uint32_t userId) const;
    bool HasPublisher(std::uint16_t mic) const;
    std::uint64_t Forwarded() const { return forwarded_; }
    // Test hook: media packets (numbered from 0 per relay) for which this
    // returns true are not forwarded.
    void SetLoss(std::function<bool(std::uint64_t)> loss) { loss_ = std::move(loss); }

private:
    struct TPeer {
        TMediaControl Who;
        std::uint32_t LastHeard = 0;
        // When a request of this viewer last went to the publisher.
        std::optional<std::uint32_t> LastKeyRequest;
    };
    struct TMic {
        std::optional<std::pair<TEndpoint, TPeer>> Publisher;
        std::map<TEndpoint, TPeer> Viewers;
        // When the publisher was last asked for a key picture.
        std::optional<std::uint32_t> LastKeyRequest;
    };

    void Dispatch(std::uint16_t mic, const TEndpoint& from, std::span<const std::uint8_t> bytes,
                  std::vector<TOutgoing>& out);
    void Control(std::uint16_t mic, TMic& m, const TEndpoint& from, const TMediaControl& control,
                 std::vector<TOutgoing>& out);
    void Publish(std::uint16_t mic, TMic& m, const TEndpoint& from, const TMediaControl& control,
                 std::vector<TOutgoing>& out);
    void Subscribe(std::uint16_t mic, TMic& m, const TEndpoint& from, const TMediaControl& control,
                   std::vector<TOutgoing>& out);
    // Refuses values without the right, or answers a viewer already taken
    // at the address again; true when either was sent.
    bool AnsweredAtOnce(std::uint16_t mic, TMic& m, const TEndpoint& from, const TMediaControl& control,
                        std::vector<TOutgoing>& out);
    // A viewer's address that came through the return check.
    void CheckAnswered(std::uint16_t mic, TMic& m, const TEndpoint& from, const TMediaControl& control,
                       std::vector<TOutgoing>& out);
    void Media(TMic& m, const TEndpoint& from, std::span<const std::uint8_t> bytes,
               std::vector<TOutgoing>& out);
    // Whether the publisher's address still stands: heard lately, right held.
    bool PublisherStands(std::uint16_t mic, const TMic& m) const;
    std::size_t ViewersOf(const TMic& m, std::uint32_t userId) const;
    // Sends the publisher `request` unless he was asked less than
    // KeyRequestIntervalMs ago (by anyone, or by `viewer` when given).
    void AskForKeyPicture(TMic& m, TPeer* viewer, std::shared_ptr<const std::vector<std::uint8_t>> request,
                          std::vector<TOutgoing>& out);
    static void Reply(const TEndpoint& to, const TMediaControl& about, EMediaControl kind, ERefusal reason,
                      std::vector<TOutgoing>& out);

    const TMediaRights& rights_;
    const IClock& clock_;
    TReturnCheck returnCheck_;
    std::map<std::uint16_t, TMic> mics_;
    // What media and feedback are forwarded in.
    TPacketPool pool_;
    std::function<bool(std::uint64_t)> loss_;
    std::uint64_t mediaCount_ = 0;
    std::uint64_t forwarded_ = 0;
};

}  // namespace corvane::media

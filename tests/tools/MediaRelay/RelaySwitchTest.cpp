/*
 * Drives the relay switch without sockets: a test passes in a datagram with its source address and
 * checks the list of datagrams the relay wants sent. The fixture holds one open microphone, three
 * members and a clock moved by hand. A holder publishes, a viewer subscribes and answers the
 * return check, and only then does media flow from one to the other. Sweep drops peers that fell
 * silent or lost their right, so tests advance the clock or change the rights before calling it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/Media/Core/RtcpFeedback.h"
#include "Platform/Media/Core/RtpPacket.h"
#include "tools/MediaRelay/RelaySwitch.h"

using namespace corvane;
using namespace corvane::media;

namespace {

constexpr std::uint16_t Mic = 700;
const TEndpoint Holder{0x7F000001, 5000, 0};
const TEndpoint ViewerA{0x7F000001, 5001, 0};
const TEndpoint ViewerB{0x7F000002, 5002, 1};
// Shares the address of Holder and ViewerA, so only the port tells it apart.
const TEndpoint Stranger{0x7F000001, 6000, 0};

// The session follows the fixture's pattern, user times 10, so Control(kind, 2) carries member 2's
// 20, and user 9 belongs to nobody.
std::vector<std::uint8_t> Control(EMediaControl kind, std::uint32_t user) {
    return EncodeMediaControl({.Kind = kind, .UserId = user, .Session = user * 10, .SessionShort = 1});
}

std::vector<std::uint8_t> Media(std::uint16_t sequence) {
    const std::uint8_t payload[] = {0x90, 0x80, 0x80, 0x01, 0x00};
    return EncodeRtp({.Marker = true, .PayloadType = Vp8PayloadType, .Sequence = sequence}, payload);
}

struct TRelayFixture : ::testing::Test {
    // The relay gets the rights and the clock before the members are set, and tests change both
    // later, so it must see them live rather than work from a copy.
    TRelayFixture() : relay(rights, clock) {
        for (std::uint32_t user : {1u, 2u, 3u})
            rights.SetMember(user, {.Session = user * 10, .SessionShort = 1});
        rights.OpenMic(Mic, 1, TMediaRights::PublicKind);
    }

    std::vector<TOutgoing> Receive(const TEndpoint& from, const std::vector<std::uint8_t>& bytes) {
        std::vector<TOutgoing> out;
        relay.Receive(Mic, from, bytes, out);
        for (const TOutgoing& o : out)
            EXPECT_EQ(o.Mic, Mic);
        return out;
    }
    std::vector<TOutgoing> Sweep() {
        std::vector<TOutgoing> out;
        relay.Sweep(out);
        return out;
    }
    // A Subscribe, with the return check answered from the same address
    // when the relay sends one: what the answer (or else the Subscribe) made
    // the relay send.
    std::vector<TOutgoing> Subscribe(const TEndpoint& from, std::uint32_t user) {
        const auto out = Receive(from, Control(EMediaControl::Subscribe, user));
        // Only a lone Check is answered. A refusal, or the Accepted sent to a viewer already in,
        // is returned as it is.
        const auto check = out.size() == 1 ? DecodeMediaControl(*out[0].Bytes) : std::nullopt;
        if (!check || check->Kind != EMediaControl::Check)
            return out;
        EXPECT_EQ(out[0].To, from);
        TMediaControl answer = *check;
        answer.Kind = EMediaControl::CheckAnswer;
        return Receive(from, EncodeMediaControl(answer));
    }
    // Joins holder 1 and viewers 2 (A) and 3 (B).
    void JoinAll() {
        // The publisher joins first so that the key picture request for a new viewer has somewhere
        // to go. A comes before B, and forwarded copies follow that order. Both join at the same
        // clock time.
        Receive(Holder, Control(EMediaControl::Publish, 1));
        Subscribe(ViewerA, 2);
        Subscribe(ViewerB, 3);
    }

    // The relay is built from clock and rights, so it must be declared after them: members are
    // built in this order and destroyed in reverse.
    ManualClock clock;
    TMediaRights rights;
    TRelaySwitch relay;
};

std::optional<TMediaControl> ControlOf(const TOutgoing& o) {
    return DecodeMediaControl(*o.Bytes);
}

}  // namespace

// A Subscribe from an address gets the return check and nothing else; the
// stream goes there only once the check's token came back from it. Tokens
// of other addresses, values or microphones, and made-up ones, are dropped
// without an answer.
TEST_F(TRelayFixture, AViewersAddressIsTakenOnlyAfterItsTokenCameBackFromIt) {
    Receive(Holder, Control(EMediaControl::Publish, 1));
    const auto out = Receive(ViewerA, Control(EMediaControl::Subscribe, 2));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].To, ViewerA);
    const auto check = ControlOf(out[0]);
    ASSERT_TRUE(check);
    ASSERT_EQ(check->Kind, EMediaControl::Check);
    EXPECT_EQ(out[0].Bytes->size(), MediaCheckSize);
    EXPECT_EQ(relay.Viewers(Mic), 0u);
    EXPECT_TRUE(Receive(Holder, Media(1)).empty());
    // Keep-alives from there change nothing.
    EXPECT_TRUE(Receive(ViewerA, Control(EMediaControl::KeepAlive, 2)).empty());

    TMediaControl answer = *check;
    answer.Kind = EMediaControl::CheckAnswer;
    struct TCase {
        const char* what;
        TEndpoint from;
        TMediaControl answer;
    };
    TMediaControl madeUp = answer;
    madeUp.Token ^= 0x100;
    TMediaControl otherValues = answer;
    // The token is the real one, but the short session no longer matches the 1 it was issued for.
    otherValues.SessionShort = 2;
    const TCase wrong[] = {
        {"from another address", ViewerB, answer},
        {"from another port of the same host", Stranger, answer},
        {"a made-up token", ViewerA, madeUp},
        {"other values", ViewerA, otherValues},
    };
    for (const TCase& c : wrong) {
        EXPECT_TRUE(Receive(c.from, EncodeMediaControl(c.answer)).empty()) << c.what;
        EXPECT_EQ(relay.Viewers(Mic), 0u) << c.what;
    }
    std::vector<TOutgoing> other;
    relay.Receive(Mic + 1, ViewerA, EncodeMediaControl(answer), other);
    EXPECT_TRUE(other.empty()) << "another microphone";

    // The wrong tries above did not use up the token: the right answer from the right address
    // still works.
    const auto accepted = Receive(ViewerA, EncodeMediaControl(answer));
    ASSERT_FALSE(accepted.empty());
    EXPECT_EQ(ControlOf(accepted[0])->Kind, EMediaControl::Accepted);
    EXPECT_EQ(relay.Viewers(Mic), 1u);
    const auto media = Receive(Holder, Media(2));
    ASSERT_EQ(media.size(), 1u);
    EXPECT_EQ(media[0].To, ViewerA);
}

TEST_F(TRelayFixture, AnswersPublishAndSubscribeAndAsksForAKeyPictureForANewViewer) {
    auto out = Receive(Holder, Control(EMediaControl::Publish, 1));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].To, Holder);
    EXPECT_EQ(ControlOf(out[0])->Kind, EMediaControl::Accepted);

    out = Receive(Stranger, Control(EMediaControl::Publish, 2));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(ControlOf(out[0])->Kind, EMediaControl::Refused);
    EXPECT_EQ(ControlOf(out[0])->Reason, ERefusal::NotHolder);
    EXPECT_TRUE(relay.HasPublisher(Mic));

    out = Subscribe(ViewerB, 3);
    // Accepted goes to the viewer first, then a picture loss request goes to the holder, so that
    // the new viewer gets a picture he can start decoding from.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].To, ViewerB);
    EXPECT_EQ(ControlOf(out[0])->Kind, EMediaControl::Accepted);
    EXPECT_EQ(out[1].To, Holder);
    EXPECT_TRUE(DecodePictureLoss(*out[1].Bytes));

    out = Subscribe(Stranger, 9);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(ControlOf(out[0])->Reason, ERefusal::NotMember);
    EXPECT_EQ(relay.Viewers(Mic), 1u);
}

TEST_F(TRelayFixture, ForwardsMediaToViewersAndFeedbackToThePublisherOnly) {
    JoinAll();
    const auto media = Media(1);
    auto out = Receive(Holder, media);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].To, ViewerA);
    EXPECT_EQ(out[1].To, ViewerB);
    EXPECT_EQ(*out[0].Bytes, media);
    // Counts copies sent, not packets received: one packet to two viewers is 2.
    EXPECT_EQ(relay.Forwarded(), 2u);

    EXPECT_TRUE(Receive(Stranger, media).empty());
    EXPECT_TRUE(Receive(ViewerA, media).empty());  // viewers do not publish

    clock.Advance(TRelaySwitch::KeyRequestIntervalMs);  // past the request the relay made for A
    const auto pli = EncodePictureLoss({.SenderSsrc = 5, .MediaSsrc = 6});
    out = Receive(ViewerA, pli);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].To, Holder);
    EXPECT_EQ(*out[0].Bytes, pli);
    EXPECT_TRUE(Receive(Stranger, pli).empty());
    EXPECT_TRUE(Receive(Holder, pli).empty());
}

TEST_F(TRelayFixture, DropsSilentPeersAndThoseWhoLeave) {
    JoinAll();
    // One millisecond short of the limit nobody may be dropped. The holder's media and A's
    // keep-alive restart their silence; B sends nothing, so one more millisecond brings B exactly
    // to the limit, which already counts as too long.
    clock.Advance(PeerSilenceLimitMs - 1);
    Receive(Holder, Media(1));
    Receive(ViewerA, Control(EMediaControl::KeepAlive, 2));
    Sweep();
    EXPECT_EQ(relay.Viewers(Mic), 2u);
    clock.Advance(1);
    Sweep();
    EXPECT_EQ(relay.Viewers(Mic), 1u);  // B said nothing for 10 s
    EXPECT_TRUE(relay.HasPublisher(Mic));
    Receive(ViewerA, Control(EMediaControl::Leave, 3));  // not A's user: ignored
    EXPECT_EQ(relay.Viewers(Mic), 1u);
    Receive(ViewerA, Control(EMediaControl::Leave, 2));
    EXPECT_EQ(relay.Viewers(Mic), 0u);
    clock.Advance(PeerSilenceLimitMs);
    Sweep();
    EXPECT_FALSE(relay.HasPublisher(Mic));
}

TEST_F(TRelayFixture, LosingTheRightCutsAPeerOffAndTellsHim) {
    // The fixture opened the microphone as public, so it is closed and opened again with the
    // consent kind. The grants must follow, as closing drops them, and must precede JoinAll, or
    // the viewers would be refused.
    rights.CloseMic(Mic);
    rights.OpenMic(Mic, 1, TMediaRights::ConsentKind);
    rights.Grant(Mic, 2);
    rights.Grant(Mic, 3);
    JoinAll();
    EXPECT_EQ(relay.Viewers(Mic), 2u);
    // Revoking sends nothing by itself; the next Sweep compares the peers with the rights and
    // tells B why he is out.
    rights.Revoke(Mic, 3);
    auto out = Sweep();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].To, ViewerB);
    EXPECT_EQ(ControlOf(out[0])->Reason, ERefusal::NoConsent);
    EXPECT_EQ(Receive(Holder, Media(1)).size(), 1u);
    rights.CloseMic(Mic);
    out = Sweep();
    EXPECT_EQ(out.size(), 2u);  // holder and viewer A
    EXPECT_FALSE(relay.HasPublisher(Mic));
    EXPECT_EQ(relay.Viewers(Mic), 0u);
}

TEST_F(TRelayFixture, TheLossHookDropsChosenMediaPackets) {
    JoinAll();
    // A true result drops the packet. Of six packets in a row three have an odd number, so the
    // other three go to two viewers each, 6 copies.
    relay.SetLoss([](std::uint64_t n) { return n % 2 == 1; });
    std::size_t delivered = 0;
    for (std::uint16_t seq = 0; seq < 6; ++seq)
        delivered += Receive(Holder, Media(seq)).size();
    EXPECT_EQ(delivered, 6u);  // three packets to two viewers
}

TEST_F(TRelayFixture, ThePublisherStaysTheFirstAcceptedAddressUntilItLeavesOrFallsSilent) {
    const TEndpoint second{0x7F000001, 5100, 0};
    ASSERT_EQ(ControlOf(Receive(Holder, Control(EMediaControl::Publish, 1))[0])->Kind,
              EMediaControl::Accepted);
    Subscribe(ViewerA, 2);

    // The holder's own values from another address: refused, the stream stays.
    auto out = Receive(second, Control(EMediaControl::Publish, 1));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].To, second);
    EXPECT_EQ(ControlOf(out[0])->Kind, EMediaControl::Refused);
    EXPECT_TRUE(Receive(second, Media(900)).empty());
    ASSERT_EQ(Receive(Holder, Media(1)).size(), 1u);
    // Again from the holder's own address: still his.
    EXPECT_EQ(ControlOf(Receive(Holder, Control(EMediaControl::Publish, 1))[0])->Kind,
              EMediaControl::Accepted);

    // A Leave with other values does not free it; his own does.
    auto forged = Control(EMediaControl::Leave, 1);
    // One changed bit makes the values differ from the holder's, though the address is right.
    forged[13] ^= 1;
    Receive(Holder, forged);
    EXPECT_TRUE(relay.HasPublisher(Mic));
    Receive(Holder, Control(EMediaControl::Leave, 1));
    EXPECT_EQ(ControlOf(Receive(second, Control(EMediaControl::Publish, 1))[0])->Kind,
              EMediaControl::Accepted);
    EXPECT_TRUE(Receive(Holder, Media(2)).empty());
    EXPECT_EQ(Receive(second, Media(3)).size(), 1u);

    // Silent for the limit: the next address may take it.
    clock.Advance(PeerSilenceLimitMs);
    Receive(ViewerA, Control(EMediaControl::KeepAlive, 2));
    // No Sweep is called before this, so the silent publisher must give way when the Publish
    // arrives.
    EXPECT_EQ(ControlOf(Receive(Holder, Control(EMediaControl::Publish, 1))[0])->Kind,
              EMediaControl::Accepted);
}

TEST_F(TRelayFixture, AMemberWatchesFromABoundedNumberOfAddresses) {
    Receive(Holder, Control(EMediaControl::Publish, 1));
    std::size_t accepted = 0;
    // Twenty ports of one host stand for twenty addresses of member 2. The clock stands still, so
    // none of them falls silent and frees a place.
    for (std::uint16_t port = 7000; port < 7020; ++port) {
        const auto out = Subscribe({0x7F000001, port, 0}, 2);
        ASSERT_FALSE(out.empty());
        accepted += ControlOf(out[0])->Kind == EMediaControl::Accepted ? 1 : 0;
    }
    EXPECT_EQ(accepted, TRelaySwitch::MaxViewersPerMember);
    // Another member is not held back by him, and one media packet makes one copy per address.
    Subscribe(ViewerB, 3);
    EXPECT_EQ(relay.Viewers(Mic), TRelaySwitch::MaxViewersPerMember + 1);
    EXPECT_EQ(Receive(Holder, Media(1)).size(), TRelaySwitch::MaxViewersPerMember + 1);
    // One of his addresses leaves: another may come in.
    Receive({0x7F000001, 7000, 0}, Control(EMediaControl::Leave, 2));
    EXPECT_EQ(ControlOf(Subscribe({0x7F000001, 7019, 0}, 2)[0])->Kind, EMediaControl::Accepted);
}

TEST_F(TRelayFixture, KeyPictureRequestsReachThePublisherAtABoundedRate) {
    Receive(Holder, Control(EMediaControl::Publish, 1));
    auto requestsTo = [](const std::vector<TOutgoing>& out) {
        return std::count_if(out.begin(), out.end(), [](const TOutgoing& o) {
            return o.To == Holder && DecodePictureLoss(*o.Bytes);
        });
    };
    EXPECT_EQ(requestsTo(Subscribe(ViewerA, 2)), 1);
    // A known viewer's Subscribe is answered without asking again.
    clock.Advance(TRelaySwitch::KeyRequestIntervalMs);
    // The interval has passed, so a request missing here is missing because A is known, not
    // because the rate limit held it back.
    for (int i = 0; i < 50; ++i) {
        const auto out = Subscribe(ViewerA, 2);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(ControlOf(out[0])->Kind, EMediaControl::Accepted);
    }
    // Two viewers asking every 50 ms for two seconds: one request per interval passes.
    const auto pli = EncodePictureLoss({.SenderSsrc = 5, .MediaSsrc = 6});
    // B is new, so his joining makes a request of its own and starts an interval just before the
    // loop.
    Subscribe(ViewerB, 3);
    long passed = 0;
    for (int i = 0; i < 40; ++i) {
        passed += requestsTo(Receive(ViewerA, pli)) + requestsTo(Receive(ViewerB, pli));
        clock.Advance(50);
    }
    // 40 steps of 50 ms make 2000 ms. If the interval were 500 ms, 2000 / 500 = 4, so 3 to 5
    // requests could pass; the spare one on each side allows for where the interval starts. The
    // limit is shared, so two viewers asking do not double it.
    EXPECT_LE(passed, 2000 / static_cast<long>(TRelaySwitch::KeyRequestIntervalMs) + 1);
    EXPECT_GE(passed, 2000 / static_cast<long>(TRelaySwitch::KeyRequestIntervalMs) - 1);
    // Other feedback is not forwarded at all.
    clock.Advance(TRelaySwitch::KeyRequestIntervalMs);
    // The clock has moved past the interval, so the report is dropped for its type and not for the
    // rate.
    const std::uint8_t report[] = {0x80, 201, 0x00, 0x01, 0, 0, 0, 5};
    EXPECT_TRUE(Receive(ViewerA, {std::begin(report), std::end(report)}).empty());
}

#include <gtest/gtest.h>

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
const TEndpoint Stranger{0x7F000001, 6000, 0};

std::vector<std::uint8_t> Control(EMediaControl kind, std::uint32_t user) {
    return EncodeMediaControl({.Kind = kind, .UserId = user, .Session = user * 10, .SessionShort = 1});
}

std::vector<std::uint8_t> Media(std::uint16_t sequence) {
    const std::uint8_t payload[] = {0x90, 0x80, 0x80, 0x01, 0x00};
    return EncodeRtp({.Marker = true, .PayloadType = Vp8PayloadType, .Sequence = sequence}, payload);
}

struct TRelayFixture : ::testing::Test {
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
    // Joins holder 1 and viewers 2 (A) and 3 (B).
    void JoinAll() {
        Receive(Holder, Control(EMediaControl::Publish, 1));
        Receive(ViewerA, Control(EMediaControl::Subscribe, 2));
        Receive(ViewerB, Control(EMediaControl::Subscribe, 3));
    }

    ManualClock clock;
    TMediaRights rights;
    TRelaySwitch relay;
};

std::optional<TMediaControl> ControlOf(const TOutgoing& o) {
    return DecodeMediaControl(*o.Bytes);
}

}  // namespace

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

    out = Receive(ViewerB, Control(EMediaControl::Subscribe, 3));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].To, ViewerB);
    EXPECT_EQ(ControlOf(out[0])->Kind, EMediaControl::Accepted);
    EXPECT_EQ(out[1].To, Holder);
    EXPECT_TRUE(DecodePictureLoss(*out[1].Bytes));

    out = Receive(Stranger, Control(EMediaControl::Subscribe, 9));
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
    EXPECT_EQ(relay.Forwarded(), 2u);

    EXPECT_TRUE(Receive(Stranger, media).empty());
    EXPECT_TRUE(Receive(ViewerA, media).empty());  // viewers do not publish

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
    rights.CloseMic(Mic);
    rights.OpenMic(Mic, 1, TMediaRights::ConsentKind);
    rights.Grant(Mic, 2);
    rights.Grant(Mic, 3);
    JoinAll();
    EXPECT_EQ(relay.Viewers(Mic), 2u);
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
    relay.SetLoss([](std::uint64_t n) { return n % 2 == 1; });
    std::size_t delivered = 0;
    for (std::uint16_t seq = 0; seq < 6; ++seq)
        delivered += Receive(Holder, Media(seq)).size();
    EXPECT_EQ(delivered, 6u);  // three packets to two viewers
}

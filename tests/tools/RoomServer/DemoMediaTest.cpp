// The demo room with its media relay: microphones carry the relay's two
// addresses and a port of their own, and the relay follows the room's rights,
// also against peers of no account and members with values or rights that
// are not theirs.

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Media/Core/RtcpFeedback.h"
#include "Platform/Media/Core/RtpPacket.h"
#include "tests/support/MediaPeer/MediaTestPeer.h"
#include "tests/tools/RoomServer/DemoRoomFixture.h"
#include "tools/MediaRelay/MediaRelay.h"

using namespace room_test;
using namespace corvane::media;

namespace {

constexpr std::uint32_t LineOne = 0x7F000001;
constexpr std::uint32_t LineTwo = 0x7F000002;

class DemoMediaTest : public DemoRoomTest {
protected:
    void SetUp() override {
        DemoRoomTest::SetUp();
        room_->Room().FreePublicMic = 1;
        room_->Room().FreePrivateMic = 1;
        room_->SetMediaRelay(&relay_);
    }
    void TearDown() override { room_->SetMediaRelay(nullptr); }

    void TakeMic(TRoomClient& client, std::int16_t mode) {
        corvane::ByteWriter w = client.Standard(CMD_TAKE_MIC, 30);
        w.I16(mode);
        client.Send(w.Take());
    }
    test::TMediaTestPeer PeerOf(std::int32_t userId, std::uint32_t line = LineOne) {
        const TRoomMember* m = room_->Member(userId);
        return test::TMediaTestPeer(static_cast<std::uint32_t>(userId), m->SessionA, m->SessionB, line);
    }
    // The holder's port as the room announced it, with both addresses checked.
    std::uint16_t AnnouncedPort(TRoomClient& watcher) {
        const Bytes taken = watcher.Last(CMD_MIC_TAKEN);
        corvane::ByteReader r(taken);
        r.Seek(100);
        EXPECT_EQ(r.U32(), htonl(LineOne));
        EXPECT_EQ(r.U32(), htonl(LineTwo));
        return r.U16();
    }

    // Ming (and Hong) come in, Ming takes the public microphone: its port
    // as Hong sees it announced.
    std::uint16_t MingTakesThePublicMic() {
        TRoomClient& ming = Join(Ming);
        TRoomClient& hong = Join(Hong);
        TakeMic(ming, 1);
        EXPECT_TRUE(hong.WaitFor(CMD_MIC_TAKEN));
        return AnnouncedPort(hong);
    }

    TMediaRelay relay_{TRelayConfig{.Addresses = {LineOne, LineTwo}}};
};

// Values a guesser tries: what a room that counts its links would hand out
// (session 0x10000 + link, short session = link) for the first few links.
std::vector<TMediaControl> Guesses(EMediaControl kind, std::int32_t userId) {
    std::vector<TMediaControl> guesses;
    for (std::uint32_t link = 1; link <= 16; ++link)
        guesses.push_back({.Kind = kind,
                           .UserId = static_cast<std::uint32_t>(userId),
                           .Session = 0x10000u + link,
                           .SessionShort = static_cast<std::uint16_t>(link)});
    return guesses;
}

// Sends every control packet and collects as many answers.
std::vector<TMediaControl> Answers(test::TMediaTestPeer& peer, std::uint16_t port,
                                   const std::vector<TMediaControl>& controls) {
    for (const TMediaControl& c : controls)
        peer.Send(port, EncodeMediaControl(c));
    std::vector<TMediaControl> answers;
    peer.WaitFor([&](const std::vector<std::uint8_t>& bytes) {
        if (const auto c = DecodeMediaControl(bytes))
            answers.push_back(*c);
        return answers.size() == controls.size();
    });
    return answers;
}

std::vector<std::uint8_t> Video(std::uint32_t ssrc, std::uint16_t sequence) {
    const std::uint8_t payload[] = {0x90, 0x80, 0x80, 0x00, 0x9D, 0x01, 0x2A};
    return EncodeRtp({.Marker = true, .PayloadType = Vp8PayloadType, .Sequence = sequence, .Ssrc = ssrc},
                     payload);
}

std::optional<std::uint32_t> SsrcOf(const std::vector<std::uint8_t>& bytes) {
    const auto packet = DecodeRtp(bytes);
    return packet && !IsRtcp(bytes) ? std::optional(packet->Header.Ssrc) : std::nullopt;
}

}  // namespace

TEST_F(DemoMediaTest, TheHolderPublishesMembersWatchAndReleasingCutsThemOff) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TakeMic(ming, 1);
    ASSERT_TRUE(hong.WaitFor(CMD_MIC_TAKEN));
    const std::uint16_t port = AnnouncedPort(hong);
    ASSERT_NE(port, 0);
    EXPECT_EQ(room_->Member(Ming)->MediaPort, port);

    auto holder = PeerOf(Ming);
    auto viewer = PeerOf(Hong, LineTwo);
    auto impostor = PeerOf(Hong);
    impostor.Control(port, EMediaControl::Publish);
    const auto refused = impostor.WaitControl(EMediaControl::Refused);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Reason, ERefusal::NotHolder);
    holder.Control(port, EMediaControl::Publish);
    ASSERT_TRUE(holder.WaitControl(EMediaControl::Accepted));
    viewer.Control(port, EMediaControl::Subscribe);
    ASSERT_TRUE(viewer.WaitControl(EMediaControl::Accepted));

    corvane::ByteWriter release = ming.Standard(CMD_RELEASE_MIC, 28);
    ming.Send(release.Take());
    ASSERT_TRUE(ming.WaitFor(CMD_RELEASE_MIC_ANS));  // the room has handled it
    const auto cut = viewer.WaitControl(EMediaControl::Refused);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Reason, ERefusal::NoStream);
    EXPECT_EQ(relay_.Viewers(port), 0u);
}

TEST_F(DemoMediaTest, AConsentMicrophoneIsWatchedOnlyAfterTheHolderAgrees) {
    TRoomClient& gang = Join(Gang);
    TRoomClient& ming = Join(Ming);
    TakeMic(gang, 4);
    ASSERT_TRUE(ming.WaitFor(CMD_MIC_TAKEN));
    const std::uint16_t port = AnnouncedPort(ming);
    auto viewer = PeerOf(Ming);
    viewer.Control(port, EMediaControl::Subscribe);
    const auto refused = viewer.WaitControl(EMediaControl::Refused);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Reason, ERefusal::NoConsent);

    corvane::ByteWriter ask = ming.Standard(CMD_REQUEST_VIDEO, 68);
    ask.Seek(32).ShortString("小明", 31).I32(Gang);
    ming.Send(ask.Take());
    ASSERT_TRUE(gang.WaitFor(CMD_REQUEST_VIDEO));
    corvane::ByteWriter agree = gang.NoSession(CMD_ANSWER_VIDEO, 73);
    agree.Seek(20).I32(Gang).ShortString("小刚", 31).I32(Ming).U16(4).U32(0).U32(0).U16(0).U8(1);
    gang.Send(agree.Take());
    ASSERT_TRUE(ming.WaitFor(CMD_ANSWER_VIDEO));
    viewer.Control(port, EMediaControl::Subscribe);
    ASSERT_TRUE(viewer.WaitControl(EMediaControl::Accepted));

    corvane::ByteWriter cutOff = gang.NoSession(CMD_CUT_PERSON_MIC, 60);
    cutOff.Seek(20).I32(Gang).ShortString("小刚", 31).I32(Ming);
    gang.Send(cutOff.Take());
    ASSERT_TRUE(ming.WaitFor(CMD_CUT_PERSON_MIC));
    const auto cut = viewer.WaitControl(EMediaControl::Refused);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Reason, ERefusal::NoConsent);
    EXPECT_EQ(relay_.Viewers(port), 0u);
}

TEST_F(DemoMediaTest, AStrangerCannotTakeAMicrophoneOverNorDisturbItsStream) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TakeMic(ming, 1);
    ASSERT_TRUE(hong.WaitFor(CMD_MIC_TAKEN));
    const std::uint16_t port = AnnouncedPort(hong);
    auto holder = PeerOf(Ming);
    auto viewer = PeerOf(Hong);
    holder.Control(port, EMediaControl::Publish);
    ASSERT_TRUE(holder.WaitControl(EMediaControl::Accepted));
    viewer.Control(port, EMediaControl::Subscribe);
    ASSERT_TRUE(viewer.WaitControl(EMediaControl::Accepted));

    // No guess is taken, and every refusal says the same.
    test::TMediaTestPeer stranger(0, 0, 0);
    auto guesses = Guesses(EMediaControl::Publish, Ming);
    const auto subscribes = Guesses(EMediaControl::Subscribe, Ming);
    guesses.insert(guesses.end(), subscribes.begin(), subscribes.end());
    const auto answers = Answers(stranger, port, guesses);
    ASSERT_EQ(answers.size(), guesses.size());
    for (const TMediaControl& a : answers) {
        EXPECT_EQ(a.Kind, EMediaControl::Refused);
        EXPECT_EQ(a.Reason, ERefusal::NotMember);
    }
    // Not even with the holder's own values, while his program sends.
    const TRoomMember* m = room_->Member(Ming);
    const auto stolen = Answers(stranger, port,
                                {{.Kind = EMediaControl::Publish,
                                  .UserId = static_cast<std::uint32_t>(Ming),
                                  .Session = m->SessionA,
                                  .SessionShort = m->SessionB}});
    ASSERT_EQ(stolen.size(), 1u);
    EXPECT_EQ(stolen[0].Kind, EMediaControl::Refused);
    EXPECT_TRUE(relay_.HasPublisher(port));
    EXPECT_EQ(relay_.Viewers(port), 1u);

    // His flood of pictures reaches nobody; the holder's do.
    for (std::uint16_t sequence = 40000; sequence < 40064; ++sequence)
        stranger.Send(port, Video(666, sequence));
    holder.Send(port, Video(1, 7));
    std::vector<std::uint32_t> ssrcs;
    viewer.WaitFor([&](const std::vector<std::uint8_t>& bytes) {
        if (const auto ssrc = SsrcOf(bytes))
            ssrcs.push_back(*ssrc);
        return !ssrcs.empty() && ssrcs.back() == 1;
    });
    EXPECT_EQ(ssrcs, std::vector<std::uint32_t>{1});
}

TEST_F(DemoMediaTest, VipAndConsentMicrophonesAreWatchedOnlyWithTheRight) {
    TRoomClient& gang = Join(Gang);
    TRoomClient& hong = Join(Hong);
    struct Case {
        std::int16_t Mode;
        ERefusal OwnValues;  // Hong's answer with his own values
    };
    for (const Case c : {Case{3, ERefusal::NotVip}, Case{4, ERefusal::NoConsent}}) {
        hong.Forget();
        TakeMic(gang, c.Mode);
        ASSERT_TRUE(hong.WaitFor(CMD_MIC_TAKEN)) << c.Mode;
        const std::uint16_t port = AnnouncedPort(hong);
        const TRoomMember* h = room_->Member(Hong);
        const TRoomMember* g = room_->Member(Gang);
        auto viewer = PeerOf(Hong);
        std::vector<TMediaControl> tries = Guesses(EMediaControl::Subscribe, Gang);
        // The holder's id with Hong's values, Hong's id with the holder's session.
        tries.push_back({.Kind = EMediaControl::Subscribe,
                         .UserId = static_cast<std::uint32_t>(Gang),
                         .Session = h->SessionA,
                         .SessionShort = h->SessionB});
        tries.push_back({.Kind = EMediaControl::Subscribe,
                         .UserId = static_cast<std::uint32_t>(Hong),
                         .Session = g->SessionA,
                         .SessionShort = h->SessionB});
        for (const TMediaControl& a : Answers(viewer, port, tries)) {
            EXPECT_EQ(a.Kind, EMediaControl::Refused) << c.Mode;
            EXPECT_EQ(a.Reason, ERefusal::NotMember) << c.Mode;
        }
        viewer.Control(port, EMediaControl::Subscribe);
        const auto own = viewer.WaitControl(EMediaControl::Refused);
        ASSERT_TRUE(own) << c.Mode;
        EXPECT_EQ(own->Reason, c.OwnValues);
        EXPECT_EQ(relay_.Viewers(port), 0u) << c.Mode;

        corvane::ByteWriter release = gang.Standard(CMD_RELEASE_MIC, 28);
        gang.Send(release.Take());
        ASSERT_TRUE(gang.WaitFor(CMD_RELEASE_MIC_ANS));
        gang.Forget();
    }
}

TEST_F(DemoMediaTest, AMemberWatchesFromAFewAddressesOnly) {
    const std::uint16_t port = MingTakesThePublicMic();
    auto holder = PeerOf(Ming);
    holder.Control(port, EMediaControl::Publish);
    ASSERT_TRUE(holder.WaitControl(EMediaControl::Accepted));

    std::vector<std::unique_ptr<test::TMediaTestPeer>> accepted;
    std::vector<std::unique_ptr<test::TMediaTestPeer>> refused;
    for (int i = 0; i < 12; ++i) {
        auto peer = std::make_unique<test::TMediaTestPeer>(PeerOf(Hong));
        peer->Control(port, EMediaControl::Subscribe);
        // The return check comes first (the peer answers it), then the answer.
        const auto answer = peer->WaitFor([](const auto& b) {
            const auto c = DecodeMediaControl(b);
            return c && (c->Kind == EMediaControl::Accepted || c->Kind == EMediaControl::Refused);
        });
        ASSERT_TRUE(answer);
        (DecodeMediaControl(*answer)->Kind == EMediaControl::Accepted ? accepted : refused)
            .push_back(std::move(peer));
    }
    EXPECT_EQ(accepted.size(), TRelaySwitch::MaxViewersPerMember);
    EXPECT_EQ(relay_.Viewers(port), TRelaySwitch::MaxViewersPerMember);

    // One packet from the holder: a copy to each accepted address, sent
    // together with any other copy the relay would make.
    const auto media = Video(1, 1);
    holder.Send(port, media);
    auto isMedia = [&](const auto& b) { return b == media; };
    for (auto& peer : accepted)
        EXPECT_TRUE(peer->WaitFor(isMedia));
    for (auto& peer : refused)
        EXPECT_FALSE(peer->WaitFor(isMedia, std::chrono::milliseconds(0)));
}

TEST_F(DemoMediaTest, KeyPictureRequestsReachTheHolderAtABoundedRate) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TakeMic(ming, 1);
    ASSERT_TRUE(hong.WaitFor(CMD_MIC_TAKEN));
    const std::uint16_t port = AnnouncedPort(hong);
    auto holder = PeerOf(Ming);
    auto viewer = PeerOf(Hong);
    holder.Control(port, EMediaControl::Publish);
    ASSERT_TRUE(holder.WaitControl(EMediaControl::Accepted));

    const auto start = std::chrono::steady_clock::now();
    // Taken as a viewer first (through the return check), then he floods.
    viewer.Control(port, EMediaControl::Subscribe);
    ASSERT_TRUE(viewer.WaitControl(EMediaControl::Accepted));
    const auto pli = EncodePictureLoss({.SenderSsrc = 5, .MediaSsrc = 1});
    for (int i = 0; i < 60; ++i) {
        viewer.Control(port, EMediaControl::Subscribe);
        viewer.Send(port, pli);
    }
    // The holder's own hello comes after all of them: what he is sent before
    // its answer is everything the flood made.
    holder.Control(port, EMediaControl::Publish);
    int requests = 0;
    ASSERT_TRUE(holder.WaitFor([&](const std::vector<std::uint8_t>& bytes) {
        requests += DecodePictureLoss(bytes) ? 1 : 0;
        const auto c = DecodeMediaControl(bytes);
        return c && c->Kind == EMediaControl::Accepted;
    }));
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_GE(requests, 1);
    EXPECT_LE(requests, 1 + elapsed.count() / TRelaySwitch::KeyRequestIntervalMs) << elapsed.count() << " ms";
}

TEST_F(DemoMediaTest, ValuesAreDrawnAtEachEntryAndHoldOnlyWhileTheirMemberIsIn) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TakeMic(ming, 1);
    ASSERT_TRUE(hong.WaitFor(CMD_MIC_TAKEN));
    const std::uint16_t port = AnnouncedPort(hong);
    auto oldViewer = PeerOf(Hong);
    oldViewer.Control(port, EMediaControl::Subscribe);
    ASSERT_TRUE(oldViewer.WaitControl(EMediaControl::Accepted));
    const TRoomMember before = *room_->Member(Hong);

    // He enters again from elsewhere: the first link goes, and its values with it.
    TRoomClient elsewhere(Hong);
    ASSERT_TRUE(elsewhere.Enter(server_.Port(), RoomId));
    ASSERT_TRUE(hong.WaitClosed());
    const auto cut = oldViewer.WaitControl(EMediaControl::Refused);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Reason, ERefusal::NotMember);
    oldViewer.Control(port, EMediaControl::Subscribe);
    EXPECT_TRUE(oldViewer.WaitControl(EMediaControl::Refused));

    const TRoomMember* after = room_->Member(Hong);
    EXPECT_NE(after->SessionA, before.SessionA);
    EXPECT_NE(after->Session, before.Session);
    // Nothing in them follows from the link's number.
    for (const TRoomMember* m : {&before, after, room_->Member(Ming)}) {
        EXPECT_NE(m->SessionA, 0x10000u + static_cast<std::uint32_t>(m->Connection));
        EXPECT_NE(m->Session, 5000u + static_cast<std::uint32_t>(m->Connection));
    }
    auto newViewer = PeerOf(Hong);
    newViewer.Control(port, EMediaControl::Subscribe);
    EXPECT_TRUE(newViewer.WaitControl(EMediaControl::Accepted));
}

// One Subscribe with a member's own values, sent with a third address as its
// source, and keep-alives after it: that address gets the return check and
// never the stream; the member's own program, which answers the check, does.
TEST_F(DemoMediaTest, AForgedSubscribeSendsNoStreamToTheAddressItNames) {
    const std::uint16_t port = MingTakesThePublicMic();
    auto holder = PeerOf(Ming);
    holder.Control(port, EMediaControl::Publish);
    ASSERT_TRUE(holder.WaitControl(EMediaControl::Accepted));

    // The third address receives whatever the forger's datagrams make the
    // relay send there; it never answers, as it never asked.
    auto victim = PeerOf(Hong);
    victim.AnswerChecks(false);
    victim.Control(port, EMediaControl::Subscribe);
    const auto check = victim.WaitControl(EMediaControl::Check);
    EXPECT_TRUE(check) << "the forged Subscribe is answered with the return check";
    EXPECT_EQ(relay_.Viewers(port), 0u);
    // A made-up answer from there is no answer either.
    victim.Send(port, EncodeMediaControl({.Kind = EMediaControl::CheckAnswer,
                                          .UserId = static_cast<std::uint32_t>(Hong),
                                          .Session = room_->Member(Hong)->SessionA,
                                          .SessionShort = room_->Member(Hong)->SessionB,
                                          .Token = check ? check->Token ^ 1 : 1}));
    auto viewer = PeerOf(Hong, LineTwo);
    viewer.Control(port, EMediaControl::Subscribe);
    ASSERT_TRUE(viewer.WaitControl(EMediaControl::Accepted));

    const std::uint32_t ssrc = 0x5EED;
    std::uint16_t sequence = 100;
    for (int round = 0; round < 10; ++round) {
        victim.Control(port, EMediaControl::KeepAlive);
        holder.Send(port, Video(ssrc, sequence++));
        ASSERT_TRUE(viewer.WaitFor([&](const auto& bytes) { return SsrcOf(bytes) == ssrc; })) << round;
    }
    EXPECT_FALSE(victim.WaitFor([&](const auto& bytes) { return SsrcOf(bytes).has_value(); },
                                std::chrono::milliseconds(300)))
        << "the stream went to an address that never showed it receives";
    EXPECT_EQ(relay_.Viewers(port), 1u);
}

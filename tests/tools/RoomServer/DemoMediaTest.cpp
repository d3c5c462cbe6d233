// The demo room with its media relay: microphones carry the relay's two
// addresses and a port of their own, and the relay follows the room's rights.

#include <gtest/gtest.h>

#include <arpa/inet.h>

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

    TMediaRelay relay_{TRelayConfig{.Addresses = {LineOne, LineTwo}}};
};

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

// A room of several engines: public and private microphones opened and
// closed on every client, the microphone queue, and a private microphone
// watched on request, accepted by the holder's engine on its own or by its
// user.

#include <gtest/gtest.h>

#include "Common/Records/MyselfInfo.h"
#include "tests/Corvane/Library/RoomScenarioFixture.h"

using namespace engine_test;

namespace {

// Ming's media values as the room gives them: his link's address (127.0.0.1,
// first octet lowest) twice and 30000 plus his id.
const std::string MingMedia = "16777343 16777343 31001";

class MicScenario : public RoomScenario {};

}  // namespace

TEST_F(MicScenario, APublicMicrophoneOpensAndClosesEverywhere) {
    TWindow& ming = Enter(Ming);
    TWindow& hong = Enter(Hong);
    ming.engine->RequestMic(1);
    ASSERT_TRUE(WaitLine(hong, "OnMicOpened 0 1001 \"小明\" 1 100 1 0 " + MingMedia));
    ASSERT_TRUE(WaitLine(ming, "OnMicOpened 1 1001 \"小明\" 1 100 1 0 " + MingMedia));
    EXPECT_TRUE(hong.Has("OnMicClosed -1 0"));
    ASSERT_TRUE(WaitLine(hong, "OnUserMicChanged 1001 \"小明\" 1 100 1"));
    EXPECT_EQ(ming.engine->GetMyself()->MicIndex, 0);
    EXPECT_EQ(ming.engine->GetMyself()->MicKind, 1);

    ming.engine->ReleaseMic();
    ASSERT_TRUE(WaitLine(hong, "OnMicClosed 1001 0"));
    EXPECT_FALSE(hong.Holding({"小明(1001) 下麦成功"}).empty());
    ASSERT_TRUE(WaitHolding(ming, {"您 下麦成功"}));
    EXPECT_EQ(ming.engine->GetMyself()->MicKind, -1);
}

TEST_F(MicScenario, WithTheSlotsTakenAUserWaitsInTheQueueAndTakesTheNextSlot) {
    TWindow& owner = Enter(Owner);
    TWindow& service = Enter(Service);
    TWindow& manager = Enter(Manager);
    TWindow& ming = Enter(Ming);
    TWindow& hong = Enter(Hong);
    int slot = 0;
    for (TWindow* holder : {&owner, &service, &manager}) {
        holder->engine->RequestMic(1);
        ASSERT_TRUE(PumpUntil([&] { return holder->engine->GetMyself()->MicIndex == slot; }, 10000));
        ++slot;
    }
    // In line: on the public microphone in the queue's slot, without media.
    ming.engine->RequestMic(1);
    ASSERT_TRUE(WaitLine(hong, "OnUserMicChanged 1001 \"小明\" 1 100 1"));
    EXPECT_TRUE(hong.Has("OnMicOpened 0 1001 \"小明\" 1 100 1 3 0 0 0"));
    ASSERT_TRUE(WaitLine(ming, "OnMicOpened 1 1001 \"小明\" 1 100 1 3 0 0 0"));
    EXPECT_EQ(ming.engine->GetMyself()->MicKind, 1);
    EXPECT_EQ(ming.engine->GetMyself()->MicIndex, 3);

    // The second slot frees: he takes it, with his media.
    service.engine->ReleaseMic();
    ASSERT_TRUE(WaitLine(hong, "OnMicOpened 0 1001 \"小明\" 1 100 1 1 " + MingMedia));
    ASSERT_TRUE(WaitLine(ming, "OnMicOpened 1 1001 \"小明\" 1 100 1 1 " + MingMedia));
    EXPECT_EQ(ming.engine->GetMyself()->MicIndex, 1);
}

TEST_F(MicScenario, APrivateMicrophoneOpensOnlyForItsHolder) {
    TWindow& ming = Enter(Ming);
    TWindow& hong = Enter(Hong);
    ming.engine->RequestMic(2);
    ASSERT_TRUE(WaitLine(ming, "OnMicOpened 1 1001 \"小明\" 1 100 2 -1 " + MingMedia));
    ASSERT_TRUE(WaitLine(hong, "OnUserMicChanged 1001 \"小明\" 1 100 2"));
    EXPECT_TRUE(hong.Has("OnMicClosed 1001 -1"));
    EXPECT_FALSE(hong.Has("OnMicOpened")) << "his video opens on request";
    EXPECT_EQ(ming.engine->GetMyself()->MicIndex, -1);

    ming.engine->ReleaseMic();
    ASSERT_TRUE(PumpUntil([&] { return hong.Starting("OnMicClosed 1001 ").size() == 2; }, 10000));
    EXPECT_NE(hong.Starting("OnMicClosed 1001 ")[1], "OnMicClosed 1001 0") << "not a public slot";
}

TEST_F(MicScenario, AVideoRequestIsAcceptedByTheHoldersEngine) {
    TWindow& ming = Enter(Ming);
    TWindow& gang = Enter(Gang);
    ming.engine->RequestMic(2);  // open to every user above level 100
    ASSERT_TRUE(WaitLine(gang, "OnUserMicChanged 1001 \"小明\" 1 100 2"));
    gang.engine->RequestVideo(Ming);
    ASSERT_TRUE(WaitLine(ming, "OnPersonMicViewer 1003 \"小刚\" 1010 1 1"));
    ASSERT_TRUE(WaitLine(gang, "OnMicOpened 0 1001 \"小明\" 1 100 2 -1 " + MingMedia));
    EXPECT_FALSE(gang.Holding({"小明(1001) 同意了您连接视频的请求！"}).empty());
    EXPECT_TRUE(PumpUntil([&] { return room_->Member(Ming)->Viewers.contains(Gang); }));

    gang.engine->CloseVideo(Ming);
    ASSERT_TRUE(WaitLine(ming, "OnPersonMicViewer 1003 \"\" 0 0 0"));
}

TEST_F(MicScenario, AVideoRequestWaitsForTheHoldersAgreement) {
    TWindow& ming = Enter(Ming);
    TWindow& gang = Enter(Gang);
    TWindow& hong = Enter(Hong);
    ming.engine->RequestMic(4);  // each viewer needs the holder's yes
    ASSERT_TRUE(WaitLine(gang, "OnUserMicChanged 1001 \"小明\" 1 100 4"));
    ASSERT_TRUE(WaitLine(hong, "OnUserMicChanged 1001 \"小明\" 1 100 4"));

    gang.engine->RequestVideo(Ming);
    ASSERT_TRUE(WaitHolding(ming, {"rm:agree_1003", "请求连接你的视频"}));
    EXPECT_FALSE(ming.Has("OnPersonMicViewer"));
    ming.engine->AnswerVideoRequest(Gang, 1);
    ASSERT_TRUE(WaitLine(ming, "OnPersonMicViewer 1003 \"小刚\" 1010 1 1"));
    ASSERT_TRUE(WaitLine(gang, "OnMicOpened 0 1001 \"小明\" 1 100 4 -1 " + MingMedia));

    hong.engine->RequestVideo(Ming);
    ASSERT_TRUE(WaitHolding(ming, {"rm:agree_1002"}));
    ming.engine->AnswerVideoRequest(Hong, 0);
    ASSERT_TRUE(WaitHolding(hong, {"小明(1001) 拒绝了您连接视频的请求！"}));
    EXPECT_FALSE(hong.Has("OnMicOpened"));

    // The holder cuts his viewer off.
    ming.engine->CutPersonMic(Gang);
    ASSERT_TRUE(WaitLine(gang, "OnPersonMicCut 1001 \"小明\""));
}

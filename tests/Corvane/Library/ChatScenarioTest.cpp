// A room of several engines: public chat, whispers and who sees them, the
// window shake, notices and settings.

#include <gtest/gtest.h>

#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomNotices.h"
#include "tests/Corvane/Library/RoomScenarioFixture.h"

using namespace engine_test;

namespace {
class ChatScenario : public RoomScenario {};
}  // namespace

// Each side must see the other's line, and the sender's client must not show his own from the
// room.
TEST_F(ChatScenario, APublicLineReachesTheOthersInThePublicView) {
    TWindow& ming = Enter(Ming);
    TWindow& hong = Enter(Hong);
    ming.engine->SendChat(0, "", 0, 0, "大家好");
    ASSERT_TRUE(WaitHolding(hong, {"OnChatLine ", "小明(1001)", "大家好", "\" 1 1"}));
    // Hong's answer comes after Ming's own line on Ming's link: by then his
    // client has shown nothing for his own line.
    hong.engine->SendChat(0, "", 0, 0, "你好小明");
    ASSERT_TRUE(WaitHolding(ming, {"OnChatLine ", "你好小明", "\" 1 1"}));
    EXPECT_TRUE(ming.Holding({"大家好"}).empty());
}

// Receiver and onlooker get the same text with different endings: "0 2" for Hong, to whom it was
// said, and "1 1" for the service account, which only watches.
TEST_F(ChatScenario, AWhisperIsSeenByItsReceiverAndByHighRolesOnly) {
    TWindow& ming = Enter(Ming);
    TWindow& hong = Enter(Hong);
    TWindow& service = Enter(Service);
    TWindow& manager = Enter(Manager);
    manager.engine->SendChat(Hong, "小红", 1, 0, "悄悄话");
    ASSERT_TRUE(WaitHolding(hong, {"OnChatLine ", "悄悄话", "\" 0 2"}));
    ASSERT_TRUE(WaitLine(hong, "OnPrivateMessage 2001 \"管理\" 1"));
    ASSERT_TRUE(WaitHolding(service, {"OnChatLine ", "悄悄话", "\" 1 1"}));

    // A marker for the check below. It follows the whisper from the same sender, so once Ming has
    // it, a whisper meant to reach him would have arrived as well. Without it the empty result
    // could just mean too early.
    manager.engine->SendChat(0, "", 0, 0, "说完了");
    ASSERT_TRUE(WaitHolding(ming, {"说完了"}));
    EXPECT_TRUE(ming.Holding({"悄悄话"}).empty());
}

TEST_F(ChatScenario, AShakeShakesItsTargetsWindow) {
    TWindow& ming = Enter(Ming);
    TWindow& hong = Enter(Hong);
    ming.engine->ShakeWindow(Hong);
    ASSERT_TRUE(WaitLine(hong, "OnShakeWindow"));
    // Looked up without waiting: the notice has to be there by the time the shake is reported.
    EXPECT_FALSE(hong.Holding({"小明(1001)向您发送了一个窗口抖动。"}).empty());
    EXPECT_FALSE(ming.Has("OnShakeWindow"));
}

TEST_F(ChatScenario, NoticesAndSettingsOfTheOwnerReachEveryone) {
    TWindow& ming = Enter(Ming);
    TWindow& owner = Enter(Owner);
    owner.engine->SendTempNotice("今晚八点开会");
    ASSERT_TRUE(WaitHolding(ming, {"OnChatLine ", "〖临时公告〗", "今晚八点开会", "室主"}));

    // Works on copies of the whole records and changes one field in each, so the other settings go
    // back as they were.
    TRoomInfo info = *owner.engine->GetRoomInfo();
    TRoomNotices notices = *owner.engine->GetRoomNotices();
    info.RoomName = "新名字";
    notices.Notices[1] = "第二条公告";
    owner.engine->SaveRoomSettings(&info, 1, &notices, 1);
    ASSERT_TRUE(WaitLine(ming, "OnRoomNameChanged 77 \"新名字\""));
    ASSERT_TRUE(WaitHolding(ming, {"房间信息改变了!"}));
    ASSERT_TRUE(WaitHolding(ming, {"【房间公告】", "第二条公告"}));
    // The events alone are not enough; the records Ming's engine holds must have changed too.
    EXPECT_EQ(ming.engine->GetRoomInfo()->RoomName, "新名字");
    EXPECT_EQ(ming.engine->GetRoomNotices()->Notices[1], "第二条公告");
}

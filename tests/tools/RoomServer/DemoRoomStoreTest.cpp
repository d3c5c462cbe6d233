// A demo room with the community's saved rooms: what its owner saves is
// kept, and a room started again on the same store comes back with it.

#include <gtest/gtest.h>

#include "Common/Records/RoomInfo.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/RoomServer/DemoRoomFixture.h"
#include "tools/AccountStore/RoomSettingsStore.h"

using namespace room_test;

namespace {

class DemoRoomStoreTest : public DemoRoomTest {
protected:
    TTempFolder folder_;
};

}  // namespace

TEST_F(DemoRoomStoreTest, SavedSettingsOutliveARestart) {
    TRoomInfo defaults;
    defaults.RoomId = RoomId;
    defaults.RoomName = "演示房间";
    defaults.OwnerId = Owner;
    const auto start = [&](TDemoRoomServer& server, TRoomSettingsStore& store) {
        auto room = std::make_unique<TDemoRoom>(server, defaults);
        for (const TDemoAccount& account : DemoCastAccounts)
            room->AddAccount(account);
        room->SetNotice(0, "默认欢迎");
        room->SetRoomStore(&store);
        return room;
    };
    TRoomInfo info = defaults;
    const std::string welcome = "第一行<br>第二行{style}font:bold 12pt 宋体;color:#00FF00";
    {
        auto store = TRoomSettingsStore::Open(folder_ / "community.db");
        ASSERT_TRUE(store);
        auto server = std::make_unique<TDemoRoomServer>();
        ASSERT_TRUE(server->Listen(0));
        auto room = start(*server, *store);
        EXPECT_EQ(room->Room(), defaults) << "nothing saved yet: the room as started";

        TRoomClient owner(Owner);
        ASSERT_TRUE(owner.Enter(server->Port(), RoomId));
        info.RoomName = "改过的名字";
        info.HasPassword = 1;
        info.RoomPassword = "secret";
        info.GiftIntervalMs = 40;
        SaveRoomInfo(owner, info);
        SaveNotice(owner, 0, welcome);
        SaveNotice(owner, 3, "第三条");
        RoundTrip(owner);
        // The process ends: the room goes with its server, as the community stops them.
        room.reset();
        server.reset();
    }

    // Started again on the same file, with its defaults.
    auto store = TRoomSettingsStore::Open(folder_ / "community.db");
    ASSERT_TRUE(store);
    TDemoRoomServer again;
    ASSERT_TRUE(again.Listen(0));
    auto restarted = start(again, *store);
    EXPECT_EQ(restarted->Room(), info);

    // The saved password keeps out who does not give it.
    TRoomClient refused(Ming);
    EXPECT_FALSE(refused.Enter(again.Port(), RoomId));
    // Who enters gets the saved notices.
    restarted->Room().HasPassword = 0;
    TRoomClient late(Hong);
    ASSERT_TRUE(late.Enter(again.Port(), RoomId));
    ASSERT_TRUE(late.WaitFor(CMD_ROOM_NOTICE_MSG, 2));
    corvane::ByteWriter first = Expected(CMD_ROOM_NOTICE_MSG, 30);
    first.Seek(28).U16(0).CountedText(welcome);
    corvane::ByteWriter third = Expected(CMD_ROOM_NOTICE_MSG, 30);
    third.Seek(28).U16(3).CountedText("第三条");
    EXPECT_EQ(late.PacketsOf(CMD_ROOM_NOTICE_MSG), (std::vector<Bytes>{first.Buffer(), third.Buffer()}));
}

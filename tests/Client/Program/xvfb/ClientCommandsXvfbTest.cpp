// The room owner's commands with real input, in an X server with a window
// manager: the owner (the real program) and a member (the room probe) in one
// room of the demo community. The owner selects the member in the user list
// and opens its menu with the right button (screenshots kept): hands him the
// microphone and cuts it, makes him a room manager and kicks him; the
// member's engine reports each. Then the owner changes the own nickname in
// the own-information dialog with a new password (screenshot kept); the
// server confirms it and the community's store holds both.

#include "Platform/Base/Crypto.h"
#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"
#include "tests/Platform/Gui/xvfb/RealInput.h"
#include "tools/AccountStore/AccountStore.h"

namespace corvane::test {
namespace {

// The user list's second row (the owner ranks first) and the "修改资料"
// button below the horn view, in the room window's client area.
constexpr TPoint kSecondRow{kRoomW - kRightW + 100, kTopH + 83};
constexpr TPoint kModifyInfoButton{kRoomW - kRightW + 44, kRoomH - 14};
// The own-information dialog's client size, its nickname box and OK button.
constexpr int kInfoW = 284, kInfoH = 269;
constexpr TPoint kNicknameBox{175, 49};
constexpr TPoint kInfoOk{97, 244};
constexpr TPoint kChangePasswordBox{97, 76};
constexpr TPoint kOldPasswordBox{175, 101}, kNewPasswordBox{175, 129}, kConfirmBox{175, 157};
// Items of the owner's user menu: "邀请主持节目" (or "取消主持节目"),
// "任命房间管理员" and "踢出房间": the items' middles from the menu's
// top-left (at the pointer where the screen has room).
constexpr int kMicItem = 1, kManagerItem = 2, kKickItem = 5;
constexpr int kMenuItemX = 60, kFirstItemY = 22, kMenuItemH = 24;

class ClientCommandsXvfbTest : public ClientXvfbFixture {};

TEST_F(ClientCommandsXvfbTest, TheOwnerKicksAMemberFromTheUserMenuAndRenamesHimself) {
    ASSERT_TRUE(StartCommunity());
    const TTracedProgram owner = StartTracedInHall("owner", kOwner);
    ASSERT_TRUE(owner.hall) << "the hall did not show";
    const qint64 pid = owner.pid;
    const std::string& trace = owner.trace;
    std::string title;
    const std::optional<TXWindow> room =
        OpenFirstRoom(*owner.hall, kOwner.nickname, pid, "client-commands-hall", &title);
    ASSERT_TRUE(room) << "the room did not show entered";
    const int roomId = std::stoi(title);
    ASSERT_LT(static_cast<std::size_t>(roomId - kFirstRoomId), RoomPorts().size());
    // The room lists whoever is in when it is entered: the member comes in
    // once the room has told of the owner's own entry, so his is a line.
    ASSERT_TRUE(WaitForLineWith(trace, kOwner.nickname + "(" + kOwner.account + ")", "进入房间"))
        << FileText(trace);
    ASSERT_TRUE(StartProbe(RoomPorts()[roomId - kFirstRoomId], roomId, 10003, "bob123"));
    ASSERT_TRUE(WaitForLineWith(trace, "鲍勃(10003)", "进入房间")) << FileText(trace);

    // The member's row selected, the menu opened on it with the right button
    // and item `index` (counted from 1) clicked; what the member's engine
    // reports is gathered.
    const TRoomClient origin = RoomClient(*room);
    const TPoint row = At(origin, kSecondRow);
    std::string heard;
    const auto probeSaid = [&](const std::string& text) {
        return WaitUntil([&] {
            heard += ProbeOutput();
            return heard.find(text) != std::string::npos;
        });
    };
    const auto runItem = [&](int index, const std::string& picture) {
        if (!Activate(*room) || !ClickAt(row))
            return false;
        const std::optional<TXWindow> menu = OpenMenuAt(row, pid, picture);
        return menu && ClickAt(At(menu->Origin(), {kMenuItemX, kFirstItemY + (index - 1) * kMenuItemH}));
    };
    // A microphone handed over and cut, a room manager made, then the kick.
    ASSERT_TRUE(runItem(kMicItem, "client-commands-user-menu-owner"));
    ASSERT_TRUE(probeSaid("OnUserMicChanged 10003 \"鲍勃\" 1 100 1")) << heard;
    ASSERT_TRUE(runItem(kMicItem, "client-commands-user-menu-on-mic"));
    ASSERT_TRUE(probeSaid("OnUserMicChanged 10003 \"鲍勃\" -1 -1 -1")) << heard;
    ASSERT_TRUE(runItem(kManagerItem, "client-commands-user-menu-appoint"));
    ASSERT_TRUE(probeSaid("OnUserRoleChanged 10003 30")) << heard;
    ASSERT_TRUE(runItem(kKickItem, "client-commands-user-menu-kick"));
    ASSERT_TRUE(probeSaid("OnDisconnected")) << "the member was not kicked:\n" << heard;
    ASSERT_TRUE(WaitForLineWith(trace, "鲍勃(10003)", "请出房间")) << FileText(trace);
    Screenshot("client-commands-kicked");

    // The own nickname changed in the own-information dialog.
    ASSERT_TRUE(ClickAt(At(origin, kModifyInfoButton)));
    const std::optional<TXWindow> info = WaitForWindow("个人设置", pid);
    ASSERT_TRUE(info) << "the own-information dialog did not show";
    QImage unchanged;
    ASSERT_TRUE(WaitPainted("client-commands-own-info", AreaOf(*info), &unchanged));
    const TPoint infoOrigin = info->ClientOrigin(kInfoW, kInfoH);
    ASSERT_TRUE(ClickAt(At(infoOrigin, kNicknameBox)));
    ASSERT_TRUE(PressKeys({"End", "BackSpace", "BackSpace", "BackSpace", "BackSpace"}));
    ASSERT_TRUE(TRealInput::Type("boss"));
    ASSERT_TRUE(ClickAt(At(infoOrigin, kChangePasswordBox)));
    const std::pair<TPoint, const char*> passwords[] = {
        {kOldPasswordBox, "owner123"}, {kNewPasswordBox, "owner456"}, {kConfirmBox, "owner456"}};
    for (const auto& [box, text] : passwords) {
        ASSERT_TRUE(ClickAt(At(infoOrigin, box)));
        ASSERT_TRUE(TRealInput::Type(text));
    }
    EXPECT_TRUE(WaitChanged("client-commands-own-info", AreaOf(*info), unchanged)) << "nothing typed showed";
    ASSERT_TRUE(ClickAt(At(infoOrigin, kInfoOk)));
    ASSERT_TRUE(WaitForLineWith(trace, "您的个人资料修改成功!", "")) << FileText(trace);
    // Stored: the next login takes the new password and the new nickname.
    const auto store = TAccountStore::Open((Folder() / "data" / "community.db").string());
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->Check(10005, Md5HexOfText("owner456")));
    EXPECT_FALSE(store->Check(10005, Md5HexOfText("owner123")));
    EXPECT_EQ(store->Find(10005)->Nickname, "boss");
    EXPECT_TRUE(WaitPainted("client-commands-renamed", AreaOf(*room)));
}

}  // namespace
}  // namespace corvane::test

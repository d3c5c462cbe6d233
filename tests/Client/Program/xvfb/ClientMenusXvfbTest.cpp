// The room's menus close on a press anywhere in the room, as a user expects,
// with real input in an X server with a window manager: the owner (the real
// program) and a member (the room probe) in one room of the demo community.
// The user menu opened on the member's row closes on a press in the public
// chat view; the system menu opened on the caption closes on a press on the
// user list, and that press selects the row under it. Screenshots are kept.

#include <algorithm>

#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"

namespace corvane::test {
namespace {

// The user list's first row (the owner ranks first) and second row.
constexpr TPoint kOwnerRow{kRoomW - kRightW + 100, kTopH + 61};
constexpr TPoint kMemberRow{kRoomW - kRightW + 100, kTopH + 83};
// A point of the public chat view.
constexpr TPoint kChatView{kLeftW + 200, kTopH + 150};
// How long a menu may take to go once the press is in.
constexpr int kCloseMs = 3000;

bool Shown(qint64 pid, const TXWindow& window) {
    const std::vector<std::string> shown = ShownWindows(pid);
    return std::find(shown.begin(), shown.end(), window.id) != shown.end();
}

class ClientMenusXvfbTest : public ClientXvfbFixture {};

TEST_F(ClientMenusXvfbTest, TheRoomsMenusCloseOnAPressElsewhereInTheRoom) {
    ASSERT_TRUE(StartCommunity());
    const TTracedProgram owner = StartTracedInHall("owner", kOwner);
    ASSERT_TRUE(owner.hall) << "the hall did not show";
    const qint64 pid = owner.pid;
    const std::optional<TXWindow> room = OpenFirstRoom(*owner.hall, kOwner.nickname, pid, "menus-hall");
    ASSERT_TRUE(room) << "the room did not show entered";
    ASSERT_TRUE(WaitForLineWith(owner.trace, kOwner.nickname + "(" + kOwner.account + ")", "进入房间"))
        << FileText(owner.trace);
    ASSERT_TRUE(StartProbe(RoomPorts()[0], kFirstRoomId, 10003, "bob123"));
    ASSERT_TRUE(WaitForLineWith(owner.trace, "鲍勃(10003)", "进入房间")) << FileText(owner.trace);
    const TRoomClient origin = RoomClient(*room);

    // The user menu on the member's row, then a press in the chat view.
    ASSERT_TRUE(Activate(*room));
    const std::optional<TXWindow> userMenu = OpenMenuAt(At(origin, kMemberRow), pid, "menus-user-menu-open");
    ASSERT_TRUE(userMenu) << "no user menu";
    ASSERT_TRUE(ClickAt(At(origin, kChatView)));
    EXPECT_TRUE(WaitUntil([&] { return !Shown(pid, *userMenu); }, kCloseMs))
        << "the user menu stayed open after a press in the chat view";
    Screenshot("menus-user-menu-after-a-press-in-the-chat-view");

    // The system menu on the caption, then a press on the owner's row: the
    // menu goes and the press selects the row.
    ASSERT_TRUE(Activate(*room));
    const QImage before = Part(Screenshot("menus-before-system-menu"), origin.Area({kRoomW - kRightW, kTopH, kRightW, 120}));
    const std::optional<TXWindow> systemMenu =
        OpenMenuAt({room->x + room->w / 2, room->y + 8}, pid, "menus-system-menu-open");
    ASSERT_TRUE(systemMenu) << "no system menu";
    ASSERT_TRUE(ClickAt(At(origin, kOwnerRow)));
    EXPECT_TRUE(WaitUntil([&] { return !Shown(pid, *systemMenu); }, kCloseMs))
        << "the system menu stayed open after a press on the user list";
    EXPECT_TRUE(WaitChanged("menus-system-menu-after-a-press-on-the-user-list",
                            origin.Area({kRoomW - kRightW, kTopH, kRightW, 120}), before))
        << "the press on the row selected nothing";
}

}  // namespace
}  // namespace corvane::test

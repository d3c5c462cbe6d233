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
// Below the chat views: the target box's drop-down arrow in the tool bar's
// first row, and "自动回复" (its menu opens at the pointer) in the second.
constexpr int kToolBarY = kRoomH - 90 - 27 + 13;
constexpr TPoint kTargetArrow{kLeftW + 4 + 16 + 100 - 8, kToolBarY};
constexpr TPoint kAutoReply{kLeftW + 4 + 50 + 4 + 32, kToolBarY + 27};
// What a shown window of the program leaves open: its windows now.
using TShownWindows = std::vector<std::string>;

bool Shown(qint64 pid, const TXWindow& window) {
    const std::vector<std::string> shown = ShownWindows(pid);
    return std::find(shown.begin(), shown.end(), window.id) != shown.end();
}

class ClientMenusXvfbTest : public ClientXvfbFixture {
protected:
    // A press on `opener` opens a new window of the program (a menu, a
    // drop-down) that goes on Escape, on a press at `elsewhere` and on a
    // second press on its opener (a point `onOpener` of it that the new
    // window leaves free), and stays gone; the shots are named `name`.
    void ClosesOnEveryRoad(qint64 pid, TPoint opener, TPoint elsewhere, TPoint onOpener,
                           const std::string& name) {
        const TShownWindows before = ShownWindows(pid);
        // A menu or a list, not a hint that the resting pointer brings up.
        const auto big = [](const TXWindow& w) { return w.w >= 60 && w.h >= 16; };
        const auto open = [&](const std::string& step) {
            EXPECT_TRUE(ClickAt(opener));
            return WaitForNewWindow(pid, before, name + "-" + step, big);
        };
        const auto gone = [&](const TXWindow& window) {
            return WaitUntil([&] { return !Shown(pid, window); }, kCloseMs);
        };
        std::optional<TXWindow> window = open("open-for-escape");
        ASSERT_TRUE(window) << name << " did not open";
        ASSERT_TRUE(PressKeys({"Escape"}));
        EXPECT_TRUE(gone(*window)) << name << " stayed open after Escape";
        ASSERT_TRUE(window = open("open-for-a-press-elsewhere")) << name << " did not open again";
        ASSERT_TRUE(ClickAt(elsewhere));
        EXPECT_TRUE(gone(*window)) << name << " stayed open after a press elsewhere";
        ASSERT_TRUE(window = open("open-for-its-opener")) << name << " did not open again";
        ASSERT_TRUE(ClickAt(onOpener));
        EXPECT_TRUE(gone(*window)) << name << " stayed open after a press on its opener";
        // Not opened again by that press's release.
        const TShownWindows after = ShownWindows(pid);
        EXPECT_FALSE(WaitForNewWindow(pid, after, name + "-not-again", big)) << name << " opened again";
        Screenshot(name + "-closed");
    }
};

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
    const QImage before =
        Part(Screenshot("menus-before-system-menu"), origin.Area({kRoomW - kRightW, kTopH, kRightW, 120}));
    const std::optional<TXWindow> systemMenu =
        OpenMenuAt({room->x + room->w / 2, room->y + 8}, pid, "menus-system-menu-open");
    ASSERT_TRUE(systemMenu) << "no system menu";
    ASSERT_TRUE(ClickAt(At(origin, kOwnerRow)));
    EXPECT_TRUE(WaitUntil([&] { return !Shown(pid, *systemMenu); }, kCloseMs))
        << "the system menu stayed open after a press on the user list";
    EXPECT_TRUE(WaitChanged("menus-system-menu-after-a-press-on-the-user-list",
                            origin.Area({kRoomW - kRightW, kTopH, kRightW, 120}), before))
        << "the press on the row selected nothing";

    // The tool bar's menu button and the target box's drop-down, on each road.
    ASSERT_TRUE(Activate(*room));
    ClosesOnEveryRoad(pid, At(origin, kAutoReply), At(origin, kChatView),
                      At(origin, {kAutoReply.X - 20, kAutoReply.Y}), "menus-auto-reply-menu");
    ClosesOnEveryRoad(pid, At(origin, kTargetArrow), At(origin, kChatView), At(origin, kTargetArrow),
                      "menus-target-drop-down");
}

}  // namespace
}  // namespace corvane::test

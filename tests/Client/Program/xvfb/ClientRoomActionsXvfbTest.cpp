// The room's actions as a user meets them, with real input in an X server
// with a window manager: the owner (the real program) and a member (the room
// probe) in one room of the demo community. The user menu opened with the
// right button on a row acts on that row's user, whichever row was selected
// before; the horn button opens the horn composer and the horn is paid from
// the store; a quantity typed into the gift panel's box is what is paid, and
// the box shows "1" again after the gift; the right column is whole after
// the smallest size, maximising and restoring; the avatar picker works over
// the modal own-info dialog and the avatar is stored; the system menu ends
// with "关于"; the owner blacklists the member and reads so. A second test
// sets a room password after the member's hall page was loaded: the room
// refuses him and the hall asks for it, a wrong one is refused and asked for
// again, the right one admits him, a newcomer sees the owner's welcome, and
// the owner's reconnection is refused with the reason shown. A password
// cleared after the page was loaded is not asked for. A world horn, chosen
// with radio buttons, reaches a member of another room.
// Screenshots of each window are kept.

#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "CorvaneTestPaths.h"
#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"
#include "tests/Platform/Gui/xvfb/RealInput.h"
#include "tools/AccountStore/AccountStore.h"
#include "tools/RoomServer/DemoChat.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

// The user list's first row (the owner ranks first) and second row.
constexpr TPoint kFirstRow{kRoomW - kRightW + 100, kTopH + 61};
constexpr TPoint kSecondRow{kRoomW - kRightW + 100, kTopH + 83};
// The owner's user menu (at the pointer where the screen has room): the
// items' middles from its top-left; "任命房间管理员" is its second item.
constexpr int kMenuItemX = 60, kFirstItemY = 22, kMenuItemH = 24, kManagerItem = 2, kBlacklistItem = 6;
// The chat tool bar's horn button (the fourth after the target box and the
// whisper box) in the first of its two rows below the chat views.
constexpr TPoint kHornButton{kLeftW + 4 + 16 + 104 + 66 + 3 * 24 + 11, kRoomH - 90 - 27 + 13};
// The horn composer: its client size, editor and send button; the marks of
// its two kinds (小喇叭, 世界喇叭) and a point of each one's caption.
constexpr int kHornW = 430, kHornH = 220;
constexpr TPoint kHornEditor{60, 110}, kHornSend{430 - 75 - 10 + 37, 220 - 25 - 10 + 12};
constexpr TArea kSmallHornMark{8, 20, 24, 26}, kWorldHornMark{115, 20, 24, 26};
constexpr TPoint kWorldHornCaption{110 + 40, 30 + 10};
// The gift panel above the horn view: the first gift and the quantity box
// in the value panel at its bottom.
constexpr int kGiftX = kRoomW - kRightW, kGiftY = kRoomH - 120 - 170;
constexpr TPoint kFirstGift{kGiftX + 2 + 21, kGiftY + 21 + 20 + 18};
constexpr int kValueY = kGiftY + 170 - 6 - 60;
constexpr TArea kQuantityText{kGiftX + 6 + 170 + 2, kValueY + 3 + 2, 40, 16};
constexpr TPoint kQuantityBox{kGiftX + 6 + 170 + 20, kValueY + 3 + 10};
// The whole gift panel and the horn panel below it.
constexpr TArea kGiftAndHorn{kGiftX, kGiftY, kRightW, 170 + 120 - 28};
// A point of the public chat view: clicking there takes the focus from the boxes.
constexpr TPoint kPublicView{kLeftW + 200, kTopH + 150};
// "修改资料" below the horn view; the own-information dialog's avatar and OK.
constexpr TPoint kModifyInfoButton{kRoomW - kRightW + 44, kRoomH - 14};
constexpr int kInfoW = 284, kInfoH = 269;
constexpr TPoint kAvatar{110, 194}, kInfoOk{97, 244};
// The avatar picker (no border): the middle of cell `index` of its first page.
constexpr TPoint AvatarCell(int index) {
    return {6 + (index % 10) * 41 + 20, 6 + (index / 10) * 41 + 20};
}
// The owner's settings button in the top bar; the settings dialog's client
// size, password box and OK.
constexpr TPoint kOwnerButton{370, 24};
constexpr int kSettingsW = 470, kSettingsH = 445;
constexpr TPoint kRoomPasswordBox{150, 10 + 26 + 192 + 10}, kSettingsOk{302 + 37, 410 + 12};

// The accounts as the community's store holds them: id -> gold.
std::map<int, int> StoredGold(const fs::path& data) {
    const std::string listing =
        CommandOutput(QString::fromStdString((fs::path(CORVANE_PROGRAM_DIR) / "community").string()),
                      {"--data", QString::fromStdString(data.string()), "--list-accounts"});
    std::map<int, int> gold;
    auto it =
        QRegularExpression("(\\d+) \\S+ \\S+ gold (-?\\d+)").globalMatch(QString::fromStdString(listing));
    while (it.hasNext()) {
        const auto match = it.next();
        gold[match.captured(1).toInt()] = match.captured(2).toInt();
    }
    return gold;
}

// Whether the mark drawn in `area` of a shot is round, as a radio button's
// is: the corners of its ink's bounding box show the background (the top-left
// pixel of the area), while a check box's square reaches into them.
bool RoundMark(const QImage& shot, const TArea& area) {
    const QRgb background = shot.pixel(area.x, area.y);
    const auto ink = [&](int x, int y) {
        const QRgb c = shot.pixel(x, y);
        return std::abs(qRed(c) - qRed(background)) + std::abs(qGreen(c) - qGreen(background)) +
                   std::abs(qBlue(c) - qBlue(background)) >
               60;
    };
    int left = area.x + area.w, right = -1, top = area.y + area.h, bottom = -1;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (ink(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right - left < 8 || bottom - top < 8)
        return false;
    return !ink(left + 1, top + 1) && !ink(right - 1, top + 1) && !ink(left + 1, bottom - 1) &&
           !ink(right - 1, bottom - 1);
}

class ClientRoomActionsXvfbTest : public ClientXvfbFixture {
protected:
    std::map<int, int> Gold() { return StoredGold(Folder() / "data"); }
    // Whether the probe said `text` (what it said so far is kept in heard_).
    bool ProbeSaid(const std::string& text) {
        return WaitUntil([&] {
            heard_ += ProbeOutput();
            return heard_.find(text) != std::string::npos;
        });
    }

    std::string heard_;
};

TEST_F(ClientRoomActionsXvfbTest, TheRoomsActionsWorkAsAUserMeetsThem) {
    ASSERT_TRUE(StartCommunity());
    const TTracedProgram owner = StartTracedInHall("owner", kOwner);
    ASSERT_TRUE(owner.hall) << "the hall did not show";
    const qint64 pid = owner.pid;
    const std::string& trace = owner.trace;
    const std::optional<TXWindow> room =
        OpenFirstRoom(*owner.hall, kOwner.nickname, pid, "room-actions-hall");
    ASSERT_TRUE(room) << "the room did not show entered";
    // The room lists whoever is in when it is entered: the member comes in
    // once the room has told of the owner's own entry, so his is a line.
    ASSERT_TRUE(WaitForLineWith(trace, kOwner.nickname + "(" + kOwner.account + ")", "进入房间"))
        << FileText(trace);
    ASSERT_TRUE(StartProbe(RoomPorts()[0], kFirstRoomId, 10003, "bob123"));
    ASSERT_TRUE(WaitForLineWith(trace, "鲍勃(10003)", "进入房间")) << FileText(trace);

    // The system menu from a right click on the caption: "关于" after "关闭".
    ASSERT_TRUE(Activate(*room));
    ASSERT_TRUE(OpenMenuAt({room->x + room->w / 2, room->y + 8}, pid, "room-actions-system-menu"))
        << "no system menu";
    ASSERT_TRUE(PressKeys({"Escape"}));

    // The own row selected, then the menu opened with the right button on
    // the member's row: the command reaches the member.
    ASSERT_TRUE(Activate(*room));
    const TRoomClient origin = RoomClient(*room);
    ASSERT_TRUE(ClickAt(At(origin, kFirstRow)));
    const TPoint row = At(origin, kSecondRow);
    const std::optional<TXWindow> userMenu = OpenMenuAt(row, pid, "room-actions-user-menu-right-clicked");
    ASSERT_TRUE(userMenu) << "no user menu";
    ASSERT_TRUE(ClickAt(At(userMenu->Origin(), {kMenuItemX, kFirstItemY + (kManagerItem - 1) * kMenuItemH})));
    ASSERT_TRUE(ProbeSaid("OnUserRoleChanged 10003 30")) << heard_;

    // The horn button opens the composer; the horn is paid from the store.
    const int goldBeforeHorn = Gold().at(10005);
    ASSERT_TRUE(Activate(*room));
    ASSERT_TRUE(ClickAt(At(origin, kHornButton)));
    const std::optional<TXWindow> horn = WaitForWindow("小喇叭", pid);
    ASSERT_TRUE(horn) << "the horn composer did not open";
    const TPoint hornOrigin = horn->ClientOrigin(kHornW, kHornH);
    QImage blank;
    ASSERT_TRUE(WaitPainted("room-actions-horn-composer", AreaOf(*horn), &blank));
    ASSERT_TRUE(ClickAt(At(hornOrigin, kHornEditor)));
    ASSERT_TRUE(TRealInput::Type("hello horn"));
    EXPECT_TRUE(WaitChanged("room-actions-horn-composer", AreaOf(*horn), blank, 100)) << "no text showed";
    ASSERT_TRUE(ClickAt(At(hornOrigin, kHornSend)));
    ASSERT_TRUE(ProbeSaid("hello horn")) << heard_;
    EXPECT_TRUE(WaitUntil([&] { return Gold().at(10005) == goldBeforeHorn - TDemoChat::RoomHornPrice; }))
        << Gold().at(10005);
    PressKeys({"Escape"});

    // Three roses to the member from the gift panel, the quantity typed into
    // its box, paid from the store: afterwards the box shows "1" exactly as
    // before.
    ASSERT_TRUE(Activate(*room));
    const TArea quantity = origin.Area(kQuantityText);
    const QImage one = SteadyPart("room-actions-quantity-one", quantity);
    ASSERT_TRUE(TRealInput::MoveTo(At(origin, kSecondRow)));
    const TArea panel = origin.Area(kGiftAndHorn);
    const QImage unpicked = SteadyPart("room-actions-panel", panel);
    ASSERT_TRUE(TRealInput::DoubleClick());
    ASSERT_TRUE(WaitChanged("room-actions-receiver", panel, unpicked)) << "no receiver picked";
    ASSERT_TRUE(ClickAt(At(origin, kQuantityBox)));
    // The keys reach the box after the click, in the order sent.
    ASSERT_TRUE(PressKeys({"End", "BackSpace", "BackSpace"}));
    ASSERT_TRUE(TRealInput::Type("3"));
    EXPECT_TRUE(WaitUntil([&] {
        return DifferentPixels(one, Part(Screenshot("room-actions-quantity-typed"), quantity)) > 0;
    })) << "the quantity box does not show the typed digit";
    const int goldBeforeGift = Gold().at(10005);
    ASSERT_TRUE(ClickAt(At(origin, kFirstGift)));
    EXPECT_TRUE(WaitUntil([&] { return Gold().at(10005) == goldBeforeGift - 3 * 10; })) << Gold().at(10005);
    ASSERT_TRUE(ClickAt(At(origin, kPublicView)));
    EXPECT_TRUE(WaitUntil([&] {
        return DifferentPixels(one, Part(Screenshot("room-actions-quantity-after-gift"), quantity)) == 0;
    })) << "the quantity box does not show \"1\" after the gift";

    // The avatar picked over the modal own-info dialog is stored.
    ASSERT_TRUE(Activate(*room));
    ASSERT_TRUE(ClickAt(At(origin, kModifyInfoButton)));
    const std::optional<TXWindow> info = WaitForWindow("个人设置", pid);
    ASSERT_TRUE(info) << "the own-information dialog did not show";
    ASSERT_TRUE(WaitPainted("room-actions-own-info", AreaOf(*info)));
    const TPoint infoOrigin = info->ClientOrigin(kInfoW, kInfoH);
    ASSERT_TRUE(ClickAt(At(infoOrigin, kAvatar)));
    const std::optional<TXWindow> picker = WaitForWindow("选择头像", pid);
    ASSERT_TRUE(picker) << "the avatar picker did not show";
    ASSERT_TRUE(WaitPainted("room-actions-avatar-picker", AreaOf(*picker)));
    const TPoint pickerOrigin{picker->x, picker->y};
    ASSERT_TRUE(TRealInput::MoveTo(At(pickerOrigin, AvatarCell(7))));
    SteadyPart("room-actions-avatar-picker", AreaOf(*picker));
    ASSERT_TRUE(ClickAt(At(pickerOrigin, AvatarCell(7))));
    EXPECT_TRUE(WaitUntil([&] { return !WindowShown("选择头像"); })) << "the picker stayed open";
    EXPECT_TRUE(WaitPainted("room-actions-avatar-chosen", AreaOf(*info)));
    ASSERT_TRUE(ClickAt(At(infoOrigin, kInfoOk)));
    ASSERT_TRUE(WaitForLineWith(trace, "您的个人资料修改成功!", "")) << FileText(trace);
    const auto store = TAccountStore::Open((Folder() / "data" / "community.db").string());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Find(10005)->FaceIndex, 7);

    // "加入黑名单" on the member's row: the owner reads what became of him.
    ASSERT_TRUE(Activate(*room));
    const TPoint member = At(origin, kSecondRow);
    const std::optional<TXWindow> blacklistMenu = OpenMenuAt(member, pid, "room-actions-blacklist-menu");
    ASSERT_TRUE(blacklistMenu) << "no user menu";
    ASSERT_TRUE(
        ClickAt(At(blacklistMenu->Origin(), {kMenuItemX, kFirstItemY + (kBlacklistItem - 1) * kMenuItemH})));
    EXPECT_TRUE(WaitForLineWith(trace, "鲍勃(10003) 被 您 ", "")) << FileText(trace);
    EXPECT_TRUE(ProbeSaid("OnDisconnected")) << heard_;
    EXPECT_TRUE(WaitPainted("room-actions-blacklisted", AreaOf(*room)));

    // The smallest size (asked of the window manager, which keeps to the
    // window's minimum), maximised and restored with double clicks on the
    // caption: the gift panel and the horn below it are whole each time.
    const auto bottomOfColumn = [&](const TXWindow& window) { return RoomClient(window).Area(kGiftAndHorn); };
    const QImage column = SteadyPart("room-actions-room-default", bottomOfColumn(*room));
    const auto current = [&] { return WaitForWindowMatching("^[0-9]+房间\\(室主\\)$", nullptr, pid); };
    const auto doubleClickCaption = [&](const TXWindow& window) {
        return TRealInput::MoveTo({window.x + window.w / 2, window.y + 8}) && TRealInput::DoubleClick();
    };
    CommandOutput("xdotool", {"windowsize", QString::fromStdString(room->id), "300", "200"});
    std::optional<TXWindow> now;
    ASSERT_TRUE(WaitUntil([&] { return (now = current()) && now->w < room->w && now->h < room->h; }));
    ASSERT_TRUE(WaitPainted("room-actions-room-smallest", AreaOf(*now)));
    now = current();
    EXPECT_GE(ClientArea(*now).h, 49 + 174 + 170 + 120) << "smaller than the right column needs";
    EXPECT_EQ(DifferentPixels(column, SteadyPart("room-actions-room-smallest", bottomOfColumn(*now))), 0);
    ASSERT_TRUE(doubleClickCaption(*now));
    // The window manager holds it maximised, or the program sized it to the
    // work area itself.
    ASSERT_TRUE(WaitUntil([&] { return (now = current()) && (Maximised(*now) || FillsWorkArea(*now)); }))
        << "not maximised";
    ASSERT_TRUE(WaitPainted("room-actions-room-maximised", AreaOf(*now)));
    now = current();
    EXPECT_EQ(DifferentPixels(column, SteadyPart("room-actions-room-maximised", bottomOfColumn(*now))), 0);
    ASSERT_TRUE(doubleClickCaption(*now));
    ASSERT_TRUE(WaitUntil([&] { return (now = current()) && !Maximised(*now) && !FillsWorkArea(*now); }))
        << "not restored";
    ASSERT_TRUE(WaitPainted("room-actions-room-restored", AreaOf(*now)));
    now = current();
    EXPECT_EQ(DifferentPixels(column, SteadyPart("room-actions-room-restored", bottomOfColumn(*now))), 0);
}

// The owner's settings dialog on `room`: the room password box emptied and
// `password` typed into it, then OK; true once the room told of the change.
bool SetRoomPassword(const TXWindow& room, qint64 owner, const std::string& ownerTrace,
                     const std::string& password, const std::string& name) {
    if (!Activate(room) || !ClickAt(At(RoomClient(room), kOwnerButton)))
        return false;
    const std::optional<TXWindow> settings = WaitForWindow("房间信息", owner);
    QImage before;
    if (!settings || !WaitPainted(name, AreaOf(*settings), &before))
        return false;
    const TPoint origin = settings->ClientOrigin(kSettingsW, kSettingsH);
    if (!ClickAt(At(origin, kRoomPasswordBox)) || !PressKeys({"End"}) ||
        !PressKeys(QStringList(8, "BackSpace")) || (!password.empty() && !TRealInput::Type(password)))
        return false;
    WaitChanged(name, AreaOf(*settings), before);
    const int changes =
        static_cast<int>(QString::fromStdString(FileText(ownerTrace)).count("房间信息改变了"));
    return ClickAt(At(origin, kSettingsOk)) && WaitUntil([&] {
               return QString::fromStdString(FileText(ownerTrace)).count("房间信息改变了") > changes;
           });
}

// Clicks the first room link of a program's hall; false when there is none.
bool ClickFirstRoomLink(const TXWindow& hall, const std::string& name) {
    if (!Activate(hall))
        return false;
    const TArea area{hall.x, hall.y, hall.w, hall.h};
    std::optional<TPoint> link;
    return WaitUntil([&] { return (link = FirstLink(Screenshot(name), area)).has_value(); }) &&
           ClickAt(*link);
}

TEST_F(ClientRoomActionsXvfbTest,
       ARoomPasswordSetAfterTheHallsPageLoadedIsAskedForAndRefusesTheOwnersReconnection) {
    ASSERT_TRUE(StartCommunity());
    const TTracedProgram ownerProgram = StartTracedInHall("owner", kOwner);
    ASSERT_TRUE(ownerProgram.hall);
    const qint64 owner = ownerProgram.pid;
    const std::string& ownerTrace = ownerProgram.trace;
    const std::optional<TXWindow> room =
        OpenFirstRoom(*ownerProgram.hall, kOwner.nickname, owner, "room-password-hall");
    ASSERT_TRUE(room) << "the owner's room did not show";

    // The member's hall page is loaded while the room has no password.
    const TTracedProgram memberProgram = StartTracedInHall("member", kBob);
    ASSERT_TRUE(memberProgram.hall);
    const qint64 member = memberProgram.pid;
    const std::string& memberTrace = memberProgram.trace;
    const std::optional<TXWindow>& memberHall = memberProgram.hall;
    Screenshot("room-password-member-page");

    // The owner sets the room password in the room settings afterwards.
    ASSERT_TRUE(SetRoomPassword(*room, owner, ownerTrace, "abc", "room-password-settings"))
        << FileText(ownerTrace);

    // The member's page still says the room has none: the room refuses, and
    // the hall asks. A wrong one is refused and asked for again.
    const auto answer = [&](const std::string& password, const std::string& name) {
        const std::optional<TXWindow> asked = WaitForWindow("请输入房间密码", member);
        if (!asked || !WaitPainted(name, AreaOf(*asked)))
            return false;
        return TRealInput::Type(password) && PressKeys({"Return"});
    };
    ASSERT_TRUE(ClickFirstRoomLink(*memberHall, "room-password-member-hall"));
    ASSERT_TRUE(answer("xyz", "room-password-asked")) << "the hall did not ask for the room password";
    const std::optional<TXWindow> refused = WaitForWindow("登录失败", member);
    ASSERT_TRUE(refused) << "a wrong password was not refused";
    EXPECT_TRUE(WaitPainted("room-password-refused", AreaOf(*refused)));
    ASSERT_TRUE(PressKeys({"Return"}));
    ASSERT_TRUE(answer("abc", "room-password-asked-again")) << "the hall did not ask again";
    const std::optional<TXWindow> memberRoom =
        WaitForWindowMatching("^[0-9]+房间\\(鲍勃\\)$", nullptr, member);
    ASSERT_TRUE(memberRoom) << "the right password was refused";
    // The owner is in: the newcomer gets his welcome.
    EXPECT_TRUE(WaitForLineWith(memberTrace, "欢迎来到", "")) << FileText(memberTrace);
    EXPECT_TRUE(WaitPainted("room-password-member-entered", AreaOf(*memberRoom)));

    // The link is lost; the owner entered without the password, which the
    // room now asks for: his window says why it cannot enter and stops.
    ASSERT_TRUE(StopCommunity(true));
    ASSERT_TRUE(RestartCommunity());
    EXPECT_TRUE(WaitForLineWith(ownerTrace, "无法重新进入房间", "房间密码错误")) << FileText(ownerTrace);
    // The owner's window in front, its chat view showing the refusal.
    ASSERT_TRUE(Activate(*room));
    const TArea ownerWindow{room->x, room->y, room->w, room->h};
    SteadyPart("room-password-owner-refused", ownerWindow);
}

TEST_F(ClientRoomActionsXvfbTest, ARoomPasswordClearedAfterTheHallsPageLoadedIsNotAskedFor) {
    ASSERT_TRUE(StartCommunity());
    const TTracedProgram ownerProgram = StartTracedInHall("owner", kOwner);
    ASSERT_TRUE(ownerProgram.hall);
    const qint64 owner = ownerProgram.pid;
    const std::optional<TXWindow> room =
        OpenFirstRoom(*ownerProgram.hall, kOwner.nickname, owner, "room-password-cleared-hall");
    ASSERT_TRUE(room) << "the owner's room did not show";
    ASSERT_TRUE(SetRoomPassword(*room, owner, ownerProgram.trace, "abc", "room-password-cleared-set"));

    // The member's page is loaded while the room has the password ...
    const TTracedProgram memberProgram = StartTracedInHall("member", kBob);
    ASSERT_TRUE(memberProgram.hall);
    const qint64 member = memberProgram.pid;
    Screenshot("room-password-cleared-member-page");
    // ... which the owner clears then.
    ASSERT_TRUE(SetRoomPassword(*room, owner, ownerProgram.trace, "", "room-password-cleared-settings"));

    // The member enters without being asked.
    ASSERT_TRUE(ClickFirstRoomLink(*memberProgram.hall, "room-password-cleared-member-hall"));
    std::optional<TXWindow> memberRoom;
    ASSERT_TRUE(WaitUntil([&] {
        if (WindowShown("请输入房间密码"))
            return true;
        memberRoom = WaitForWindowMatching("^[0-9]+房间\\(鲍勃\\)$", nullptr, member, 100);
        return memberRoom.has_value();
    }));
    Screenshot("room-password-cleared-member-click");
    EXPECT_FALSE(WindowShown("请输入房间密码")) << "the hall asked for a password the room no longer has";
    if (WindowShown("请输入房间密码"))
        PressKeys({"Escape"});
    ASSERT_TRUE(memberRoom) << "the member did not enter";
    EXPECT_TRUE(WaitPainted("room-password-cleared-member-entered", AreaOf(*memberRoom)));
}

TEST_F(ClientRoomActionsXvfbTest, AWorldHornChosenAsOneOfTwoKindsReachesAnotherRoom) {
    ASSERT_TRUE(StartCommunity());
    const TTracedProgram owner = StartTracedInHall("owner", kOwner);
    ASSERT_TRUE(owner.hall) << "the hall did not show";
    const std::optional<TXWindow> room =
        OpenFirstRoom(*owner.hall, kOwner.nickname, owner.pid, "world-horn-hall");
    ASSERT_TRUE(room) << "the room did not show entered";
    // The member is in the community's second room.
    ASSERT_GE(RoomPorts().size(), 2u);
    ASSERT_TRUE(StartProbe(RoomPorts()[1], kFirstRoomId + 1, 10003, "bob123"));

    ASSERT_TRUE(Activate(*room));
    ASSERT_TRUE(ClickAt(At(RoomClient(*room), kHornButton)));
    const std::optional<TXWindow> horn = WaitForWindow("小喇叭", owner.pid);
    ASSERT_TRUE(horn) << "the horn composer did not open";
    const TPoint origin = horn->ClientOrigin(kHornW, kHornH);
    const auto area = [&](const TArea& a) { return TArea{origin.X + a.x, origin.Y + a.y, a.w, a.h}; };
    ASSERT_TRUE(WaitPainted("world-horn-composer", AreaOf(*horn)));
    // Two kinds, one choice: both drawn as radio buttons.
    QImage shot = Screenshot("world-horn-composer");
    EXPECT_TRUE(RoundMark(shot, area(kSmallHornMark))) << "小喇叭 is not drawn as a radio button";
    EXPECT_TRUE(RoundMark(shot, area(kWorldHornMark))) << "世界喇叭 is not drawn as a radio button";
    const QImage smallChosen = Part(shot, area(kSmallHornMark));
    ASSERT_TRUE(ClickAt(At(origin, kWorldHornCaption)));
    EXPECT_TRUE(WaitChanged("world-horn-chosen", area(kSmallHornMark), smallChosen))
        << "小喇叭 stayed chosen";
    shot = Screenshot("world-horn-chosen");
    EXPECT_TRUE(RoundMark(shot, area(kSmallHornMark)));
    EXPECT_TRUE(RoundMark(shot, area(kWorldHornMark)));

    // Sent from the first room, it reaches the member in the second.
    const int goldBefore = StoredGold(Folder() / "data").at(10005);
    ASSERT_TRUE(ClickAt(At(origin, kHornEditor)));
    ASSERT_TRUE(TRealInput::Type("hello world"));
    ASSERT_TRUE(ClickAt(At(origin, kHornSend)));
    ASSERT_TRUE(ProbeSaid("hello world")) << heard_;
    EXPECT_TRUE(HasLineWith(heard_, "OnHornLine", "hello world")) << heard_;
    EXPECT_TRUE(WaitUntil(
        [&] { return StoredGold(Folder() / "data").at(10005) == goldBefore - TDemoChat::WorldHornPrice; }));
    PressKeys({"Escape"});
}

}  // namespace
}  // namespace corvane::test

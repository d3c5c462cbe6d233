// Gifts in the room with real input, in an X server with a window manager:
// the room owner (the real program) and a member (a second program) in one
// room of the demo community, with four more members (room probes). The
// owner picks the member as receiver with a double click in the user list
// and gives a rose from the gift panel: the member's program shows it and
// the community's store moved both balances by the catalogue's price. The
// owner then gives a group gift to the five members, paced, and each of
// them gets it; writes a cheque to the member; stamps a seal on him from
// the user menu and clears it; and after the room closes the hall shows
// the visit's gifts. Screenshots of the panel and of each dialog are kept.

#include <QCryptographicHash>
#include <QRegularExpression>
#include <map>
#include <memory>

#include "CorvaneTestPaths.h"
#include "Platform/Base/Crypto.h"
#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"
#include "tests/Platform/Gui/xvfb/RealInput.h"
#include "tools/AccountStore/AccountStore.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

// The gift panel at the bottom of the right column, above the horn view:
// its caption, the page tabs (38 wide), one row of gifts (43 x 54 cells)
// and the receiver and quantity boxes.
constexpr int kGiftX = kRoomW - kRightW, kGiftY = kRoomH - 120 - 170;
constexpr int kTabY = kGiftY + 21 + 10, kTabW = 38;
constexpr int kGiftRowY = kGiftY + 21 + 20 + 18;
// The gold shown in the panel's value panel (60 high, at its bottom above a
// 6-pixel border), 44 pixels down it.
constexpr int kGiftGoldX = kGiftX + 6 + 39, kGiftGoldY = kGiftY + 170 - 6 - 60 + 44;
constexpr TPoint Tab(int index) {
    return {kGiftX + 4 + index * kTabW + kTabW / 2, kTabY};
}
constexpr TPoint GiftCell(int index) {
    return {kGiftX + 2 + index * 43 + 21, kGiftRowY};
}
// The user list's rows: the owner ranks first, the member second.
constexpr TPoint kSecondRow{kRoomW - kRightW + 100, kTopH + 83};
// The group gift dialog: its client size and "全选" and "发送".
constexpr int kGroupW = 453, kGroupH = 444;
constexpr TPoint kSelectAll{120, 18}, kGroupSend{453 - 2 * 75 - 20 + 37, 444 - 34 + 12};
// The user menu of the member's row: the middles of "盖章" and "清除印章"
// from its top-left (ten items and a separator above the first), and the
// seal and clear-seal dialogs.
constexpr TPoint kMemberRow{kRoomW - kRightW + 100, kTopH + 105};
constexpr int kMenuItemX = 60, kSealItemY = 17 + 10 * 24 + 7, kClearSealItemY = kSealItemY + 24;
constexpr int kSealW = 441, kSealH = 253, kClearW = 306, kClearH = 113;
constexpr TPoint kFirstSeal{40, 40}, kClearOk{60 + 37, 113 - 40 + 12};
// The cheque dialog: its client size, the confirming id box and "确认".
constexpr int kChequeW = 254, kChequeH = 243;
constexpr TPoint kChequeId{100, 143}, kChequeOk{40 + 37, 243 - 38 + 12};

struct TProbe {
    int userId;
    std::string password;
    std::unique_ptr<QProcess> process;
    std::string output;

    // Reads what the probe printed so far.
    const std::string& Read() {
        process->waitForReadyRead(50);
        output += process->readAllStandardOutput().toStdString();
        return output;
    }
};

class ClientGiftsXvfbTest : public ClientXvfbFixture {
protected:
    void TearDown() override {
        for (TProbe& probe : probes_) {
            probe.process->terminate();
            if (!probe.process->waitForFinished(3000))
                probe.process->kill();
        }
        ClientXvfbFixture::TearDown();
    }

    // The accounts as the community's store holds them: id -> "gold G score S".
    std::map<int, std::pair<int, int>> Balances() {
        const std::string listing =
            CommandOutput(QString::fromStdString((fs::path(CORVANE_PROGRAM_DIR) / "community").string()),
                          {"--data", QString::fromStdString(Folder() / "data"), "--list-accounts"});
        std::map<int, std::pair<int, int>> balances;
        auto it = QRegularExpression("(\\d+) \\S+ \\S+ gold (-?\\d+) score (-?\\d+)")
                      .globalMatch(QString::fromStdString(listing));
        while (it.hasNext()) {
            const auto match = it.next();
            balances[match.captured(1).toInt()] = {match.captured(2).toInt(), match.captured(3).toInt()};
        }
        return balances;
    }

    bool StartMember(int userId, const std::string& password, std::uint16_t port, int roomId) {
        TProbe& probe = probes_.emplace_back(TProbe{userId, password, std::make_unique<QProcess>(), {}});
        const QString digest =
            QCryptographicHash::hash(QByteArray::fromStdString(password), QCryptographicHash::Md5).toHex();
        probe.process->start(
            QString::fromStdString((fs::path(CORVANE_TOOLS_DIR) / "RoomProbe").string()),
            {"--servers", "127.0.0.1", "--port", QString::number(port), "--room", QString::number(roomId),
             "--user", QString::number(userId), "--digest", digest});
        return WaitUntil([&] { return probe.Read().find("OnRoomEntered") != std::string::npos; });
    }

    std::vector<TProbe> probes_;
};

TEST_F(ClientGiftsXvfbTest, GiftsFromThePanelAGroupGiftAndAChequeMoveTheStoredBalances) {
    // A fifth member of the community, added before it starts.
    fs::create_directories(Folder() / "data");
    {
        auto store = TAccountStore::Open(Folder() / "data" / "community.db");
        ASSERT_TRUE(store);
        TStoredAccount carol;
        carol.Name = "carol";
        carol.Nickname = "卡罗尔";
        ASSERT_TRUE(store->Add(carol, "carol123"));
    }
    ASSERT_TRUE(StartCommunity());
    const int carolId = Balances().rbegin()->first;

    // The owner and the member, each a program of its own.
    const TTracedProgram ownerProgram = StartTracedInHall("owner", kOwner);
    ASSERT_TRUE(ownerProgram.hall);
    const qint64 owner = ownerProgram.pid;
    const std::string& ownerTrace = ownerProgram.trace;
    std::string title;
    std::optional<TXWindow> room =
        OpenFirstRoom(*ownerProgram.hall, kOwner.nickname, owner, "client-gifts-hall", &title);
    ASSERT_TRUE(room) << "the owner's room did not show entered";
    const int roomId = std::stoi(title);
    const std::uint16_t port = RoomPorts()[static_cast<std::size_t>(roomId - kFirstRoomId)];
    const TTracedProgram memberProgram = StartTracedInHall("member", kBob);
    ASSERT_TRUE(memberProgram.hall);
    const std::string& memberTrace = memberProgram.trace;
    const std::optional<TXWindow> memberRoom =
        OpenFirstRoom(*memberProgram.hall, kBob.nickname, memberProgram.pid, "client-gifts-hall");
    ASSERT_TRUE(memberRoom) << "the member's room did not show";
    const std::map<int, std::pair<int, int>> before = Balances();

    // The owner picks the member as receiver and gives a rose (10 coins,
    // earning the receiver 10 points).
    ASSERT_TRUE(Activate(*room));
    const TRoomClient origin = RoomClient(*room);
    const TArea panel = origin.Area({kGiftX, kGiftY, kRightW, 170});
    const QImage unpicked = SteadyPart("client-gifts-panel", panel);
    ASSERT_TRUE(TRealInput::MoveTo(At(origin, kSecondRow)));
    ASSERT_TRUE(TRealInput::DoubleClick());
    // The receiver box shows the member.
    ASSERT_TRUE(WaitChanged("client-gifts-panel-receiver", panel, unpicked)) << "no receiver picked";
    ASSERT_TRUE(ClickAt(At(origin, GiftCell(0))));
    EXPECT_TRUE(WaitForLineWith(memberTrace, "玫瑰", "室主")) << "the member's program shows no rose:\n"
                                                              << FileText(memberTrace);
    ASSERT_TRUE(WaitUntil([&] { return Balances().at(10003).second == before.at(10003).second + 10; }))
        << "the store did not move the rose's price";
    EXPECT_EQ(Balances().at(10005).first, before.at(10005).first - 10);
    EXPECT_EQ(Balances().at(10003).first, before.at(10003).first);
    Screenshot("client-gifts-panel-given");

    // Four more members, then a group gift to everyone: the five get it.
    for (const auto& [id, password] : std::vector<std::pair<int, std::string>>{
             {10001, "demo123"}, {10002, "alice123"}, {10004, "manager123"}, {carolId, "carol123"}})
        ASSERT_TRUE(StartMember(id, password, port, roomId)) << id << " did not enter";
    // The owner's program knows them all before the group gift lists them.
    for (const int id : {10001, 10002, 10004, carolId})
        ASSERT_TRUE(WaitForLineWith(ownerTrace, "(" + std::to_string(id) + ")", "进入房间"))
            << id << FileText(ownerTrace);
    ASSERT_TRUE(Activate(*room));
    const QImage firstPage = SteadyPart("client-gifts-panel", panel);
    ASSERT_TRUE(ClickAt(At(origin, Tab(2))));
    ASSERT_TRUE(WaitChanged("client-gifts-panel-fun-page", panel, firstPage)) << "the page did not turn";
    ASSERT_TRUE(ClickAt(At(origin, GiftCell(3))));
    const std::optional<TXWindow> group = WaitForWindow("群刷道具", owner);
    ASSERT_TRUE(group) << "the group gift dialog did not show";
    const TPoint groupOrigin = group->ClientOrigin(kGroupW, kGroupH);
    QImage unselected;
    ASSERT_TRUE(WaitPainted("client-gifts-group-dialog", AreaOf(*group), &unselected));
    ASSERT_TRUE(ClickAt(At(groupOrigin, kSelectAll)));
    ASSERT_TRUE(WaitChanged("client-gifts-group-dialog", AreaOf(*group), unselected)) << "nobody selected";
    ASSERT_TRUE(ClickAt(At(groupOrigin, kGroupSend)));
    for (TProbe& probe : probes_)
        EXPECT_TRUE(WaitUntil([&] { return probe.Read().find("OnGiftRecord") != std::string::npos; }))
            << probe.userId << " got no group gift:\n"
            << probe.output;
    EXPECT_TRUE(WaitUntil([&] {
        return FileText(memberTrace).find("玫瑰") != FileText(memberTrace).rfind("玫瑰");
    })) << "the member got no group gift:\n"
        << FileText(memberTrace);
    Screenshot("client-gifts-group-sent");
    PressKeys({"Escape"});

    // A cheque of 50 x 10,000 coins to the member, confirmed with his id;
    // his gift panel shows his new gold at once.
    const int ownerGold = Balances().at(10005).first;
    const int memberGold = Balances().at(10003).first;
    ASSERT_TRUE(Activate(*memberRoom));
    const TRoomClient memberOrigin = RoomClient(*memberRoom);
    const TArea memberGoldLabel = memberOrigin.Area({kGiftGoldX, kGiftGoldY, 100, 14});
    // The top bar's account and nickname tell his window from the owner's.
    const TArea memberTopBar = memberOrigin.Area({0, 0, kRoomW / 2, kTopH});
    const QImage topBar = SteadyPart("client-gifts-member-top", memberTopBar);
    const QImage goldBefore = SteadyPart("client-gifts-member-gold", memberGoldLabel);
    ASSERT_TRUE(Activate(*room));
    const QImage funPage = SteadyPart("client-gifts-panel", panel);
    ASSERT_TRUE(ClickAt(At(origin, Tab(3))));
    ASSERT_TRUE(WaitChanged("client-gifts-panel-cheque-page", panel, funPage)) << "the page did not turn";
    ASSERT_TRUE(ClickAt(At(origin, GiftCell(1))));
    const std::optional<TXWindow> cheque = WaitForWindow("支票", owner);
    ASSERT_TRUE(cheque) << "the cheque dialog did not show";
    const TPoint chequeOrigin = cheque->ClientOrigin(kChequeW, kChequeH);
    ASSERT_TRUE(ClickAt(At(chequeOrigin, kChequeId)));
    ASSERT_TRUE(TRealInput::Type("10003"));
    Screenshot("client-gifts-cheque-dialog");
    ASSERT_TRUE(ClickAt(At(chequeOrigin, kChequeOk)));
    EXPECT_TRUE(WaitUntil([&] { return Balances().at(10003).first == memberGold + 500000; }))
        << "the cheque did not move its gold";
    EXPECT_EQ(Balances().at(10005).first, ownerGold - 500000);
    ASSERT_TRUE(Activate(*memberRoom));
    EXPECT_TRUE(WaitUntil([&] {
        const QImage screen = Screenshot("client-gifts-member-cheque");
        return DifferentPixels(topBar, Part(screen, memberTopBar)) == 0 &&
               DifferentPixels(goldBefore, Part(screen, memberGoldLabel)) > 20;
    })) << "the member's panel does not show the cheque's gold";
    ASSERT_TRUE(Activate(*room));

    // A seal stamped on the member from the user menu, then cleared; both
    // are paid from the owner's stored gold.
    const auto runItem = [&](int offsetY, const std::string& picture) {
        const TPoint row = At(origin, kMemberRow);
        if (!Activate(*room) || !ClickAt(row))
            return false;
        const std::optional<TXWindow> menu = OpenMenuAt(row, owner, picture);
        return menu && ClickAt(At(menu->Origin(), {kMenuItemX, offsetY}));
    };
    TProbe& watcher = probes_.front();
    const int goldBeforeSeal = Balances().at(10005).first;
    ASSERT_TRUE(runItem(kSealItemY, "client-gifts-user-menu"));
    const std::optional<TXWindow> seal = WaitForWindow("盖章", owner);
    ASSERT_TRUE(seal) << "the seal dialog did not show";
    ASSERT_TRUE(WaitPainted("client-gifts-seal-dialog", AreaOf(*seal)));
    ASSERT_TRUE(ClickAt(At(seal->ClientOrigin(kSealW, kSealH), kFirstSeal)));
    EXPECT_TRUE(WaitUntil([&] {
        return watcher.Read().find("OnUserSealChanged 10003") != std::string::npos;
    })) << watcher.output;
    // Each costs what its dialog told the owner: the first seal's 200 (seal.ini),
    // then the clear-seal question's 10000.
    EXPECT_TRUE(WaitUntil([&] { return Balances().at(10005).first == goldBeforeSeal - 200; }))
        << Balances().at(10005).first;
    PressKeys({"Escape"});
    const int goldBeforeClear = Balances().at(10005).first;
    ASSERT_TRUE(runItem(kClearSealItemY, "client-gifts-user-menu-sealed"));
    const std::optional<TXWindow> clear = WaitForWindow("清除印章", owner);
    ASSERT_TRUE(clear) << "the clear-seal question did not show";
    ASSERT_TRUE(WaitPainted("client-gifts-clear-seal-dialog", AreaOf(*clear)));
    ASSERT_TRUE(ClickAt(At(clear->ClientOrigin(kClearW, kClearH), kClearOk)));
    EXPECT_TRUE(WaitUntil([&] {
        const std::string& out = watcher.Read();
        return out.find("OnUserSealChanged 10003") != out.rfind("OnUserSealChanged 10003");
    })) << watcher.output;
    EXPECT_TRUE(WaitUntil([&] { return Balances().at(10005).first == goldBeforeClear - 10000; }))
        << Balances().at(10005).first;

    // The room closes: the hall shows the visit's gifts.
    ASSERT_TRUE(Activate(*room));
    ASSERT_TRUE(PressKeys({"alt+F4"}));
    const std::optional<TXWindow> myGifts = WaitForWindow("我的礼物", owner);
    ASSERT_TRUE(myGifts) << "the hall did not show the visit's gifts";
    EXPECT_TRUE(WaitPainted("client-gifts-my-gifts-from-hall", AreaOf(*myGifts)));
}

}  // namespace
}  // namespace corvane::test

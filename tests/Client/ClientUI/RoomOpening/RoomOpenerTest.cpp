/*
 * Checks how a room: address becomes an entered room window: the link is parsed, a room already
 * open is raised, the quota is applied, and otherwise a window is created under the splash and
 * entered once the server list is there. FakeHall plays the host that the opener asks for windows,
 * user data and servers, and logs the steps in order; the FakeRoom objects it owns record what
 * they are told. Link parsing and the quota also have tables of their own. The fixture answers
 * dialogs through a replaced responder and puts the previous one back afterwards.
 */
#include "Client/ClientUI/RoomOpening/RoomOpener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Client/ClientUI/RoomOpening/RoomLink.h"
#include "Client/ClientUI/RoomOpening/RoomQuota.h"
#include "Platform/Gui/Dialogs.h"

using namespace corvane;

namespace {

// Records calls instead of acting on them. Until EnterRoom the id from the constructor is
// reported, afterwards the one from the login data: a window made with -1 and entered with 1234
// reports 1234.
struct FakeRoom : IRoomWindow {
    explicit FakeRoom(std::int32_t id) : id(id) {}
    std::int32_t RoomId() const override { return entered ? info.RoomId : id; }
    void BringRoomToFront() override { ++raised; }
    void CloseRoom() override { ++closed; }
    void AddServerAddress(std::int32_t address) override { servers.push_back(address); }
    void SetReconnectInterval(std::uint32_t ms) override { interval = ms; }
    void EnterRoom(const TRoomLoginInfo& i) override {
        info = i;
        entered = true;
    }

    std::int32_t id;
    int raised = 0;
    int closed = 0;
    std::vector<std::int32_t> servers;
    std::uint32_t interval = 0;
    bool entered = false;
    TRoomLoginInfo info;
};

// The hall: a list of room windows, a user, and a log of the splash steps.
struct FakeHall : IRoomOpenerHost {
    // A closed room drops out of this list but stays in the rooms vector, so a test can still look
    // at it while the opener sees it gone.
    std::vector<IRoomWindow*> RoomWindows() override {
        std::vector<IRoomWindow*> open;
        for (auto& room : rooms)
            if (room->closed == 0)
                open.push_back(room.get());
        return open;
    }
    IRoomWindow* CreateRoomWindow() override {
        steps.push_back("create");
        if (failCreation)
            return nullptr;
        rooms.push_back(std::make_unique<FakeRoom>(-1));
        return rooms.back().get();
    }
    std::uint16_t UserLevel() const override { return level; }
    std::uint16_t UserRole() const override { return role; }
    std::int32_t UserId() const override { return 5001; }
    std::string PasswordDigest() const override { return "0123abcd"; }
    // Calls back at once when the list is ready; while resolving, the callback is held until
    // Resolved, which may come after the opener has been destroyed.
    void WhenRoomServers(std::function<void(const std::vector<std::uint32_t>&)> use) override {
        if (resolving)
            waiting.push_back(std::move(use));
        else
            use(servers);
    }
    // The names have resolved: what waited gets the list.
    void Resolved() {
        // The flag is cleared and the queue emptied before the callbacks run, so one that asks
        // again is served at once and does not change the vector being walked.
        resolving = false;
        for (auto& use : std::exchange(waiting, {}))
            use(servers);
    }
    int AskHiddenEntry(bool& dontAskAgain) override {
        ++questions;
        dontAskAgain = tickDontAsk;
        return hiddenAnswer;
    }
    void ShowSplash() override { steps.push_back("splash"); }
    void HideSplash() override { steps.push_back("hide"); }
    void SetSplashPendingRoom(IRoomWindow&) override { steps.push_back("pending"); }

    FakeRoom* AddOpenRoom(std::int32_t id) {
        rooms.push_back(std::make_unique<FakeRoom>(id));
        return rooms.back().get();
    }
    // The newest room, closed or not. The pointer survives later additions, as the vector holds
    // owners and not the rooms themselves.
    FakeRoom* Last() { return rooms.empty() ? nullptr : rooms.back().get(); }

    std::uint16_t level = 100;
    std::uint16_t role = 1;
    // The first octet sits in the lowest byte: 0x0100007F is 127.0.0.1.
    std::vector<std::uint32_t> servers{0x0100007F, 0x0200007F};
    bool resolving = false;
    std::vector<std::function<void(const std::vector<std::uint32_t>&)>> waiting;
    bool failCreation = false;
    int hiddenAnswer = 7;
    bool tickDontAsk = false;
    int questions = 0;
    std::vector<std::string> steps;
    std::vector<std::unique_ptr<FakeRoom>> rooms;
};

class RoomOpenerTest : public testing::Test {
protected:
    void SetUp() override {
        // Every dialog is recorded and answered at once. With no passwordAnswer_ the answer is
        // cancel, and message boxes get the same answer as the password question.
        previous_ = SetDialogResponder([this](const TDialogRequest& r) {
            dialogs_.push_back(r);
            return TDialogAnswer{passwordAnswer_ ? IDOK : IDCANCEL, passwordAnswer_.value_or("")};
        });
    }
    // The responder captures this, so it must not stay installed after the fixture is gone.
    void TearDown() override { SetDialogResponder(previous_); }

    FakeHall hall_;
    TRoomOpener opener_{hall_};
    std::vector<TDialogRequest> dialogs_;
    // Unset means cancel; an empty string means OK with nothing typed.
    std::optional<std::string> passwordAnswer_;
    TDialogResponder previous_;
};

}  // namespace

TEST(RoomLinkTest, FieldsAndDefaults) {
    struct Case {
        const char* address;
        bool isRoom;
        std::optional<TRoomLink> link;
    };
    // The fields are the id, one that is not kept, the port, the password flag and an optional
    // hidden flag. A bad id becomes 0; a port that is empty, not a number or too large, such as
    // 99999, becomes 10086. Fewer than four fields give no link, a sixth is ignored, and a fifth
    // that is not 1 means visible. The prefix must match in case and stand at the start.
    const Case cases[] = {
        {"room:1234,0,10090,0", true, TRoomLink{1234, 10090, false, std::nullopt}},
        {"room:1234,0,,0", true, TRoomLink{1234, 10086, false, std::nullopt}},
        {"room:1234,x,port,1", true, TRoomLink{1234, 10086, true, std::nullopt}},
        {"room:abc,0,10090,0", true, TRoomLink{0, 10090, false, std::nullopt}},
        {"room:7,0,10090,0,1", true, TRoomLink{7, 10090, false, true}},
        {"room:7,0,10090,0,yes", true, TRoomLink{7, 10090, false, false}},
        {"room:7,0,10090,0,1,extra", true, TRoomLink{7, 10090, false, true}},
        {"room:-3,0,10090,0", true, TRoomLink{-3, 10090, false, std::nullopt}},
        {"room:7,0,99999,0", true, TRoomLink{7, 10086, false, std::nullopt}},
        {"room:1234,0,10090", true, std::nullopt},
        {"room:", true, std::nullopt},
        {"Room:1234,0,10090,0", false, std::nullopt},
        {"http://host/room:1,0,2,0", false, std::nullopt},
        {"about:blank", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Tested apart from parsing: "room:" is a room address although it yields no link.
        EXPECT_EQ(TRoomLink::IsRoomAddress(c.address), c.isRoom);
        const auto link = TRoomLink::Parse(c.address);
        ASSERT_EQ(link.has_value(), c.link.has_value());
        if (!link)
            continue;
        EXPECT_EQ(link->RoomId, c.link->RoomId);
        EXPECT_EQ(link->Port, c.link->Port);
        EXPECT_EQ(link->HasPassword, c.link->HasPassword);
        EXPECT_EQ(link->Hidden, c.link->Hidden);
    }
}

TEST(RoomQuotaTest, LimitsByLevelAndRole) {
    struct Case {
        std::uint16_t level, role;
        std::optional<int> limit;
        bool hiddenRight;
    };
    // Many rows sit on borders: level 2012 allows 2 rooms, 2013 and 2023 allow 3, 2024 only 1, and
    // 2025 has no limit. At level 100, role 60 lifts the limit where 50 does not. Role 10 needs
    // level 1050 for its hidden right. All 16 bits of the role count: 0x1FF has the low byte of
    // 255 and 0x146 that of 70, yet neither gets the hidden right of those roles.
    const Case cases[] = {
        {100, 1, 1, false},
        {1010, 1, 2, false},
        {1020, 0, 2, false},
        {2010, 1, 2, false},
        {2012, 1, 2, false},
        {2013, 1, 3, false},
        {2023, 1, 3, false},
        {2024, 1, 1, false},
        {1030, 1, 3, false},
        {1040, 1, 3, false},
        {1050, 1, std::nullopt, false},
        {1080, 1, std::nullopt, false},
        {1081, 1, 1, false},
        {2025, 1, std::nullopt, false},
        {2030, 1, std::nullopt, false},
        {100, 60, std::nullopt, false},
        {100, 70, std::nullopt, true},
        {100, 80, std::nullopt, true},
        {100, 100, std::nullopt, false},
        {100, 200, std::nullopt, false},
        {100, 235, std::nullopt, true},
        {100, 255, std::nullopt, true},
        {100, 0x1FF, std::nullopt, false},
        {100, 0x146, std::nullopt, false},
        {100, 10, 1, false},
        {1050, 10, std::nullopt, true},
        {1049, 10, 1, false},
        {2030, 10, std::nullopt, true},
        {100, 50, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " role " << c.role);
        EXPECT_EQ(RoomQuota::Limit(c.level, c.role), c.limit);
        EXPECT_EQ(RoomQuota::HasHiddenEntryRight(c.level, c.role), c.hiddenRight);
        if (c.limit) {
            // CanOpen takes the number of rooms already open: with a limit of 2, 1 passes and 2
            // does not.
            EXPECT_TRUE(RoomQuota::CanOpen(*c.limit - 1, c.level, c.role));
            EXPECT_FALSE(RoomQuota::CanOpen(*c.limit, c.level, c.role));
        } else {
            EXPECT_TRUE(RoomQuota::CanOpen(1000, c.level, c.role));
        }
    }
}

TEST_F(RoomOpenerTest, LinkOpensARoomWithTheHallsData) {
    EXPECT_TRUE(opener_.BeforeNavigate("room:1234,0,10090,0"));
    FakeRoom* room = hall_.Last();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(hall_.steps, (std::vector<std::string>{"splash", "create", "pending"}));
    EXPECT_EQ(room->servers, (std::vector<std::int32_t>{0x0100007F, 0x0200007F}));
    EXPECT_EQ(room->interval, 16000u);
    // The fields are room, user, password, digest, port and hidden flag; room and port come from
    // the link, user and digest from the hall.
    EXPECT_EQ(room->info, (TRoomLoginInfo{1234, 5001, "", "0123abcd", 10090, 0}));
    EXPECT_TRUE(dialogs_.empty());
    EXPECT_EQ(hall_.questions, 0);
}

// Rooms opened while the room servers' names resolve: each waits under the
// splash with what its own link asked for, a second link to it raises it, a
// closed one enters nothing, and the rest enter once the list arrives.
TEST_F(RoomOpenerTest, RoomsOpenedWhileTheServersResolveEnterOnceTheListArrives) {
    hall_.resolving = true;
    hall_.level = 1050;  // no quota in the way
    EXPECT_TRUE(opener_.BeforeNavigate("room:1234,0,10090,0,1"));
    EXPECT_TRUE(opener_.BeforeNavigate("room:77,0,10091,0,0"));
    EXPECT_TRUE(opener_.BeforeNavigate("room:5,0,10092,0,0"));
    ASSERT_EQ(hall_.rooms.size(), 3u);
    FakeRoom* first = hall_.rooms[0].get();
    FakeRoom* second = hall_.rooms[1].get();
    FakeRoom* closed = hall_.rooms[2].get();
    for (FakeRoom* room : {first, second, closed}) {
        EXPECT_FALSE(room->entered);
        EXPECT_TRUE(room->servers.empty());
    }
    EXPECT_EQ(hall_.steps, (std::vector<std::string>{"splash", "create", "pending", "splash", "create",
                                                     "pending", "splash", "create", "pending"}));
    // Not yet entered, yet known: the link raises it instead of opening another.
    EXPECT_TRUE(opener_.BeforeNavigate("room:77,0,10091,0,0"));
    // The window still reports -1, since it has not entered, so the opener itself must know which
    // room it waits for.
    EXPECT_EQ(second->raised, 1);
    EXPECT_EQ(hall_.rooms.size(), 3u);
    closed->CloseRoom();

    hall_.Resolved();
    EXPECT_EQ(first->info, (TRoomLoginInfo{1234, 5001, "", "0123abcd", 10090, 1}));
    EXPECT_EQ(second->info, (TRoomLoginInfo{77, 5001, "", "0123abcd", 10091, 0}));
    for (FakeRoom* room : {first, second}) {
        EXPECT_EQ(room->servers, (std::vector<std::int32_t>{0x0100007F, 0x0200007F}));
        EXPECT_EQ(room->interval, 16000u);
    }
    EXPECT_FALSE(closed->entered);
    EXPECT_TRUE(closed->servers.empty());
}

TEST_F(RoomOpenerTest, AListArrivingAfterTheOpenerIsGoneIsDropped) {
    hall_.resolving = true;
    {
        // Destroyed at the end of the block while its callback still waits in the hall. Resolved
        // runs that callback all the same, so it must find out that the opener is gone without
        // touching it.
        TRoomOpener opener(hall_);
        opener.OpenRoom(9, 10086);
    }
    ASSERT_EQ(hall_.rooms.size(), 1u);
    hall_.Resolved();
    EXPECT_FALSE(hall_.rooms[0]->entered);
}

// True from BeforeNavigate means the address has been dealt with and the browser must not follow
// it. That also holds for a room address with too few fields or a negative id, though neither
// opens a window.
TEST_F(RoomOpenerTest, OtherAddressesNavigateAndShortLinksOpenNothing) {
    EXPECT_FALSE(opener_.BeforeNavigate("http://127.0.0.1/hall.html"));
    EXPECT_FALSE(opener_.BeforeNavigate("ROOM:1,0,2,0"));
    EXPECT_TRUE(opener_.BeforeNavigate("room:1234,0,10090"));
    EXPECT_TRUE(opener_.BeforeNavigate("room:-5,0,10090,0"));
    EXPECT_TRUE(hall_.rooms.empty());
    EXPECT_TRUE(dialogs_.empty());
}

TEST_F(RoomOpenerTest, OpenRoomIsBroughtToFrontEvenAtTheQuota) {
    // At level 100 the limit is 1, so this room uses it up; the link can only succeed if open
    // rooms are looked for before the quota is checked.
    FakeRoom* open = hall_.AddOpenRoom(1234);
    EXPECT_TRUE(opener_.BeforeNavigate("room:1234,0,10090,0"));
    EXPECT_EQ(open->raised, 1);
    EXPECT_EQ(hall_.rooms.size(), 1u);
    EXPECT_TRUE(dialogs_.empty());

    // The same on the direct road: nothing opens twice.
    opener_.OpenRoom(1234, 10086);
    EXPECT_EQ(hall_.rooms.size(), 1u);
}

TEST_F(RoomOpenerTest, QuotaMessagesByRole) {
    struct Case {
        std::uint16_t level, role;
        int open;
        const char* message;  // null: the room opens
    };
    // Level 1010 allows two rooms, so the second opens and a third is refused; level 100 with role
    // 2 is refused its second room and gets the other text.
    const Case cases[] = {
        {1010, 1, 1, nullptr},
        {1010, 1, 2, "不能进入更多的房间了！\n\r如需进入更多房间，请购买会员."},
        {100, 2, 1, "不能进入更多的房间了！请提升您的用户等级."},
        {100, 255, 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " role " << c.role);
        FakeHall hall;
        hall.level = c.level;
        hall.role = c.role;
        hall.hiddenAnswer = 7;
        // Ids start at 100, so room 1 of the link and room 2 further down are not open yet and the
        // quota is what decides.
        for (int i = 0; i < c.open; ++i)
            hall.AddOpenRoom(100 + i);
        TRoomOpener opener(hall);
        dialogs_.clear();
        EXPECT_TRUE(opener.BeforeNavigate("room:1,0,10086,0"));
        if (c.message == nullptr) {
            EXPECT_TRUE(dialogs_.empty());
            EXPECT_TRUE(hall.Last()->entered);
            continue;
        }
        ASSERT_EQ(dialogs_.size(), 1u);
        EXPECT_EQ(dialogs_[0].text, c.message);
        EXPECT_EQ(dialogs_[0].caption, "提示");
        EXPECT_EQ(dialogs_[0].flags, UINT(MB_OK | MB_ICONINFORMATION));
        EXPECT_EQ(hall.rooms.size(), static_cast<std::size_t>(c.open));

        // The direct road says nothing.
        dialogs_.clear();
        opener.OpenRoom(2, 10086);
        EXPECT_TRUE(dialogs_.empty());
        EXPECT_EQ(hall.rooms.size(), static_cast<std::size_t>(c.open));
    }
}

TEST_F(RoomOpenerTest, HiddenEntry) {
    struct Case {
        const char* address;
        std::uint16_t role;
        int answer;
        int questions;
        std::uint8_t hidden;
    };
    // With role 70, 80 or 255 the question comes up only when the link has no fifth field; a fifth
    // field settles it without asking, whatever the role. When asked, answer 1 hides, while 7 and
    // 2 enter visibly.
    const Case cases[] = {
        {"room:1,0,10086,0", 1, 1, 0, 0},    // no right: visible, never asked
        {"room:1,0,10086,0,1", 1, 7, 0, 1},  // the link decides for anyone
        {"room:1,0,10086,0,0", 255, 1, 0, 0}, {"room:1,0,10086,0", 255, 1, 1, 1},
        {"room:1,0,10086,0", 70, 7, 1, 0},    {"room:1,0,10086,0", 80, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.address << " role " << c.role);
        FakeHall hall;
        hall.role = c.role;
        hall.hiddenAnswer = c.answer;
        TRoomOpener opener(hall);
        opener.BeforeNavigate(c.address);
        EXPECT_EQ(hall.questions, c.questions);
        ASSERT_NE(hall.Last(), nullptr);
        EXPECT_EQ(hall.Last()->info.Hidden, c.hidden);
    }
}

TEST_F(RoomOpenerTest, DontAskAgainHoldsForTheRun) {
    // Role 235 has the hidden right and no room limit, so all three rooms can open at level 100.
    hall_.role = 235;
    hall_.hiddenAnswer = 7;
    hall_.tickDontAsk = true;
    opener_.BeforeNavigate("room:1,0,10086,0");
    EXPECT_EQ(hall_.Last()->info.Hidden, 0);
    EXPECT_FALSE(opener_.SkipHiddenQuestion());  // a "no" does not remember the tick

    hall_.hiddenAnswer = 1;
    opener_.BeforeNavigate("room:2,0,10086,0");
    EXPECT_EQ(hall_.questions, 2);
    EXPECT_TRUE(opener_.SkipHiddenQuestion());

    hall_.hiddenAnswer = 7;
    opener_.BeforeNavigate("room:3,0,10086,0");
    EXPECT_EQ(hall_.questions, 2);
    // The remembered answer is used: hidden, although the hall would now answer 7.
    EXPECT_EQ(hall_.Last()->info.Hidden, 1);
}

TEST_F(RoomOpenerTest, ThePasswordIsAskedForWhenTheRoomRefusesForItWhateverThePageSaid) {
    // Either flag: the room is asked first, with no password and no question.
    for (const char* link : {"room:9,0,10086,1", "room:9,0,10086,0"}) {
        // A new hall for each link, or room 9 would already be open the second time and only be
        // raised.
        FakeHall hall;
        TRoomOpener opener(hall);
        dialogs_.clear();
        EXPECT_TRUE(opener.BeforeNavigate(link));
        EXPECT_TRUE(dialogs_.empty()) << link;
        ASSERT_NE(hall.Last(), nullptr) << link;
        EXPECT_EQ(hall.Last()->info.RoomPassword, "") << link;
    }

    // Refused for it: the question, then the same window enters again with
    // the typed password under the splash.
    opener_.BeforeNavigate("room:9,0,10086,0");
    FakeRoom* room = hall_.Last();
    ASSERT_NE(room, nullptr);
    hall_.steps.clear();
    dialogs_.clear();
    passwordAnswer_ = "secret";
    EXPECT_TRUE(opener_.RoomPasswordRefused(*room, room->info));
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(dialogs_[0].kind, TDialogRequest::InputBox);
    EXPECT_EQ(dialogs_[0].caption, "请输入房间密码");
    EXPECT_EQ(dialogs_[0].text, "密码");
    EXPECT_EQ(dialogs_[0].value, "");
    // No "create" here: the window that was refused is used again.
    EXPECT_EQ(hall_.steps, (std::vector<std::string>{"splash", "pending"}));
    EXPECT_EQ(room->info, (TRoomLoginInfo{9, 5001, "secret", "0123abcd", 10086, 0}));

    // Empty or cancelled: nothing enters (the window closes itself).
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(""), std::optional<std::string>()}) {
        hall_.steps.clear();
        // Clears what the round before typed, so the last check can tell that nothing was written.
        room->info.RoomPassword.clear();
        passwordAnswer_ = answer;
        EXPECT_FALSE(opener_.RoomPasswordRefused(*room, room->info));
        EXPECT_TRUE(hall_.steps.empty());
        EXPECT_EQ(room->info.RoomPassword, "");
    }

    // A window closed while the question was up enters nothing.
    passwordAnswer_ = "secret";
    // Leaves the room out of RoomWindows while the object lives on. The typed password is not
    // empty, so only the closing can stop the entry.
    room->closed = 1;
    hall_.steps.clear();
    EXPECT_FALSE(opener_.RoomPasswordRefused(*room, room->info));
    EXPECT_TRUE(hall_.steps.empty());
}

TEST_F(RoomOpenerTest, HiddenRightSkipsThePassword) {
    hall_.role = 255;
    hall_.hiddenAnswer = 7;
    opener_.BeforeNavigate("room:9,0,10086,1");
    EXPECT_TRUE(dialogs_.empty());
    ASSERT_NE(hall_.Last(), nullptr);
    EXPECT_EQ(hall_.Last()->info.RoomPassword, "");
}

TEST_F(RoomOpenerTest, CreationFailureSaysSoAndHidesTheSplash) {
    hall_.failCreation = true;
    opener_.BeforeNavigate("room:9,0,10086,0");
    // No "pending", as there is no window to attach; the splash has to be hidden or it would stay
    // up with nothing behind it.
    EXPECT_EQ(hall_.steps, (std::vector<std::string>{"splash", "create", "hide"}));
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(dialogs_[0].text, "重要组件丢失，创建房间失败，请重新安装软件！");
    EXPECT_EQ(dialogs_[0].caption, "错误");
    EXPECT_EQ(dialogs_[0].flags, UINT(MB_OK | MB_ICONERROR));
}

TEST_F(RoomOpenerTest, DebugRoomEntry) {
    opener_.BeforeNavigate("room:50,0,10086,0,1");  // remembers hidden 1 and no password
    hall_.steps.clear();
    ASSERT_EQ(hall_.RoomWindows().size(), 1u);  // the quota is reached, and room 50 is open

    opener_.EnterDebugRoom("50", "127.0.0.1");
    FakeRoom* room = hall_.Last();
    // Neither the splash, the quota nor the check for an open room takes part here: level 100
    // allows one room and 50 is open, yet a second window is made.
    EXPECT_EQ(hall_.steps, (std::vector<std::string>{"create"}));
    EXPECT_EQ(room->servers, (std::vector<std::int32_t>{0x0100007F}));
    EXPECT_EQ(room->info, (TRoomLoginInfo{50, 5001, "", "0123abcd", TRoomOpener::DebugRoomPort, 1}));

    const auto before = hall_.rooms.size();
    // The whole text must be a number: "7x" is not cut down to 7, and empty text opens nothing.
    opener_.EnterDebugRoom("7x", "127.0.0.1");
    opener_.EnterDebugRoom("", "127.0.0.1");
    EXPECT_EQ(hall_.rooms.size(), before);
}

TEST_F(RoomOpenerTest, CloseAllRoomsClosesEach) {
    // These rooms did not come from the opener, so it has to reach them through the hall's list.
    FakeRoom* a = hall_.AddOpenRoom(1);
    FakeRoom* b = hall_.AddOpenRoom(2);
    opener_.CloseAllRooms();
    EXPECT_EQ(a->closed, 1);
    EXPECT_EQ(b->closed, 1);
}

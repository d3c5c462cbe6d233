// Room links of a logged-in hall open room windows through the room factory,
// entered with the hall's user and room servers.

#include "Client/ClientUI/HallRooms/HallRooms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Client/ClientUI/Gift/frmMyGift.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Skin/Controls/SkinListView.h"
#include "tests/support/HallWindowFixture.h"

using namespace corvane;

namespace {

// A room window that records what the hall does with it.
class FakeRoom final : public TForm, public IRoomWindow {
public:
    // The owner goes on to TForm, so the window belongs to that component and the fixture's made_
    // holds only borrowed pointers.
    explicit FakeRoom(TComponent* owner) : TForm(owner) {}
    // Read from the stored login info, so it names the real room only after EnterRoom has run.
    std::int32_t RoomId() const override { return info.RoomId; }
    void BringRoomToFront() override { ++raised; }
    // The window frees itself, so its pointer in made_ must not be followed after this call; the
    // tests go on with made_.size() or a later entry.
    void CloseRoom() override { Free(); }
    void AddServerAddress(std::int32_t address) override {
        // The cast keeps the bits: an address whose top bit is set arrives as a negative number
        // and is compared unsigned later.
        servers.push_back(static_cast<std::uint32_t>(address));
    }
    void SetReconnectInterval(std::uint32_t ms) override { interval = ms; }
    void EnterRoom(const TRoomLoginInfo& i) override { info = i; }
    void AdoptPasswordDigest(const std::string& digest) override { info.PasswordDigest = digest; }

    TRoomLoginInfo info;
    std::vector<std::uint32_t> servers;
    std::uint32_t interval = 0;
    int raised = 0;
};

// Logs a real hall in against the loopback server and puts THallRooms on it with a factory that
// makes FakeRoom windows, so each test only has to fire OnRoomLink and look at made_.
class HallRoomsTest : public HallWindowFixture {
protected:
    void SetUp() override {
        HallWindowFixture::SetUp();
        // A dotted address and a host name, which the hall resolves.
        server_->Service().SetRoomServers({"127.0.0.1,1", "localhost,2"});
        hall_ = MakeHall();
        hall_->ConnectLoginServer("demo", "demo123");
        // Any() also becomes true on a login error, so the next check makes sure that it was a
        // success.
        ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return heard_.Any(); }, 5000));
        ASSERT_EQ(heard_.finished, std::vector<int>{0});
        // The room servers' names resolve off the loop after the login.
        ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return hall_->RoomServerAddresses().has_value(); }, 5000));
        // Built only once the addresses are known. The hall then hands them over at once, so
        // OnRoomLink creates the room within the call and the tests can check made_ without
        // running the event loop.
        rooms_ = std::make_unique<THallRooms>(*hall_,
                                              [this](TComponent* owner, IRoomSplash& splash) -> IRoomWindow* {
                                                  // Kept before the failure branch, so that a test can
                                                  // play the room's part and hide the splash itself.
                                                  splash_ = &splash;
                                                  // A null window is how the factory reports that a
                                                  // room could not be created.
                                                  if (failCreation_)
                                                      return nullptr;
                                                  made_.push_back(new FakeRoom(owner));
                                                  return made_.back();
                                              });
    }

    // rooms_ works on a reference to the hall and clears the hall's link handler when it goes, so
    // it is released while the hall still exists.
    void TearDown() override {
        rooms_.reset();
        HallWindowFixture::TearDown();
    }

    TfrmHall* hall_ = nullptr;
    std::unique_ptr<THallRooms> rooms_;
    std::vector<FakeRoom*> made_;
    // Read by the factory at each call, so a test can set it after SetUp has finished.
    bool failCreation_ = false;
    IRoomSplash* splash_ = nullptr;
};

TEST_F(HallRoomsTest, APasswordChangedInARoomIsUsedByTheHallAndTheRoomsOpenedLater) {
    hall_->OnRoomLink("room:1001,0,10090,0");
    ASSERT_EQ(made_.size(), 1u);
    const std::string changed = "0123456789abcdef0123456789abcdef";
    // Without this difference the checks below would pass even if nothing were adopted.
    ASSERT_NE(hall_->PasswordDigest(), changed);
    rooms_->AdoptPasswordDigest(changed);
    EXPECT_EQ(hall_->PasswordDigest(), changed);
    // The room that is already open gets the new digest too, not only the hall.
    EXPECT_EQ(made_[0]->info.PasswordDigest, changed);
    // The demo user may have one room open: the next one after this closes.
    made_[0]->CloseRoom();
    hall_->OnRoomLink("room:1003,0,10090,0");
    ASSERT_EQ(made_.size(), 2u);
    // The second room takes its digest from the hall when it is entered, so it shows the changed
    // one without another AdoptPasswordDigest.
    EXPECT_EQ(made_[1]->info.PasswordDigest, changed);
}

TEST_F(HallRoomsTest, ARoomLinkOpensARoomWindowOwnedByTheHallWithTheHallsUser) {
    ASSERT_TRUE(hall_->OnRoomLink);
    hall_->OnRoomLink("room:1001,0,10090,0");
    ASSERT_EQ(made_.size(), 1u);
    FakeRoom& room = *made_[0];
    EXPECT_EQ(room.Owner(), hall_);
    // 1001 and 10090 come from the link, 10001 is the demo user's number, and the digest is the
    // one the hall kept from the login.
    const TRoomLoginInfo expected{1001, 10001, "", hall_->PasswordDigest(), 10090, 0};
    EXPECT_EQ(room.info, expected);
    EXPECT_FALSE(hall_->PasswordDigest().empty());
    ASSERT_EQ(hall_->RoomServers().size(), 2u);
    const std::vector<std::uint32_t> servers{0x0100007F, 0x0100007F};  // network byte order
    EXPECT_EQ(room.servers, servers);
    // The interval grows with the number of servers: two entries give twice ReconnectMsPerServer.
    EXPECT_EQ(room.interval, servers.size() * TRoomOpener::ReconnectMsPerServer);
    EXPECT_EQ(rooms_->RoomWindows(), std::vector<IRoomWindow*>{&room});
    // The hall waits, disabled, until the room window hides the splash.
    EXPECT_FALSE(hall_->Enabled());
    // Set by the factory when the room was made; the test now does what a real room window would
    // do with it.
    ASSERT_NE(splash_, nullptr);
    splash_->SetHintText("正在进入房间");
    EXPECT_EQ(rooms_->SplashText(), "正在进入房间");
    splash_->HideSplash();
    EXPECT_TRUE(hall_->Enabled());
    // Hiding the splash also empties its text, so the next room does not start with an old hint.
    EXPECT_EQ(rooms_->SplashText(), "");
}

TEST_F(HallRoomsTest, AnOpenRoomIsRaisedAndAClosedOneIsForgotten) {
    hall_->OnRoomLink("room:1001,0,10090,0");
    // The same room id again: the open window is raised once and the factory is not asked for a
    // second one.
    hall_->OnRoomLink("room:1001,0,10090,0");
    ASSERT_EQ(made_.size(), 1u);
    EXPECT_EQ(made_[0]->raised, 1);
    // This frees made_[0]; from here on only the size of made_ and its second entry are used.
    rooms_->Opener().CloseAllRooms();
    EXPECT_TRUE(rooms_->RoomWindows().empty());
    hall_->OnRoomLink("room:1001,0,10090,0");
    ASSERT_EQ(made_.size(), 2u);
    // Only the new window is listed, so the closed one left no stale entry behind.
    EXPECT_EQ(rooms_->RoomWindows(), std::vector<IRoomWindow*>{made_[1]});
}

TEST_F(HallRoomsTest, AFailedCreationIsReportedAndLeavesTheHallEnabled) {
    failCreation_ = true;
    std::vector<std::string> shown;
    // The responder writes to a local vector, so it is taken away again before the test ends.
    SetDialogResponder([&](const TDialogRequest& request) {
        shown.push_back(request.text);
        return TDialogAnswer{};
    });
    hall_->OnRoomLink("room:1001,0,10090,0");
    SetDialogResponder(nullptr);
    // Comparing the whole vector also proves that the failure is reported exactly once.
    EXPECT_EQ(shown, std::vector<std::string>{"重要组件丢失，创建房间失败，请重新安装软件！"});
    // The hall is disabled while a room is being entered; a failed creation has to undo that, or
    // the user could not click anything any more.
    EXPECT_TRUE(hall_->Enabled());
    EXPECT_TRUE(rooms_->RoomWindows().empty());
}

TEST_F(HallRoomsTest, TheHallForgetsTheLinkHandlerWithTheRooms) {
    // Destroying THallRooms must empty OnRoomLink; otherwise a later link would call into an
    // object that is gone.
    rooms_.reset();
    EXPECT_FALSE(hall_->OnRoomLink);
}

}  // namespace

TEST_F(HallRoomsTest, AFinishedVisitsTalliesShowInAWindowOfTheHallsOwn) {
    rooms_->ShowGiftStatistic(TGiftStatistic{});
    EXPECT_EQ(rooms_->LastGiftWindow(), nullptr) << "no window for a visit without gifts";
    {
        // The room's tallies go with the room, right after it hands them over.
        TGiftStatistic tallies;
        TGiftTally tally;
        tally.OtherUserId = 10003;
        tally.OtherNickName = "鲍勃";
        tally.GiftId = 1;
        tally.GiftName = "玫瑰";
        tally.Count = 5;
        tally.Cost = -50;
        // Added with false, the tally shows up in lvGiveGift below.
        tallies.Add(tally, false);
        rooms_->ShowGiftStatistic(tallies);
    }
    // Read after the tallies are destroyed, so the window must live on its own copy of them.
    TfrmMyGift* window = rooms_->LastGiftWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Owner(), hall_);
    EXPECT_TRUE(window->Visible());
    // One row for the single tally and one for the total.
    ASSERT_EQ(window->lvGiveGift->Items().Count(), 2);
    // The cost of -50 is shown without its sign.
    EXPECT_EQ(window->lvGiveGift->Items()[0]->SubItems()[2], "50");
    EXPECT_EQ(window->lvGiveGift->Items()[1]->Caption(), "总计");
    window->Close();
    // Closing does not free the window at once: the event loop has to run before LastGiftWindow
    // turns null, and `window` must not be used after that.
    EXPECT_TRUE(gui_.ProcessEventsUntil([&] { return rooms_->LastGiftWindow() == nullptr; }, 5000))
        << "the hall's window frees itself when closed";
}

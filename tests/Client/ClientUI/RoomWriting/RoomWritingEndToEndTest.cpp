// The room window's writing dialogs on the engine library as built, against
// the demo room server on loopback with the community's store: a horn paid
// from the store, a manager's notices, and the owner's settings kept by the
// store and seen by who enters afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Client/ClientUI/Chat/ChatViewFrame.h"
#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Client/ClientUI/Room/frmRoom.h"
#include "Client/ClientUI/RoomEdit/frmLaba.h"
#include "Client/ClientUI/RoomEdit/frmRoomInfo.h"
#include "Client/ClientUI/RoomEdit/frmRoomNotice.h"
#include "Client/ClientUI/RoomEdit/frmSystemNotice.h"
#include "Client/ClientUI/RoomViews/RoomPartViews.h"
#include "Client/ClientUI/RoomWriting/RoomWriting.h"
#include "Common/ClientEngineInterfaces.h"
#include "Common/Messages/NoticeMessages.h"
#include "Common/Records/RoomNotices.h"
#include "CorvaneTestPaths.h"
#include "Platform/Base/Crypto.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/BoxControls/SkinMemo.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/Client/ClientUI/Room/RoomEndToEndFixture.h"
#include "tests/support/RoomClient.h"
#include "tests/support/TempFolder.h"
#include "tools/AccountStore/AccountStore.h"
#include "tools/AccountStore/RoomSettingsStore.h"
#include "tools/RoomServer/DemoChat.h"
#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomServer.h"

using namespace corvane;

namespace {

// Drives the writing dialogs with clicks and text, passes the result through a demo room server in
// the same process, and checks what a second client receives or what the stores hold. SetUp opens
// two stores on one database file, and StartRoom builds a server and a room on top of them. In the
// horn and notice tests the window enters first and a listener joins before anything is sent, so
// the listener is there to hear it. Results that depend on the server are waited for, while a
// dialog's visibility is checked straight after the call that opens it.
constexpr std::int32_t kRoomId = 66;
constexpr std::int32_t kOwner = 10005;    // role 50, level 1010
constexpr std::int32_t kManager = 10004;  // role 30
constexpr std::int32_t kBob = 10003;

class RoomWritingEndToEndTest : public roomtest::RoomEndToEndFixture {
protected:
    RoomWritingEndToEndTest() : RoomEndToEndFixture(true) {}

    void SetUp() override {
        RoomEndToEndFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so it has to be
        // looked for here before more is built on it.
        if (HasFatalFailure())
            return;
        store_ = TAccountStore::Open(folder_ / "community.db");
        rooms_ = TRoomSettingsStore::Open(folder_ / "community.db");
        // Checked before StartRoom, which hands both stores to the room as raw pointers.
        ASSERT_TRUE(store_ && rooms_);
        StartRoom();
    }
    void TearDown() override {
        RoomEndToEndFixture::TearDown();
        // The room was built on a reference to the server, so it goes first.
        room_.reset();
        server_.reset();
    }

    // Runs in SetUp and again when a test restarts the server. The values below are only the
    // starting ones: after a restart on the same stores, saved settings have to replace them, such
    // as a gift interval of 40 instead of 200.
    void StartRoom() {
        server_ = std::make_unique<TDemoRoomServer>();
        // Port 0 lets the system pick a free port; clients ask server_->Port() for the real one,
        // which may differ after a restart.
        ASSERT_TRUE(server_->Listen(0));
        TRoomInfo info;
        info.RoomId = kRoomId;
        info.RoomName = "演示房间";
        info.OwnerId = kOwner;
        info.PublicChatOn = 1;
        info.PrivateChatOn = 1;
        info.TempNoticeOn = 1;
        info.ShowEnterLeave = 1;
        info.GiftIntervalMs = 200;
        room_ = std::make_unique<TDemoRoom>(*server_, info);
        room_->SetAccountStore(store_.get());
        room_->SetRoomStore(rooms_.get());
    }

    // Knows only the seeded demo accounts and gives an empty string for another id. A test that
    // adds its own account has to hash that password itself and use OpenAs.
    static std::string Digest(std::int32_t userId) {
        for (const auto& seed : TAccountStore::DemoAccounts())
            if (seed.Account.UserId == userId)
                return Md5HexOfText(seed.Password);
        return {};
    }

    // A window of the room's real parts entering as `userId` with `digest`.
    TfrmRoom* OpenAs(std::int32_t userId, const std::string& digest) {
        return Open(RealParts(), {kRoomId, userId, "", digest, server_->Port(), 0});
    }
    // Returns once the window is in the room, so a caller can click straight away. The cast to a
    // reference throws if the window was opened with views of another type.
    TRoomPartViews& Enter(std::int32_t userId) {
        TfrmRoom* window = OpenAs(userId, Digest(userId));
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(gui_.ProcessEventsUntil([&] { return window->InRoom(); }, kWaitMs));
        return dynamic_cast<TRoomPartViews&>(window->Views());
    }

    // Joins the room as a bare client without a window. The caller owns it and must keep it alive
    // for as long as it waits for messages.
    std::unique_ptr<room_test::TRoomClient> Listener(std::int32_t userId) {
        auto client = std::make_unique<room_test::TRoomClient>(userId);
        client->SetDigest(Digest(userId));
        EXPECT_TRUE(client->Enter(server_->Port(), kRoomId));
        return client;
    }

    // Types into a composer's editor once its page is ready.
    void Type(THtmlChatEdit& editor, const std::string& text) {
        // The editor's page loads asynchronously, and until then there is no document to take the
        // text. A failure here ends only this helper, not the calling test.
        ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return editor.GetEditorDocument() != nullptr; }, kWaitMs));
        gui_.ProcessMessages();
        editor.SetText(text);
    }

    // Members are destroyed in reverse order, so the folder is declared first: it must outlast the
    // stores whose database file lies in it.
    TTempFolder folder_;
    std::unique_ptr<TAccountStore> store_;
    std::unique_ptr<TRoomSettingsStore> rooms_;
    std::unique_ptr<TDemoRoomServer> server_;
    std::unique_ptr<TDemoRoom> room_;
};

}  // namespace

TEST_F(RoomWritingEndToEndTest, AHornIsPaidFromTheStoreAndHeardByAnotherMember) {
    // Read before the owner does anything, so both prices can be counted from this balance.
    const std::int32_t before = store_->Find(kOwner)->Gold;
    TRoomPartViews& owner = Enter(kOwner);
    auto bob = Listener(kBob);
    // The horn button opens the composer (the owner is below role 236).
    gui_.Click(owner.ChatFrame().btnLaba, {5, 5});
    TfrmLaba& horn = owner.Writing().Horn();
    ASSERT_TRUE(horn.Visible());
    Type(*horn.htmlchtdt, "大家好，喇叭来了");
    gui_.Click(horn.btnSend, {5, 5});
    ASSERT_TRUE(bob->WaitFor(CMD_HORN_MSG));
    const auto line = THornMsg::Read(bob->Last(CMD_HORN_MSG));
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->Kind, 0);
    // The closing tag is part of the search, so the text must stand at the end of a FONT element
    // and not merely occur in the line.
    EXPECT_NE(line->Text.find("大家好，喇叭来了</FONT>"), std::string::npos) << line->Text;
    // Paid at the demo server's price, kept in the store.
    const std::int32_t small = before - TDemoChat::RoomHornPrice;
    // Hearing the horn does not prove that the payment is already stored, so the balance is
    // polled.
    EXPECT_TRUE(gui_.ProcessEventsUntil([&] { return store_->Find(kOwner)->Gold == small; }, kWaitMs))
        << store_->Find(kOwner)->Gold;

    // A world horn, chosen in the composer.
    bob->Forget();
    gui_.Click(horn.CheckBoxWorldLaba, {5, 5});
    Type(*horn.htmlchtdt, "世界喇叭");
    gui_.Click(horn.btnSend, {5, 5});
    ASSERT_TRUE(bob->WaitFor(CMD_HORN_MSG));
    EXPECT_EQ(THornMsg::Read(bob->Last(CMD_HORN_MSG))->Kind, 1);
    // The balance in small already lacks the room horn's price, so the total taken is one of each
    // price.
    EXPECT_TRUE(gui_.ProcessEventsUntil(
        [&] { return store_->Find(kOwner)->Gold == small - TDemoChat::WorldHornPrice; }, kWaitMs))
        << store_->Find(kOwner)->Gold;
}

TEST_F(RoomWritingEndToEndTest, AManagersTemporaryNoticeReachesTheRoom) {
    TRoomPartViews& manager = Enter(kManager);
    auto bob = Listener(kBob);
    gui_.Click(manager.ChatFrame().btnRoomNotice, {5, 5});
    TfrmRoomNotice& notice = manager.Writing().RoomNotice();
    ASSERT_TRUE(notice.Visible());
    Type(*notice.htmlchtdt, "今晚八点活动");
    gui_.Click(notice.btnSend, {5, 5});
    ASSERT_TRUE(bob->WaitFor(CMD_TEMP_NOTICE_MSG));
    const auto line = TTempNoticeMsg::Read(bob->Last(CMD_TEMP_NOTICE_MSG));
    ASSERT_TRUE(line.has_value());
    // The notice must carry the id of the manager who sent it; the cast only matches the field's
    // unsigned type.
    EXPECT_EQ(line->AuthorId, static_cast<std::uint32_t>(kManager));
    EXPECT_NE(line->Text.find("今晚八点活动"), std::string::npos);
}

TEST_F(RoomWritingEndToEndTest, ASystemNoticeGoesOutBehindItsPrefix) {
    TStoredAccount service;
    service.Name = "service";
    service.Nickname = "客服";
    service.Role = 255;
    service.Level = 100;
    // The store assigns the user id, so the window below is opened with the id from the returned
    // account.
    const auto added = store_->Add(service, "service123");
    ASSERT_TRUE(added.has_value());
    TfrmRoom* window = OpenAs(added->UserId, Md5HexOfText("service123"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return window->InRoom(); }, kWaitMs));
    auto& parts = dynamic_cast<TRoomPartViews&>(window->Views());
    auto bob = Listener(kBob);
    // The handler is called directly to prepare the menu without showing it; the item's visibility
    // is judged only after that.
    parts.ChatFrame().popNotify->OnPopup(parts.ChatFrame().popNotify);
    ASSERT_TRUE(parts.ChatFrame().miSendSystem->Visible());
    parts.ChatFrame().miSendSystem->Click();
    TfrmSystemNotice& notice = parts.Writing().SystemNotice();
    ASSERT_TRUE(notice.Visible());
    Type(*notice.htmlchtdt, "系统维护");
    gui_.Click(notice.btnSendNotice, {5, 5});
    ASSERT_TRUE(bob->WaitFor(CMD_SYSTEM_NOTICE_MSG));
    const auto line = TSystemNoticeMsg::Read(bob->Last(CMD_SYSTEM_NOTICE_MSG));
    ASSERT_TRUE(line.has_value());
    EXPECT_TRUE(
        line->Text.starts_with("<FONT STYLE=\"FONT:bold 11pt 宋体; color: red\">【系统通知】：</FONT>"))
        << line->Text;
    EXPECT_NE(line->Text.find("系统维护"), std::string::npos);
}

TEST_F(RoomWritingEndToEndTest, TheOwnersSettingsAreKeptAndSeenByWhoEntersAfterwards) {
    TRoomPartViews& owner = Enter(kOwner);
    owner.Writing().RoomSettingsClick();
    TfrmRoomInfo& dialog = owner.Writing().RoomSettings();
    ASSERT_TRUE(dialog.Visible());
    // This is how the dialog shows the 200 ms interval that StartRoom set. Index 3, chosen below,
    // is stored as 40 ms.
    EXPECT_EQ(dialog.cbbSpeed->Text(), "慢速");
    dialog.editRoomName->SetText("新的房间名");
    dialog.cbbSpeed->SetItemIndex(3);
    dialog.memoRoomNotify->SetText("欢迎光临\r\n请遵守规则");
    gui_.Click(dialog.btnOK, {5, 5});
    ASSERT_TRUE(gui_.ProcessEventsUntil(
        [&] {
            // Loaded afresh on each pass until the save arrives. The memo's line break must have
            // become <br>, with {style} directly after the text; what follows that is left open.
            const auto saved = rooms_->Load(kRoomId);
            return saved && saved->Notices[0].starts_with("欢迎光临<br>请遵守规则{style}");
        },
        kWaitMs));
    EXPECT_EQ(room_->Room().RoomName, "新的房间名");
    EXPECT_EQ(room_->Room().GiftIntervalMs, 40u);

    // The room server starts again on the same store; a member enters.
    CloseWindows();
    // The stores stay open while room and server are replaced, so what the new room knows beyond
    // StartRoom's values comes from them.
    room_.reset();
    server_.reset();
    StartRoom();
    // StartRoom passed the old name again, so the new one can only have come from the store.
    EXPECT_EQ(room_->Room().RoomName, "新的房间名");
    auto bob = Listener(kBob);
    // Nobody sends a notice after the restart, so this one must come from entering the room.
    ASSERT_TRUE(bob->WaitFor(CMD_ROOM_NOTICE_MSG));
    EXPECT_EQ(room_->Room().GiftIntervalMs, 40u);
    Enter(kManager);
    // Enter returns only the views; the window itself is the last one in windows_.
    TfrmRoom& window = *windows_.back();
    EXPECT_TRUE(gui_.ProcessEventsUntil(
        [&] { return window.RoomNameLabel().Caption().find("新的房间名") != std::string::npos; }, kWaitMs))
        << window.RoomNameLabel().Caption();
    EXPECT_TRUE(gui_.ProcessEventsUntil(
        [&] {
            // Engine and notices may both still be null while the loop waits, so each pass checks
            // them before reading.
            const TRoomNotices* notices =
                window.Engine() != nullptr ? window.Engine()->GetRoomNotices() : nullptr;
            return notices != nullptr && notices->Notices[0].starts_with("欢迎光临<br>请遵守规则{style}");
        },
        kWaitMs));
    const TRoomInfo* seen = window.Engine()->GetRoomInfo();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->GiftIntervalMs, 40u);
}

// The room window's gifts on a scripted engine with the real parts: the gift
// panel's clicks, the user menu's gift and seal items, the cheque and group
// gift dialogs and the tallies of the visit, each ending in engine calls.

#include <gtest/gtest.h>

#include <QTimer>

#include <string>

#include "Client/ClientUI/Chat/ChatViewFrame.h"
#include "Client/ClientUI/Chat/HtmlChatView.h"
#include "Client/ClientUI/Gift/GiftPanel.h"
#include "Client/ClientUI/Gift/frmClearSeal.h"
#include "Client/ClientUI/Gift/frmGiftAttachMessage.h"
#include "Client/ClientUI/Gift/frmGiveCheque.h"
#include "Client/ClientUI/Gift/frmGiveGroupGift.h"
#include "Client/ClientUI/Gift/frmMyGift.h"
#include "Client/ClientUI/Gift/frmSeal.h"
#include "Client/ClientUI/RoomViews/RoomCommands.h"
#include "Client/ClientUI/RoomViews/RoomGifts.h"
#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Client/ClientUI/UserList/UserListPanel.h"
#include "CorvaneTestPaths.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/Client/ClientUI/RoomViews/RoomPartsFixture.h"

namespace roomtest {
namespace {

using enum TUserMenuItem;

// Starts each test with the own user and five members, 5002 to 5006, in the room and 1000 gold,
// and with the calls made on the way discarded. Tests can then compare TakeCalls() with exactly
// what their own step causes.
class RoomGiftsTest : public RoomPartsFixture {
protected:
    void SetUp() override {
        RoomPartsFixture::SetUp();
        if (HasFatalFailure())
            return;
        SignInAs(1);
        Engine().myself.Gold = 1000;
        EnterUser(kOwnId);
        for (std::int32_t id = kMember; id < kMember + 5; ++id)
            EnterUser(id);
        TakeCalls();
    }
    TRoomGifts& Gifts() { return parts_->Gifts(); }
    // Opening the menu sets the user the command acts on, so it has to come before RunItem, which
    // takes only the item.
    void RunMenuItem(std::int32_t id, TUserMenuItem item) {
        OpenUserMenuOn(id);
        parts_->Commands().RunItem(item);
    }
    // The type decides where a click on the panel leads: the tests use 1 for a gift sent at once,
    // 5 for the cheque dialog and 7 for the group dialog.
    static TGiftInfo Gift(std::uint16_t id, std::int16_t type, std::int32_t value = 10) {
        TGiftInfo gift;
        gift.Id = id;
        gift.CategoryId = 1;
        gift.Type = type;
        gift.Name = "礼物";
        gift.Value = value;
        return gift;
    }
};

TEST_F(RoomGiftsTest, APanelGiftGoesToTheReceiverPickedInTheMenuNeverToOneself) {
    TGiftPanel& panel = Gifts().Panel();
    EXPECT_EQ(panel.Parent(), static_cast<corvane::TWinControl*>(room_->Places().Gift));
    RunMenuItem(kOwnId, SelectGiveUser);
    // Picking oneself adds no receiver, so the box is still empty before the member is picked.
    EXPECT_TRUE(panel.ReceiverIds().empty());
    RunMenuItem(kMember, SelectGiveUser);
    EXPECT_EQ(panel.SelectedReceiverId(), kMember);
    panel.QuantityBox()->SetText("3");
    panel.GiftClicked(Gift(1, 1));
    // The call names the receiver, the gift id and the quantity typed in the box.
    EXPECT_EQ(TakeCalls(), Calls{"SendGift 5002 1 3"});

    // A receiver who leaves is gone from the box.
    Engine().Report([](IClientViewSink& s) { s.OnUserLeave(kMember); });
    EXPECT_TRUE(panel.ReceiverIds().empty());
    panel.GiftClicked(Gift(1, 1));
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(RoomGiftsTest, BalanceReportsReachThePanelAndTheGroupDialog) {
    Gifts().Panel().OnGiveGroupGift();
    ASSERT_NE(Gifts().GroupGiftDialog(), nullptr);
    // The dialog opens with the 1000 gold from SetUp; the report below has to reach it while it is
    // already open.
    EXPECT_EQ(Gifts().GroupGiftDialog()->UserMoney(), 1000);
    Engine().Report([](IClientViewSink& s) { s.OnMoneyChanged(777, 55); });
    EXPECT_EQ(Gifts().Panel().GoldLabel()->Caption(), "777");
    EXPECT_EQ(Gifts().Panel().ScoreLabel()->Caption(), "55");
    EXPECT_EQ(Gifts().GroupGiftDialog()->UserMoney(), 777);
}

TEST_F(RoomGiftsTest, AGroupGiftReachesEveryTickedUserPaced) {
    ASSERT_NE(gGiftInfoManager, nullptr);
    // Fills the gift list from the program's own file, since the dialog needs a gift of its own to
    // select.
    gGiftInfoManager->LoadFromFile(std::string(CORVANE_PROGRAM_DIR) + "/GiftItem/gift.xml");
    Gifts().Panel().GiftClicked(Gift(60, 7, 0));
    TfrmGiveGroupGift* dialog = Gifts().GroupGiftDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Visible());
    ASSERT_EQ(dialog->Rows().size(), 6u);  // the own user is listed too, as in the room's list
    // Ticks every row but the own one, which leaves five of the six selected.
    for (int i = 0; i < static_cast<int>(dialog->Rows().size()); ++i)
        if (dialog->Rows()[static_cast<std::size_t>(i)].UserId != kOwnId)
            dialog->ToggleRow(i);
    ASSERT_EQ(dialog->SelectedCount(), 5);
    ASSERT_NE(dialog->SelectedGift(), nullptr);
    const std::string gift = std::to_string(dialog->SelectedGift()->Id);
    dialog->Send();
    // The first gift goes out with Send itself and the other four wait for the timer, one per
    // interval: 1 + 4 covers the five ticked users.
    EXPECT_EQ(TakeCalls().size(), 1u);
    Calls later;
    for (int i = 0; i < 4; ++i) {
        gui_.Advance(TfrmGiveGroupGift::SendIntervalMs);
        const Calls calls = TakeCalls();
        ASSERT_EQ(calls.size(), 1u) << "one gift per interval";
        later.push_back(calls[0]);
    }
    for (const std::string& call : later)
        EXPECT_EQ(call.substr(0, 9), "SendGift ");
    // The users left the room meanwhile: the rows keep their copies.
    for (std::int32_t id = kMember; id < kMember + 5; ++id)
        Engine().Report([id](IClientViewSink& s) { s.OnUserLeave(id); });
    gui_.Advance(TfrmGiveGroupGift::AnimationMs);
    EXPECT_EQ(dialog->Rows().size(), 6u);
}

TEST_F(RoomGiftsTest, TheChequeGoesToThePanelsReceiverOnceConfirmed) {
    // The receiver has to be picked before the gift is clicked, because the cheque dialog takes
    // its user from the panel.
    RunMenuItem(kMember, SelectGiveUser);
    Gifts().Panel().GiftClicked(Gift(50, 5, 0));
    TfrmGiveCheque* cheque = Gifts().ChequeDialog();
    ASSERT_NE(cheque, nullptr);
    EXPECT_TRUE(cheque->Visible());
    EXPECT_EQ(cheque->lbUser->Caption(), "(5002)用户5002");
    cheque->edtGiveValue->SetText("60");
    // Repeats the id shown in the dialog's label; only Confirm then makes the call, with the 60
    // typed as the value.
    cheque->edtUserID->SetText("5002");
    cheque->Confirm();
    EXPECT_EQ(TakeCalls(), Calls{"GiveCheque 5002 50 60 用户5002"});
}

TEST_F(RoomGiftsTest, TheSealItemsStampAndClearThroughTheEngine) {
    RunMenuItem(kMember, Seal);
    TfrmSeal* seal = Gifts().SealDialog();
    ASSERT_NE(seal, nullptr);
    EXPECT_TRUE(seal->Visible());
    EXPECT_EQ(seal->TargetId(), kMember);
    TSealInfo info;
    info.Type = 3;
    info.ID = 7;
    seal->SealClicked(info);
    // Type and ID travel as one number: 3 * 1000 + 7 gives 3007.
    EXPECT_EQ(TakeCalls(), Calls{"SealUser 5002 3007 用户5002"});

    // Clearing asks first; OK clears, cancel does not.
    for (const auto& [answer, calls] : {std::pair{corvane::mrOk, Calls{"ClearSeal 5002 用户5002"}},
                                        std::pair{corvane::mrCancel, Calls{}}}) {
        // Queued before the menu item runs, because the question is modal and RunMenuItem returns
        // only once it is answered. The timer fires inside the dialog's own loop; queued
        // afterwards it would never be reached.
        QTimer::singleShot(0, [this, answer] {
            if (TfrmClearSeal* ask = Gifts().ClearSealDialog())
                ask->SetModalResult(answer);
        });
        RunMenuItem(kMember, ClearSeal);
        EXPECT_EQ(TakeCalls(), calls);
    }
}

TEST_F(RoomGiftsTest, TheGiftWithAMessageGoesWithItsWords) {
    RunMenuItem(kMember, GiftAttachMessage);
    TfrmGiftAttachMessage* dialog = Gifts().GiftMessageDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Visible());
    EXPECT_EQ(dialog->Target(), static_cast<std::uint32_t>(kMember));
    // The test plays the dialog's part by calling the handler itself, so the handler has to be set
    // by then.
    ASSERT_TRUE(dialog->OnSend);
    dialog->OnSend(kMember, 4, 2, "生日快乐");
    EXPECT_EQ(TakeCalls(), Calls{"SendGift 5002 4 2"});
}

TEST_F(RoomGiftsTest, GiftRecordsAreTalliedAndShownInMyGifts) {
    // With nothing tallied yet, the click writes a line to the chat and creates no window.
    Gifts().MyGiftClick();
    EXPECT_EQ(Gifts().MyGiftWindow(), nullptr);
    EXPECT_NE(PrivateText().find("您没有发送过礼物，也没有收到过礼物。"), std::string::npos);

    const auto record = [this](std::int32_t from, std::int32_t to, std::int32_t count, std::int32_t value) {
        Engine().Report([&](IClientViewSink& s) {
            s.OnGiftRecord(from, to, ("用户" + std::to_string(from)).c_str(),
                           ("用户" + std::to_string(to)).c_str(), 1, 1, count, "玫瑰", value, value);
        });
    };
    // Sending is booked with a negative value and receiving with a positive one. Each record lands
    // in its own tally, false for given and true for received, and both name the other person,
    // never the own user.
    record(kOwnId, kMember, 2, -20);
    record(kMember, kOwnId, 1, 10);
    EXPECT_EQ(room_->GiftTallies().GetCount(false), 1);
    EXPECT_EQ(room_->GiftTallies().GetCount(true), 1);
    EXPECT_EQ(room_->GiftTallies().GetItem(0, false)->OtherUserId, kMember);
    EXPECT_EQ(room_->GiftTallies().GetItem(0, true)->OtherUserId, kMember);

    Gifts().MyGiftClick();
    TfrmMyGift* window = Gifts().MyGiftWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible());
    // A record while the window shows reloads it; costs stay positive.
    record(kOwnId, kMember, 3, -30);
    ASSERT_EQ(window->lvGiveGift->Items().Count(), 2);
    // The two records to the same user are added up in one row: 2 + 3 gives 5 pieces, and -20 and
    // -30 show as a cost of 50.
    EXPECT_EQ(window->lvGiveGift->Items()[0]->SubItems()[1], "5");
    EXPECT_EQ(window->lvGiveGift->Items()[0]->SubItems()[2], "50");
    // Closed, the room's window is only hidden and reused.
    window->Close();
    // Lets the close finish first, so that an object freed by a delayed delete would show up in
    // the comparison below.
    gui_.ProcessMessages();
    Gifts().MyGiftClick();
    EXPECT_EQ(Gifts().MyGiftWindow(), window);
}

}  // namespace
}  // namespace roomtest

/*
 * Checks the dialog that gives one gift to many users, first its static rules (who is ticked,
 * totals, row order, icon steps) and then the whole dialog. In the fixture, Load hands user
 * entries to the dialog, the tests work its boxes and buttons, and the OnGiveGroupGift callback
 * records each send in sent_ instead of passing it to a server. Sending and icon animation run on
 * timers, which the tests move forward with the harness's Advance. A load has to come before any
 * look at the rows, and the dialog must be shown before its icons step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "Client/ClientUI/Gift/frmGiveGroupGift.h"
#include "Client/ClientUI/UserList/UserListEntry.h"
#include "Platform/Base/ListMessages.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Platform/Gui/ListView.h"
#include "Platform/Gui/ListViewLayout.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "tests/Client/ClientUI/Emotion/ShippedSkin.h"
#include "tests/Client/ClientUI/Gift/GiftCatalogueFolder.h"

using namespace corvane;
using gift_test::TGiftCatalogueFolder;

namespace {

// The cases sit on both sides of each limit. The first flag takes everyone, the second levels 2000
// to 2099, the third roles from 30, the fourth levels from 1000. Role 29 with level 999 falls just
// short of the last three together, and without a flag even role 255 stays clear.
TEST(GroupGiftRules, TheBoxesTickByRoleAndLevel) {
    struct Case {
        TGroupSelection selection;
        std::uint16_t role, level;
        bool ticked;
    } cases[] = {
        {{true, false, false, false}, 1, 100, true},   {{false, false, false, false}, 255, 2050, false},
        {{false, true, false, false}, 1, 2000, true},  {{false, true, false, false}, 1, 2099, true},
        {{false, true, false, false}, 1, 2100, false}, {{false, true, false, false}, 1, 1999, false},
        {{false, false, true, false}, 30, 100, true},  {{false, false, true, false}, 29, 100, false},
        {{false, false, false, true}, 1, 1000, true},  {{false, false, false, true}, 1, 999, false},
        {{false, true, true, true}, 29, 999, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TfrmGiveGroupGift::Selects(c.selection, c.role, c.level), c.ticked)
            << c.role << "/" << c.level;
}

TEST(GroupGiftRules, TotalsDoNotWrapAndRowsGoByFallingRank) {
    // 999999 * 5000 is already 4999995000, beyond 32 bits, so the product must be widened before
    // the first multiplication and not after it.
    EXPECT_EQ(TfrmGiveGroupGift::Total(999999, 5000, 10), 49999950000LL);
    EXPECT_EQ(TfrmGiveGroupGift::Total(0, 5000, 10), 0);

    std::vector<TGroupGiftRow> rows(3);
    rows[0].SortKey = 50;
    rows[1].SortKey = 20;
    rows[2].SortKey = 20;
    struct Case {
        // A new row goes behind those with an equal or higher key: 20 lands at 3, after both rows
        // of 20, and 30 at 1, between 50 and 20. Equal keys therefore keep their order of arrival.
        std::int16_t key;
        std::size_t at;
    } cases[] = {{60, 0}, {50, 1}, {30, 1}, {20, 3}, {1, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(TfrmGiveGroupGift::InsertPosition(rows, c.key), c.at) << c.key;

    // The cycle runs from 3 to 5 and wraps to its start, so four steps from 3 give 4, 5, 3, 4.
    TIconCycle cycle{3, 5, 3};
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        TfrmGiveGroupGift::StepIcon(cycle);
        frames.push_back(cycle.Current);
    }
    EXPECT_EQ(frames, (std::vector<int>{4, 5, 3, 4}));
    // A default cycle has no icon, marked by -1, and a step must not turn that into a valid image
    // index.
    TIconCycle none;
    TfrmGiveGroupGift::StepIcon(none);
    EXPECT_EQ(none.Current, -1);
}

class GroupGiftTest : public testing::Test {
protected:
    void SetUp() override {
        // Of these only the rose and 香吻 appear in the first category: the free gift is left out
        // for its price of 0, and the ring belongs to another category. The rose, id 1 at price
        // 10, is the gift chosen after a load.
        folder_.Write(catalogue_, {{1, 1, 1, "玫瑰", 10, true},
                                   {9, 1, 1, "免费的", 0, true},
                                   {3, 1, 1, "香吻", 50, false},
                                   {4, 5, 4, "钻戒", 5000, true}});
        room_ = gui_.App().CreateForm<TForm>();
        // The room is the dialog's owner, which is why TearDown deletes the room alone.
        dialog_ = new TfrmGiveGroupGift(room_, catalogue_, folder_.Folder());
        // Stands where the real send would be; the order of the entries in sent_ is the order of
        // sending.
        dialog_->OnGiveGroupGift = [this](std::int32_t to, std::int32_t gift, std::int32_t count) {
            sent_.emplace_back(to, gift, count);
        };
        icons_.SetSize(16, 16);
    }
    void TearDown() override { delete room_; }

    // The default role 1 and level 100 lie below the limits of the manager, VIP and baby boxes, so
    // such a user is ticked only by the box for all or by hand. The rank icon cycles through 0, 1
    // and 2.
    static TUserListEntry User(std::int32_t id, std::int16_t sortKey, std::uint16_t role = 1,
                               std::uint16_t level = 100) {
        TUserListEntry entry;
        entry.UserId = id;
        entry.Nickname = "用户" + std::to_string(id);
        entry.Role = role;
        entry.Level = level;
        entry.SortKey = sortKey;
        entry.Rank = {0, 2, 0};
        return entry;
    }
    // The dialog gets pointers into the caller's vector, which hold only while that vector is
    // neither changed nor destroyed. An ownId of 0 matches no user in these tests, so no row
    // counts as the user's own.
    void Load(std::vector<TUserListEntry>& users, std::int32_t money, std::int32_t ownId = 0) {
        std::vector<const TUserListEntry*> list;
        for (const TUserListEntry& user : users)
            list.push_back(&user);
        dialog_->LoadUsers(&icons_, list, money, ownId);
    }
    std::vector<std::int32_t> RowIds() const {
        std::vector<std::int32_t> ids;
        for (const TGroupGiftRow& row : dialog_->Rows())
            ids.push_back(row.UserId);
        return ids;
    }

    TGuiHarness gui_;
    emogift_test::TShippedSkin skin_;
    TGiftCatalogueFolder folder_;
    TGiftInfoManager catalogue_;
    TImageList icons_{nullptr};
    TForm* room_ = nullptr;
    TfrmGiveGroupGift* dialog_ = nullptr;
    // Receiver, gift id and quantity of each send.
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> sent_;
};

TEST_F(GroupGiftTest, LoadsRowsByRankAsCopiesAndResetsEverything) {
    std::vector<TUserListEntry> users{User(1, 10), User(2, 30), User(3, 10), User(4, 90, 50)};
    Load(users, 1000);
    // Keys 90, 30, 10, 10: users 1 and 3 tie and stay in the order they were loaded.
    EXPECT_EQ(RowIds(), (std::vector<std::int32_t>{4, 2, 1, 3}));
    EXPECT_EQ(dialog_->UserMoney(), 1000);
    EXPECT_EQ(dialog_->lblSelectCount->Caption(), "您已经选中：0人");
    EXPECT_EQ(dialog_->cbbGiftType->Items().Count(), 6);
    // Category 1 lists the gifts that cost something, the first chosen.
    ASSERT_EQ(dialog_->cbbGiftInfo->Items().Count(), 2);
    EXPECT_EQ(dialog_->cbbGiftInfo->Items()[0], "玫瑰");
    EXPECT_EQ(dialog_->lblGiftName->Caption(), "玫瑰");
    EXPECT_EQ(dialog_->lblGiftPrice->Caption(), "10");

    // The rows keep their own copies: the list's records may go.
    users.clear();
    // clear() ends the records but keeps their memory; giving the memory back as well makes a row
    // that still pointed there more likely to be noticed, also by the drawing below.
    users.shrink_to_fit();
    EXPECT_EQ(dialog_->Rows()[0].NickName, "用户4");
    dialog_->Show();
    gui_.ProcessMessages();
    gui_.Render(dialog_->lvUserList);
}

TEST_F(GroupGiftTest, SelectionBoxesTickRowsAndTheTotalFollows) {
    std::vector<TUserListEntry> users{User(1, 10), User(2, 30, 30), User(3, 20, 1, 1010),
                                      User(4, 40, 1, 2005)};
    Load(users, 100000);
    // User 2 has role 30, the lowest that counts as a manager.
    dialog_->chkSelectManager->SetChecked(true);
    EXPECT_EQ(dialog_->SelectedCount(), 1);
    dialog_->chkSelectVIP->SetChecked(true);
    EXPECT_EQ(dialog_->SelectedCount(), 3);  // 1010 and 2005 are VIP levels too
    dialog_->cbbGiftCount->SetText("3");
    // The handler is called by hand so that the total follows the new text: price 10 times 3
    // pieces times 3 users is 90.
    dialog_->cbbGiftCount->OnChange(nullptr);
    EXPECT_EQ(dialog_->lblGiftValue->Caption(), "90");
    dialog_->chkSelectAll->SetChecked(true);
    EXPECT_EQ(dialog_->SelectedCount(), 4);
    dialog_->chkSelectAll->SetChecked(false);
    // Clearing the box for all does not clear every row: the manager and VIP boxes are still
    // checked, so their three users stay ticked.
    EXPECT_EQ(dialog_->SelectedCount(), 3);
    dialog_->chkSelectManager->SetChecked(false);
    dialog_->chkSelectVIP->SetChecked(false);
    EXPECT_EQ(dialog_->SelectedCount(), 0);
    EXPECT_EQ(dialog_->lblGiftValue->Caption(), "0");
    EXPECT_EQ(dialog_->lblSelectCount->Caption(), "您已经选中：0人");
}

TEST_F(GroupGiftTest, APressOnTheTickBoxTogglesTheRowAndItIsDrawnTicked) {
    std::vector<TUserListEntry> users{User(1, 10), User(2, 5)};
    Load(users, 1000);
    dialog_->Show();
    gui_.ProcessMessages();
    TskSkinListView* list = dialog_->lvUserList;
    // The box lies in the 20-pixel first column, not in the row's middle
    // where the nicknames are written.
    const TRect row = list->Layout().ItemRect(0, LVIR_BOUNDS);
    const TPoint centre{row.Left + 10, (row.Top + row.Bottom) / 2};
    // Taken before any press, so it shows the box unticked and no row changed by a click.
    const QImage before = gui_.Render(list);
    gui_.Click(list, {(row.Left + row.Right) / 2, centre.Y});
    EXPECT_FALSE(dialog_->Rows()[0].Ticked);
    // No box edge may be found near the middle of the row, which would mean the box was drawn
    // outside its column.
    EXPECT_NE(TGuiHarness::PixelAt(before, (row.Left + row.Right) / 2 - 6, centre.Y), clGray);
    EXPECT_EQ(TGuiHarness::PixelAt(before, row.Left + 3, centre.Y), clGray);  // the box's left edge
    gui_.Click(list, centre);
    EXPECT_TRUE(dialog_->Rows()[0].Ticked);
    EXPECT_EQ(dialog_->SelectedCount(), 1);
    EXPECT_EQ(dialog_->lblSelectCount->Caption(), "您已经选中：1人");
    const QImage after = gui_.Render(list);
    // The tick is drawn in black inside the box.
    bool ticked = false;
    // Four pixels each way from the centre stay clear of the box's edge, which lies 7 pixels to
    // the left, so black found here belongs to the tick.
    for (int x = centre.X - 4; x <= centre.X + 4; ++x)
        for (int y = centre.Y - 4; y <= centre.Y + 4; ++y)
            ticked = ticked || TGuiHarness::PixelAt(after, x, y) == clBlack;
    EXPECT_TRUE(ticked);
    // Odd rows are grey, even rows white (the focused row light blue).
    const TRect second = list->Layout().ItemRect(1, LVIR_BOUNDS);
    // Sampled close to the corner of the row, away from the text, to meet the background alone.
    EXPECT_EQ(TGuiHarness::PixelAt(after, second.Right - 2, second.Top + 2), TfrmGiveGroupGift::OddRowColor);
    // A press beside the box only selects.
    const TRect name = list->Layout().SubItemRect(1, 2, LVIR_BOUNDS);
    gui_.Click(list, {name.Left + 5, name.Top + 5});
    EXPECT_FALSE(dialog_->Rows()[1].Ticked);
    gui_.Click(list, centre);
    EXPECT_FALSE(dialog_->Rows()[0].Ticked);
    EXPECT_EQ(dialog_->SelectedCount(), 0);
}

TEST_F(GroupGiftTest, TheUserHimselfIsListedButNeverTickedNorSentAGift) {
    // He is a manager of a VIP level: every box would tick him.
    std::vector<TUserListEntry> users{User(1, 10), User(2, 60, 30, 2010), User(3, 5, 30)};
    // Id 2 is the user himself; his key 60 puts him in row 0.
    Load(users, 100000, 2);
    ASSERT_EQ(RowIds(), (std::vector<std::int32_t>{2, 1, 3}));
    dialog_->Show();
    gui_.ProcessMessages();
    struct Case {
        TskSkinCheckRadioBox* box;
        std::vector<bool> ticked;  // rows 2, 1, 3
    } cases[] = {
        {dialog_->chkSelectAll, {false, true, true}},
        {dialog_->chkSelectManager, {false, false, true}},
        {dialog_->chkSelectVIP, {false, false, false}},
        {dialog_->chkSelectBaby, {false, false, false}},
    };
    for (const Case& c : cases) {
        // Each box is checked alone and cleared again at the end of the round, because the ticks
        // follow from all the boxes checked at the time.
        c.box->SetChecked(true);
        std::vector<bool> ticked;
        for (const TGroupGiftRow& row : dialog_->Rows())
            ticked.push_back(row.Ticked);
        EXPECT_EQ(ticked, c.ticked) << c.box->Caption();
        // The count is compared with the rows themselves, so a user who was skipped may not be
        // counted either.
        EXPECT_EQ(dialog_->SelectedCount(), static_cast<int>(std::count(ticked.begin(), ticked.end(), true)));
        c.box->SetChecked(false);
    }

    // A press on his own tick box leaves it clear; the others' still toggle.
    TskSkinListView* list = dialog_->lvUserList;
    const auto tickCentre = [&](int row) {
        const TRect bounds = list->Layout().ItemRect(row, LVIR_BOUNDS);
        return TPoint{bounds.Left + 10, (bounds.Top + bounds.Bottom) / 2};
    };
    gui_.Click(list, tickCentre(0));
    EXPECT_FALSE(dialog_->Rows()[0].Ticked);
    EXPECT_EQ(dialog_->SelectedCount(), 0);
    gui_.Click(list, tickCentre(1));
    EXPECT_TRUE(dialog_->Rows()[1].Ticked);
    // His box does not look like one to tick; the others' are white.
    const QImage shown = gui_.Render(list);
    EXPECT_EQ(TGuiHarness::PixelAt(shown, tickCentre(0).X + 4, tickCentre(0).Y + 4),
              TfrmGiveGroupGift::OwnTickBoxColor);
    // Row 2 was not pressed, so no tick can cover the sampled pixel; row 1 has one by now.
    EXPECT_EQ(TGuiHarness::PixelAt(shown, tickCentre(2).X + 4, tickCentre(2).Y + 4), clWhite);

    // "全选" and send: a gift to each of the others, none to him.
    dialog_->chkSelectAll->SetChecked(true);
    EXPECT_EQ(dialog_->lblSelectCount->Caption(), "您已经选中：2人");
    gui_.Click(dialog_->btnOK, {5, 5});
    // Five intervals are more than two sends need, so a gift to the user himself would have had
    // time to go out.
    gui_.Advance(5 * TfrmGiveGroupGift::SendIntervalMs);
    std::vector<std::int32_t> receivers;
    for (const auto& sent : sent_)
        receivers.push_back(std::get<0>(sent));
    EXPECT_EQ(receivers, (std::vector<std::int32_t>{1, 3}));
}

TEST_F(GroupGiftTest, SendsArePacedOnATimerAndTheBalanceGoesDown) {
    std::vector<TUserListEntry> users;
    for (int id = 1; id <= 5; ++id)
        users.push_back(User(id, static_cast<std::int16_t>(10 - id)));
    Load(users, 1000);
    dialog_->Show();
    dialog_->chkSelectAll->SetChecked(true);
    // Here OnChange is not called: the quantity is read from the box when the button is pressed,
    // as the 2 in the first send shows.
    dialog_->cbbGiftCount->SetText("2");
    gui_.Click(dialog_->btnOK, {5, 5});
    // The first gift goes out with the press itself, without waiting for the timer. It costs 2 *
    // 10, which leaves 980.
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0], std::make_tuple(1, 1, 2));
    EXPECT_EQ(dialog_->UserMoney(), 980);
    EXPECT_EQ(dialog_->lblUserMoney->Caption(), "余额：980");
    EXPECT_TRUE(dialog_->SendTimerRunning());
    // Nothing more before the interval; one more per interval.
    gui_.Advance(TfrmGiveGroupGift::SendIntervalMs - 1);
    EXPECT_EQ(sent_.size(), 1u);
    for (std::size_t n = 2; n <= 5; ++n) {
        gui_.Advance(TfrmGiveGroupGift::SendIntervalMs);
        ASSERT_EQ(sent_.size(), n);
        EXPECT_EQ(std::get<0>(sent_.back()), static_cast<std::int32_t>(n));
    }
    EXPECT_EQ(dialog_->UserMoney(), 900);
    // After the last of the five sends, 5 * 20 spent in all, the timer stops by itself.
    EXPECT_FALSE(dialog_->SendTimerRunning());
    EXPECT_TRUE(dialog_->Visible());  // stays open
    gui_.Advance(10 * TfrmGiveGroupGift::SendIntervalMs);
    EXPECT_EQ(sent_.size(), 5u);
}

TEST_F(GroupGiftTest, SendingStopsWhenTheBalanceNoLongerPaysOrTheDialogCloses) {
    std::vector<TUserListEntry> users{User(1, 3), User(2, 2), User(3, 1)};
    // Below the price: the first ticked user only.
    Load(users, 5);
    dialog_->Show();
    dialog_->chkSelectAll->SetChecked(true);
    gui_.Click(dialog_->btnOK, {5, 5});
    gui_.Advance(5 * TfrmGiveGroupGift::SendIntervalMs);
    EXPECT_EQ(sent_.size(), 1u);
    // The first send goes out although 5 does not pay for a rose, and the balance ends at 0, not
    // at -5.
    EXPECT_EQ(dialog_->UserMoney(), 0);

    // Enough for two roses.
    sent_.clear();
    // 25 falls to 15 and then to 5, which no longer covers the price, so the third user gets
    // nothing.
    Load(users, 25);
    dialog_->chkSelectAll->SetChecked(true);
    gui_.Click(dialog_->btnOK, {5, 5});
    gui_.Advance(5 * TfrmGiveGroupGift::SendIntervalMs);
    EXPECT_EQ(sent_.size(), 2u);

    // Closing cancels what is left, and stops the animation.
    sent_.clear();
    Load(users, 1000);
    dialog_->chkSelectAll->SetChecked(true);
    gui_.Click(dialog_->btnOK, {5, 5});
    // Three are ticked and the first was served by the press, so two wait for the timer.
    EXPECT_EQ(dialog_->PendingSends(), 2u);
    EXPECT_TRUE(dialog_->AnimationRunning());
    gui_.Click(dialog_->btnCancel, {5, 5});
    EXPECT_FALSE(dialog_->Visible());
    EXPECT_EQ(dialog_->PendingSends(), 0u);
    EXPECT_FALSE(dialog_->SendTimerRunning());
    EXPECT_FALSE(dialog_->AnimationRunning());
    gui_.Advance(5 * TfrmGiveGroupGift::SendIntervalMs);
    EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(GroupGiftTest, NothingIsSentWithoutTicksAGiftOrAQuantity) {
    std::vector<TUserListEntry> users{User(1, 3)};
    Load(users, 1000);
    dialog_->Show();
    gui_.Click(dialog_->btnOK, {5, 5});  // nobody ticked
    dialog_->chkSelectAll->SetChecked(true);
    dialog_->cbbGiftCount->SetText("0");
    gui_.Click(dialog_->btnOK, {5, 5});
    dialog_->cbbGiftCount->SetText("-3");
    gui_.Click(dialog_->btnOK, {5, 5});
    // Ticks are still set and the quantity is made valid again below, so the missing gift is the
    // only thing left to hold back the send.
    dialog_->cbbGiftType->SetItemIndex(2);  // a category without priced gifts
    dialog_->cbbGiftType->OnChange(nullptr);
    dialog_->cbbGiftCount->SetText("1");
    EXPECT_EQ(dialog_->SelectedGift(), nullptr);
    gui_.Click(dialog_->btnOK, {5, 5});
    EXPECT_TRUE(sent_.empty());
}

TEST_F(GroupGiftTest, RankIconsStepOnlyWhileTheDialogIsShown) {
    std::vector<TUserListEntry> users{User(1, 3)};
    Load(users, 1000);
    EXPECT_FALSE(dialog_->AnimationRunning());
    // Four steps, not three: the cycle has three icons, so three steps would end on the same icon
    // and hide a running animation.
    gui_.Advance(4 * TfrmGiveGroupGift::AnimationMs);
    EXPECT_EQ(dialog_->Rows()[0].Rank.Current, 0);
    dialog_->Show();
    gui_.Advance(TfrmGiveGroupGift::AnimationMs);
    EXPECT_EQ(dialog_->Rows()[0].Rank.Current, 1);
    // The step must reach the list item too, since that is the image index the list holds for the
    // row.
    EXPECT_EQ(dialog_->lvUserList->Items()[0]->SubItemImages(0), 1);
    dialog_->Close();
    gui_.Advance(4 * TfrmGiveGroupGift::AnimationMs);
    EXPECT_EQ(dialog_->Rows()[0].Rank.Current, 1);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Client/ClientUI/Gift/FrmMyGift.h"
#include "Client/ClientUI/Room/GiftStatistic.h"
#include "Platform/Gui/Component.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"
#include "tests/Client/ClientUI/Emotion/ShippedSkin.h"

using namespace corvane;

namespace {

TGiftTally Tally(std::int32_t user, std::int32_t gift, std::int64_t count, std::int64_t cost,
                 std::int64_t gain, std::int32_t kind = 1, const std::string& name = "玫瑰") {
    TGiftTally tally;
    tally.OtherUserId = user;
    tally.OtherNickName = "用户" + std::to_string(user);
    tally.GiftId = gift;
    tally.GiftKind = kind;
    tally.GiftName = name;
    tally.Count = count;
    tally.Cost = cost;
    tally.Gain = gain;
    return tally;
}

TEST(GiftStatistic, MergesByGiftAndUserWithinEachListAndKeepsCostsPositive) {
    struct Record {
        std::int32_t user, gift;
        std::int64_t count, cost, gain;
        bool received;
    } records[] = {
        {7, 5, 3, 30, 30, true},  {7, 5, 2, 20, 20, true},  {8, 5, 1, 10, 10, true}, {7, 6, 1, 60, 60, true},
        {7, 5, 4, -40, 0, false}, {7, 5, 1, -10, 0, false}, {7, 5, 2, 20, 0, false}, {9, 5, 1, -10, 0, false},
    };
    TGiftStatistic statistic;
    for (const Record& r : records)
        statistic.Add(Tally(r.user, r.gift, r.count, r.cost, r.gain), r.received);

    struct Expect {
        bool received;
        int index;
        std::int32_t user, gift;
        std::int64_t count, cost, gain;
    } expected[] = {
        {true, 0, 7, 5, 5, 50, 50}, {true, 1, 8, 5, 1, 10, 10}, {true, 2, 7, 6, 1, 60, 60},
        {false, 0, 7, 5, 7, 70, 0}, {false, 1, 9, 5, 1, 10, 0},
    };
    EXPECT_EQ(statistic.GetCount(true), 3);
    EXPECT_EQ(statistic.GetCount(false), 2);
    for (const Expect& e : expected) {
        const TGiftTally* tally = statistic.GetItem(e.index, e.received);
        ASSERT_NE(tally, nullptr);
        SCOPED_TRACE(std::to_string(e.received) + "/" + std::to_string(e.index));
        EXPECT_EQ(tally->OtherUserId, e.user);
        EXPECT_EQ(tally->GiftId, e.gift);
        EXPECT_EQ(tally->Count, e.count);
        EXPECT_EQ(tally->Cost, e.cost);
        EXPECT_EQ(tally->Gain, e.gain);
    }
    EXPECT_EQ(statistic.GetItem(3, true), nullptr);
    EXPECT_EQ(statistic.GetItem(-1, false), nullptr);
}

TEST(GiftStatistic, NamesStayAsFirstRecordedAndAreCutOnWholeCharacters) {
    TGiftStatistic statistic;
    TGiftTally first = Tally(7, 5, 1, 10, 10, 1, "一二三四五六七八九十一二三四五六七八九十");
    first.OtherNickName = "很长的昵称很长的昵称很长的昵称很长的昵称";
    statistic.Add(first, true);
    TGiftTally later = Tally(7, 5, 1, 10, 10, 1, "别的名字");
    later.OtherNickName = "改了名";
    statistic.Add(later, true);
    const TGiftTally& tally = *statistic.GetItem(0, true);
    EXPECT_EQ(tally.GiftName, "一二三四五六七八九十一二三四五");       // 30 bytes
    EXPECT_EQ(tally.OtherNickName, "很长的昵称很长的昵称很长的昵称");  // 30 of 31 bytes: no half character
    EXPECT_EQ(tally.Count, 2);
}

// Hears when a component is freed.
class TFreeWatch : public TComponent {
public:
    TFreeWatch() : TComponent(nullptr) {}
    bool freed = false;

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (operation == opRemove)
            freed = true;
    }
};

class MyGiftTest : public testing::Test {
protected:
    static std::vector<std::vector<std::string>> Rows(TskSkinListView* list) {
        std::vector<std::vector<std::string>> rows;
        for (int i = 0; i < list->Items().Count(); ++i) {
            TListItem* item = list->Items()[i];
            std::vector<std::string> row{item->Caption()};
            for (int s = 0; s < item->SubItems().Count(); ++s)
                row.push_back(item->SubItems()[s]);
            rows.push_back(row);
        }
        return rows;
    }

    TGuiHarness gui_;
    emogift_test::TShippedSkin skin_;
};

using TRows = std::vector<std::vector<std::string>>;

TEST_F(MyGiftTest, PagesShowTheTalliesWithTotalsOnlyAboveZero) {
    struct Case {
        std::vector<std::pair<TGiftTally, bool>> tallies;
        TRows received;
        TRows given;
    } cases[] = {
        {{{Tally(7, 5, 3, 300, 150, 3, "金币"), true},
          {Tally(8, 1, 2, 20, 20, 1, "玫瑰"), true},
          {Tally(7, 5, 2, 200, 100, 3, "金币"), true}},
         {{"金币", "用户7(7)", "5", "250", "0"},
          {"玫瑰", "用户8(8)", "2", "0", "20"},
          {"总计", "", "", "250", "20"}},
         {}},
        // Only point gifts: the coin total reads 0.
        {{{Tally(8, 1, 2, 20, 20), true}},
         {{"玫瑰", "用户8(8)", "2", "0", "20"}, {"总计", "", "", "0", "20"}},
         {}},
        // Negative costs as the engine may report them, merged twice.
        {{{Tally(9, 1, 1, -10, 0), false},
          {Tally(9, 1, 2, -20, 0), false},
          {Tally(4, 2, 1, 20, 0, 1, "掌声"), false}},
         {},
         {{"玫瑰", "用户9(9)", "3", "30"}, {"掌声", "用户4(4)", "1", "20"}, {"总计", "", "", "50"}}},
        // Nothing above zero: no totals rows.
        {{{Tally(8, 1, 1, 0, 0), true}, {Tally(9, 1, 1, 0, 0), false}},
         {{"玫瑰", "用户8(8)", "1", "0", "0"}},
         {{"玫瑰", "用户9(9)", "1", "0"}}},
    };
    auto* window = new TfrmMyGift(nullptr, TfrmMyGift::TOnClose::Free);
    EXPECT_EQ(window->Caption(), "我的礼物");
    EXPECT_EQ(window->ClientWidth(), TfrmMyGift::DialogWidth);
    for (const Case& c : cases) {
        TGiftStatistic statistic;
        for (const auto& [tally, received] : c.tallies)
            statistic.Add(tally, received);
        window->LoadStatistic(statistic);
        // Loading again (a room reloads at every record) changes nothing.
        window->LoadStatistic(window->Statistic());
        EXPECT_EQ(Rows(window->lvReceiveGift), c.received);
        EXPECT_EQ(Rows(window->lvGiveGift), c.given);
    }
    delete window;
}

TEST_F(MyGiftTest, OpensOnTheGivenPageWhenOnlyGiftsWereGiven) {
    struct Case {
        bool received, given;
        bool onGivenPage;
    } cases[] = {{false, true, true}, {true, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        auto* window = new TfrmMyGift(nullptr, TfrmMyGift::TOnClose::Hide);
        TGiftStatistic statistic;
        if (c.received)
            statistic.Add(Tally(1, 1, 1, 10, 10), true);
        if (c.given)
            statistic.Add(Tally(2, 1, 1, 10, 0), false);
        window->LoadStatistic(statistic);
        window->Show();
        gui_.ProcessMessages();
        EXPECT_EQ(window->pcMyGift->ActivePage(), c.onGivenPage ? window->tsGiveGift : window->tsReceiveGift);
        delete window;
    }
}

TEST_F(MyGiftTest, TheHallsWindowFreesItselfAndTheRoomsIsOnlyHidden) {
    struct Case {
        TfrmMyGift::TOnClose onClose;
        bool freed;
    } cases[] = {{TfrmMyGift::TOnClose::Hide, false}, {TfrmMyGift::TOnClose::Free, true}};
    for (const Case& c : cases) {
        auto* owner = gui_.App().CreateForm<TForm>();
        auto* window = new TfrmMyGift(owner, c.onClose);
        TFreeWatch watch;
        window->FreeNotification(&watch);
        const bool& freed = watch.freed;
        TGiftStatistic statistic;
        statistic.Add(Tally(2, 1, 1, 10, 0), false);
        window->LoadStatistic(statistic);
        window->Show();
        window->Close();
        EXPECT_TRUE(gui_.ProcessEventsUntil([&] { return freed || !c.freed; }, 5000));
        EXPECT_EQ(freed, c.freed);
        if (!freed) {
            EXPECT_FALSE(window->Visible());
            window->RemoveFreeNotification(&watch);
        }
        delete owner;
    }
}

}  // namespace

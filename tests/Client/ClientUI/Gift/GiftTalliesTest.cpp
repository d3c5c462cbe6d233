/*
 * Drives the gift window through its real controls: tallies go into a TGiftStatistic,
 * LoadStatistic turns them into list rows, and the tests read back the rows, the page opened
 * first, or what becomes of the window when it closes. A flag given with each tally decides
 * whether it belongs to the received or the given list. The fixture holds the GUI harness and the
 * skin, while every test creates its windows and sees to their end itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Client/ClientUI/Gift/frmMyGift.h"
#include "Client/ClientUI/Shell/GiftStatistic.h"
#include "Platform/Gui/Component.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"
#include "tests/Client/ClientUI/Emotion/ShippedSkin.h"
#include "tests/support/FreeWatch.h"
#include "tests/support/GiftTally.h"

using namespace corvane;

namespace {

using test_support::Tally;
using test_support::TFreeWatch;

class MyGiftTest : public testing::Test {
protected:
    // Flattens a list to text, the caption first and then the sub-items in order, so that a whole
    // page compares with one expected table.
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

    // Members are built in declaration order, so the harness exists before the skin and outlives
    // it.
    TGuiHarness gui_;
    emogift_test::TShippedSkin skin_;
};

using TRows = std::vector<std::vector<std::string>>;

TEST_F(MyGiftTest, PagesShowTheTalliesWithTotalsOnlyAboveZero) {
    struct Case {
        // The bool is true for a received gift. In the first case the two 金币 tallies of user 7
        // merge into one row: 3 + 2 gives the count 5, and 150 + 100 the amount 250.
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
    // One window serves all the cases, so a row left over from an earlier load would show up as a
    // mismatch in the next.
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
    // The window was never closed, so its Free mode has not acted and the test must delete it.
    delete window;
}

TEST_F(MyGiftTest, OpensOnTheGivenPageWhenOnlyGiftsWereGiven) {
    struct Case {
        bool received, given;
        bool onGivenPage;
    } cases[] = {{false, true, true}, {true, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        // A new window for each case keeps the page chosen for one from carrying over to the next.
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
        watch.Watch(window);
        // A reference, so that the wait and the checks below read the watch's present state and
        // not an early copy.
        const bool& freed = watch.freed;
        TGiftStatistic statistic;
        statistic.Add(Tally(2, 1, 1, 10, 0), false);
        window->LoadStatistic(statistic);
        window->Show();
        // Escape in its list closes it as its close button does.
        window->lvReceiveGift->Perform(WM_KEYDOWN, VK_ESCAPE);
        // For the hiding window the condition holds at once; only the window that frees itself is
        // waited for.
        EXPECT_TRUE(gui_.ProcessEventsUntil([&] { return freed || !c.freed; }, 5000));
        EXPECT_EQ(freed, c.freed);
        // Once freed, the pointer dangles, so only the hidden window may be touched. The watch is
        // taken off it before the owner is deleted.
        if (!freed) {
            EXPECT_FALSE(window->Visible());
            window->RemoveFreeNotification(&watch);
        }
        delete owner;
    }
}

}  // namespace

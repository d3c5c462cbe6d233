/*
 * Exercises the table of private video windows, the list of viewers and the dialog over that list,
 * with a GUI harness and fake AV engines. PriMicMngTest opens TframeAVShow windows on a shown room
 * form, hands them to the table and checks their slots, places and lifetimes. The engines' call
 * log and the FreeWatch count reveal the closing and freeing. The viewer list is tested on its
 * own, without a harness. PersonMicDialogTest then fills the dialog from such a list and collects
 * the ids that its OnDisconnect hands out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Client/ClientUI/AV/AVShowFrame.h"
#include "Client/ClientUI/AV/PersonMicManage.h"
#include "Client/ClientUI/AV/PriMicMng.h"
#include "Client/ClientUI/AV/frmPersonMic.h"
#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Platform/Gui/Strings.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Controls/SkinListView.h"
#include "tests/support/Media/FakeAVEngine.h"

using namespace corvane;
using corvane::media::test::FakeAVEngines;

namespace {

// Counts watched components as they are destroyed, so a test can tell a freed window from one
// merely dropped from the table without touching a dead pointer.
class FreeWatch : public TComponent {
public:
    FreeWatch() : TComponent(nullptr) {}
    void Watch(TComponent* component) { component->FreeNotification(this); }
    int freed = 0;

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        // Notification also reports insertions, so only opRemove may raise the count.
        if (operation == opRemove)
            ++freed;
    }
};

class PriMicMngTest : public ::testing::Test {
protected:
    void SetUp() override {
        room = gui.App().CreateForm<TForm>();
        room->SetBounds(0, 0, 1008, 720);
        room->Show();
        table.SetWindowSize(W, H);
    }
    // Makes an opened window owned by the room. The fake engine factory has to be in place before
    // OpenAV, which needs an engine, and the watch starts here so that each window handed out is
    // counted when it goes.
    TframeAVShow* Window(int userId) {
        auto* w = new TframeAVShow(room);
        w->SetEngineFactory(engines.Factory(), {});
        w->SetParent(room);
        w->OpenAV(false, userId, "u" + std::to_string(userId), 1, 100, 2, "10.0.0.1", 7000, 100, 0);
        watch.Watch(w);
        return w;
    }

    static constexpr int W = 242;
    static constexpr int H = 206;
    // Members are destroyed in reverse order: the table goes first, while the watch, the engines
    // and the GUI its windows use are still alive.
    TGuiHarness gui;
    FakeAVEngines engines;
    FreeWatch watch;
    TForm* room = nullptr;
    TPriMicMng table;
};

TEST_F(PriMicMngTest, SlotsFillTheLowestFreeAndLieInAGridOfThree) {
    EXPECT_EQ(table.Add(1, Window(1)), 0);
    EXPECT_EQ(table.Add(2, Window(2)), 1);
    EXPECT_EQ(table.Add(3, Window(3)), 2);
    table.Remove(2);
    // Remove(2) emptied slot 1, so user 4 gets 1 rather than the next unused slot 3.
    EXPECT_EQ(table.Add(4, Window(4)), 1);
    EXPECT_EQ(table.GetLeft(1), W + 248);
    EXPECT_EQ(table.GetTop(1), 105);

    // Left is (slot % 3) * W + 248 and top is (slot / 3) * H + 105. Slot 5 lies in column 2 of row
    // 1: 2 * 242 + 248 = 732 and 206 + 105 = 311.
    struct Case {
        int slot, left, top;
    } cases[] = {{0, 248, 105},
                 {2, 2 * W + 248, 105},
                 {3, 248, H + 105},
                 {5, 2 * W + 248, H + 105},
                 {8, 2 * W + 248, 2 * H + 105},
                 {9, 248, 3 * H + 105}};
    for (const Case& c : cases) {
        EXPECT_EQ(table.GetLeft(c.slot), c.left) << c.slot;
        EXPECT_EQ(table.GetTop(c.slot), c.top) << c.slot;
    }
}

// User 7 holds slot 0, so ids 100 to 108 take slots 1 to 9, which is id - 99. That makes ten
// windows, and the next user gets -1 and leaves no entry behind.
TEST_F(PriMicMngTest, ASecondWindowOfAUserAndAnEleventhAreRefused) {
    TframeAVShow* first = Window(7);
    EXPECT_EQ(table.Add(7, first), 0);
    EXPECT_EQ(table.Add(7, Window(7)), -1);
    EXPECT_EQ(table.Window(7), first);
    for (int id = 100; id < 109; ++id)
        EXPECT_EQ(table.Add(id, Window(id)), id - 99);
    EXPECT_EQ(table.Count(), 10);
    EXPECT_EQ(table.Add(200, Window(200)), -1);
    EXPECT_EQ(table.Window(200), nullptr);
    EXPECT_EQ(table.Count(), 10);
}

TEST_F(PriMicMngTest, RemovingClosesTheStreamAndFreesTheWindow) {
    TframeAVShow* w = Window(5);
    table.Add(5, w);
    // Opening the window has already logged engine calls; clearing them leaves just what Remove
    // causes.
    engines.Calls().clear();
    table.Remove(5);
    EXPECT_EQ(engines.Calls(), std::vector<std::string>{"Close"});
    EXPECT_EQ(table.Window(5), nullptr);
    EXPECT_EQ(table.Count(), 0);
    // The entry is gone at once, but the free is checked after the queue has run, so a release
    // deferred to a message counts too.
    gui.ProcessMessages();
    EXPECT_EQ(watch.freed, 1);
    // Unknown users are ignored.
    table.Remove(5);
    table.SetUserName(5, "x");
}

TEST_F(PriMicMngTest, RenamingReachesTheUsersWindow) {
    TframeAVShow* w = Window(5);
    table.Add(5, w);
    table.SetUserName(5, "新名字");
    EXPECT_EQ(w->NickName(), "新名字");
    EXPECT_EQ(w->lblName->Caption(), "新名字");
}

TEST_F(PriMicMngTest, ClearAndTheTablesEndFreeEveryWindow) {
    for (int id = 1; id <= 3; ++id)
        table.Add(id, Window(id));
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    gui.ProcessMessages();
    EXPECT_EQ(watch.freed, 3);
    EXPECT_EQ(engines.record->alive, 0);
    {
        // The room owns this window and outlives the block, so the fourth free can come only from
        // the table's destructor.
        TPriMicMng scoped;
        scoped.Add(9, Window(9));
    }
    gui.ProcessMessages();
    EXPECT_EQ(watch.freed, 4);
}

TPersonMicInfo Viewer(int id, const std::string& nick, std::uint16_t level, double days) {
    return {id, nick, level, 1, TDateTime(days)};
}

// A second Add with a known id changes nothing: user 30 keeps the first nickname and connect time
// and stays ahead of user 10. Removing the unknown id 999 is harmless.
TEST(PersonMicManageTest, ViewersKeepTheirOrderAndTheirFirstRecord) {
    TPersonMicManage list;
    list.Add(Viewer(30, "甲", 100, 1.5));
    list.Add(Viewer(10, "乙", 1020, 1.6));
    list.Add(Viewer(30, "甲again", 100, 2.0));
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetItem(0).UserId, 30);
    EXPECT_EQ(list.GetItem(0).NickName, "甲");
    EXPECT_EQ(list.GetItem(0).ConnectTime, TDateTime(1.5));
    EXPECT_EQ(list.GetItem(1).UserId, 10);
    list.Remove(30);
    list.Remove(999);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetItem(0).UserId, 10);
}

// The limit counts GBK bytes, not characters. Forty one-byte letters are cut to 31, while two-byte
// characters stop at 15, or 30 bytes, because a sixteenth would end at byte 32 and must not be
// split.
TEST(PersonMicManageTest, NicknamesAreCutToWholeCharactersWithin31Bytes) {
    TPersonMicManage list;
    list.Add(Viewer(1, std::string(40, 'a'), 100, 1));
    list.Add(Viewer(2, "一二三四五六七八九十一二三四五六", 100, 1));  // 16 characters, 32 GBK bytes
    EXPECT_EQ(list.GetItem(0).NickName, std::string(31, 'a'));
    EXPECT_EQ(list.GetItem(1).NickName, "一二三四五六七八九十一二三四五");
}

class PersonMicDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner = gui.App().CreateForm<TForm>();
        dialog = new TfrmPersonMic(owner, nullptr);
        dialog->OnDisconnect = [this](int id) { cut.push_back(id); };
    }
    TListItems& Rows() { return dialog->lvPersonMic->Items(); }

    TGuiHarness gui;
    TForm* owner = nullptr;
    TfrmPersonMic* dialog = nullptr;
    std::vector<int> cut;
};

TEST_F(PersonMicDialogTest, RowsShowEachViewerWithLevelNameAndTime) {
    EXPECT_EQ(dialog->Caption(), "我的私麦");
    EXPECT_EQ(dialog->ClientWidth(), 364);
    EXPECT_EQ(dialog->ClientHeight(), 301);
    EXPECT_EQ(dialog->Label1->Caption(), "正在观看您私麦的用户：");
    TPersonMicManage list;
    const TDateTime nineOhSeven = *TDateTime::FromCalendar({2024, 3, 5, 9, 7, 3, 0});
    list.Add({501, "观众", 1020, 1, nineOhSeven});
    list.Add({502, "第二", 100, 1, nineOhSeven});
    dialog->SetManage(&list);
    ASSERT_EQ(Rows().Count(), 2);
    TListItem* row = Rows().Item(0);
    EXPECT_EQ(row->Caption(), "501");
    ASSERT_EQ(row->SubItems().Count(), 3);
    EXPECT_EQ(row->SubItems()[0], "观众");
    EXPECT_EQ(row->SubItems()[1], GetLevelName(1020));
    EXPECT_EQ(row->SubItems()[2], "09:07:03");
    EXPECT_EQ(Rows().Item(1)->Caption(), "502");

    // A refill clears the ticks.
    Rows().Item(0)->SetChecked(true);
    dialog->SetManage(&list);
    EXPECT_FALSE(Rows().Item(0)->Checked());
}

// Rows go from the last to the first, so deleting one does not shift those still to be visited. Of
// 11, 12, 13 and 14, rows 3, 1 and 0 are ticked: 14 and 12 are reported in that order, row 0 is
// only deleted, and 13 remains.
TEST_F(PersonMicDialogTest, DisconnectCutsTickedViewersFromTheBottomUp) {
    TPersonMicManage list;
    for (int id : {11, 12, 13, 14})
        list.Add({id, "v" + std::to_string(id), 100, 1, TDateTime(1)});
    dialog->SetManage(&list);
    Rows().Item(1)->SetChecked(true);
    Rows().Item(3)->SetChecked(true);
    // A row whose caption is no positive number goes without a call.
    Rows().Item(0)->SetCaption("abc");
    Rows().Item(0)->SetChecked(true);
    dialog->btnCutPersonMicClick();
    EXPECT_EQ(cut, (std::vector<int>{14, 12}));
    ASSERT_EQ(Rows().Count(), 1);
    EXPECT_EQ(Rows().Item(0)->Caption(), "13");
    // The records stay until the engine reports the viewers gone.
    EXPECT_EQ(list.GetCount(), 4);
}

}  // namespace

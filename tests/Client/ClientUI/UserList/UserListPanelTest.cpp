/*
 * Drives a user list panel the way a program and its user would: entries are added and changed by
 * id, tabs clicked, queries typed, the pointer moved and the clock advanced, and the list view's
 * rows are read back. Role, star and level give a sort key and a rank icon; the tab and the query
 * then decide which entries have a row. Captions count entries whether or not they are shown. Much
 * of the checking is about what must stay in step: row order, counters, icons, and the timer that
 * moves the rank icons.
 */
#include "Client/ClientUI/UserList/UserListPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/ShellGui/ZorvHintWindow.h"
#include "Client/ClientUI/UserList/UserListRowPainter.h"
#include "Common/Utility/DisplayNames.h"
#include "Platform/Base/ListMessages.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/ListView.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/WindowSystem.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Controls/SkinScrollBar.h"
#include "Skin/Tabs/PngImageList.h"
#include "Skin/Tabs/PngImageStorage.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"

using namespace corvane;

namespace {

using Ids = std::vector<int>;

// The defaults describe an ordinary member (sort key 10, rank icon 47), so a test spells out just
// what differs.
struct User {
    int id;
    std::string nickname;
    int role = 1;
    int level = 100;
    int star = 0;
    // Values above 0 put the user in the microphone queue; -1 and 0 both mean not queued.
    int mic = -1;
    bool camera = false;
    bool banned = false;
    bool hidden = false;
    int face = 3;
};

// Reads results from the list view's items rather than from the panel's entries, so a test sees
// what is displayed. FindUser reaches entries that have no row.
class UserListPanelTest : public testing::Test {
protected:
    void SetUp() override {
        form = gui.App().CreateForm<TForm>();
        form->SetBounds(0, 0, 400, 500);
        icons = new TImageList(form);
        icons->SetSize(16, 16);
        panel = new TUserListPanel(form);
        panel->SetParent(form);
        panel->SetBounds(0, 0, 300, 460);
        panel->SetImageLists(icons, nullptr, nullptr);
        // Id 1 is the panel's own user, for whom selection is not reported. Tests give other users
        // higher ids.
        panel->SetUserID(1);
        panel->OnSelectUser = [this](TObject* sender, int id, const std::string& nick) {
            // The sender is kept as a flag: it is null when the selected user is listed but has no
            // row at the moment.
            selections.push_back({sender != nullptr, id, nick});
        };
        panel->OnSelectUserToGift = [this](TObject*, int id, const std::string&) { gifts.push_back(id); };
        form->Show();
        gui.ProcessMessages();
    }

    void Add(const User& u) {
        // The third argument stays at -1 here; the painting test calls AddUser itself with 0 to
        // get a seal.
        panel->AddUser(u.id, u.nickname, -1, u.banned, u.hidden, u.camera, u.face, u.mic, u.star, u.level,
                       u.role);
    }
    TListItems& Items() { return panel->ListView()->Items(); }
    Ids Shown() {
        Ids ids;
        for (int i = 0; i < Items().Count(); ++i)
            ids.push_back(TUserListPanel::EntryOf(Items().Item(i))->UserId);
        return ids;
    }
    // Null when the user has no row on the current tab or under the current query, even though the
    // panel still lists him.
    TListItem* ItemOf(int id) {
        for (int i = 0; i < Items().Count(); ++i)
            if (TUserListPanel::EntryOf(Items().Item(i))->UserId == id)
                return Items().Item(i);
        return nullptr;
    }
    // Rank, microphone and face icons of a shown user.
    std::vector<int> Icons(int id) {
        TListItem* item = ItemOf(id);
        if (!item)
            return {};
        // The last two are images of sub-items, so sub-item 0 is column 1 and sub-item 1 is column
        // 2.
        return {item->ImageIndex(), item->SubItemImages(0), item->SubItemImages(1)};
    }
    std::vector<std::string> Captions() {
        auto* pc = panel->PageControl();
        return {pc->Pages(0)->Caption(), pc->Pages(1)->Caption(), pc->Pages(2)->Caption()};
    }
    // The middle of column `column` of the row of `id`, in the list's client coordinates.
    TPoint CellPoint(int id, int column) {
        const TListViewLayout layout = panel->ListView()->Layout();
        const int index = ItemOf(id)->Index();
        // Needs a shown user, since the item is dereferenced. Column 0 borrows the cell of column
        // 1 for its vertical extent and gets a fixed x.
        const TRect r = layout.SubItemRect(index, std::max(column, 1), LVIR_BOUNDS);
        if (column == 0)
            return {10, (r.Top + r.Bottom) / 2};  // the rank icon, the row's first 20 pixels
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    void SelectTab(int index) {
        const TRect tab = panel->PageControl()->GetItemRect(index);
        // A real click on the tab, followed by the messages, so the panel reacts through its own
        // handlers as it does for a user.
        gui.Click(panel->PageControl(), {(tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2});
        gui.ProcessMessages();
    }

    struct Selection {
        bool withItem;
        int id;
        std::string nickname;
        friend bool operator==(const Selection&, const Selection&) = default;
    };
    // Declared first: the form comes from it, and it is destroyed after the members below.
    TGuiHarness gui;
    TForm* form = nullptr;
    TImageList* icons = nullptr;
    TUserListPanel* panel = nullptr;
    std::vector<Selection> selections;
    Ids gifts;
};

TEST(UserListRanks, SortKeysBadgesAndRankIcons) {
    struct Case {
        int role, star, level;
        int key, badge, rankBase;
    } cases[] = {
        {1, 0, 100, 10, 0, 47},       {1, 0, 1010, 60, 0, 59},      {1, 0, 1022, 51, 0, 79},
        {1, 0, 1060, 50, 0, 79},      {1, 0, 1023, 46, 0, 155},     {1, 0, 1080, 43, 0, 163},
        {1, 0, 2015, 120, 0, 103},    {1, 0, 2016, 10, 0, 107},     {1, 2016, 2010, 130, 0, 107},
        {1, 2023, 2099, 130, 0, 107}, {1, 2016, 2030, 155, 0, 107}, {1, 2024, 2010, 70, 0, 83},
        {1, 0, 2500, 68, 0, 127},     {1, 0, 9999, 10, 0, -1},      {25, 0, 100, 68, 1, 127},
        {30, 0, 100, 10, 1, 47},      {30, 0, 1050, 230, 0, 75},    {49, 0, 100, 160, 0, 47},
        {50, 0, 100, 170, 0, 127},    {60, 0, 100, 20, 1, 131},     {70, 0, 2010, 30, 1, 135},
        {80, 0, 100, 32, 1, 159},     {100, 0, 2500, 280, 0, 143},  {200, 0, 100, 270, 0, 147},
        {235, 0, 100, 35, 1, 67},     {255, 0, 100, 40, 1, 139},    {255, 0, 2500, 40, 1, 127},
        {24, 0, 100, 10, 0, 47},      {0x132, 0, 100, 170, 0, 127},
    };
    // The three functions are static, so no panel is needed. The rows probe boundaries: role 24 is
    // an ordinary member while 25 gets key 68 and a badge; level 2015 gives 120 while 2016 gives
    // 10. Role 0x132 behaves as 0x32 = 50 (key 170, icon 127), so the low byte decides. An icon
    // base of -1 means no rank icon.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "role " << c.role << " star " << c.star << " level " << c.level);
        EXPECT_EQ(TUserListPanel::SortKey(c.role, c.star, c.level), c.key);
        EXPECT_EQ(TUserListPanel::ManagerBadge(c.role, c.level), c.badge);
        EXPECT_EQ(TUserListPanel::RankIconBase(c.role, c.star, c.level), c.rankBase);
    }
}

TEST_F(UserListPanelTest, RowsStayInDescendingKeyOrderWithArrivalOrderForEqualKeys) {
    Add({10, "站长", 255});
    Add({11, "客服", 235});
    Add({12, "运营", 80});
    Add({13, "主持", 1, 2015});
    // The keys are 120 for the host, then 40, 35 and 32 for roles 255, 235 and 80.
    EXPECT_EQ(Shown(), (Ids{13, 10, 11, 12}));
    Add({14, "甲"});
    Add({15, "乙"});
    Add({16, "丙", 1, 2015});
    // The new host has key 120 as well and goes behind the first one but ahead of 10; the two
    // plain members, with key 10, go to the end in the order they came.
    EXPECT_EQ(Shown(), (Ids{13, 16, 10, 11, 12, 14, 15}));
    EXPECT_EQ(Items().Item(0)->SubItems()[2], "主持");
    // Sub-item 2 is column 3, the nickname, and sub-item 3 is column 4, the id as text.
    EXPECT_EQ(Items().Item(0)->SubItems()[3], "13");
}

TEST_F(UserListPanelTest, CountersFollowEnteringLeavingRolesAndMicrophones) {
    EXPECT_EQ(Captions(), (std::vector<std::string>{"全部/0", "管理/0", "麦序/0"}));
    Add({20, "a"});
    Add({21, "b", 30});
    Add({22, "c", 1, 100, 0, 1});
    Add({0, "zero"});  // ids above 0 only are counted
    EXPECT_EQ(Captions(), (std::vector<std::string>{"全部/3", "管理/1", "麦序/1"}));
    // Role 20 is below the managers' range, so the count drops though the user stays.
    panel->SetRole(21, 20);
    EXPECT_EQ(Captions()[1], "管理/0");
    panel->SetRole(20, 30);
    EXPECT_EQ(Captions()[1], "管理/1");
    panel->SetMicKind(20, 2);
    // User 20 has joined the queue and 22 leaves it, so the count stays at 1. The step from -1 to
    // 0 must not count as leaving a second time.
    panel->SetMicKind(22, -1);
    panel->SetMicKind(22, 0);  // no change of being queued
    EXPECT_EQ(Captions()[2], "麦序/1");
    // This user is by now counted in all three captions, so his leaving has to lower each by one.
    panel->RemoveUser(20);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"全部/2", "管理/0", "麦序/0"}));
    panel->ClearUsers();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"全部/0", "管理/0", "麦序/0"}));
    EXPECT_EQ(Items().Count(), 0);
    EXPECT_EQ(panel->FindUser(21), nullptr);
}

TEST_F(UserListPanelTest, TabsShowTheirUsersAndTheQueueOnlyAfterTheTabShowsAgain) {
    Add({30, "member"});
    Add({31, "manager", 25});
    Add({32, "talker", 1, 100, 0, 1});
    SelectTab(1);
    EXPECT_EQ(panel->CurrentTab(), TUserListPanel::tabManager);
    EXPECT_EQ(Shown(), (Ids{31}));
    // There is one list view, and it is moved onto the sheet of the tab that is chosen.
    EXPECT_EQ(panel->ListView()->Parent(), static_cast<TWinControl*>(panel->PageControl()->Pages(1)));
    SelectTab(2);
    EXPECT_EQ(Shown(), (Ids{32}));
    // The caption follows at once, but the rows of the open tab are left alone until the tab is
    // shown again.
    panel->SetMicKind(30, 1);
    EXPECT_EQ(Captions()[2], "麦序/2");
    EXPECT_EQ(Shown(), (Ids{32}));  // not moved between tabs
    SelectTab(0);
    SelectTab(2);
    EXPECT_EQ(Shown(), (Ids{30, 32}));  // rebuilt in order of arrival
    // A newly added user is tested against the open tab straight away: the queued one gets a row,
    // the other does not.
    Add({33, "late", 1, 100, 0, 3});
    Add({34, "quiet"});
    EXPECT_EQ(Shown(), (Ids{30, 32, 33}));
}

TEST_F(UserListPanelTest, IconsByStateAndPrivilege) {
    Add({40, "mic", 1, 100, 0, 2});
    Add({41, "camera", 1, 1010, 0, -1, true});
    Add({42, "banned", 1, 100, 0, -1, false, true});
    Add({43, "bad face", 1, 9999, 0, -1, false, false, false, 39});
    Add({44, "vice owner", 49});
    Add({45, "owner", 50});
    // Microphone kind k shows cell 41 + k, so kind 2 gives 43; a camera without a microphone shows
    // 41.
    EXPECT_EQ(Icons(40), (std::vector<int>{47, 43, 3}));
    EXPECT_EQ(Icons(41), (std::vector<int>{59, 41, 3}));
    EXPECT_EQ(Icons(42), (std::vector<int>{47, -1, 39}));
    // Cell 39 marks a banned user, so a user who brings 39 as his own face gets face 0 instead.
    // Level 9999 has no rank icon.
    EXPECT_EQ(Icons(43), (std::vector<int>{-1, -1, 0}));
    EXPECT_EQ(Icons(44), (std::vector<int>{47, -1, 123}));
    EXPECT_EQ(Icons(45), (std::vector<int>{127, -1, 151}));

    // A privileged user's rank animation moves to the face column, unless he is banned.
    ASSERT_TRUE(IsPrivilegedUser(1, 1060));
    Add({46, "admin", 1, 1060, 0, -1, true});
    Add({47, "muted admin", 1, 1060, 0, -1, false, true});
    Add({48, "talking admin", 1, 1060, 0, 1});
    // 79 is the rank icon base of level 1060, now in the face column. The camera of a privileged
    // user is not shown, though a microphone is.
    EXPECT_EQ(Icons(46), (std::vector<int>{-1, -1, 79}));
    EXPECT_EQ(Icons(47), (std::vector<int>{-1, -1, 39}));
    EXPECT_EQ(Icons(48), (std::vector<int>{-1, 42, 79}));

    // The microphone hides the camera icon in the shared column; once it is given up the camera
    // has to come back from the entry's state.
    panel->SetMicKind(41, 3);
    EXPECT_EQ(Icons(41)[1], 44);
    panel->SetMicKind(41, -1);
    EXPECT_EQ(Icons(41)[1], 41);  // the camera again
    panel->SetMicKind(48, -1);
    EXPECT_EQ(Icons(48)[1], -1);
    panel->SetChatBanned(40, true);
    // The banned picture covers the face without replacing the stored index, so lifting the ban
    // brings 3 back.
    EXPECT_EQ(Icons(40)[2], 39);
    panel->SetChatBanned(40, false);
    EXPECT_EQ(Icons(40)[2], 3);
    panel->SetSeal(40, 4);
    EXPECT_EQ(panel->FindUser(40)->SealPicture, 4);
}

TEST_F(UserListPanelTest, RankIconsCycleEveryQuarterSecond) {
    Add({50, "host", 1, 2015});
    Add({51, "admin", 1, 1060});
    std::vector<int> ranks, faces;
    for (int step = 0; step < 6; ++step) {
        ranks.push_back(Icons(50)[0]);
        faces.push_back(Icons(51)[2]);
        // 249 ms must change nothing and the 250th must, which pins the period from both sides.
        gui.Advance(249);
        EXPECT_EQ(Icons(50)[0], ranks.back()) << "before its time";
        gui.Advance(1);
    }
    // The host's base is 103 and a cycle has four phases, so after 106 comes 103 again.
    EXPECT_EQ(ranks, (std::vector<int>{103, 104, 105, 106, 103, 104}));
    EXPECT_EQ(faces, (std::vector<int>{79, 80, 81, 82, 79, 80}));
    EXPECT_EQ(Icons(50)[2], 3);  // fixed icons stay
}

// The icon list's cells as the resource pack has them: each phase of a rank
// animation looks different, but the last phase may look like the first.
// `same(cell)` says which earlier cell a cell copies (-1: its own look).
void FillCells(TImageList& list, const std::function<int(int)>& same) {
    // The cells are drawn by the callback, which keeps its own copy of `same` and so does not
    // depend on the caller's function object.
    list.AddLater(60, [same](int cell) {
        TPixelImage image(16, 16, 32);
        const int look = same(cell) >= 0 ? same(cell) : cell;
        // Place and colour of the one opaque pixel both follow from the look: look 47 sets pixel
        // (15, 2) to the value 48. Two cells compare equal exactly when their looks are equal.
        image.SetPixel(look % 16, look / 16, 0xFF000000u | static_cast<std::uint32_t>(look + 1));
        return image;
    });
}

TEST_F(UserListPanelTest, RankIconsRepaintOnlyWhenTheirLookChanges) {
    // Level 100 cycles the cells 47..50; the last phase looks like the first.
    FillCells(*icons, [](int cell) { return cell == 50 ? 47 : -1; });
    const auto timers = [] { return TWindowSystem::Instance().Timers().Count(); };
    // Other parts may have timers of their own, so the test compares with the number before any
    // user entered.
    const int idle = timers();
    Add({70, "member", 1, 100});
    std::vector<int> shown, current;
    for (int step = 0; step < 9; ++step) {
        // The displayed image and the entry's current phase are recorded separately, because they
        // part at phase 50: the row goes back to showing 47 while the entry holds 50.
        shown.push_back(Icons(70)[0]);
        current.push_back(panel->FindUser(70)->Rank.Current);
        gui.Advance(250);
    }
    EXPECT_EQ(shown, (std::vector<int>{47, 48, 49, 47, 47, 48, 49, 47, 47}));
    // The phase that looks like the first is waited out with it: one tick
    // less, and the steps come up to date at the next one.
    EXPECT_EQ(current, (std::vector<int>{47, 48, 49, 50, 50, 48, 49, 50, 50}));
    EXPECT_EQ(timers(), idle + 1);
    panel->RemoveUser(70);
    // Two periods, which leaves room for a pending tick to find nothing to move and stop the
    // timer.
    gui.Advance(500);
    EXPECT_EQ(timers(), idle);

    // A cycle whose phases all look the same moves nothing: no timer at all.
    icons->Clear();
    panel->SetImageLists(icons, nullptr, nullptr);
    FillCells(*icons, [](int cell) { return cell >= 47 && cell <= 50 ? 47 : -1; });
    Add({71, "still", 1, 100});
    gui.Advance(250);
    EXPECT_EQ(timers(), idle) << "a rank icon that does not move needs no tick";
    EXPECT_EQ(Icons(71)[0], 47);
    // Another user's icon that moves still moves beside it.
    Add({72, "vip", 1, 1010});
    gui.Advance(250);
    // Level 1010 starts at 59, so one period takes it to 60. The timer now runs for this user, and
    // the still icon beside it must not be changed.
    EXPECT_EQ(Icons(72)[0], 60);
    EXPECT_EQ(Icons(71)[0], 47);
}

// One timer serves the panel, and it should exist just while some displayed icon has phases to go
// through.
TEST_F(UserListPanelTest, IconsRestWhileOffTheScreenOrWhenNothingMoves) {
    const auto timers = [] { return TWindowSystem::Instance().Timers().Count(); };
    const int idle = timers();
    Add({60, "plain", 1, 1});  // no rank icon: nothing moves
    EXPECT_EQ(timers(), idle) << "no moving icon, no timer";
    Add({61, "host", 1, 2015});
    EXPECT_EQ(timers(), idle + 1);
    const struct {
        const char* name;
        std::function<void()> away;
        std::function<void()> back;
    } cases[] = {
        {"hidden", [this] { form->Hide(); }, [this] { form->Show(); }},
        {"minimised", [this] { form->SetWindowState(wsMinimized); },
         [this] { form->SetWindowState(wsNormal); }},
        {"list hidden", [this] { panel->SetVisible(false); }, [this] { panel->SetVisible(true); }},
    };
    // Each way of going off the screen is tried on the same user, so every round also begins with
    // the timer restarted by the round before.
    for (const auto& c : cases) {
        const int shown = Icons(61)[0];
        c.away();
        gui.Advance(250);
        // A second period allows for a timer that stops at its next tick, and would show an icon
        // that went on moving unseen.
        gui.Advance(250);
        EXPECT_EQ(Icons(61)[0], shown) << c.name;
        EXPECT_EQ(timers(), idle) << c.name << ": the timer stopped";
        c.back();
        // The return to the screen has to be processed before the clock moves on, so that the
        // animation is running for the next period.
        gui.ProcessMessages();
        gui.Advance(250);
        EXPECT_NE(Icons(61)[0], shown) << c.name << ": moving again";
    }
    panel->RemoveUser(61);
    gui.Advance(250);
    EXPECT_EQ(timers(), idle) << "the last moving icon left";
}

// The hint depends on the column: the title over the rank and face icons, the microphone mode or
// camera in column 1, nickname and id in the last two. For the privileged user 62 the first two
// columns give no hint.
TEST_F(UserListPanelTest, HoverHintsPerColumn) {
    Add({60, "歌手", 30, 100, 0, 1});
    Add({61, "看客", 1, 1010, 2016, -1, true});
    Add({62, "超管", 1, 1060, 0, 1});
    TZorv_HintWindow* hint = panel->HintWindow();
    struct Case {
        int id;
        int column;
        std::string text;  // empty: no hint
    } cases[] = {
        {60, 0, GetUserTitle(30, 100, 0)},
        {60, 1, GetMicModeName(1)},
        {60, 2, GetUserTitle(30, 100, 0)},
        {60, 3, "歌手\r(60)"},
        {60, 4, "歌手\r(60)"},
        {61, 1, "摄像头"},
        {61, 2, GetUserTitle(1, 1010, 2016)},
        {62, 0, ""},
        {62, 1, ""},
        {62, 2, GetUserTitle(1, 1060, 0)},
        {62, 4, "超管\r(62)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "user " << c.id << " column " << c.column);
        gui.MouseMove(panel->ListView(), CellPoint(c.id, c.column));
        // The same window is reused from cell to cell, so moving onto a cell without a hint must
        // hide what the previous cell showed.
        EXPECT_EQ(hint->Visible(), !c.text.empty());
        if (!c.text.empty()) {
            EXPECT_EQ(hint->Text(), c.text);
        }
    }
    // The last case left another cell's hint open, so the pointer goes to a known cell before the
    // position is checked.
    gui.MouseMove(panel->ListView(), CellPoint(60, 3));
    const TPoint at = panel->ListView()->ClientToScreen(CellPoint(60, 3));
    EXPECT_EQ(hint->Left(), at.X);
    EXPECT_GT(hint->Top(), at.Y);  // below the cursor
    // This point lies on the form but outside the 300 x 460 panel, so the hint has to go when the
    // pointer leaves the list.
    gui.MouseMove(form, {350, 480});
    EXPECT_FALSE(hint->Visible());
}

TEST_F(UserListPanelTest, ThousandUsersEnterAndLeaveInOrder) {
    const int roles[] = {1, 25, 30, 49, 50, 60, 70, 80, 100, 200, 235, 255};
    const int levels[] = {100, 1010, 1020, 1030, 1040, 1050, 2010, 2015, 2025, 2500};
    // The role index changes with each user and the level index every twelve, so 120 users in a
    // row cover each pair of the two tables. The 1000 users therefore mix many keys, and equal
    // keys recur throughout.
    for (int i = 1; i <= 1000; ++i)
        Add({i + 100, "user" + std::to_string(i), roles[i % 12], levels[(i / 12) % 10], 0,
             i % 7 == 0 ? 1 : -1});
    ASSERT_EQ(Items().Count(), 1000);
    EXPECT_EQ(Captions()[0], "全部/1000");
    // Ids grow with the order of arrival here.
    auto sorted = [this](bool byArrival) {
        // Compares neighbours, which is enough for the whole list to be in order. With byArrival,
        // a larger id ahead of a smaller one of equal key is an error too.
        for (int i = 1; i < Items().Count(); ++i) {
            const TUserListEntry* a = TUserListPanel::EntryOf(Items().Item(i - 1));
            const TUserListEntry* b = TUserListPanel::EntryOf(Items().Item(i));
            if (a->SortKey < b->SortKey || (byArrival && a->SortKey == b->SortKey && a->UserId > b->UserId))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(sorted(true));
    for (int i = 1; i <= 1000; i += 2)
        panel->RemoveUser(i + 100);
    EXPECT_EQ(Items().Count(), 500);
    EXPECT_EQ(Captions()[0], "全部/500");
    EXPECT_TRUE(sorted(true));
    // The removed half returns with old ids and the default level. They now stand behind longer
    // present users of the same key, so ids no longer tell the order of arrival and only the keys
    // are checked.
    for (int i = 1; i <= 1000; i += 2)
        Add({i + 100, "again", roles[i % 12]});
    EXPECT_EQ(Items().Count(), 1000);
    EXPECT_TRUE(sorted(false));
    Add({5000, "newcomer"});
    EXPECT_EQ(Shown().back(), 5000);  // after everyone of the lowest key
    panel->RemoveUser(5000);
    for (int i = 1; i <= 1000; ++i)
        panel->RemoveUser(i + 100);
    EXPECT_EQ(Items().Count(), 0);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"全部/0", "管理/0", "麦序/0"}));
}

TEST_F(UserListPanelTest, NicknamesAreCutOnWholeCharacters) {
    const std::string sixteen = "一二三四五六七八九十甲乙丙丁戊己";  // 32 GBK bytes
    Add({70, sixteen});
    // Entering allows 30 GBK bytes, that is 15 of these two-byte characters. With the leading "a",
    // 14 characters make 29 bytes and a fifteenth would need 31.
    EXPECT_EQ(panel->FindUser(70)->Nickname, "一二三四五六七八九十甲乙丙丁戊");
    Add({71, "a" + sixteen});
    EXPECT_EQ(panel->FindUser(71)->Nickname, "a一二三四五六七八九十甲乙丙丁");  // 29 bytes, not half of 戊
    panel->RenameUser(71, "a" + sixteen, 5);
    // A rename allows one byte more, so "a" and 15 characters, 1 + 30 bytes, fit exactly.
    EXPECT_EQ(panel->FindUser(71)->Nickname, "a一二三四五六七八九十甲乙丙丁戊");  // 31 after a rename
    EXPECT_EQ(GbkByteLength(ItemOf(71)->SubItems()[2]), 31u);
    EXPECT_EQ(panel->FindUser(71)->FaceIndex, 5);
    EXPECT_EQ(Icons(71)[2], 5);
}

TEST_F(UserListPanelTest, SearchByInitialsPinyinIdAndTitle) {
    Add({80, "中国"});
    Add({81, "Tom", 30});
    Add({82, "张三", 1, 100, 0, 1});
    // Starts on the managers' tab to show that typing keeps the tab, while emptying the query
    // returns to the first one.
    SelectTab(1);
    panel->SearchEdit()->SetFocus();
    gui.ProcessMessages();
    gui.Type(panel->SearchEdit(), "zg");
    EXPECT_EQ(Shown(), Ids{});  // matches show subject to the tab: 中国 is no manager
    EXPECT_EQ(panel->CurrentTab(), TUserListPanel::tabManager);
    gui.Key(panel->SearchEdit(), Qt::Key_Backspace, "\b");
    gui.Key(panel->SearchEdit(), Qt::Key_Backspace, "\b");
    EXPECT_EQ(panel->SearchEdit()->Text(), "");
    EXPECT_EQ(panel->CurrentTab(), TUserListPanel::tabAll);
    EXPECT_EQ(panel->PageControl()->TabIndex(), 0);
    EXPECT_EQ(Shown(), (Ids{80, 81, 82}));

    struct Case {
        std::string query;
        Ids shown;
    } cases[] = {{"zhong", {80}}, {"81", {81}}, {"TOM", {81}},
                 {"zs", {82}},    {"xyz", {}},  {GetMicModeName(1), {82}}};
    for (const Case& c : cases) {
        // With the old text selected, the first character typed replaces it, so the queries do not
        // add up.
        panel->SearchEdit()->SelectAll();
        gui.Type(panel->SearchEdit(), c.query);
        EXPECT_EQ(Shown(), c.shown) << c.query;
    }
    // Someone entering while a search is on shows only if he matches.
    panel->SearchEdit()->SelectAll();
    gui.Type(panel->SearchEdit(), "zhang");
    // 张飞 reads ZHANGFEI and matches "zhang"; 李四 is listed but gets no row.
    Add({83, "张飞"});
    Add({84, "李四"});
    EXPECT_EQ(Shown(), (Ids{82, 83}));
}

// Typed letter by letter, the query narrows the shown rows; rows keep the
// rank order with arrival order among equal ranks, as when listed whole.
TEST_F(UserListPanelTest, TypingNarrowsTheShownRowsInRankOrder) {
    Add({90, "张三"});
    Add({91, "张飞", 255});
    Add({92, "赵四"});
    Add({93, "张华", 1, 2015});
    Add({94, "章含"});
    Add({95, "李四", 255});
    panel->SearchEdit()->SetFocus();
    gui.ProcessMessages();
    struct Step {
        const char* typed;
        Ids shown;
    } steps[] = {
        {"z", {93, 91, 90, 92, 94}},
        {"h", {93, 91, 90, 92, 94}},
        {"a", {93, 91, 90, 92, 94}},
        {"n", {93, 91, 90, 94}},
        {"g", {93, 91, 90, 94}},
        {"f", {91}},
        {"e", {91}},
        {"x", {}},
    };
    // 赵四 (ZHAOSI) drops out at "zhan", and 张三, 张华 and 章含 at "zhangf". The order stays by key, 120
    // for user 93 and 40 for 91, then arrival for those with key 10. 李四 has the key of 91 but
    // never matches.
    for (const Step& step : steps) {
        gui.Type(panel->SearchEdit(), step.typed);
        EXPECT_EQ(Shown(), step.shown) << panel->SearchEdit()->Text();
    }
    // The full text was "zhangfex". The shorter query has to bring back a row that the last letter
    // removed.
    gui.Key(panel->SearchEdit(), Qt::Key_Backspace, "\b");
    gui.Key(panel->SearchEdit(), Qt::Key_Backspace, "\b");
    EXPECT_EQ(panel->SearchEdit()->Text(), "zhangf");
    EXPECT_EQ(Shown(), (Ids{91}));
}

// Changes to the users between two letters count at the next letter.
TEST_F(UserListPanelTest, ChangesBetweenLettersCountAtTheNextLetter) {
    Add({90, "张三"});
    Add({91, "张飞"});
    Add({92, "李四"});
    panel->SearchEdit()->SetFocus();
    gui.ProcessMessages();
    gui.Type(panel->SearchEdit(), "zh");
    EXPECT_EQ(Shown(), (Ids{90, 91}));
    // Three kinds of change are made under an active query: a match leaves, a user who did not
    // match is renamed into one, and a microphone changes the words a user is found by.
    panel->RemoveUser(90);
    panel->RenameUser(92, "张良", 3);
    panel->SetMicKind(91, 1);
    EXPECT_EQ(Shown(), (Ids{91, 92}));  // a renamed user's row shows again at once
    gui.Type(panel->SearchEdit(), "a");
    EXPECT_EQ(Shown(), (Ids{91, 92}));
    panel->SearchEdit()->SelectAll();
    gui.Type(panel->SearchEdit(), GetMicModeName(1));
    EXPECT_EQ(Shown(), (Ids{91}));
    // The mode's name must leave the searchable text together with the microphone, or the same
    // query would still find user 91.
    panel->SetMicKind(91, -1);
    panel->SearchEdit()->SelectAll();
    gui.Type(panel->SearchEdit(), GetMicModeName(1));
    EXPECT_EQ(Shown(), Ids{});
}

TEST_F(UserListPanelTest, SelectingUsers) {
    Add({90, "one"});
    Add({91, "two"});
    Add({1, "me"});
    // None of the three is a manager, so this tab is empty and user 90 is selected without a row,
    // which the handler sees as a null sender.
    SelectTab(1);
    panel->SelectUserById(90);  // listed, not shown
    panel->SelectUserById(1);   // the own id: nothing
    panel->SelectUserById(999);
    SelectTab(0);
    panel->SelectUserById(91);
    EXPECT_EQ(selections, (std::vector<Selection>{{false, 90, "one"}, {true, 91, "two"}}));
    EXPECT_EQ(panel->SelectedUser(), panel->FindUser(91));
    selections.clear();

    gui.Click(panel->ListView(), CellPoint(90, 3));
    // A click with Ctrl held on another row reports no selection, so the list of events still ends
    // with user 90.
    gui.MouseDown(panel->ListView(), CellPoint(91, 3), mbLeft, Qt::ControlModifier);
    gui.MouseUp(panel->ListView(), CellPoint(91, 3), mbLeft, Qt::ControlModifier);
    gui.Click(panel->ListView(), CellPoint(1, 3));  // own row: no selection event
    EXPECT_EQ(selections, (std::vector<Selection>{{true, 90, "one"}}));
    // A double click goes to the gift handler with the id of the row under the pointer.
    gui.DoubleClick(panel->ListView(), CellPoint(91, 4));
    EXPECT_EQ(gifts, (Ids{91}));

    panel->LocateUser(90);
    EXPECT_EQ(panel->SelectedUser(), panel->FindUser(90));
    // LocateUser also gives the list the focus, beyond selecting the row.
    EXPECT_TRUE(panel->ListView()->Focused());
}

TEST_F(UserListPanelTest, UnlistedIdsAreIgnoredAndASecondEntryChangesNothing) {
    Add({100, "first", 30});
    // Id 5 is not listed. Each call that takes an id has to tolerate that, without adding an entry
    // or touching the counters.
    panel->SetChatBanned(5, true);
    panel->SetMicKind(5, 1);
    panel->SetRole(5, 30);
    panel->RenameUser(5, "x", 1);
    panel->SetSeal(5, 1);
    panel->RemoveUser(5);
    Add({100, "second", 1});
    EXPECT_EQ(panel->FindUser(100)->Nickname, "first");
    // The second entry had role 1, so a manager count still at 1 shows that it altered neither the
    // entry nor the totals.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"全部/1", "管理/1", "麦序/0"}));
    EXPECT_EQ(Items().Count(), 1);
}

TEST_F(UserListPanelTest, CastleRolesFallBackToTheLevelsRole) {
    Add({110, "lord", 100, 3000});
    Add({111, "lady", 200, 2500});
    Add({112, "guest", 30, 3000});
    // Roles 100 and 200 are the ones taken back: level 3000 falls back to role 30 and level 2500
    // to 25. User 112 already has role 30, and his row is not moved.
    panel->ResetCastleRoles();
    EXPECT_EQ(panel->FindUser(110)->Role, 30);
    EXPECT_EQ(panel->FindUser(111)->Role, 25);
    EXPECT_EQ(panel->FindUser(112)->Role, 30);
    EXPECT_EQ(Captions()[1], "管理/3");
    EXPECT_EQ(Shown(), (Ids{111, 112, 110}));  // shown again after the equal key that stayed
}

TEST_F(UserListPanelTest, RowsPaintStripedWithRoleColours) {
    Add({120, "a"});
    Add({121, "b"});
    Add({122, "c", 1, 100, 0, -1, false, false, true});
    Add({123, "d"});
    panel->LocateUser(121);
    gui.ProcessMessages();
    QImage shot = gui.Render(panel->ListView());
    auto background = [&](int id) {
        TPoint p = CellPoint(id, 4);
        // Thirty pixels right of the middle of the id column, clear of the short id text, so the
        // colour read is the background.
        return TGuiHarness::PixelAt(shot, p.X + 30, p.Y);
    };
    // Stripes follow the row index, with the first row even. User 121 in the second row would have
    // the odd colour, but the selection goes before the stripe.
    EXPECT_EQ(background(120), kUserRowEven);
    EXPECT_EQ(background(121), kUserRowSelected);
    EXPECT_EQ(background(122), kUserRowEven);
    EXPECT_EQ(background(123), kUserRowOdd);
    EXPECT_EQ(UserTextColor(*panel->FindUser(120)), kUserTextMember);
    EXPECT_EQ(UserTextColor(*panel->FindUser(122)), kUserTextHidden);
    // The text colour is worked out from the entry, so a change of role shows in it without adding
    // the user again.
    panel->SetRole(120, 30);
    EXPECT_EQ(UserTextColor(*panel->FindUser(120)), kUserTextManager);
}

TEST_F(UserListPanelTest, SkinReachesEveryPartByItsElementName) {
    TskSkinData skin;
    panel->SetSkinData(&skin);
    // An empty skin is enough here: the test looks at which pointer and which element name each
    // part received, not at any drawing.
    EXPECT_EQ(panel->PageControl()->SkinData(), &skin);
    EXPECT_EQ(panel->PageControl()->SkinDataName(), "tab");
    EXPECT_EQ(panel->ListView()->SkinData(), &skin);
    EXPECT_EQ(panel->ListView()->HeaderSkinDataName(), "headerbutton");
    EXPECT_EQ(panel->ScrollBar()->SkinData(), &skin);
    EXPECT_EQ(panel->ScrollBar()->SkinDataName(), "vscrollbar");
    EXPECT_EQ(panel->SearchEdit()->SkinData(), &skin);
    EXPECT_EQ(panel->SearchEdit()->SkinDataName(), "edit");
    // The bar is a sibling of the list and not its child, so both have to be on the same sheet.
    EXPECT_EQ(panel->ScrollBar()->Parent(), panel->ListView()->Parent());
}

TEST_F(UserListPanelTest, ContextMenuOnlyWithASelectedRow) {
    Add({130, "a"});
    auto offered = [this] {
        bool handled = false;
        // The handler is called directly, so no menu opens and blocks the test. A handled flag
        // left false means that the menu may be shown.
        panel->ListView()->OnContextPopup(panel->ListView(), {5, 5}, handled);
        return !handled;
    };
    EXPECT_FALSE(offered());
    panel->LocateUser(130);
    EXPECT_TRUE(offered());
}

TEST_F(UserListPanelTest, IconsBadgeAndSealPaintInTheirPlaces) {
    // Each kind of picture is one flat colour of its own, so a single pixel tells which picture
    // was drawn there.
    constexpr TColor kIcon = 0xFF00FF, kBadge = 0xFF0000, kSeal = 0x00C000;
    auto solid = [](int w, int h, TColor bgr) {
        TPixelImage image(w, h, 32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.SetPixel(x, y, bgr | 0xFF000000u);
        return TskPngImage(image, TskPngColorType::RGBAlpha);
    };
    auto* strip = new TImageList(form);
    strip->SetSize(16, 16);
    TBitmap cells;
    // One strip of 960 x 16 is cut into 60 cells of 16, enough for the rank icons from 47 on that
    // this user has.
    cells.SetSize(16 * 60, 16);
    cells.Canvas().Brush().SetColor(kIcon);
    cells.Canvas().FillRect(Rect(0, 0, 16 * 60, 16));
    strip->AddMasked(cells, clNone);
    auto* seals = new TskPngImageList(form);
    seals->SetPngWidth(10);
    seals->SetPngHeight(10);
    seals->PngImages().Add()->SetPngImage(solid(10, 10, kSeal));
    auto* badges = new TskPngImageStorage(form);
    badges->PngImages().Add()->SetPngImage(solid(12, 12, kBadge));
    panel->SetImageLists(strip, seals, badges);

    // Role 30 brings the badge and the third argument, 0, picks the first seal; without a
    // microphone or camera column 1 stays empty.
    panel->AddUser(140, "管理员", 0, false, false, false, 3, -1, 0, 100, 30);
    gui.ProcessMessages();
    QImage shot = gui.Render(panel->ListView());
    const TListViewLayout layout = panel->ListView()->Layout();
    const TRect icon = layout.ItemRect(0, LVIR_ICON);
    const TRect mic = layout.SubItemRect(0, 1, LVIR_BOUNDS);
    const TRect face = layout.SubItemRect(0, 2, LVIR_BOUNDS);
    const TRect name = layout.SubItemRect(0, 3, LVIR_BOUNDS);
    const int top = icon.Top;
    struct Case {
        const char* what;
        int x, y;
        TColor colour;
    } cases[] = {
        {"rank icon", icon.Left - 21 + 8, top + 4 + 8, kIcon},
        {"no microphone", mic.Left + 10, top + 10, kUserRowEven},
        {"face icon above the badge", face.Left + 14, top + 6, kIcon},
        {"badge left of the face icon", face.Left + 1, top + 12, kBadge},
        {"seal at the nickname's right", name.Right - 3, (name.Top + name.Bottom) / 2, kSeal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TGuiHarness::PixelAt(shot, c.x, c.y), c.colour) << c.what;
}

}  // namespace

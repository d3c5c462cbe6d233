/*
 * Tests a search bound to an edit: a change typed by the user makes the search ask OnFill for
 * records, match them and report the keys through its events. The handlers write keys and state
 * markers into one list, so the tests check the order of the calls as well as their content.
 * Whether the edit has the focus matters, since text set by the program while the focus is
 * elsewhere starts no search. Setting OnUnmatch switches to reporting differences between one
 * query and the next.
 */
#include "Client/ClientUI/UserList/DataCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Client/ClientUI/UserList/DataCollectionItem.h"
#include "Platform/Gui/Edit.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"

using namespace corvane;

namespace {

using Keys = std::vector<std::string>;

// The fill handler reads `records` at each call, so a test can change the vector and see the
// effect at the next fill.
class DataCollectionTest : public testing::Test {
protected:
    void SetUp() override {
        form = gui.App().CreateForm<TForm>();
        form->SetBounds(0, 0, 300, 200);
        edit = new TEdit(form);
        edit->SetParent(form);
        edit->SetBounds(10, 10, 180, 22);
        other = new TEdit(form);
        other->SetParent(form);
        other->SetBounds(10, 40, 100, 22);
        form->Show();
        other->SetFocus();
        gui.ProcessMessages();
        // Made after the focus change has been processed, so the set-up leaves no trace in
        // `events` or `fills`.
        search = std::make_unique<TDataCollection>(edit);
        search->OnFill = [this](TDataCollection* s) {
            ++fills;
            for (const auto& [key, text, extra] : records)
                s->AddItem(key, text, extra);
        };
        search->OnMatch = [this](TDataCollection*, const std::string& key) { events.push_back(key); };
        // True means that the query is empty and everything is to be shown; false asks the
        // receiver to clear its list before matches arrive.
        search->OnSearchState = [this](TDataCollection*, bool empty) {
            events.push_back(empty ? "<all>" : "<clear>");
        };
    }

    struct Record {
        std::string key, text, extra;
    };
    // Destroyed after `search`, which is declared later, so the search goes first and can detach
    // from the edit.
    TGuiHarness gui;
    TForm* form = nullptr;
    TEdit* edit = nullptr;
    TEdit* other = nullptr;  // holds the focus unless a test gives it to the edit
    std::unique_ptr<TDataCollection> search;
    // Text is a name and an id with a tab between them; extra holds further words that can be
    // searched. The last record has no extra text.
    std::vector<Record> records = {{"1001", "中国\t1001", "公麦\t房间管理员"},
                                   {"1002", "Tom\t1002", "\t注册用户"},
                                   {"1003", "张三\t1003", "摄像头\t"},
                                   {"1004", "丂\t1004", ""}};
    Keys events;
    int fills = 0;
};

TEST_F(DataCollectionTest, MatchesTextInitialsPinyinAndExtra) {
    // Items are added directly, so FindMatches is tested without the edit, its events or a fill.
    for (const Record& r : records)
        search->AddItem(r.key, r.text, r.extra);
    // The tab is left out of both derived strings, and the digits are kept: 中国 and 1001 give
    // ZG1001.
    EXPECT_EQ(search->Item(0)->Initials(), "ZG1001");
    EXPECT_EQ(search->Item(0)->FullPinyin(), "ZHONGGUO1001");
    struct Case {
        const char* query;
        Keys keys;
    } cases[] = {
        {"zg", {"1001"}},
        {"ZG", {"1001"}},
        {"zhong", {"1001"}},
        {"ZhongGuo", {"1001"}},
        {"1001", {"1001"}},
        {"中", {"1001"}},
        {"tom", {"1002"}},
        {"TO", {"1002"}},
        {"管理", {"1001"}},
        {"摄像头", {"1003"}},
        {"zs", {"1003"}},
        {"100", {"1001", "1002", "1003", "1004"}},
        {"zhangsan", {"1003"}},
        {"nobody", {}},
        {"国张", {}},
        // 丂 is 0x81 0x40 in GBK: its trail byte is "@", which is no match.
        {"@", {}},
    };
    // Letters match in either case, and a query may hit the name, the id, the initials, the pinyin
    // or the extra text: "zs" finds 张三 by ZS1003, 管理 finds 1001 by its extra text. The characters
    // of 国张 come from two records, so neither matches.
    for (const Case& c : cases)
        EXPECT_EQ(search->FindMatches(c.query), c.keys) << c.query;
}

TEST_F(DataCollectionTest, TypingRefillsAndReportsMatches) {
    edit->SetFocus();
    gui.ProcessMessages();
    gui.Type(edit, "z");
    // Matches arrive in record order after the clear: ZG1001 and ZS1003 both hold a Z.
    EXPECT_EQ(events, (Keys{"<clear>", "1001", "1003"}));
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(search->Count(), 4);  // refilled, not added to
    events.clear();
    gui.Type(edit, "g");
    EXPECT_EQ(events, (Keys{"<clear>", "1001"}));
    EXPECT_EQ(search->Count(), 4);
    events.clear();
    gui.Type(edit, "q");
    EXPECT_EQ(events, (Keys{"<clear>", "<clear>"}));  // no match: cleared once more
    events.clear();
    edit->SelectAll();
    gui.Key(edit, Qt::Key_Delete);
    // An empty query reports no keys at all, just the request to show everything.
    EXPECT_EQ(events, (Keys{"<all>"}));
}

// With OnUnmatch, a growing query searches only the previous matches and
// reports those that dropped out; records are refilled only once stale.
TEST_F(DataCollectionTest, AGrowingQueryNarrowsWithoutRefilling) {
    Keys unmatched;
    // Setting this handler is what turns narrowing on; the earlier typing test leaves it unset and
    // gets a clear before each set of matches.
    search->OnUnmatch = [&](TDataCollection*, const Keys& keys) {
        unmatched.insert(unmatched.end(), keys.begin(), keys.end());
    };
    int done = 0;
    // Fires once for each letter, also when the letter changes no match and nothing else is
    // reported.
    search->OnSearchDone = [&](TDataCollection*) { ++done; };
    edit->SetFocus();
    gui.ProcessMessages();
    struct Step {
        const char* typed;
        Keys events;
        Keys unmatched;
        int fills;
    } steps[] = {
        {"1", {"<clear>", "1001", "1002", "1003", "1004"}, {}, 1},
        {"0", {}, {}, 1},
        {"0", {}, {}, 1},
        {"3", {}, {"1001", "1002", "1004"}, 1},
        {"x", {}, {"1003"}, 1},
    };
    int typed = 0;
    for (const Step& step : steps) {
        // Emptied before each letter, so a row of the table holds just what that letter caused: at
        // "1003" three keys drop out, at "1003x" the last one.
        events.clear();
        unmatched.clear();
        gui.Type(edit, step.typed);
        ++typed;
        EXPECT_EQ(events, step.events) << edit->Text();
        EXPECT_EQ(unmatched, step.unmatched) << edit->Text();
        EXPECT_EQ(fills, step.fills) << edit->Text();
        EXPECT_EQ(done, typed) << edit->Text();
    }
    // A shorter query searches everything again; stale records are refilled first.
    records.push_back({"1005", "张三丰\t1005", ""});
    search->MarkStale();
    events.clear();
    // The first backspace gives "1003" and does the one refill; the second gives "100" and
    // searches the fresh records, so `fills` rises from 1 to 2 and not to 3.
    gui.Key(edit, Qt::Key_Backspace, "\b");
    gui.Key(edit, Qt::Key_Backspace, "\b");
    EXPECT_EQ(edit->Text(), "100");
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(events, (Keys{"<clear>", "1003", "<clear>", "1001", "1002", "1003", "1004", "1005"}));
    EXPECT_EQ(search->Item(4)->FullPinyin(), "ZHANGSANFENG1005");
    EXPECT_EQ(search->Item(0)->Initials(), "ZG1001");  // kept from the fill before
}

TEST_F(DataCollectionTest, TextSetByTheProgramIsNoSearchButStillForwarded) {
    int changes = 0;
    search->OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, edit);
        ++changes;
    };
    // The focus is in `other` here, so the search takes this as a change by the program, yet
    // passes the edit's event on.
    edit->SetText("zg");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(fills, 0);
    // Refresh searches the edit's text whoever set it.
    search->Refresh();
    EXPECT_EQ(events, (Keys{"<clear>", "1001"}));
}

TEST_F(DataCollectionTest, AFillThatChangesTheEditDoesNotReenter) {
    search->OnFill = [this](TDataCollection* s) {
        ++fills;
        // Without the busy guard this change would start another fill from inside the fill. Both
        // "t" and "tom" match Tom, so the result does not tell which text was searched.
        edit->SetText("tom");  // raises the change again while busy
        s->AddItem("1002", "Tom", "");
    };
    edit->SetFocus();
    gui.ProcessMessages();
    gui.Type(edit, "t");
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(events, (Keys{"<clear>", "1002"}));
    EXPECT_FALSE(search->Busy());
}

TEST_F(DataCollectionTest, EditEventsAreForwarded) {
    Keys seen;
    search->OnEnter = [&](TObject*) { seen.push_back("enter"); };
    search->OnExit = [&](TObject*) { seen.push_back("exit"); };
    search->OnKeyDown = [&](TObject*, std::uint16_t&, TShiftState) { seen.push_back("down"); };
    search->OnKeyUp = [&](TObject*, std::uint16_t&, TShiftState) { seen.push_back("up"); };
    edit->SetFocus();
    gui.ProcessMessages();
    // One key stroke gives a down and an up, both between the enter and the exit that the focus
    // changes cause.
    gui.Key(edit, Qt::Key_Right);
    other->SetFocus();
    gui.ProcessMessages();
    EXPECT_EQ(seen, (Keys{"enter", "down", "up", "exit"}));
}

TEST_F(DataCollectionTest, GoneSearchLetsGoOfTheEdit) {
    search.reset();
    edit->SetText("zg");  // no handler of the search is left to run
    // An empty handler shows that the destructor unhooked it; one left behind would call into a
    // destroyed object.
    EXPECT_FALSE(edit->OnChange);
}

}  // namespace

/*
 * Exercises the store of reply texts against a real file in a temporary folder. A TReply reads the
 * section of its kind when constructed and then keeps its own copy, which Load and ReloadIfChanged
 * refresh. Save and FromListView write that section back and keep the others, so several stores
 * can share one file as long as each reads before it edits. The fixture writes and reads the file
 * as GBK, while the tests state their texts in UTF-8.
 */
#include "Client/ClientUI/RoomParts/Reply.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Base/Text.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Platform/Gui/ListView.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Testing/GuiHarness.h"

namespace fs = std::filesystem;
using namespace corvane;

namespace {

using TTexts = std::vector<std::string>;

class ReplyTest : public testing::Test {
protected:
    ReplyTest() {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's files.
        folder_ = fs::temp_directory_path() / ("corvane-reply-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    ~ReplyTest() override { fs::remove_all(folder_); }

    std::string File() const { return (folder_ / "Reply.dat").string(); }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read at once. Binary mode keeps the line ends as given.
    void Write(const std::string& utf8) const { std::ofstream(File(), std::ios::binary) << Utf8ToGbk(utf8); }
    std::string Read() const {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return GbkToUtf8(bytes.str());
    }

    TGuiHarness gui_;
    fs::path folder_;
};

TEST_F(ReplyTest, KindsNameTheirSections) {
    EXPECT_EQ(TReply(0, File()).Section(), "ShortCut");
    EXPECT_EQ(TReply(1, File()).Section(), "Auto");
    EXPECT_EQ(TReply(2, File()).Section(), "");
}

TEST_F(ReplyTest, ReadsInFileOrderAndRewritesFromOne) {
    Write(
        "; "
        "replies\r\n[ShortCut]\r\n1=你好\r\n[Auto]\r\n5=稍等\r\n2=马上回来\\e12\r\n9=\r\n[Other]\r\nx=y\r\n");
    TReply replies(1, File());
    // The order is that of the lines, 5, 2, 9, and not that of the key numbers. A key with an
    // empty value still counts as a text.
    EXPECT_EQ(replies.Texts(), (TTexts{"稍等", "马上回来\\e12", ""}));

    ASSERT_TRUE(replies.Save());
    // The saved section moves to the end of the file with its keys numbered 1 to 3; the comment
    // line and the other sections stay.
    EXPECT_EQ(
        Read(),
        "; "
        "replies\r\n[ShortCut]\r\n1=你好\r\n[Other]\r\nx=y\r\n[Auto]\r\n1=稍等\r\n2=马上回来\\e12\r\n3=\r\n");
    EXPECT_EQ(TReply(1, File()).Texts(), replies.Texts());
    EXPECT_EQ(TReply(0, File()).Texts(), (TTexts{"你好"}));
}

TEST_F(ReplyTest, AMissingFileOrSectionGivesNoTexts) {
    TReply missing(0, File());
    EXPECT_EQ(missing.Count(), 0);
    Write("[Auto]\r\n1=a\r\n");
    EXPECT_EQ(TReply(0, File()).Count(), 0);

    // A file that has gone leaves the list read before.
    TReply autoReplies(1, File());
    fs::remove(File());
    autoReplies.Load();
    EXPECT_EQ(autoReplies.Texts(), (TTexts{"a"}));
}

TEST_F(ReplyTest, TwoRoomsEditingInTurnKeepEachOthersChanges) {
    TReply roomA(1, File());
    TReply roomB(1, File());
    TReply quickB(0, File());

    // Each edit starts from the file as it is now.
    roomA.Load();
    TListView view(nullptr);
    view.Items().Add()->SetCaption("在忙");
    // Takes over the captions and writes the file in one call, which is why the other room finds
    // them on its next Load.
    ASSERT_TRUE(roomA.FromListView(view));

    // This store was built before the file existed. Without the Load its save would write a list
    // lacking the first room's text.
    roomB.Load();
    EXPECT_EQ(roomB.Texts(), (TTexts{"在忙"}));
    // The view still holds a row from the first edit. Filling replaces it; if rows were added
    // instead, the text would end up in the file twice.
    roomB.FillListView(view);
    view.Items().Add()->SetCaption("吃饭去了");
    ASSERT_TRUE(roomB.FromListView(view));

    quickB.Load();
    TListView quickView(nullptr);
    quickView.Items().Add()->SetCaption("欢迎");
    ASSERT_TRUE(quickB.FromListView(quickView));

    roomA.Load();
    EXPECT_EQ(roomA.Texts(), (TTexts{"在忙", "吃饭去了"}));
    EXPECT_EQ(TReply(0, File()).Texts(), (TTexts{"欢迎"}));
}

TEST_F(ReplyTest, AFailedSaveReportsIt) {
    // The folder "gone" is never created, so the file cannot be opened for writing.
    TReply replies(0, (folder_ / "gone" / "Reply.dat").string());
    TListView view(nullptr);
    view.Items().Add()->SetCaption("x");
    EXPECT_FALSE(replies.FromListView(view));
}

TEST_F(ReplyTest, AnEmptyListSavesAnEmptySection) {
    Write("[ShortCut]\r\n1=a\r\n2=b\r\n[Auto]\r\n1=c\r\n");
    TReply replies(0, File());
    TListView view(nullptr);
    ASSERT_TRUE(replies.FromListView(view));
    // With no texts left, even the section's header is gone from the file.
    EXPECT_EQ(Read(), "[Auto]\r\n1=c\r\n");
}

TEST_F(ReplyTest, GetTextOutsideTheListIsEmpty) {
    Write("[ShortCut]\r\n1=a\r\n2=b\r\n");
    TReply replies(0, File());
    const struct {
        int index;
        const char* text;
    } cases[] = {{0, "a"}, {1, "b"}, {2, ""}, {-1, ""}, {1000, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(replies.GetText(c.index), c.text) << c.index;
}

TEST_F(ReplyTest, TheMenuShowsCutTextsAsOneRadioGroup) {
    Write("[ShortCut]\r\n1=0123456789abcdefghijklmn\r\n2=短\r\n");
    TReply replies(0, File());
    TPopupMenu menu(nullptr);
    // Stands for an item already in the menu before it is filled. It must vanish, since the four
    // items expected are two texts, a line and the edit item.
    auto* designed = new TMenuItem(&menu);
    designed->SetCaption("from the form");
    menu.Items()->Add(designed);

    replies.FillMenu(menu);
    TMenuItem* items = menu.Items();
    ASSERT_EQ(items->Count(), 4);
    // The 24 characters are shown as the first 21 followed by three dots.
    EXPECT_EQ(items->Items(0)->Caption(), "0123456789abcdefghijk...");
    EXPECT_EQ(items->Items(1)->Caption(), "短");
    EXPECT_TRUE(items->Items(2)->IsLine());
    EXPECT_EQ(items->Items(3)->Caption(), "编辑回复...");
    EXPECT_TRUE(items->Items(3)->Enabled()) << "the item opens the reply editor";
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(items->Items(i)->RadioItem());
        EXPECT_EQ(items->Items(i)->GroupIndex(), 0);
    }
    // Checking the second item must clear the first, which shows that the two act as one group.
    items->Items(0)->SetChecked(true);
    items->Items(1)->SetChecked(true);
    EXPECT_FALSE(items->Items(0)->Checked());
    // The whole text stays in the store.
    EXPECT_EQ(replies.GetText(0), "0123456789abcdefghijklmn");

    // This kind has no section in the file, so the refill drops the earlier texts and leaves only
    // the line and the edit item.
    TReply(1, File()).FillMenu(menu);
    ASSERT_EQ(items->Count(), 2);
    EXPECT_TRUE(items->Items(0)->IsLine());
}

TEST_F(ReplyTest, TheListViewHoldsWholeTexts) {
    Write("[Auto]\r\n1=0123456789abcdefghijklmnopq\r\n2=b\r\n");
    TListView view(nullptr);
    view.Items().Add()->SetCaption("old");
    TReply(1, File()).FillListView(view);
    ASSERT_EQ(view.Items().Count(), 2);
    EXPECT_EQ(view.Items()[0]->Caption(), "0123456789abcdefghijklmnopq");
    EXPECT_EQ(view.Items()[1]->Caption(), "b");
}

// What a member types in the editor reads back as typed: blanks at the ends
// and enclosing quotes survive the file, and a line break cannot start a key
// or a section of its own.
TEST_F(ReplyTest, EditedTextsReadBackAsTyped) {
    Write("[ShortCut]\r\n1=kept\r\n");
    // Covers what reading a key's value could strip or misread: outer blanks, paired quotes, a
    // lone quote, an empty text, and line breaks that imitate a section.
    const TTexts typed = {
        "  padded  ", "\"quoted\"", "'single'", "\"", "plain", "", "away\r\n[ShortCut]\r\n1=spam"};
    TListView view(nullptr);
    for (const std::string& text : typed)
        view.Items().Add()->SetCaption(text);
    ASSERT_TRUE(TReply(1, File()).FromListView(view));

    TTexts expected = typed;
    // The carriage return and the line feed each become a blank, hence two blanks for every line
    // break.
    expected.back() = "away  [ShortCut]  1=spam";
    EXPECT_EQ(TReply(1, File()).Texts(), expected);
    // Had the line break reached the file, the typed "1=spam" would stand under this section's
    // header.
    EXPECT_EQ(TReply(0, File()).Texts(), (TTexts{"kept"}));
}

}  // namespace

namespace {

// Every room window reads the one file: a window sees what another saved.
TEST_F(ReplyTest, AListIsReadAgainOnlyWhenTheFileChangedSinceItWasRead) {
    Write("[ShortCut]\r\n1=a\r\n");
    TReply one(0, File());
    TReply other(0, File());
    // The read in the constructor counts, so a new store has nothing to reload.
    EXPECT_FALSE(one.ReloadIfChanged()) << "nothing changed";
    Write("[ShortCut]\r\n1=b\r\n2=c\r\n");
    EXPECT_TRUE(one.ReloadIfChanged());
    EXPECT_EQ(one.Texts(), (std::vector<std::string>{"b", "c"}));
    EXPECT_FALSE(one.ReloadIfChanged()) << "read once";
    // A window's own save is no change for it, but one for the others.
    ASSERT_TRUE(one.Save());
    EXPECT_FALSE(one.ReloadIfChanged());
    // This store last read the file when it was built, so one reload brings it past both the
    // outside write and the other store's save.
    EXPECT_TRUE(other.ReloadIfChanged());
    EXPECT_EQ(other.Texts(), (std::vector<std::string>{"b", "c"}));
    // A file removed leaves the list as it was.
    std::filesystem::remove(File());
    EXPECT_FALSE(one.ReloadIfChanged());
    EXPECT_EQ(one.Texts(), (std::vector<std::string>{"b", "c"}));
}

}  // namespace

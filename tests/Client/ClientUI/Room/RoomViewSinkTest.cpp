/*
 * Calls the room's event sink directly, as the engine would, and checks which part of the window
 * receives what. Chat lines pass the mask switches and the word filter, seals are turned into
 * picture indexes, and microphones and their viewers are kept in the room's table until their
 * users go. The sink reads program-wide pointers for filter words, seals and gifts, so the fixture
 * points them at its own objects and takes them back in TearDown. Most events end as lines in
 * views_, which are cleared before the event that is checked.
 */
#include "Client/ClientUI/Room/RoomViewSink.h"
#include "CorvaneTestPaths.h"

#include <filesystem>
#include <functional>
#include <memory>

#include "Client/ClientUI/Room/BadWordFilter.h"
#include "Client/ClientUI/Shell/MaskOffSet.h"
#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/Strings.h"
#include "Skin/Tabs/PngImageList.h"
#include "tests/Client/ClientUI/Room/RoomFixture.h"
#include "tests/support/TempFolder.h"

using namespace corvane;
using namespace roomtest;

namespace {

// An entered room window, with the program-wide switches, filter words,
// seals and gift catalogues the sink reads.
class RoomViewSinkTest : public RoomFixture {
protected:
    // The order matters. The data module goes first because it sets the program-wide lists, and
    // setting them later would undo the test's own. The catalogues and seals are in place before
    // the room is entered, and the view lines of the entry are dropped at the end.
    void SetUp() override {
        RoomFixture::SetUp();
        // The data module first: it sets the program-wide lists the test replaces.
        module_ = std::make_unique<TgKestrine>(nullptr, [](std::string_view) {});
        gKestrine = module_.get();
        module_->DataModuleCreate(CORVANE_PROGRAM_DIR);
        // The switches are tied to a file in the temporary folder, so the test does not depend on
        // saved settings.
        gMaskOffSet.SetFileName(folder_ / "Config.dat");
        gMaskOffSet.Load();
        filterWords_.Add("坏");
        // An empty word would match at any position, so it is in the list to show that the filter
        // passes over it.
        filterWords_.Add("");
        filterWords_.Add("FONT");
        filterWords_.Add("ab");
        FilterWords = &filterWords_;
        // Seal 2001's picture is loaded already; 2002's is loaded when it is
        // first seen, from the program folder; 2003 has no picture file.
        previousAppPath_ = AppPath;
        AppPath = folder_.Path() + "/";
        std::filesystem::create_directories(folder_ / "Seal");
        std::filesystem::copy_file(std::filesystem::path(CORVANE_PROGRAM_DIR) / "Seal" / "202.png",
                                   folder_ / "Seal/202.png");
        // The next picture added gets this index, so it is the one expected for seal 2002 when it
        // is first seen.
        firstNewSeal_ = module_->PngSeal->Count();
        seals_.Add("2001", TSealInfo{2001, 7, 201});
        seals_.Add("2002", TSealInfo{2002, -1, 202});
        seals_.Add("2003", TSealInfo{2003, -1, 203});
        gSealList = &seals_;
        gGiftInfoManager = &gifts_;
        gWorldGiftInfoManager = &worldGifts_;
        // Gift 2 stands in both catalogues. Its unit is blank in the room's one, and there it is
        // the dearest with 50 against 10.
        gifts_.Adopt(Catalogue({{1, "朵", 10}, {2, "", 50}}));
        worldGifts_.Adopt(Catalogue({{2, "辆", 900}, {3, "架", 100}}));
        EnterRoom();
        Entered();
        views_.lines.clear();
    }
    // The program-wide pointers refer to members of this fixture, so they are cleared while those
    // members still exist. gKestrine is set to null before the module is destroyed, and a fresh
    // TMaskOffSet drops the switches a test has set.
    void TearDown() override {
        FilterWords = nullptr;
        gSealList = nullptr;
        AppPath = previousAppPath_;
        gKestrine = nullptr;
        module_.reset();
        gGiftInfoManager = nullptr;
        gWorldGiftInfoManager = nullptr;
        gMaskOffSet = TMaskOffSet();
        RoomFixture::TearDown();
    }

    struct Gift {
        std::uint16_t id;
        const char* unit;
        std::int32_t value;
    };
    // Adds an entry to the gifts, the picture paths and the pictures for each gift, so that the
    // three lists keep the same length and order. The key is the id written as a decimal number.
    static TGiftCatalogueData Catalogue(std::initializer_list<Gift> gifts) {
        TGiftCatalogueData data;
        for (const Gift& g : gifts) {
            TGiftInfo info;
            info.Id = g.id;
            info.Unit = g.unit;
            info.Value = g.value;
            data.File.Gifts.Add(std::to_string(g.id), info);
            data.File.PicturePaths.emplace_back();
            data.Pictures.emplace_back();
        }
        return data;
    }
    // Asks the engine for its sink on each call. It dereferences the pointer, so it may be used
    // only while the window is attached to the engine.
    IClientViewSink& Sink() { return *Engine().Sink(); }

    TTempFolder folder_;
    std::unique_ptr<TgKestrine> module_;
    std::string previousAppPath_;
    int firstNewSeal_ = 0;
    TStringList filterWords_;
    TSealList seals_;
    TGiftInfoManager gifts_;
    TGiftInfoManager worldGifts_;
};

using Report = std::function<void(IClientViewSink&)>;

}  // namespace

TEST(BadWordFilterTest, TextOnlyWholeCharactersEmptyEntriesSkipped) {
    const std::vector<std::string> words{"", "坏", "FONT", "amp", "好人"};
    struct Case {
        const char* html;
        const char* filtered;
    };
    // Text between angle brackets and entities is left alone: FONT is starred between the tags but
    // not inside them, and "amp" is starred as a word but not in &amp;. A word has to match
    // completely, so in the fourth row 好人 is replaced while the 好 of 好事 stays.
    const Case cases[] = {
        {"坏人坏事", "***人***事"},
        {"<FONT color=red>FONT</FONT>", "<FONT color=red>***</FONT>"},
        {"a &amp; b amp", "a &amp; b ***"},
        {"好人好事", "***好事"},
        {"<IMG SRC=\"坏.gif\">坏", "<IMG SRC=\"坏.gif\">***"},
        {"没有", "没有"},  // no byte run of one word inside another character
        {"unclosed <b", "unclosed <b"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilterBadWords(c.html, words), c.filtered) << c.html;
    EXPECT_EQ(FilterBadWords("abc", {""}), "abc");
}

// Stars written for one word must not count as text for the next. Otherwise an entry "*" would
// turn three stars into nine, and so on through the list.
TEST(BadWordFilterTest, StarsOfTheFiltersOwnAreNotFilteredAgain) {
    // Forty "*" entries once made 3^40 stars of one.
    const std::vector<std::string> stars(40, "*");
    EXPECT_EQ(FilterBadWords("a*b", stars), "a***b");
    // The first word uses up both stars, so the second finds nothing typed that is left to
    // replace.
    EXPECT_EQ(FilterBadWords("**", {"**", "*"}), "***");
    // A word of stars still meets the stars a member typed.
    EXPECT_EQ(FilterBadWords("坏**", {"坏", "**"}), "******");
    // With the shorter word first, the two stars are replaced one by one, three stars for each,
    // which makes six; "**" then has no typed text to match.
    EXPECT_EQ(FilterBadWords("x**y", {"*", "**"}), "x******y");
}

// In the rows, kind 1 is blocked by switch 0, kind 2 by switch 1, kind 3 by switch 2 and kind 4 by
// switch 3. Kinds 1 and 2 are blocked in their own view alone. Kind 0 is neither blocked nor
// filtered, and 0x100 counts as kind 0 for the filter because its low byte is 0.
TEST_F(RoomViewSinkTest, ChatLinesByKindViewAndSwitch) {
    struct Case {
        const char* name;
        std::uint8_t isPublic;
        std::int32_t kind;
        int onSwitch;       // -1: none
        const char* shown;  // null: dropped
    };
    const Case cases[] = {
        {"system public", 1, 0, -1, "public 坏<BR>"},
        {"system public, all switches", 1, 0, 0, "public 坏<BR>"},
        {"public", 1, 1, -1, "public ***<BR>"},
        {"public blocked", 1, 1, 0, nullptr},
        {"public, other switch", 1, 1, 1, "public ***<BR>"},
        {"enter/leave blocked", 1, 3, 2, nullptr},
        {"gift blocked", 1, 4, 3, nullptr},
        {"gift shown", 1, 4, 2, "public ***<BR>"},
        {"private", 0, 2, -1, "private ***<BR>"},
        {"private blocked", 0, 2, 1, nullptr},
        {"private kind in public view", 1, 2, 1, "public ***<BR>"},
        {"public kind in private view", 0, 1, 0, "private ***<BR>"},
        {"system private", 0, 0, 1, "private 坏<BR>"},
        {"high byte only: not filtered", 1, 0x100, -1, "public 坏<BR>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets all the switches on each pass, with one of them on or none for -1, so nothing
        // carries over from the case before.
        for (int i = 0; i < TMaskOffSet::SwitchCount; ++i)
            gMaskOffSet.SetSwitch(static_cast<std::uint8_t>(i), i == c.onSwitch);
        views_.lines.clear();
        Sink().OnChatLine("坏", c.isPublic, c.kind);
        EXPECT_EQ(views_.lines, c.shown ? Calls{c.shown} : Calls{});
    }
}

// The words are read from the program's list as it stands when a line comes:
// a word added, a list replaced or taken away counts from the next line on.
TEST_F(RoomViewSinkTest, ChatLinesFollowTheFilterListAsItChanges) {
    TStringList other;
    other.Add("好");
    struct Step {
        const char* name;
        std::function<void()> change;
        const char* shown;
    };
    // The steps build on one another and must stay in this order. Changing a word in place leaves
    // the list object and its count the same, so a copy renewed on those two signs would miss it.
    // The last step points FilterWords back at the fixture's list before other is destroyed.
    const Step steps[] = {
        {"as loaded", [] {}, "public ***好<BR>"},
        {"a word added", [this] { filterWords_.Add("好"); }, "public ******<BR>"},
        {"a word changed in place", [this] { filterWords_.Put(filterWords_.Count() - 1, "人"); },
         "public ***好<BR>"},
        {"changed back", [this] { filterWords_.Put(filterWords_.Count() - 1, "好"); }, "public ******<BR>"},
        {"another list", [&] { FilterWords = &other; }, "public 坏***<BR>"},
        {"no list", [] { FilterWords = nullptr; }, "public 坏好<BR>"},
        {"the first again", [this] { FilterWords = &filterWords_; }, "public ******<BR>"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        views_.lines.clear();
        Sink().OnChatLine("坏好", 1, 1);
        EXPECT_EQ(views_.lines, Calls{step.shown});
    }
}

TEST_F(RoomViewSinkTest, EachEventReachesItsPart) {
    struct Case {
        const char* name;
        Report report;
        Calls lines;
    };
    // The seal rows depend on their order: 2002 is loaded by the first row that names it, and the
    // next row must get the same index, not a second copy. For the own microphone, kind -1
    // disables the private microphone manager, kind 2 enables it, and kind 1 leaves it untouched.
    const Case cases[] = {
        {"money", [](IClientViewSink& s) { s.OnMoneyChanged(12, 34); }, {"SetMoney 12 34"}},
        {"tip", [](IClientViewSink& s) { s.OnRollingTip("<b>t</b>"); }, {"tip <b>t</b>"}},
        {"note", [](IClientViewSink& s) { s.OnRoomNote("n"); }, {"note n"}},
        {"horn: no switch, no filter", [](IClientViewSink& s) { s.OnHornLine("坏"); }, {"horn 坏<BR>"}},
        {"leave fans out",
         [](IClientViewSink& s) { s.OnUserLeave(8); },
         {"RemoveUser 8", "RemoveTarget 8", "RemoveReceiver 8"}},
        {"role", [](IClientViewSink& s) { s.OnUserRoleChanged(8, 60); }, {"SetRole 8 60"}},
        {"rename",
         [](IClientViewSink& s) { s.OnUserRenamed(8, "阿三", 4); },
         {"RenameUser 8 阿三 4", "RenameReceiver 8 阿三", "RenameTarget 8 阿三"}},
        {"user info",
         [](IClientViewSink& s) { s.OnUserInfo(8, 5, 6, 0x0100007F); },
         {"ShowUserInfo 8 5 6 16777343"}},
        {"ban", [](IClientViewSink& s) { s.OnChatBanChanged(8, 3, 1); }, {"SetChatBanned 8 1"}},
        {"seal with a picture", [](IClientViewSink& s) { s.OnUserSealChanged(8, 2001); }, {"SetSeal 8 7"}},
        {"seal loaded when first seen",
         [](IClientViewSink& s) { s.OnUserSealChanged(8, 2002); },
         {"SetSeal 8 " + std::to_string(firstNewSeal_)}},
        {"seal seen again: its picture once",
         [](IClientViewSink& s) { s.OnUserSealChanged(9, 2002); },
         {"SetSeal 9 " + std::to_string(firstNewSeal_)}},
        {"seal without a picture file",
         [](IClientViewSink& s) { s.OnUserSealChanged(8, 2003); },
         {"SetSeal 8 -1"}},
        {"unknown seal", [](IClientViewSink& s) { s.OnUserSealChanged(8, 9999); }, {"SetSeal 8 -1"}},
        {"no seal", [](IClientViewSink& s) { s.OnUserSealChanged(8, 0); }, {"SetSeal 8 -1"}},
        {"castle roles", [](IClientViewSink& s) { s.OnResetCastleRoles(); }, {"ResetCastleRoles"}},
        {"other's mic", [](IClientViewSink& s) { s.OnUserMicChanged(8, "x", 1, 1, 3); }, {"SetMicKind 8 3"}},
        {"own mic off",
         [](IClientViewSink& s) { s.OnUserMicChanged(5001, "x", 1, 1, -1); },
         {"SetMicKind 5001 -1", "SetPrivateMicManagerEnabled 0"}},
        {"own public mic",
         [](IClientViewSink& s) { s.OnUserMicChanged(5001, "x", 1, 1, 1); },
         {"SetMicKind 5001 1"}},
        {"own private mic",
         [](IClientViewSink& s) { s.OnUserMicChanged(5001, "x", 1, 1, 2); },
         {"SetMicKind 5001 2", "SetPrivateMicManagerEnabled 1"}},
        {"own mic opened",
         [](IClientViewSink& s) { s.OnMicOpened(1, 5001, "小明", 1, 1, 1, 0, 0, 0, 0); },
         {"SetMicState 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        views_.lines.clear();
        c.report(Sink());
        EXPECT_EQ(views_.lines, c.lines);
    }
}

TEST_F(RoomViewSinkTest, RoomNameAndOwnRename) {
    Sink().OnRoomNameChanged(99, "新房");
    EXPECT_EQ(room_->RoomNameLabel().Caption(), "(99)新房");
    // User 8 is somebody else, so the top bar keeps the own name; the rename of 5001 is the one
    // that changes it.
    Sink().OnUserRenamed(8, "别人", 1);
    EXPECT_EQ(room_->NameLabel().Caption(), "小明");
    Sink().OnUserRenamed(5001, "大明", 1);
    EXPECT_EQ(room_->NameLabel().Caption(), "大明");
}

TEST_F(RoomViewSinkTest, HiddenUsersOnlyForTheirRoles) {
    struct Case {
        std::uint16_t ownRole;
        bool listed;
    };
    // The rule is a set of roles and not a minimum: 70 sees a hidden user while 80 does not.
    for (const Case c : {Case{70, true}, Case{235, true}, Case{255, true}, Case{80, false}, Case{1, false},
                         Case{60, false}}) {
        SCOPED_TRACE(c.ownRole);
        // The role is read from the engine's own-user record when somebody arrives, so changing it
        // here takes effect at the next OnUserEnter.
        Engine().myself.Role = c.ownRole;
        views_.lines.clear();
        Sink().OnUserEnter(8, "隐身", 3, 1, 100, 0, -1, 0, 1, 0, 2001);
        EXPECT_EQ(views_.lines, c.listed ? Calls{"AddUser 8 隐身 seal 7 hidden 1"} : Calls{});
    }
    views_.arrivals.clear();
    Engine().myself.Role = 1;
    // This user is not hidden, so he is listed although the own role is 1. The arguments mostly
    // differ from one another, so that a mix-up on the way into the arrival record would show;
    // seal 0 arrives as picture -1.
    Sink().OnUserEnter(9, "明", 3, 60, 1010, 2, 1, 1, 0, 1, 0);
    ASSERT_EQ(views_.arrivals.size(), 1u);
    EXPECT_EQ(views_.arrivals[0], (TRoomUserArrival{9, "明", -1, true, false, true, 3, 1, 2, 1010, 60}));
}

TEST_F(RoomViewSinkTest, MicrophonesAreKeptUntilTheirUsersGo) {
    TRoomMicTable& mics = room_->Mics();
    // Kind 1 is stored by slot, here slot 2, and kind 3 by user id. The three refused reports
    // below leave the table as it was, so user 10 is still called 丙 and not 丙二.
    Sink().OnMicOpened(0, 8, "甲", 1, 1, 1, 2, 0, 0, 0);
    Sink().OnMicOpened(0, 9, "乙", 1, 1, 1, 5, 0, 0, 0);  // no such slot
    Sink().OnMicOpened(0, 10, "丙", 1, 1, 3, -1, 0, 0, 0);
    Sink().OnMicOpened(0, 10, "丙二", 1, 1, 3, -1, 0, 0, 0);  // a second window is refused
    Sink().OnMicOpened(0, 11, "丁", 1, 1, 7, 0, 0, 0, 0);     // no microphone of that kind
    ASSERT_TRUE(mics.Public(2));
    EXPECT_EQ(mics.Public(2)->UserId, 8);
    EXPECT_FALSE(mics.Public(0));
    ASSERT_EQ(mics.Private().size(), 1u);
    EXPECT_EQ(mics.Private().at(10).Nickname, "丙");

    Sink().OnUserRenamed(8, "甲甲", 1);
    EXPECT_EQ(mics.Public(2)->Nickname, "甲甲");

    // A private microphone is closed by its user id with index -1; the public one in slot 2 is not
    // affected.
    Sink().OnMicClosed(10, -1);
    EXPECT_TRUE(mics.Private().empty());
    Sink().OnMicClosed(-1, 7);  // ignored
    EXPECT_TRUE(mics.Public(2));
    Sink().OnUserLeave(8);
    EXPECT_FALSE(mics.Public(2));

    Sink().OnMicOpened(0, 12, "戊", 1, 1, 2, -1, 0, 0, 0);
    views_.lines.clear();
    // A cut does two things: it removes the private microphone and tells the user in the private
    // view. The nickname is escaped there because the line is HTML.
    Sink().OnPersonMicCut(12, "<戊>");
    EXPECT_TRUE(mics.Private().empty());
    EXPECT_EQ(views_.lines,
              (Calls{"private " + FormatSystemMessage("&lt;戊&gt;(12) 主动断开了您的私麦连接。") + "<BR>"}));
}

TEST_F(RoomViewSinkTest, PrivateMicViewersKeepWholeCharacters) {
    TRoomMicTable& mics = room_->Mics();
    Sink().OnPersonMicViewer(8, "甲", 1, 1, 1);
    // The 32 bytes do not fit into a viewer's nickname. Cutting in the middle of 好 would leave
    // half a character, so it is dropped whole and the 30 letters remain.
    const std::string mixed = std::string(30, 'a') + "好";  // 30 + 2 GBK bytes
    Sink().OnPersonMicViewer(9, mixed.c_str(), 1010, 60, 1);
    ASSERT_EQ(mics.Viewers().size(), 2u);
    EXPECT_EQ(mics.Viewers().at(9), (TRoomMicTable::TViewer{std::string(30, 'a'), 1010, 60}));
    // The last argument adds a viewer with 1 and removes him with 0. Another value such as 2 does
    // neither, so the nickname is not replaced by "x".
    Sink().OnPersonMicViewer(9, "x", 1, 1, 2);  // no change
    EXPECT_EQ(mics.Viewers().at(9).Nickname, std::string(30, 'a'));
    Sink().OnPersonMicViewer(9, "x", 1, 1, 0);
    EXPECT_EQ(mics.Viewers().count(9), 0u);
    Sink().OnUserLeave(8);
    EXPECT_TRUE(mics.Viewers().empty());
}

TEST_F(RoomViewSinkTest, GiftQueriesAskBothCatalogues) {
    struct Case {
        std::int32_t giftId;
        const char* unit;
        std::uint8_t top;
    };
    // The room catalogue is asked for the unit first, then the world catalogue, and 个 is the
    // fallback. Gift 2 is blank in the first and so gets 辆 from the second, but it counts as top
    // by its room value, 50 against 10. Gift 3 is not in the room catalogue and is not top.
    const Case cases[] = {
        {1, "朵", 0},  // in the room catalogue, not its dearest
        {2, "辆", 1},  // blank unit here: the world catalogue's; dearest in the room catalogue
        {3, "架", 0},
        {4, "个", 0},  // in neither
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.giftId);
        const char* unit = Sink().GetGiftUnit(c.giftId);
        EXPECT_STREQ(unit, c.unit);
        EXPECT_EQ(Sink().IsTopGift(c.giftId), c.top);
    }
    // The answer stays readable after the call, until the next question.
    const char* kept = Sink().GetGiftUnit(3);
    EXPECT_FALSE(Sink().IsTopGift(1));
    EXPECT_STREQ(kept, "架");
}

TEST_F(RoomViewSinkTest, SwitchesAnswerTheEngine) {
    // One switch is turned on and a different one asked as well, so an answer that ignored the
    // switch number would fail.
    gMaskOffSet.SetSwitch(IClientViewSink::MaskGiftSound, true);
    EXPECT_EQ(Sink().IsMasked(IClientViewSink::MaskGiftSound), 1);
    EXPECT_EQ(Sink().IsMasked(IClientViewSink::MaskLuckyGift), 0);
}

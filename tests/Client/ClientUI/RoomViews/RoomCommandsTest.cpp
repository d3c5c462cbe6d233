// The room window's commands on users, on a scripted engine with the real
// parts: the user menu's items turned into engine calls, the menu on a user
// who left meanwhile, the answers to video requests from chat links, and the
// dice button by level.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <string>

#include "Client/ClientUI/Chat/ChatViewFrame.h"
#include "Client/ClientUI/Chat/HtmlChatView.h"
#include "Client/ClientUI/RoomViews/RoomCommands.h"
#include "Client/ClientUI/UserList/UserListPanel.h"
#include "Corvane/Html/ChatLines.h"
#include "Corvane/Html/HtmlContext.h"
#include "Platform/Base/ListMessages.h"
#include "Platform/Gui/ListViewLayout.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "Skin/Menus/SkinPopupWindow.h"
#include "tests/Client/ClientUI/RoomViews/RoomPartsFixture.h"

namespace roomtest {
namespace {

using enum TUserMenuItem;

// The base fixture builds the window and the scripted engine, which records calls as text. Tests
// that depend on the own role or level overwrite Engine().myself afterwards, and those on the user
// menu then open it again.
class RoomCommandsTest : public RoomPartsFixture {
protected:
    void SetUp() override {
        RoomPartsFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the sign-in would run on a half-built fixture.
        if (!HasFatalFailure())
            SignInAs(255);
    }
    TRoomCommands& Commands() { return parts_->Commands(); }
    // The callback captures html and kind by reference, so it relies on Report running it before
    // this function returns. The default kind is the one that can announce a video request.
    void PrivateSystemLine(const std::string& html, std::int32_t kind = IClientViewSink::LineSystem) {
        Engine().Report([&](IClientViewSink& s) { s.OnChatLine(html.c_str(), 0, kind); });
    }
    // The line comes from the real formatter, so the links and the element id that the tests look
    // for are the ones the program writes.
    std::string VideoRequestLine(std::int32_t id) {
        return corvane::FormatVideoRequest(corvane::THtmlContext("/tmp"), "用户" + std::to_string(id), id);
    }
};

// Each row enters the member in a given state, opens the menu on him and compares the one call
// that the click makes. The same item can do opposite things: AddMic invites at mic kind -1 and
// cancels at 1, and AddTmpManager adds at role 1, removes at 29 and does nothing at 30.
TEST_F(RoomCommandsTest, EachItemCallsTheEngineOnTheUserTheMenuOpenedOn) {
    struct {
        TUserMenuItem item;
        std::int32_t role, micKind;
        bool chatBanned;
        const char* call;  // "" none
    } const cases[] = {
        {AddMic, 1, -1, false, "InviteToMic 1 5002"},
        {AddMic, 1, 1, false, "CancelUserMic 5002"},
        {AddRoomManager, 1, -1, false, "AddRoomManager 5002"},
        {AddTmpManager, 1, -1, false, "AddTempManager 5002"},
        {AddTmpManager, 29, -1, false, "RemoveTempManager 5002"},
        {AddTmpManager, 30, -1, false, ""},
        {InquiryIP, 1, -1, false, "QueryUserIP 5002"},
        {DropUser, 1, -1, false, "PunishUser 1 5002"},
        {DropAndBalckUser, 1, -1, false, "PunishUser 2 5002"},
        {DropAndBlackIP, 1, -1, false, "PunishUser 3 5002"},
        {BlackUser, 1, -1, false, "PunishUser 4 5002"},
        {CancelPriMic, 1, 2, false, "CancelUserMic 5002"},
        {UserInfo, 1, -1, false, "QueryUserInfo 5002"},
        {ReqMic, 1, 3, false, "RequestVideo 5002"},
        {BanChat, 1, -1, false, "BanChat 5002 2 86400000 1"},
        {BanChat, 1, -1, true, "BanChat 5002 2 86400000 0"},
        {AddVIPMic, 1, 2, false, "InviteToMic 3 5002"},
        {AddVIPMic, 1, 3, false, ""},
        {SelectToChat, 1, -1, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(UserMenuCaption(c.item));
        EnterUser(kMember, c.role, c.micKind, c.chatBanned);
        OpenUserMenuOn(kMember);
        ASSERT_EQ(Commands().MenuUserId(), kMember);
        // Throws away whatever entering the user and opening the menu recorded, so that the
        // comparison below sees the click alone.
        TakeCalls();
        Commands().Item(c.item).Click();
        // A row without a call must become an empty list, not a list holding one empty string.
        const Calls expected = std::string(c.call).empty() ? Calls{} : Calls{c.call};
        EXPECT_EQ(TakeCalls(), expected);
        // The member leaves so that the next row can enter him again under the same id with
        // another role and mic kind.
        Engine().Report([](IClientViewSink& s) { s.OnUserLeave(kMember); });
    }
}

// Hidden and disabled are separate results: at role 29 AddMic is checked as disabled but UserInfo
// as hidden. Role 28 is one below the edge at which DropUser appears.
TEST_F(RoomCommandsTest, TheMenuShowsTheRulesOfTheOwnRole) {
    Engine().myself.Role = 29;
    EnterUser(kMember);
    OpenUserMenuOn(kMember);
    EXPECT_TRUE(Commands().Item(DropUser).Visible());
    EXPECT_TRUE(Commands().Item(DropUser).Enabled());
    EXPECT_TRUE(Commands().Item(BanChat).Enabled());
    EXPECT_FALSE(Commands().Item(AddMic).Enabled());
    EXPECT_FALSE(Commands().Item(BlackUser).Enabled());
    EXPECT_FALSE(Commands().Item(UserInfo).Visible());
    EXPECT_EQ(Commands().Item(BanChat).Caption(), "添加房间禁言");

    Engine().myself.Role = 28;
    OpenUserMenuOn(kMember);
    EXPECT_FALSE(Commands().Item(DropUser).Visible());
    EXPECT_TRUE(Commands().Item(SelectToChat).Visible());
}

// The menu acts on the row right-clicked, not on the one selected before:
// the right press selects the row under it before the menu opens.
TEST_F(RoomCommandsTest, ARightClickOnARowOpensTheMenuOnThatRowsUser) {
    constexpr std::int32_t kOther = 5003;
    EnterUser(kMember);
    EnterUser(kOther);
    gui_.ProcessMessages();
    corvane::TskSkinListView& list = *parts_->UserList().ListView();
    // Finds a row by the id in its fourth subitem, so the test does not depend on the order of the
    // list. It returns a value, where ASSERT cannot be used, so a missing id is reported with
    // ADD_FAILURE and the corner point is returned.
    const auto rowOf = [&](std::int32_t id) {
        for (int i = 0; i < list.Items().Count(); ++i)
            if (list.Items()[i]->SubItems()[3] == std::to_string(id)) {
                const corvane::TRect r = list.Layout().ItemRect(i, corvane::LVIR_BOUNDS);
                return corvane::TPoint{r.Left + 60, (r.Top + r.Bottom) / 2};
            }
        ADD_FAILURE() << id << " is not listed";
        return corvane::TPoint{};
    };
    // Selects the other user first, so the right click has to move the selection; a menu that kept
    // the old one would give 5003.
    gui_.Click(&list, rowOf(kOther));
    gui_.Click(&list, rowOf(kMember), corvane::mbRight);
    ASSERT_EQ(Commands().MenuUserId(), kMember);
    TakeCalls();
    Commands().Item(DropUser).Click();
    EXPECT_EQ(TakeCalls(), Calls{"PunishUser 1 5002"});

    // Below the rows nothing is selected and no menu opens.
    Engine().Report([](IClientViewSink& s) { s.OnUserLeave(kMember); });
    gui_.ProcessMessages();
    // The point is 3 pixels above the bottom edge, which only lies below the rows while the list
    // is short enough not to fill its height.
    gui_.Click(&list, {60, list.ClientHeight() - 3}, corvane::mbRight);
    EXPECT_EQ(list.Selected(), nullptr);
}

// Whatever the own role hides, no separator stands first, last or beside another.
TEST_F(RoomCommandsTest, TheMenuShowsNoDanglingSeparator) {
    EnterUser(kMember);
    for (const std::int16_t role : {0, 1, 29, 30, 50, 255}) {
        SCOPED_TRACE(role);
        Engine().myself.Role = role;
        OpenUserMenuOn(kMember);
        // Collects visible items only, so neighbours here are neighbours on the screen even when
        // hidden items stand between them in the menu.
        std::vector<const corvane::TMenuItem*> shown;
        corvane::TMenuItem* root = Commands().UserMenu().Items();
        for (int i = 0; i < root->Count(); ++i)
            if (root->Items(i)->Visible())
                shown.push_back(root->Items(i));
        // front() and back() on an empty vector are undefined, so an empty menu has to end the
        // test here.
        ASSERT_FALSE(shown.empty());
        EXPECT_FALSE(shown.front()->IsLine());
        EXPECT_FALSE(shown.back()->IsLine());
        for (std::size_t i = 1; i < shown.size(); ++i)
            EXPECT_FALSE(shown[i]->IsLine() && shown[i - 1]->IsLine());
    }
}

TEST_F(RoomCommandsTest, AUserWhoLeftWhileTheMenuWasOpenGetsNothing) {
    EnterUser(kMember);
    EnterUser(5003);
    OpenUserMenuOn(kMember);
    Engine().Report([](IClientViewSink& s) { s.OnUserLeave(kMember); });
    // Moves the selection to a user who is still present. A command that took the selected user
    // instead of the menu's would now punish 5003.
    parts_->UserList().LocateUser(5003);
    TakeCalls();
    Commands().Item(DropUser).Click();
    EXPECT_EQ(TakeCalls(), Calls{});
    // Back under the same id, he is the menu's user again.
    EnterUser(kMember);
    // The menu is not opened again, so the click has to find the user by the id the menu kept.
    Commands().Item(DropUser).Click();
    EXPECT_EQ(TakeCalls(), Calls{"PunishUser 1 5002"});
}

TEST_F(RoomCommandsTest, OnlyAnnouncedPendingVideoRequestsAreAnswered) {
    EnterUser(kMember);
    EnterUser(5003);
    // A peer's line carrying the same markup is no request.
    PrivateSystemLine(VideoRequestLine(5003), IClientViewSink::LinePrivate);
    Commands().SelectLink("rm:agree_5003");
    Commands().SelectLink("rm:agree_5002");
    EXPECT_EQ(TakeCalls(), Calls{});

    // Only 5002 has a request pending now, so the refusal for 5003 does nothing. The two agree
    // links together make a single call, and the later refusal finds the request already used up.
    PrivateSystemLine(VideoRequestLine(kMember));
    Commands().SelectLink("rm:refuse_5003");
    Commands().SelectLink("RM:Agree_5002");
    Commands().SelectLink("rm:agree_5002");
    Commands().SelectLink("rm:refuse_5002");
    EXPECT_EQ(TakeCalls(), Calls{"AnswerVideoRequest 5002 1"});

    PrivateSystemLine(VideoRequestLine(5003));
    // Leaving drops the pending request, so the link that stays in the chat no longer answers
    // anything.
    Engine().Report([](IClientViewSink& s) { s.OnUserLeave(5003); });
    Commands().SelectLink("rm:agree_5003");
    EXPECT_EQ(TakeCalls(), Calls{});
}

TEST_F(RoomCommandsTest, AnsweringLeavesOnlyTheTextOfTheRequestLine) {
    EnterUser(kMember);
    PrivateSystemLine(VideoRequestLine(kMember));
    corvane::THtmlDocument* document = parts_->ChatFrame().hcvPrivate->wb()->Document();
    ASSERT_NE(document, nullptr);
    // Fetched before the answer, because afterwards the id no longer finds it. The pointer is
    // still read below, so the element itself has to stay in the document and lose only its id and
    // links.
    corvane::THtmlElement* element = document->GetElementById("action_5002");
    ASSERT_NE(element, nullptr);
    Commands().SelectLink("rm:agree_5002");
    EXPECT_EQ(document->GetElementById("action_5002"), nullptr);
    EXPECT_EQ(element->InnerHTML().find("rm:agree"), std::string::npos);
    EXPECT_NE(element->InnerText().find("请求连接你的视频"), std::string::npos);
}

TEST_F(RoomCommandsTest, LinksPickUsersAndAskForVideo) {
    EnterUser(kMember);
    TakeCalls();
    Commands().SelectLink("mic:5002_1");
    Commands().SelectLink("mic1:5002_7");
    Commands().SelectLink("mic:5001_1");
    Commands().SelectLink("http://example.com/");
    // The two mic links for 5002 give one request each, whatever follows the underscore; the link
    // for 5001 and the web address give none. The extra parentheses keep the macro from splitting
    // the list at its comma.
    EXPECT_EQ(TakeCalls(), (Calls{"RequestVideo 5002", "RequestVideo 5002"}));
    Commands().SelectLink("id:5002:用户5002");
    EXPECT_EQ(parts_->ChatFrame().GetTarget().Id, kMember);
}

TEST_F(RoomCommandsTest, DiceFromLevel1010) {
    struct {
        std::uint16_t level;
        bool plays;
    } const cases[] = {{1009, false}, {1010, true}, {100, false}};
    for (const auto& c : cases) {
        Engine().myself.Level = c.level;
        TakeCalls();
        parts_->ChatFrame().btnBet->ButtonClick();
        EXPECT_EQ(TakeCalls(), c.plays ? Calls{"PlayDice 1"} : Calls{}) << c.level;
    }
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// Adds no sign-in of its own, so each test sets the role and level it depends on.
class RoomNoticeCommandsTest : public RoomPartsFixture {};

TEST_F(RoomNoticeCommandsTest, TheTemporaryNoticeByRoleAndRoomSwitch) {
    // The role is checked before the room switch: 29 is refused although the switch is on. From 30
    // to 234 the switch decides, and 235 opens the composer even with the switch off.
    const struct {
        std::uint16_t role;
        std::uint8_t tempNoticeOn;
        const char* line;  // "" opens the composer
    } cases[] = {
        {29, 1, "您没有发送临时公告的权限。"},
        {30, 0, "本房间目前不允许发送临时公告。"},
        {234, 0, "本房间目前不允许发送临时公告。"},
        {30, 1, ""},
        {235, 0, ""},
    };
    for (const auto& c : cases) {
        Engine().myself.Role = c.role;
        Engine().roomInfo.TempNoticeOn = c.tempNoticeOn;
        int opened = 0;
        // Set anew for each row, because the handler refers to a counter that lives for one pass
        // of the loop.
        parts_->Commands().OnOpenTempNotice = [&] { ++opened; };
        const std::string before = PrivateText();
        parts_->Commands().RoomNoticeClick();
        const std::string added = PrivateText().substr(before.size());
        EXPECT_EQ(opened, std::string(c.line).empty() ? 1 : 0) << c.role;
        // Searching for an empty string succeeds on any text, so the rows that open the composer
        // need the further check that nothing was added.
        EXPECT_NE(added.find(c.line), std::string::npos) << c.role << " " << added;
        if (std::string(c.line).empty()) {
            EXPECT_EQ(added, "") << c.role;
        }
    }
}

TEST_F(RoomNoticeCommandsTest, TheHornForVipLevelsAndTheSystemNoticeFromRole235) {
    int horns = 0, notices = 0;
    parts_->Commands().OnOpenHorn = [&] { ++horns; };
    parts_->Commands().OnOpenSystemNotice = [&] { ++notices; };
    Engine().myself.Role = 1;
    Engine().myself.Level = 1009;
    parts_->Commands().LabaClick();
    EXPECT_EQ(horns, 0);
    EXPECT_NE(PrivateText().find("请升级成VIP用户"), std::string::npos);
    Engine().myself.Level = 1010;
    parts_->Commands().LabaClick();
    EXPECT_EQ(horns, 1);

    Engine().myself.Role = 234;
    parts_->Commands().NotifyMenuPopup();
    EXPECT_FALSE(parts_->ChatFrame().miSendSystem->Visible());
    // Called directly while the item is hidden, which shows that the handler checks the role
    // itself and does not rely on the menu.
    parts_->Commands().SystemNoticeItemClick();
    EXPECT_EQ(notices, 0);
    Engine().myself.Role = 235;
    // Visibility is worked out when the menu pops up, so the popup has to run again after the role
    // changes.
    parts_->Commands().NotifyMenuPopup();
    EXPECT_TRUE(parts_->ChatFrame().miSendSystem->Visible());
    parts_->Commands().SystemNoticeItemClick();
    EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// The user menu as each role sees it on a member, kept as pictures.
TEST_F(RoomCommandsTest, TheUserMenuOfEachRoleIsKeptAsAPicture) {
    QDir().mkpath(CORVANE_ARTIFACTS_DIR);
    EnterUser(kMember, 1, 2);
    for (const std::uint16_t role : {1, 29, 30, 50, 80, 255}) {
        Engine().myself.Role = role;
        OpenUserMenuOn(kMember);
        // The frame's skin menu, not the scripted engine that Engine() returns. It has to be
        // showing before its first level can be rendered.
        corvane::TskSkinMenu* engine = room_->Frame().SkinMenu();
        ASSERT_NE(engine, nullptr);
        ASSERT_TRUE(engine->MenuVisible()) << role;
        const QImage picture = gui_.Render(engine->Levels(0));
        EXPECT_FALSE(picture.isNull()) << role;
        picture.save(QString(CORVANE_ARTIFACTS_DIR) + "/user-menu-role-" + QString::number(role) + ".png");
        // Closes the menu and runs the pending messages, so the next role starts from a closed
        // menu and gets a picture of its own.
        room_->Frame().SkinMenuClose();
        gui_.ProcessMessages();
    }
}

}  // namespace
}  // namespace roomtest

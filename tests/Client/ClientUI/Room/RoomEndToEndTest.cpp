// Room windows on the engine library as built, against the demo room server
// on loopback: the engines run on Qt's event loop through the Qt host.

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <functional>
#include <memory>

#include "Client/ClientUI/Chat/ChatViewFrame.h"
#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Client/ClientUI/Chat/HtmlChatView.h"
#include "Client/ClientUI/Room/RoomEngineLibrary.h"
#include "Client/ClientUI/Room/frmRoom.h"
#include "Client/ClientUI/RoomChat/RoomChatSender.h"
#include "Client/ClientUI/RoomParts/HTMLRoomNote.h"
#include "Client/ClientUI/RoomViews/RoomPartViews.h"
#include "Client/ClientUI/UserList/UserListEntry.h"
#include "Client/ClientUI/UserList/UserListPanel.h"
#include "Common/Messages/ChatMessages.h"
#include "Common/Records/RoomInfo.h"
#include "CorvaneTestPaths.h"
#include "Platform/Base/ListMessages.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/ListView.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/Client/ClientUI/Room/RoomEndToEndFixture.h"
#include "tests/Client/ClientUI/Room/RoomFixture.h"
#include "tests/support/RoomClient.h"
#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomServer.h"

using namespace corvane;
using namespace roomtest;

namespace {

constexpr std::int32_t kRoomId = 88;

// Adds a demo server with one room and two accounts to the engine session. The server runs in the
// test's own process, so a test has to keep events going with ProcessEventsUntil instead of
// blocking while it waits for an answer.
class RoomEndToEndTest : public RoomEndToEndFixture {
protected:
    explicit RoomEndToEndTest(bool dataModule = false) : RoomEndToEndFixture(dataModule) {}

    void SetUp() override {
        RoomEndToEndFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so the failure has
        // to be asked for here before going on.
        if (HasFatalFailure())
            return;
        // Port 0 leaves the choice of a free port to the system; Enter reads the chosen one from
        // server_.Port().
        ASSERT_TRUE(server_.Listen(0));
        TRoomInfo info;
        info.RoomId = kRoomId;
        info.RoomName = "测试房间";
        info.ShowEnterLeave = 1;
        info.PublicChatOn = 1;
        info.PrivateChatOn = 1;
        info.AllowColorWords = 1;
        room_ = std::make_unique<TDemoRoom>(server_, info);
        room_->AddAccount({1001, "小明"});
        room_->AddAccount({1002, "小红"});
    }

    // The window writes to the caller's own views object, so the test can read its lines while the
    // window runs.
    TfrmRoom* Enter(RecordingViews& views, std::int32_t userId) {
        return Enter(userId,
                     {std::make_unique<TRoomEngineLibrary>(CORVANE_PROGRAM_DIR), &views, nullptr, {}});
    }
    // The 8000 ms is the reconnect interval; the re-entry test advances the clock by the same
    // amount, so change both together.
    TfrmRoom* Enter(std::int32_t userId, TfrmRoom::TParts parts) {
        return Open(std::move(parts),
                    {kRoomId, userId, "", "0123456789abcdef0123456789abcdef", server_.Port(), 0}, 8000);
    }
    // True when a single recorded line both begins with `start` and holds `part`. An empty `part`
    // is found in every line, so "AddUser 1002 小红" with "" matches on the beginning alone,
    // whatever seal and hidden values follow.
    static bool Shows(const RecordingViews& views, const std::string& start, const std::string& part) {
        return std::any_of(views.lines.begin(), views.lines.end(), [&](const std::string& line) {
            return line.starts_with(start) && line.find(part) != std::string::npos;
        });
    }

    // Declared before room_, which is made with it, so the room is destroyed first.
    TDemoRoomServer server_;
    std::unique_ptr<TDemoRoom> room_;
};

// With the program's data module, so the room's real parts have their skin,
// pack and image lists.
class RoomPartsEndToEndTest : public RoomEndToEndTest {
protected:
    RoomPartsEndToEndTest() : RoomEndToEndTest(true) {}
};

// Gives an empty string while the page has no document or body yet, so a wait can poll it from the
// start.
std::string PublicText(const TRoomPartViews& views) {
    const THtmlDocument* document = views.ChatFrame().hcvPublic->wb()->Document();
    return document != nullptr && document->Body() != nullptr ? document->Body()->InnerText() : std::string();
}

}  // namespace

// One window has the real parts and is the one looked at; the second has recording views and
// serves as the other user who comes in.
TEST_F(RoomPartsEndToEndTest, TheRealPartsShowAPublicLineAndTheUsersOfTheRoom) {
    TfrmRoom* one = Enter(1001, RealParts());
    ASSERT_NE(one, nullptr);
    auto* parts = dynamic_cast<TRoomPartViews*>(&one->Views());
    ASSERT_NE(parts, nullptr);
    // The parts sit in the room window's places.
    EXPECT_EQ(parts->ChatFrame().Parent(), one->Places().ChatFrame);
    EXPECT_EQ(parts->UserList().Parent(), one->Places().UserList);
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return one->Visible(); }, kWaitMs));
    // User 1002 enters after this wait, so the window has to take her in as a later arrival and
    // not as part of its first list.
    ASSERT_TRUE(
        gui_.ProcessEventsUntil([&] { return parts->UserList().FindUser(1001) != nullptr; }, kWaitMs));

    RecordingViews second;
    ASSERT_NE(Enter(second, 1002), nullptr);
    ASSERT_TRUE(
        gui_.ProcessEventsUntil([&] { return parts->UserList().FindUser(1002) != nullptr; }, kWaitMs));
    EXPECT_EQ(parts->UserList().FindUser(1002)->Nickname, "小红");
    // Nobody sends a chat line in this test, so the name has to get into the public view through
    // the arrival itself.
    EXPECT_TRUE(gui_.ProcessEventsUntil([&] { return PublicText(*parts).find("小红") != std::string::npos; },
                                        kWaitMs))
        << PublicText(*parts);
    // The room window as a person sees it, kept with the build's pictures.
    QDir().mkpath(CORVANE_ARTIFACTS_DIR);
    gui_.RenderWindow(one).save(QString(CORVANE_ARTIFACTS_DIR) + "/room-window.png");
}

// Sends from the real window and reads the messages at a bare client, which shows what went
// through the server. One window and one client go through three exchanges in turn: a public line,
// a whisper and a colour word.
TEST_F(RoomPartsEndToEndTest, LinesSentInTheRoomWindowReachAnotherClientThroughTheRoomServer) {
    room_->AddAccount({1003, "小刚", 2, 1010});
    room_->AddAccount({1004, "小丽"});
    TfrmRoom* one = Enter(1003, RealParts());
    ASSERT_NE(one, nullptr);
    auto* parts = dynamic_cast<TRoomPartViews*>(&one->Views());
    ASSERT_NE(parts, nullptr);
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return one->Visible(); }, kWaitMs));
    room_test::TRoomClient other(1004);
    ASSERT_TRUE(other.Enter(server_.Port(), kRoomId));
    ASSERT_TRUE(
        gui_.ProcessEventsUntil([&] { return parts->UserList().FindUser(1004) != nullptr; }, kWaitMs));
    // Drops what arrived during entry, so that WaitFor and Last below speak of the line sent next.
    // The same call comes before each later exchange.
    other.Forget();

    // A public line, sent with Enter in the editor.
    THtmlChatEdit& editor = *parts->ChatFrame().hceChat;
    editor.SetText("大家好 & <b>");
    gui_.Key(editor.wb(), Qt::Key_Return);
    ASSERT_TRUE(other.WaitFor(CMD_CHAT_MSG));
    const auto line = TChatMsg::Read(other.Last(CMD_CHAT_MSG));
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->SenderId, 1003u);
    // Receiver 0 with Stealthily 0 is a line to everyone; the whisper below has 1004 and 1 in
    // these places.
    EXPECT_EQ(line->ReceiverId, 0u);
    EXPECT_EQ(line->Stealthily, 0);
    // The typed text is escaped before it is put into the font tag: & becomes &amp; and <b>
    // becomes &lt;b&gt;, so it arrives as text and not as markup.
    EXPECT_EQ(line->Text, "<FONT STYLE=\"font:9pt 宋体; color:#000000\">大家好 &amp; &lt;b&gt;</FONT>");

    // A whisper with an emotion to the other client, after the 300 ms limit.
    other.Forget();
    // The harness clock is moved by hand; no real time passes. Without this step the second line
    // would fall within the limit.
    gui_.Clock().Advance(300);
    parts->ChatFrame().SelectTarget(1004, "小丽");
    parts->ChatFrame().ckStealthily->SetEnabled(true);
    parts->ChatFrame().ckStealthily->SetChecked(true);
    editor.SetText("悄悄");
    // The emotion is chosen before the send and travels inside the text, as the code \e112 looked
    // for below.
    parts->ChatSender().EmotionSelected("Emotions/12.gif", "0");
    ASSERT_TRUE(parts->ChatSender().frameChatViewbtnSendMsgClick());
    ASSERT_TRUE(other.WaitFor(CMD_CHAT_MSG));
    const auto whisper = TChatMsg::Read(other.Last(CMD_CHAT_MSG));
    ASSERT_TRUE(whisper.has_value());
    EXPECT_EQ(whisper->ReceiverId, 1004u);
    EXPECT_EQ(whisper->Stealthily, 1);
    EXPECT_NE(whisper->Text.find("悄悄"), std::string::npos) << whisper->Text;
    EXPECT_NE(whisper->Text.find("\\e112"), std::string::npos) << whisper->Text;

    // Colour words both ways: the menu's second word out, a code in becomes
    // the window's own public line.
    other.Forget();
    parts->ChatSender().frameChatViewbtnVIPEmotionClick();
    one->Frame().SkinMenu()->CloseMenu();
    // Items count from 0, so index 1 is the second word and gives \ColorWord2.
    parts->ChatFrame().popColorWord->Items()->Items(1)->Click();
    ASSERT_TRUE(other.WaitFor(CMD_CHAT_MSG));
    EXPECT_EQ(TChatMsg::Read(other.Last(CMD_CHAT_MSG))->Text, "\\ColorWord2");
    corvane::ByteWriter colourWord = other.Standard(CMD_CHAT, 70);
    // Receiver 0 under the name 大家 addresses the line to everyone. The fields are written in the
    // order the message is read, so their order and widths must stay as they are.
    colourWord.I32(0).ShortString("大家", 31).U8(0).U8(0).CountedText("\\ColorWord2");
    other.Send(colourWord.Take());
    EXPECT_TRUE(gui_.ProcessEventsUntil(
        [&] { return PublicText(*parts).find("小丽(1004) 对 大家") != std::string::npos; }, kWaitMs))
        << PublicText(*parts);
}

// Gets the note moving first, then takes the window out of sight in three ways and checks that the
// note stops and starts again.
TEST_F(RoomPartsEndToEndTest, TheCastleNoteRestsWhileTheRoomWindowIsMinimisedOrHidden) {
    TfrmRoom* one = Enter(1001, RealParts());
    ASSERT_NE(one, nullptr);
    auto* parts = dynamic_cast<TRoomPartViews*>(&one->Views());
    ASSERT_NE(parts, nullptr);
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return one->Visible(); }, kWaitMs));
    ASSERT_TRUE(
        gui_.ProcessEventsUntil([&] { return parts->UserList().FindUser(1001) != nullptr; }, kWaitMs));
    // A castle with a king: the note's page scrolls and counts the reign.
    room_->SetCastle(TCastleRecord{.KingId = 1001, .KingNick = "小明", .SinceTime = TDateTime(45000.0)});
    const THTMLRoomNote& note = parts->RoomNote();
    // Asks for both the scrolling and the clock. The check for rest below asks that both have
    // stopped, which is more than the opposite of this: !moving() would already hold with one of
    // them still running.
    const auto moving = [&] { return note.Scrolling() && note.ClockRunning(); };
    ASSERT_TRUE(gui_.ProcessEventsUntil(moving, kWaitMs));

    // Each `back` undoes its `away`, and the loop waits for movement after it, so every case
    // starts from a visible window with a moving note.
    const struct {
        const char* label;
        std::function<void()> away;
        std::function<void()> back;
    } cases[] = {
        {"minimised", [&] { one->SetWindowState(wsMinimized); }, [&] { one->SetWindowState(wsNormal); }},
        {"hidden", [&] { one->Hide(); }, [&] { one->Show(); }},
        // As the X server reports a window wholly under others and seen again.
        {"covered", [&] { one->SetCovered(true); }, [&] { one->SetCovered(false); }},
    };
    for (const auto& c : cases) {
        c.away();
        EXPECT_TRUE(
            gui_.ProcessEventsUntil([&] { return !note.Scrolling() && !note.ClockRunning(); }, kWaitMs))
            << c.label;
        c.back();
        EXPECT_TRUE(gui_.ProcessEventsUntil(moving, kWaitMs)) << c.label;
    }
}

// The chat target chosen in the user list outlives a lost link: after the
// room came back it is chosen again when its member is listed again, and it
// is "大家" when she is not.
TEST_F(RoomPartsEndToEndTest, AfterReEntryTheChatTargetIsEveryoneWhenItsMemberIsGone) {
    // Both passes share the server and the room; the window and the other client are made anew in
    // each.
    for (const bool sheStays : {true, false}) {
        SCOPED_TRACE(sheStays ? "she stays" : "she is gone");
        TfrmRoom* one = Enter(1001, RealParts());
        ASSERT_NE(one, nullptr);
        auto* parts = dynamic_cast<TRoomPartViews*>(&one->Views());
        ASSERT_NE(parts, nullptr);
        TUserListPanel& list = parts->UserList();
        TframeChatView& chat = parts->ChatFrame();
        ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return one->Visible(); }, kWaitMs));
        // Held by pointer so that she can be dropped in the middle of a pass; otherwise she leaves
        // when the pass ends.
        auto alice = std::make_unique<room_test::TRoomClient>(1002);
        ASSERT_TRUE(alice->Enter(server_.Port(), kRoomId));
        ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return list.FindUser(1002) != nullptr; }, kWaitMs));

        // A click on her row makes her the target.
        TskSkinListView& rows = *list.ListView();
        int row = -1;
        // Looks her row up by user id, so the test does not depend on how the list is sorted.
        // Without a match, row stays -1 and the assertion below stops the test.
        for (int i = 0; i < rows.Items().Count(); ++i)
            if (TUserListPanel::EntryOf(rows.Items().Item(i))->UserId == 1002)
                row = i;
        ASSERT_GE(row, 0);
        // The click goes to the middle of the cell in column 3: a cell from 40 to 60 across is hit
        // at 50.
        const TRect cell = rows.Layout().SubItemRect(row, 3, LVIR_BOUNDS);
        gui_.Click(&rows, {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
        ASSERT_EQ(chat.GetTarget().Id, 1002);
        EXPECT_EQ(chat.cbbNickNameTo->Text(), "小红");

        server_.Drop(room_->ConnectionOf(1001));
        // The enabled timer shows that the window has noticed the loss. Advancing the clock before
        // that would be lost on a timer not yet started.
        ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return one->ReconnectTimer().Enabled(); }, kWaitMs));
        if (!sheStays) {
            // She leaves while the link is down: no leave reaches the window.
            alice.reset();
            // Waits until the server has dropped her as well; if the window came back sooner, the
            // new list could still hold her.
            ASSERT_TRUE(gui_.ProcessEventsUntil(
                [&] { return std::ranges::count(room_->Members(), 1002) == 0; }, kWaitMs));
        }
        // One full reconnect interval, as passed in Enter.
        gui_.Advance(8000);
        // A stopped timer alone would not show that the list is filled again, so the window's own
        // user has to be in it too.
        ASSERT_TRUE(gui_.ProcessEventsUntil(
            [&] { return !one->ReconnectTimer().Enabled() && list.FindUser(1001) != nullptr; }, kWaitMs));
        if (sheStays) {
            // Listed again, she is the target again.
            ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return list.FindUser(1002) != nullptr; }, kWaitMs));
            EXPECT_EQ(chat.GetTarget().Id, 1002);
            EXPECT_EQ(chat.cbbNickNameTo->Text(), "小红");
        } else {
            EXPECT_EQ(chat.GetTarget().Id, 0);
            EXPECT_EQ(chat.GetTarget().NickName, "大家");
            EXPECT_EQ(chat.cbbNickNameTo->Text(), "大家");
            // She must be gone from the drop-down's choices too, not just from its text.
            EXPECT_EQ(chat.cbbNickNameTo->Items().IndexOf("小红"), -1);
        }
        // Frees the window now, so the next pass does not enter as 1001 beside an older window of
        // the same user.
        one->Free();
    }
}

// Checks both directions: the first window sees a later arrival and a departure, and the second
// sees a user who was there before it.
TEST_F(RoomEndToEndTest, TwoUsersSeeEachOtherEnterAndLeave) {
    RecordingViews first;
    RecordingViews second;
    TfrmRoom* one = Enter(first, 1001);
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return one->Visible(); }, kWaitMs));
    // The login carries the ids but no names, so 小明 here and 测试房间 below must have come from the
    // server: room 88 with user 1001 gives 88房间(小明).
    EXPECT_EQ(one->Caption(), "88房间(小明)");
    EXPECT_EQ(one->RoomNameLabel().Caption(), "(88)测试房间");

    TfrmRoom* two = Enter(second, 1002);
    ASSERT_NE(two, nullptr);
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return two->Visible(); }, kWaitMs));
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return Shows(first, "AddUser 1002 小红", ""); }, kWaitMs));
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return Shows(first, "public ", "小红"); }, kWaitMs));
    // The recorded lines are printed on failure, as they show what the second window got instead.
    EXPECT_TRUE(gui_.ProcessEventsUntil([&] { return Shows(second, "AddUser 1001 小明", ""); }, kWaitMs))
        << testing::PrintToString(second.lines);

    two->CloseRoom();
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return Shows(first, "RemoveUser 1002", ""); }, kWaitMs));
    // Not waited for: the target must already have been removed by the time the wait for
    // RemoveUser ends.
    EXPECT_TRUE(Shows(first, "RemoveTarget 1002", ""));
}

// The room window's chat road on a scripted engine with the room's real
// parts: the send button's refusals in their order with their texts, the
// echo, the room's switches checked before the editor is read, keys routed
// to the editor, window shakes, colour words, emotions and the quick and
// automatic replies.

#include "Client/ClientUI/RoomChat/RoomChatSender.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Client/ClientUI/Chat/ChatViewFrame.h"
#include "Client/ClientUI/Chat/FrameFont.h"
#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Client/ClientUI/Chat/HtmlChatView.h"
#include "Client/ClientUI/Emotion/EmotionGrid.h"
#include "Client/ClientUI/Emotion/FrameEmotion.h"
#include "Client/ClientUI/Emotion/frmEmotion.h"
#include "Client/ClientUI/Room/WindowShake.h"
#include "Client/ClientUI/RoomParts/Reply.h"
#include "Client/ClientUI/RoomViews/RoomPartViews.h"
#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/Shell/ColorWordManager.h"
#include "Client/ClientUI/Shell/MaskOffSet.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Client/ClientUI/UserList/UserListPanel.h"
#include "Platform/Base/IniFile.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"
#include "tests/Client/ClientUI/RoomViews/RoomPartsFixture.h"
#include "tests/support/TempFolder.h"

using namespace corvane;
using namespace roomtest;

namespace {

// The room applies the user's chat font when it shows: a new account's is the
// font bar's own, 9 points 宋体 in the window text colour.
constexpr const char* kFont = "<FONT STYLE=\"font:9pt 宋体; color:#000000\">";

// Outgoing calls are read from engines_.calls and what the user sees from the text of the chat
// views, so a test can tell a line that was sent from one that was merely shown.
class RoomChatSenderTest : public RoomPartsFixture {
protected:
    TframeChatView& Chat() const { return parts_->ChatFrame(); }
    THtmlChatEdit& Editor() const { return *Chat().hceChat; }
    TRoomChatSender& Sender() const { return parts_->ChatSender(); }
    TMyselfInfo& Myself() { return Engine().myself; }
    // A view without a document or body gives an empty text, so a check for an expected line fails
    // instead of crashing.
    static std::string Text(const THtmlChatView& view) {
        const THtmlDocument* document = view.wb()->Document();
        return document != nullptr && document->Body() != nullptr ? document->Body()->InnerText()
                                                                  : std::string();
    }
    std::string Private() const { return Text(*Chat().hcvPrivate); }
    std::string PrivateHtml() const { return Chat().hcvPrivate->wb()->Document()->Body()->InnerHTML(); }
    // Other recorded engine calls are left out, so a test can compare the whole vector. A chat
    // call reads "SendChat", target id, nickname, whisper flag, automatic-reply flag, text.
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const std::string& call : engines_.calls)
            if (call.starts_with("SendChat") || call.starts_with("ShakeWindow"))
                sent.push_back(call);
        return sent;
    }
    // A member in the room's list chosen as the chat target.
    void Choose(int id, const std::string& nick) {
        // The member has to be in the list as well as chosen, because a line to a target who is
        // not in the list is refused.
        parts_->UserList().AddUser(id, nick, -1, false, false, false, 0, 0, 0, 100, 2);
        Chat().SelectTarget(id, nick);
    }
    void Whisper(int id, const std::string& nick) {
        Choose(id, nick);
        // The box is set after the target is chosen; a line to this member then goes out with the
        // whisper flag 1.
        Chat().ckStealthily->SetEnabled(true);
        Chat().ckStealthily->SetChecked(true);
    }
    TMenuItem* Item(TPopupMenu& menu, int index) { return menu.Items()->Items(index); }
    // The window's list of `kind` read from a Reply.dat of `content` in a
    // folder of the test's own, and its menu filled.
    void UseReplies(TReply& replies, int kind, TPopupMenu& menu, const std::string& content) {
        // The file must exist before Load, and the menu is filled from what Load read. `replies`
        // is the sender's own list, so later clicks and sends work on this test folder. Kind 0
        // goes with the [ShortCut] section and kind 1 with [Auto].
        replyFolder_.AddFile("Reply.dat", content);
        replies = TReply(kind, replyFolder_ / "Reply.dat");
        replies.Load();
        replies.FillMenu(menu);
    }
    // The frame may have no menu object, so that is checked before its visibility.
    bool MenuShown() const { return room_->Frame().SkinMenu() && room_->Frame().SkinMenu()->MenuVisible(); }

    TTempFolder replyFolder_;
};

TEST_F(RoomChatSenderTest, ALineGoesToTheEngineWithItsEchoAndEmptiesTheEditor) {
    Editor().SetText("你好");
    EXPECT_TRUE(Sender().frameChatViewbtnSendMsgClick());
    // Id 0 is everyone. The engine gets the text inside the font tag, while the echo below is
    // compared as plain text.
    EXPECT_EQ(Sent(), std::vector<std::string>{std::string("SendChat 0 大家 0 0 ") + kFont + "你好</FONT>"});
    EXPECT_NE(Private().find("您 对 大家 说: 你好"), std::string::npos) << Private();
    EXPECT_EQ(Editor().GetTextLength(), 0);
}

TEST_F(RoomChatSenderTest, SendButtonRefusalsKeepTheTextInTheEditor) {
    struct Case {
        const char* name;
        std::uint8_t banned;
        std::uint16_t role;
        std::uint32_t sinceEntered;   // the line's time after entering
        std::uint32_t sincePrevious;  // 0: no previous line
        const char* refusal;          // empty: the line goes
    };
    // Both limits are checked on either side: 9999 ms refuses and 10000 passes, 299 refuses and
    // 300 passes. The guest's good line comes 1 ms on the clock after the refused one, so a line
    // refused by the guest rule must not start the 300 ms limit.
    const Case cases[] = {
        {"banned", 1, 2, 20000, 0, "您在本房间被禁止发言，请联系房主或巡管申请解禁。"},
        {"guest at 9999 ms", 0, 1, 9999, 0, "游客进房间十秒后才能发言!"},
        {"guest at 10000 ms", 0, 1, 10000, 0, ""},
        {"299 ms after a line", 0, 2, 20000, 299, "对不起，您说话太快了，请坐下来休息会！"},
        {"300 ms after a line", 0, 2, 20000, 300, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chat().hcvPrivate->Clear();
        // The earlier line has to get through, so the ban and role of the case before are undone
        // first.
        Myself().ChatBanned = 0;
        Myself().Role = 2;
        if (c.sincePrevious > 0) {
            // Counts back from the time of the tested line: with 20000 and 299 the first line goes
            // out 19701 ms after entering.
            gui_.Clock().Set(kEnteredAt + c.sinceEntered - c.sincePrevious);
            Editor().SetText("first");
            ASSERT_TRUE(Sender().frameChatViewbtnSendMsgClick());
        }
        gui_.Clock().Set(kEnteredAt + c.sinceEntered);
        Myself().ChatBanned = c.banned;
        Myself().Role = c.role;
        // Drops the first line's call, so the counts below concern the second line alone.
        engines_.calls.clear();
        Editor().SetText("second");
        const bool sent = Sender().frameChatViewbtnSendMsgClick();
        if (c.refusal[0] == '\0') {
            EXPECT_TRUE(sent);
            EXPECT_EQ(Sent().size(), 1u);
            continue;
        }
        EXPECT_FALSE(sent);
        EXPECT_EQ(Sent(), std::vector<std::string>{});
        EXPECT_NE(Private().find(c.refusal), std::string::npos) << Private();
        EXPECT_EQ(Editor().ReadChatText(), "second") << "the refused line stays in the editor";
        // The next try is later than any limit.
        gui_.Clock().Advance(20000);
    }
}

TEST_F(RoomChatSenderTest, ALineToAMemberNoLongerInTheRoomIsRefusedAndStaysInTheEditor) {
    // Chosen before the room lost its link; after it came back the member
    // is not in the list (or left since).
    Choose(1002, "小红");
    // The chosen target outlives its entry in the list, so the sender has to look the member up
    // when the line is sent.
    parts_->UserList().RemoveUser(1002);
    Editor().SetText("hi");
    EXPECT_FALSE(Sender().frameChatViewbtnSendMsgClick());
    EXPECT_TRUE(Sent().empty());
    EXPECT_NE(Private().find("您的聊天对象已经离开了房间，消息没有发出！"), std::string::npos) << Private();
    EXPECT_EQ(Private().find("您 对 小红"), std::string::npos) << "no echo of a line not sent";
    EXPECT_EQ(Editor().GetTextLength(), 2) << "the text stays in the editor";
    // The target falls back to everyone, so pressing send again makes the waiting text a public
    // line.
    EXPECT_EQ(Chat().GetTarget().Id, 0) << "back to everyone";
    EXPECT_EQ(Chat().cbbNickNameTo->ItemIndex(), 0);
    // Sent again (later than any limit), it goes to everyone.
    gui_.Clock().Advance(20000);
    EXPECT_TRUE(Sender().frameChatViewbtnSendMsgClick());
    EXPECT_EQ(Sent(), std::vector<std::string>{std::string("SendChat 0 大家 0 0 ") + kFont + "hi</FONT>"});
}

TEST_F(RoomChatSenderTest, ATooLongLineGivesTheErrorBoxAndStays) {
    // The limit is on the typed text: 700 characters pass although the font tag makes the sent
    // line longer. The second send follows with no step of the clock, so a line refused for its
    // length does not start the 300 ms limit.
    Editor().SetText(std::string(701, 'a'));
    EXPECT_FALSE(Sender().frameChatViewbtnSendMsgClick());
    // This refusal comes as a message box and not as a line in the private view.
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(dialogs_[0].text, "您输入的字数超过最大字符限制！");
    EXPECT_EQ(dialogs_[0].caption, "错误");
    EXPECT_EQ(Editor().GetTextLength(), 701);
    Editor().SetText(std::string(700, 'a'));
    EXPECT_TRUE(Sender().frameChatViewbtnSendMsgClick());
}

TEST_F(RoomChatSenderTest, TheRoomsSwitchesAreCheckedBeforeTheEditorIsRead) {
    struct Case {
        bool whisper;
        std::uint8_t publicOn, privateOn;
        std::uint16_t role;
        const char* refusal;
    };
    // A whisper depends on the private switch and an open line on the public one. Role 254 is
    // bound by both, while role 255 speaks and whispers with both switched off.
    const Case cases[] = {
        {true, 1, 0, 254, "本房间不允许私聊！"},
        {false, 0, 1, 254, "本房间不允许公聊！"},
        {true, 0, 0, 255, ""},
        {false, 0, 0, 255, ""},
        // A registered user (role 1) may speak to a user but not whisper; a
        // VIP member (role 10) may.
        {true, 1, 1, 1, "注册用户和游客不能使用私聊功能！请购买会员！"},
        {false, 1, 1, 1, ""},
        {true, 1, 1, 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.whisper ? "whisper" : "public") + " role " + std::to_string(c.role));
        Chat().hcvPrivate->Clear();
        engines_.calls.clear();
        // Past a registered user's first ten seconds in the room.
        gui_.Clock().Advance(10000);
        // Clears the whisper left by an earlier case; Choose does not touch the box itself.
        Chat().ckStealthily->SetChecked(false);
        if (c.whisper)
            Whisper(1002, "小红");
        else
            Choose(1002, "小红");
        // The switches and the role are set just before the send, since the refusal must follow
        // their state at that moment.
        Engine().roomInfo.PublicChatOn = c.publicOn;
        Engine().roomInfo.PrivateChatOn = c.privateOn;
        Myself().Role = c.role;
        Editor().SetText("secret");
        const bool sent = Sender().frameChatViewbtnSendMsgClick();
        if (c.refusal[0] == '\0') {
            EXPECT_TRUE(sent);
            // The bool becomes "1" or "0" here and so matches the whisper flag in the recorded
            // call.
            EXPECT_EQ(Sent(), std::vector<std::string>{"SendChat 1002 小红 " + std::to_string(c.whisper) +
                                                       " 0 " + kFont + "secret</FONT>"});
            continue;
        }
        EXPECT_FALSE(sent);
        EXPECT_EQ(Sent(), std::vector<std::string>{});
        EXPECT_NE(Private().find(c.refusal), std::string::npos) << Private();
        EXPECT_EQ(Private().find("secret"), std::string::npos) << "a refused line is not echoed";
        EXPECT_EQ(Editor().ReadChatText(), "secret");
    }
}

// While the link is lost nothing goes out: each send says why and keeps
// the text; once the room is entered again the same text goes.
TEST_F(RoomChatSenderTest, NothingIsSentWhileTheLinkIsLostAndTheTextWaits) {
    Engine().Report([](IClientViewSink& s) { s.OnDisconnected("与服务器连接已断开，稍后将自动重连...", 1); });
    // Lets what the report set off run to its end before the calls are cleared, so the record
    // below holds what the two presses caused.
    gui_.ProcessMessages();
    engines_.calls.clear();
    Editor().SetText("still there");
    EXPECT_FALSE(Sender().frameChatViewbtnSendMsgClick());
    // The shake button must respect the lost link too; the empty list below covers both presses.
    Sender().frameChatViewbtnShakeSomeBodyClick();
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    EXPECT_NE(Private().find("与房间服务器的连接已断开，正在重连，请稍后再发言。"), std::string::npos)
        << Private();
    EXPECT_EQ(Private().find("still there"), std::string::npos) << "not echoed";
    EXPECT_EQ(Editor().GetTextLength(), 11) << "the text waits in the editor";

    // Entering again ends the refusal. The public switch is then set by hand, because it would
    // decide the outcome for this role, and the clock moves well past the 300 ms limit.
    Entered(2);
    Engine().roomInfo.PublicChatOn = 1;
    engines_.calls.clear();
    gui_.Clock().Advance(1000);
    EXPECT_TRUE(Sender().frameChatViewbtnSendMsgClick()) << Private();
    EXPECT_EQ(Sent(),
              std::vector<std::string>{std::string("SendChat 0 大家 0 0 ") + kFont + "still there</FONT>"});
}

TEST_F(RoomChatSenderTest, NoTargetChosenKeepsTheLine) {
    Chat().cbbNickNameTo->SetItemIndex(-1);
    // The handler is called directly so that the frame takes over the cleared choice. No choice is
    // a different state from everyone, which has id 0.
    Chat().cbbNickNameToChange(nullptr);
    Editor().SetText("hello");
    EXPECT_FALSE(Sender().frameChatViewbtnSendMsgClick());
    EXPECT_NE(Private().find("请选择聊天对象！"), std::string::npos) << Private();
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    EXPECT_EQ(Editor().ReadChatText(), "hello");
}

TEST_F(RoomChatSenderTest, AWhisperToEveryoneGoesOutPublic) {
    // The box is checked but no member is chosen. The whisper flag in the expected call is 0, so
    // the target outweighs the box.
    Chat().ckStealthily->SetEnabled(true);
    Chat().ckStealthily->SetChecked(true);
    Editor().SetText("hi");
    EXPECT_TRUE(Sender().frameChatViewbtnSendMsgClick());
    EXPECT_EQ(Sent(), std::vector<std::string>{std::string("SendChat 0 大家 0 0 ") + kFont + "hi</FONT>"});
}

TEST_F(RoomChatSenderTest, EchoPrefixesEscapeTheNicknameInTheLinkAndItsText) {
    // Everyone has no user link, so the name stands as plain text inside the one font tag.
    EXPECT_EQ(TframeChatView::EchoPrefix({0, "大家"}, false),
              "<FONT class=\"nickrgb\">您 对 大家 说:</FONT> ");
    // The nickname stands twice, in the href as id:7:name and as the link's text with the id after
    // it, and both places need the escaping. A raw quote in the href would end the attribute.
    EXPECT_EQ(TframeChatView::EchoPrefix({7, "a\"&b"}, false),
              "<FONT class=\"nickrgb\">您 对 </FONT><a href=\"id:7:a&quot;&amp;b\" "
              "class=\"nickrgb\">a&quot;&amp;b(7)</a><FONT class=\"nickrgb\"> 说:</FONT> ");
    EXPECT_EQ(
        TframeChatView::EchoPrefix({7, "<x>"}, true),
        "<FONT class=\"red\">您 对 </FONT><a href=\"id:7:&lt;x&gt;\" class=\"red\">&lt;x&gt;(7)</a><FONT "
        "class=\"red\"> 悄悄说: </FONT>");

    // The quote in this nickname would close the href and begin a new attribute if it went in raw.
    // The visible text must show the name as it is, while the markup holds it as &quot;.
    Whisper(1002, "x\" onmouseover=\"y");
    Editor().SetText("hi");
    ASSERT_TRUE(Sender().frameChatViewbtnSendMsgClick());
    EXPECT_NE(Private().find("您 对 x\" onmouseover=\"y(1002) 悄悄说: hi"), std::string::npos) << Private();
    EXPECT_NE(PrivateHtml().find("href=\"id:1002:x&quot; onmouseover=&quot;y\""), std::string::npos)
        << PrivateHtml();
    EXPECT_EQ(PrivateHtml().find("onmouseover=\"y\""), std::string::npos) << "no attribute of its own";
}

TEST_F(RoomChatSenderTest, EnterInTheEditorIsRoutedToTheSendRoad) {
    // The window is shown and its messages are run before the editor takes the focus, so the key
    // press goes the way of real typing and not through a direct call of the send handler.
    room_->Show();
    gui_.ProcessMessages();
    Editor().wb()->SetFocus();
    Editor().SetText("typed");
    gui_.Key(Editor().wb(), Qt::Key_Return);
    EXPECT_EQ(Sent(), std::vector<std::string>{std::string("SendChat 0 大家 0 0 ") + kFont + "typed</FONT>"});
}

TEST_F(RoomChatSenderTest, AnEmptySendOpensTheQuickRepliesAndAQuickReplyTakesTheWholeRoad) {
    UseReplies(Sender().ShortCutReplies(), 0, *Chat().popShortCutReply,
               "[ShortCut]\n5=short\n2=a reply that is longer than the menu shows\n");

    // An empty editor is no refusal with a text: the press returns false and opens the quick
    // replies instead.
    EXPECT_FALSE(Sender().frameChatViewbtnSendMsgClick());
    TPopupMenu& menu = *Chat().popShortCutReply;
    ASSERT_TRUE(MenuShown()) << "the empty send opens the menu";
    room_->Frame().SkinMenu()->CloseMenu();
    // Two replies and two entries behind them. The replies keep the order of the file, not of
    // their numbers, so the line "2=" is item 1.
    ASSERT_EQ(menu.Items()->Count(), 4);
    // The caption is cut to 24 by TruncateText, but the click below must send the full text, so
    // the menu caption cannot be its source.
    EXPECT_EQ(Item(menu, 1)->Caption(), TruncateText("a reply that is longer than the menu shows", 24));
    EXPECT_NE(Item(menu, 1)->Caption(), "a reply that is longer than the menu shows");
    // The empty press counted as a line for the 300 ms limit.
    gui_.Clock().Advance(300);
    Item(menu, 1)->Click();
    EXPECT_EQ(Sent(), std::vector<std::string>{std::string("SendChat 0 大家 0 0 ") + kFont +
                                               "a reply that is longer than the menu shows</FONT>"});
    // Within 300 ms the next one is refused and does not stay in the editor.
    engines_.calls.clear();
    // Clicked without a step of the clock, so the 300 ms limit applies to quick replies as well. A
    // typed line would stay in the editor; this one is removed.
    Item(menu, 0)->Click();
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    EXPECT_NE(Private().find("对不起，您说话太快了"), std::string::npos);
    EXPECT_EQ(Editor().GetTextLength(), 0);
}

TEST_F(RoomChatSenderTest, AnEmptySendOpensNoMenuWithoutQuickRepliesAndTheTextsAnotherWindowSaved) {
    // The list of kind 0 takes nothing from [Auto], so it is empty and the press shows no menu.
    UseReplies(Sender().ShortCutReplies(), 0, *Chat().popShortCutReply, "[Auto]\n1=away\n");
    EXPECT_FALSE(Sender().frameChatViewbtnSendMsgClick());
    EXPECT_FALSE(MenuShown()) << "a menu of nothing but its editor item";

    // Another room window saved quick replies to the shared file.
    gui_.Clock().Advance(1000);
    // Nothing here calls Load or FillMenu again, so the next empty send has to read the file anew
    // and rebuild the menu itself.
    replyFolder_.AddFile("Reply.dat", "[ShortCut]\n1=hello all\n2=back soon\n");
    EXPECT_FALSE(Sender().frameChatViewbtnSendMsgClick());
    ASSERT_TRUE(MenuShown());
    room_->Frame().SkinMenu()->CloseMenu();
    TPopupMenu& menu = *Chat().popShortCutReply;
    ASSERT_EQ(menu.Items()->Count(), 4);
    EXPECT_EQ(Item(menu, 0)->Caption(), "hello all");
    EXPECT_TRUE(Item(menu, 3)->Enabled());
}

TEST_F(RoomChatSenderTest, AutomaticRepliesAnswerOpenlyWhileOn) {
    UseReplies(Sender().AutoReplies(), 1, *Chat().popAutoReply, "[Auto]\n9=busy now\n3=back soon\n");
    // 1010 is the lowest level that may use automatic replies; the next test shows 1009 refused.
    Myself().Level = 1010;

    Sender().frameChatViewbtnAutoReplyClick();
    TPopupMenu& menu = *Chat().popAutoReply;
    ASSERT_TRUE(MenuShown());
    room_->Frame().SkinMenu()->CloseMenu();
    // Choosing a second reply replaces the first: one check mark remains, and the stored text is
    // that of the last click, the second line of the file.
    Item(menu, 0)->Click();
    Item(menu, 1)->Click();
    EXPECT_FALSE(Item(menu, 0)->Checked());
    EXPECT_TRUE(Item(menu, 1)->Checked());
    EXPECT_EQ(Chat().FAutoReplyText, "back soon");
    EXPECT_EQ(Chat().btnAutoReply->Caption(), "取消回复");

    // The answer goes to the member named in the message, not to the chosen chat target. It is
    // sent with whisper flag 0 and automatic-reply flag 1.
    Engine().Report([](IClientViewSink& s) { s.OnPrivateMessage(1002, "小红", 1); });
    EXPECT_EQ(Sent(),
              std::vector<std::string>{std::string("SendChat 1002 小红 0 1 ") + kFont + "back soon</FONT>"});
    EXPECT_EQ(Private().find("back soon"), std::string::npos) << "no echo of an automatic reply";

    // Refused by the public switch: its line, once per message.
    engines_.calls.clear();
    // Automatic replies go out openly, so the public switch applies to them.
    Engine().roomInfo.PublicChatOn = 0;
    Engine().Report([](IClientViewSink& s) { s.OnPrivateMessage(1002, "小红", 0); });
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    EXPECT_NE(Private().find("本房间不允许公聊！"), std::string::npos);

    // Pressing the button again switches it off without the menu.
    Engine().roomInfo.PublicChatOn = 1;
    // The same button either opens the menu or, while replies are on, ends them. Ending resets the
    // flag, the caption and the check mark, and the next message then gets no answer.
    Sender().frameChatViewbtnAutoReplyClick();
    EXPECT_EQ(Chat().FAutoReplyOn, 0);
    EXPECT_EQ(Chat().btnAutoReply->Caption(), "自动回复");
    EXPECT_FALSE(Item(menu, 1)->Checked());
    EXPECT_FALSE(MenuShown());
    Engine().Report([](IClientViewSink& s) { s.OnPrivateMessage(1002, "小红", 0); });
    EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(RoomChatSenderTest, AutomaticRepliesAreForLevelsAbove1009) {
    // One below the level used in the test above, so the two tests pin the limit from both sides.
    Myself().Level = 1009;
    Sender().frameChatViewbtnAutoReplyClick();
    EXPECT_FALSE(MenuShown());
    EXPECT_NE(Private().find("注册用户暂时无法使用此功能，请升级成VIP用户！"), std::string::npos)
        << Private();
}

TEST_F(RoomChatSenderTest, ShakingSomebodyNeedsRoleTargetAndTime) {
    room_->Show();
    room_->SetBounds(100, 80, room_->Width(), room_->Height());
    Chat().SelectTarget(1002, "小红");
    // Role 9 is refused and role 10 may shake. The good press follows at once, so a refusal for
    // the role does not start the waiting time.
    Myself().Role = 9;
    Sender().frameChatViewbtnShakeSomeBodyClick();
    EXPECT_NE(Private().find("您没有发送窗口抖动的权限。"), std::string::npos);

    Myself().Role = 10;
    Sender().frameChatViewbtnShakeSomeBodyClick();
    EXPECT_EQ(Sent(), std::vector<std::string>{"ShakeWindow 1002"});
    EXPECT_NE(Private().find("您向小红(1002)发送了一个窗口抖动。"), std::string::npos);
    EXPECT_TRUE(room_->Shake().Running()) << "the own window shakes too";
    // One 40 ms tick makes the first step, 3 pixels to the right: 100 becomes 103.
    gui_.Advance(40);
    EXPECT_EQ(room_->Left(), 103);

    // 40 ms have passed already, so this makes 9999 ms since the shake was sent, one short of the
    // limit. The press after one more millisecond goes through, which shows that the refused press
    // did not restart the ten seconds.
    gui_.Clock().Advance(9999 - 40);
    Sender().frameChatViewbtnShakeSomeBodyClick();
    EXPECT_NE(Private().find("您发送窗口抖动过于频繁，请稍候再发。"), std::string::npos);
    EXPECT_EQ(Sent().size(), 1u);
    gui_.Clock().Advance(1);
    Sender().frameChatViewbtnShakeSomeBodyClick();
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(RoomChatSenderTest, AReceivedShakePlaysAndReturns) {
    room_->Show();
    room_->SetBounds(100, 80, room_->Width(), room_->Height());
    Engine().Report([](IClientViewSink& s) { s.OnShakeWindow(); });
    ASSERT_TRUE(room_->Shake().Running());
    // 17 steps and the tick that brings the window home, 720 ms together.
    gui_.Advance(40 * 18);
    EXPECT_FALSE(room_->Shake().Running());
    EXPECT_EQ(room_->Left(), 100);
    EXPECT_EQ(room_->Top(), 80);
}

TEST_F(RoomChatSenderTest, ColourWordsGoByTheirMenuPositionWithoutEcho) {
    Chat().SelectTarget(1002, "小红");
    Sender().frameChatViewbtnVIPEmotionClick();
    TPopupMenu& menu = *Chat().popColorWord;
    ASSERT_GE(menu.Items()->Count(), 5);
    // The number in the code is the menu position plus one, so index 4 sends \ColorWord5. The code
    // goes out bare, without the font tag of a normal line.
    Item(menu, 4)->Click();
    EXPECT_EQ(Sent(), std::vector<std::string>{"SendChat 1002 小红 0 0 \\ColorWord5"});
    EXPECT_EQ(Private().find("ColorWord"), std::string::npos);

    engines_.calls.clear();
    // The room's switch is looked at on the click, so a menu filled earlier cannot get round it.
    // The refusal appears in the private view.
    Engine().roomInfo.AllowColorWords = 0;
    Item(menu, 0)->Click();
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    EXPECT_NE(Private().find("本房间屏蔽了彩字功能。"), std::string::npos);
}

TEST_F(RoomChatSenderTest, AReceivedColourWordIsAPublicLineAndAnUnknownOneNothing) {
    // Both checks guard the second half: without the manager or word 2, a received code would
    // leave the view unchanged and the test would tell nothing about known words.
    ASSERT_NE(gColorWordManager, nullptr);
    const TColorWordInfo* word = gColorWordManager->Words().Find("2");
    ASSERT_NE(word, nullptr);
    // Kept so that the unknown word can be shown to add nothing at all, not even a line with an
    // empty picture.
    const std::string before = Text(*Chat().hcvPublic);
    Engine().Report([](IClientViewSink& s) {
        s.OnColorWordMessage("小红\"&", "大家", "\\ColorWord99", 1002, 0, 1, 100, 0, 0, -1, -1);
    });
    EXPECT_EQ(Text(*Chat().hcvPublic), before);
    Engine().Report([](IClientViewSink& s) {
        // The quote and the ampersand in the nickname must come out as typed in the visible text,
        // so the line has to escape them when it is built.
        s.OnColorWordMessage("小红\"&", "大家", "\\ColorWord2", 1002, 0, 1, 100, 0, 0, -1, -1);
    });
    EXPECT_NE(Text(*Chat().hcvPublic).find("小红\"&(1002) 对 大家  说: "), std::string::npos)
        << Text(*Chat().hcvPublic);
}

TEST_F(RoomChatSenderTest, VipEmotionsNeedAVipAndOthersGoIntoTheEditor) {
    // With the level the fixture starts with, a member's emotion is refused and leaves the editor
    // empty.
    Sender().EmotionSelected("VIPEmotions/7.gif", "1");
    EXPECT_NE(Private().find("您还不能发送会员表情，升级成VIP后才可以使用！"), std::string::npos);
    EXPECT_EQ(Editor().GetTextLength(), 0);
    Sender().EmotionSelected("Emotions/12.gif", "0");
    Myself().Level = 101;
    Sender().EmotionSelected("VIPEmotions/7.gif", "1");
    // The number in the code is the picture's number plus 100: 12 gives 112 and 7 gives 107. \e
    // marks the ordinary set and \E the members' set. Choices are appended in the order they were
    // made.
    EXPECT_EQ(Editor().ReadChatText(), "\\e112\\E107");
}

TEST_F(RoomChatSenderTest, TheSharedPickerOpensWhereTheButtonWasPressedAndInsertsIntoThisRoom) {
    gui_.MovePointer({300, 260});
    Sender().frameChatViewbtnSelectEmotionMouseDown();
    // The pointer moves away between press and click, so the expected place holds only if the
    // press stored its own position.
    gui_.MovePointer({0, 0});
    Sender().frameChatViewbtnSelectEmotionClick();
    ASSERT_NE(frmEmotion, nullptr);
    EXPECT_TRUE(frmEmotion->Visible());
    // The expected corner is worked out from the press point, the picker's size and the screen's
    // size, so the test does not depend on the size of the display.
    const TPoint at = TfrmEmotion::PopupOrigin({300, 260}, {frmEmotion->Width(), frmEmotion->Height()},
                                               {Screen->Width(), Screen->Height()});
    EXPECT_EQ((TPoint{frmEmotion->Left(), frmEmotion->Top()}), at);
    // Calls the picker's handler as a choice would; it has to lead to the room whose button opened
    // the picker.
    frmEmotion->OnSelect({"Emotions/12.gif", "0", ""});
    EXPECT_EQ(Editor().ReadChatText(), "\\e112");

    // The picker outlives the room: a late choice reaches nothing.
    room_->Free();
    // The pointer is cleared because the room is gone and must not be used again. The handler call
    // after it would reach a destroyed editor if the picker still held on to the room.
    room_ = nullptr;
    frmEmotion->OnSelect({"Emotions/12.gif", "0", ""});
    frmEmotion->Free();  // before the data module's skins go
    EXPECT_EQ(frmEmotion, nullptr);
}

// A registered member's first pick, from the tab the shipped picker opens
// on, is his to send; the members' tab is there for him to see.
TEST_F(RoomChatSenderTest, ARegisteredMembersFirstPickFromTheOpenedPickerGoesIntoTheEditor) {
    Myself().Role = 1;
    Myself().Level = 100;
    gui_.Click(Chat().btnSelectEmotion, {5, 5});
    ASSERT_NE(frmEmotion, nullptr);
    // The picker loads its content after it is shown, so the pages and cells below can be used
    // once Loaded is true. The wait gives up after ten seconds.
    ASSERT_TRUE(gui_.ProcessEventsUntil([] { return frmEmotion->Loaded(); }, 10000));
    EXPECT_TRUE(frmEmotion->Visible());
    EXPECT_EQ(frmEmotion->pgTab->Pages(0)->Caption(), "会员");
    // The members' page stands first, but the picker opens on the default page. This order
    // matters, since a first pick from page 0 would be refused at this level.
    EXPECT_EQ(frmEmotion->pgTab->ActivePage()->Caption(), "默认");
    TframeEmotion& shown = *frmEmotion->Frame(frmEmotion->pgTab->TabIndex());
    const TRect first = TEmotionGrid::CellRect(0);
    // 15 pixels in from the corner of cell 0, so the pointer lies within the cell and not on its
    // edge.
    const TPoint centre{first.Left + 15, first.Top + 15};
    gui_.MouseMove(shown.pbImgs, centre);
    gui_.Click(shown.pbImgs, centre);
    // A pick hides the picker but does not destroy it, so the test can still free it below.
    EXPECT_FALSE(frmEmotion->Visible());
    EXPECT_EQ(Private().find("会员表情"), std::string::npos) << Private();
    EXPECT_EQ(Editor().ReadChatText(), "\\e101");
    frmEmotion->Free();  // before the data module's skins go
}

}  // namespace

namespace {

// A user picked in the list, or "select to chat" on a nickname link, becomes
// the chat target; the own user never does.
TEST_F(RoomChatSenderTest, AUserPickedInTheListOrOnALinkBecomesTheChatTarget) {
    TUserListPanel& list = parts_->UserList();
    // The checks below use 5001 as the own user, so this is made sure of first.
    ASSERT_EQ(list.UserID(), 5001);
    list.AddUser(1002, "小红", -1, false, false, false, 0, 0, 0, 100, 2);
    list.AddUser(5001, "我", -1, false, false, false, 0, 0, 0, 100, 2);
    gui_.ProcessMessages();
    list.SelectUserById(1002);
    EXPECT_EQ(Chat().GetTarget().Id, 1002);
    EXPECT_EQ(Chat().GetTarget().NickName, "小红");

    for (THtmlChatView* view : {Chat().hcvPublic, Chat().hcvPrivate, &parts_->HornView()}) {
        ASSERT_TRUE(view->OnSelectToChat);
        // Each round ends with 1003 as the target, so 1002 is set again; otherwise the check that
        // the own user changes nothing would fail from the second view on.
        Chat().SelectTarget(1002, "小红");
        view->OnSelectToChat(view, 5001, "我");
        EXPECT_EQ(Chat().GetTarget().Id, 1002) << "the own user is no chat target";
        // This test does not put 1003 in the list: a link gives id and nickname itself, and both
        // are taken from it.
        view->OnSelectToChat(view, 1003, "小刚");
        EXPECT_EQ(Chat().GetTarget().Id, 1003);
        EXPECT_EQ(Chat().GetTarget().NickName, "小刚");
        EXPECT_TRUE(view->OnFindinUserList);
    }
}

}  // namespace

namespace {

// The stored chat font is applied when the window shows (the font bar then
// hidden); a change on the font bar goes to the file the login reads it back
// from, the account's Config.dat under the account as typed (a name or a
// number), made when it is missing.
TEST_F(RoomChatSenderTest, TheChatFontIsAppliedOnShowAndAChangeIsStoredInTheAccountsFile) {
    EXPECT_FALSE(Chat().pnlFont->Visible());
    ASSERT_NE(Chat().frmFont->GetFont(), nullptr);

    // Both are globals used beyond this test, so they are put back at the end. The checks in
    // between are EXPECTs, which do not leave the function, so a failed one still lets the
    // restoring lines run.
    const std::string saved = UserFont.Chat, savedFile = gMaskOffSet.FileName();
    TTempFolder folder;
    struct Case {
        const char* name;
        const char* account;
        bool fileExists;
    };
    for (const Case c :
         {Case{"by number, file there", "10002", true}, Case{"by name, no file yet", "alice", false}}) {
        SCOPED_TRACE(c.name);
        // For the second account neither the file nor its folder is made here, so storing the font
        // has to create both.
        const std::filesystem::path config = folder / ("Users/" + std::string(c.account) + "/Config.dat");
        if (c.fileExists)
            folder.AddFile("Users/" + std::string(c.account) + "/Config.dat", "[MaskOff]\r\n");
        gMaskOffSet.SetFileName(config.string());
        UserFont.Chat = "宋体,9,0,0,0,0";
        // Puts the font bar back to plain before the button is pressed, so each case starts from
        // the same state.
        Chat().ApplyFont(UserFont.Chat);
        // The button is set down first because the handler is called directly and reads the state
        // it finds. Bold is the fourth field of the stored font, so "9,0,0" becomes "9,0,1".
        Chat().frmFont->btnBold->SetDown(true);
        Chat().frmFont->btnBoldClick(Chat().frmFont->btnBold);
        EXPECT_EQ(UserFont.Chat, "宋体,9,0,1,0,0");
        // A new TIniFile reads from the disk, so this proves the change reached the file and not
        // just the global.
        EXPECT_EQ(TIniFile(config.string()).ReadString("Font", "Chat", ""), "宋体,9,0,1,0,0");
    }
    // Before any login there is no account file: the font is kept for the run only.
    gMaskOffSet.SetFileName("");
    Chat().frmFont->btnBold->SetDown(false);
    Chat().frmFont->btnBoldClick(Chat().frmFont->btnBold);
    EXPECT_EQ(UserFont.Chat, "宋体,9,0,0,0,0");
    UserFont.Chat = saved;
    gMaskOffSet.SetFileName(savedFile);
}

}  // namespace

// The chat frame's part of sending, on its own: the echo in the private view
// (through the room's filter) and the unfiltered line handed on, the room
// asked whether a line may go before the editor is read, and colour words
// without echo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Client/ClientUI/Chat/ChatViewFrame.h"
#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Client/ClientUI/Chat/HtmlChatView.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "tests/Client/ClientUI/Chat/ChatFixture.h"

namespace corvane::test {
namespace {

// Sends lines through btnSendMsgClick or SendColorWord and looks at what OnSendChat received, what
// the private view shows and what the editor still holds. SetUp wires OnSendChat to add one string
// per call to sent, and FilterText to star out "bad". A test that needs a refusal or a count sets
// OnCanSendChat itself; without that handler the line goes out.
class ChatViewSendTest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        chat = new TframeChatView(form);
        chat->SetParent(form);
        chat->SetAlign(alClient);
        chat->OnSendChat = [this](int id, const std::string& nick, bool stealthily, bool autoReply,
                                  const std::string& html) {
            // One string per call, parted by blanks: id, nickname, whisper flag, automatic-reply
            // flag, HTML. The flags print as 0 or 1, so a line to everyone begins "0 大家 0 0".
            sent.push_back(std::to_string(id) + " " + nick + " " + std::to_string(stealthily) + " " +
                           std::to_string(autoReply) + " " + html);
        };
        chat->FilterText = [](const std::string& html) {
            std::string out = html;
            // Searches from the start after each replacement. This ends because the stars can
            // never form a new "bad".
            for (auto at = out.find("bad"); at != std::string::npos; at = out.find("bad"))
                out.replace(at, 3, "***");
            return out;
        };
        ShowForm();
    }

    // Gives an empty string while there is no document or body, so a missing view reads the same
    // as an empty one.
    std::string Private() const {
        const THtmlDocument* document = chat->hcvPrivate->wb()->Document();
        return document != nullptr && document->Body() != nullptr ? document->Body()->InnerText()
                                                                  : std::string();
    }

    TframeChatView* chat = nullptr;
    std::vector<std::string> sent;
};

TEST_F(ChatViewSendTest, TheEchoIsFilteredAndTheLineGoesAsWritten) {
    chat->hceChat->SetText("a bad word");
    EXPECT_TRUE(chat->btnSendMsgClick(nullptr));
    EXPECT_EQ(sent, std::vector<std::string>{
                        "0 大家 0 0 <FONT STYLE=\"font:10pt 宋体; color:#000000\">a bad word</FONT>"});
    EXPECT_NE(Private().find("您 对 大家 说: a *** word"), std::string::npos) << Private();
}

TEST_F(ChatViewSendTest, TheRoomIsAskedWithTheWhisperFlagBeforeTheEditorIsRead) {
    std::vector<bool> asked;
    chat->OnCanSendChat = [&](bool stealthily) {
        asked.push_back(stealthily);
        return false;
    };
    chat->SelectTarget(7, "小红");
    chat->ckStealthily->SetEnabled(true);
    chat->ckStealthily->SetChecked(true);
    chat->hceChat->SetText("kept");
    EXPECT_FALSE(chat->btnSendMsgClick(nullptr));
    EXPECT_EQ(asked, std::vector<bool>{true});
    EXPECT_EQ(sent, std::vector<std::string>{});
    EXPECT_EQ(Private().find("kept"), std::string::npos);
    // Reading empties the editor, so a refusal has to come before the read; asked afterwards, the
    // user's text would be lost.
    EXPECT_EQ(chat->hceChat->ReadChatText(), "kept");
}

TEST_F(ChatViewSendTest, AnEmptyEditorAsksNothingAndSendsNothing) {
    int asked = 0;
    // The comma expression counts the call and then allows the line, so nothing but the blank text
    // can stop the sending here.
    chat->OnCanSendChat = [&](bool) { return ++asked, true; };
    chat->hceChat->SetText("   ");
    EXPECT_FALSE(chat->btnSendMsgClick(nullptr));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(sent, std::vector<std::string>{});
    // Whether a menu opens is not checked; one that did is closed so that it does not stay up into
    // the teardown.
    if (MenuShown())
        frame->SkinMenu()->CloseMenu();
}

TEST_F(ChatViewSendTest, ColourWordsGoOpenlyToTheTargetWithoutEcho) {
    chat->SelectTarget(7, "小红");
    chat->ckStealthily->SetEnabled(true);
    chat->ckStealthily->SetChecked(true);
    chat->SendColorWord("\\ColorWord5");
    // The whisper box is ticked, yet the flag handed on is 0, and the word goes bare, without the
    // FONT element around a typed line.
    EXPECT_EQ(sent, std::vector<std::string>{"7 小红 0 0 \\ColorWord5"});
    EXPECT_EQ(Private(), "");
}

}  // namespace
}  // namespace corvane::test

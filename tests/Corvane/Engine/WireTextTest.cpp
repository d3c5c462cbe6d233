// Texts from the wire end at their first zero byte, as the sender's C strings
// did: a chat line with a zero inside a nickname or the text keeps its whole
// markup instead of ending where the zero was.

#include <gtest/gtest.h>

#include "Common/Messages/ChatMessages.h"
#include "Corvane/Html/ChatLines.h"
#include "tests/Corvane/Engine/EngineFixture.h"

namespace {

class WireTextTest : public EngineFixture {
protected:
    void SetUp() override { EnterFully(); }
};

TEST_F(WireTextTest, ChatLineWithAZeroInsideANicknameOrText) {
    const std::string zeroNick("ab\0cd", 5);
    const std::string zeroText("he\0llo", 6);
    socket_->DeliverPacket(TChatMsg{99, zeroNick, 0, "", 0, 0, zeroText}.Write());

    const corvane::THtmlContext html("/prog/");
    corvane::TChatLineArgs args;
    args.SenderNick = "ab";
    args.Text = "he";
    args.SenderId = 99;
    args.OwnId = MyId;
    const std::string expected =
        "OnChatLine " + TViewSinkPrinter::Quote(corvane::FormatChatLine(html, args).c_str()) + " 1 1";
    ASSERT_EQ(TakeLines(), std::vector<std::string>{expected});
    EXPECT_NE(expected.find("</a>"), std::string::npos) << "the sender's link is closed";
}

}  // namespace

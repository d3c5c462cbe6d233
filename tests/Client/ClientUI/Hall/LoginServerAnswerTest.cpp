// The hall's reading of login-server and bank answers, apart from the links:
// which packets read as what, and what a short or foreign packet gives.

#include <gtest/gtest.h>

#include "Client/ClientUI/Hall/BankAnswer.h"
#include "Client/ClientUI/Hall/LoginServerAnswer.h"

namespace {

// Takes the packet by value, so the caller's copy stays whole for its other cases. The packet must
// hold at least one byte, since pop_back on an empty one is undefined.
TPacketBytes Shortened(TPacketBytes packet) {
    packet.pop_back();
    return packet;
}

// Three of these five entries are kept: slot 1 is empty and slot 3 has "x" where its code belongs,
// while the spaces in slot 4 are trimmed away. LineCode 2 matches slots 2 and 4, which therefore
// have to move ahead of slot 0.
TLoginAns Accepted() {
    TLoginAns answer;
    answer.UserId = 10001;
    answer.Nickname = "甲";
    answer.LineCode = 2;
    answer.RoomServers[0] = "10.0.0.1,1";
    answer.RoomServers[1] = "";
    answer.RoomServers[2] = "rooms.example,2";
    answer.RoomServers[3] = "10.0.0.3,x";
    answer.RoomServers[4] = " 10.0.0.4, 2 ";
    return answer;
}

TEST(LoginServerAnswer, EachCommandReadsAsItsAnswerAndNothingElseReadsAtAll) {
    const TPacketBytes version = TVersionAns{.ServerValue = 7, .RequiredVersion = 0x01020304}.Write();
    TLoginAns refusedAnswer;
    refusedAnswer.Error = "密码错误";
    // With a server present in the refused packet, the expected count of 0 shows that the error
    // keeps the list out, not that there was nothing to list.
    refusedAnswer.RoomServers[0] = "10.0.0.1,1";
    const TPacketBytes refused = refusedAnswer.Write();
    const TPacketBytes accepted = Accepted().Write();
    struct Case {
        const char* name;
        std::uint32_t cmd;
        TPacketBytes packet;
        bool version;
        // A refused login still reads as a login answer, so this is true for it as well; false
        // means that the packet gave no login at all.
        bool login;
        std::size_t roomServers;
    };
    const Case cases[] = {
        {"version", CMD_VERSION_ANS, version, true, false, 0},
        {"short version", CMD_VERSION_ANS, Shortened(version), false, false, 0},
        {"refused login, no servers kept", CMD_LOGIN_ANS, refused, false, true, 0},
        {"accepted login", CMD_LOGIN_ANS, accepted, false, true, 3},
        {"short login", CMD_LOGIN_ANS, Shortened(accepted), false, false, 0},
        {"login bytes under another command", CMD_BANK_ANS, accepted, false, false, 0},
        {"empty", CMD_LOGIN_ANS, {}, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TLoginServerAnswer answer = TLoginServerAnswer::Read(c.cmd, c.packet);
        EXPECT_EQ(answer.Version.has_value(), c.version);
        EXPECT_EQ(answer.Login.has_value(), c.login);
        EXPECT_EQ(answer.RoomServers.size(), c.roomServers);
    }
}

TEST(LoginServerAnswer, TheLoginsOwnLineComesFirstAndOnlyDottedAddressesHaveBytes) {
    const TLoginServerAnswer answer = TLoginServerAnswer::Read(CMD_LOGIN_ANS, Accepted().Write());
    ASSERT_EQ(answer.RoomServers.size(), 3u);
    EXPECT_EQ(answer.RoomServers[0].Host, "10.0.0.4");
    EXPECT_EQ(answer.RoomServers[0].Code, 2);
    EXPECT_NE(answer.RoomServers[0].Ip, 0u);
    EXPECT_EQ(answer.RoomServers[1].Host, "rooms.example");
    // Reading does not resolve a host name: the address stays 0 and the name is kept in Host.
    EXPECT_EQ(answer.RoomServers[1].Ip, 0u);
    EXPECT_EQ(answer.RoomServers[2].Host, "10.0.0.1");
    EXPECT_EQ(answer.RoomServers[2].Code, 1);
}

TEST(BankAnswer, DoneRefusedAndUnreadable) {
    const TPacketBytes done = TBankAns{.Error = "", .Carried = 300, .Bank = 700}.Write();
    // The balances 5 and 6 differ from the expected zeros, so a refusal that let them through
    // would show.
    const TPacketBytes refused = TBankAns{.Error = "银行里没有这么多金币", .Carried = 5, .Bank = 6}.Write();
    struct Case {
        const char* name;
        std::uint32_t cmd;
        TPacketBytes packet;
        std::optional<TBankAnswer> expected;
    };
    const Case cases[] = {
        {"done", CMD_BANK_ANS, done, TBankAnswer{TBankAnswer::DoneText, true, 300, 700}},
        {"refused keeps the balances out", CMD_BANK_ANS, refused,
         TBankAnswer{"银行里没有这么多金币", false, 0, 0}},
        {"short", CMD_BANK_ANS, Shortened(done), std::nullopt},
        {"another command", CMD_LOGIN_ANS, done, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TBankAnswer> answer = TBankAnswer::Read(c.cmd, c.packet);
        // Has to be fatal: past this point both optionals are dereferenced, and the check on
        // answer below covers c.expected only because the two agree here.
        ASSERT_EQ(answer.has_value(), c.expected.has_value());
        if (!answer)
            continue;
        EXPECT_EQ(answer->Status, c.expected->Status);
        EXPECT_EQ(answer->Done, c.expected->Done);
        EXPECT_EQ(answer->Carried, c.expected->Carried);
        EXPECT_EQ(answer->Bank, c.expected->Bank);
    }
}

}  // namespace

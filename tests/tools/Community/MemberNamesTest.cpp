// A member's names across the community: names and nicknames that look like
// another's are refused at sign-up and in the rooms, a rename reaches every
// room the member is in, and what a member may change is counted for him,
// not for each room he is in.

#include <cstdio>
#include <map>
#include <string>

#include "Common/Messages/RoomEntryMessages.h"
#include "tests/support/RawLink.h"
#include "tests/tools/Community/CommunityFixture.h"
#include "tools/RoomServer/DemoSettings.h"

using namespace community_test;

namespace {

// Percent-encodes the UTF-8 bytes of a query value.
std::string Encoded(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", c);
        out += hex;
    }
    return out;
}

// The sign-up page's answer to a form sent from `source` (each case from an
// address of its own, so that the site's limit per address stays out of it).
std::string SignUpFrom(const char* source, std::uint16_t port, const std::string& name,
                       const std::string& nickname) {
    corvane::test::TRawLink link(source, port);
    if (!link.Valid())
        return "no link";
    return link.Exchange("GET /hall/register.html?mode=0&name=" + Encoded(name) +
                         "&nickname=" + Encoded(nickname) +
                         "&password=secret77 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

bool SignedUp(const std::string& page) {
    return page.find("id=\"Account\"") != std::string::npos;
}

void ModifyInfo(TRoomClient& from, const std::string& oldPassword, const std::string& nickname,
                const std::string& newPassword = {}) {
    corvane::ByteWriter w = from.Standard(CMD_MODIFY_INFO, 130);
    w.ShortString(corvane::Md5HexOfText(oldPassword), 33).ShortString(nickname, 31);
    w.ShortString(newPassword.empty() ? std::string() : corvane::Md5HexOfText(newPassword), 33).U16(3);
    from.Send(w.Take());
}

// The text of the member's latest own-information answer (empty: saved).
std::string LastModifyAnswer(const TRoomClient& client) {
    room_test::TPacketReader answer(client.Last(CMD_MODIFY_INFO_ANS));
    return answer.Seek(24).ShortString(100);
}

// Renames the member and waits for the answer, which it gives.
std::string Rename(TRoomClient& member, const std::string& password, const std::string& nickname) {
    const std::size_t before = member.PacketsOf(CMD_MODIFY_INFO_ANS).size();
    ModifyInfo(member, password, nickname);
    if (!member.WaitFor(CMD_MODIFY_INFO_ANS, before + 1))
        return "no answer";
    return LastModifyAnswer(member);
}

// The nicknames a newcomer's user list shows, by user id.
std::map<std::uint32_t, std::string> ListedNicknames(const TRoomClient& newcomer) {
    std::map<std::uint32_t, std::string> listed;
    for (const Bytes& packet : newcomer.PacketsOf(CMD_USER_LIST))
        if (const auto list = TUserList::Read(packet))
            for (const TRoomUserInfo& user : list->Users)
                listed[user.UserId] = user.Nickname;
    return listed;
}

}  // namespace

// Each name (and nickname) in turn, as a browser signs it up; the community
// holds the demo accounts ("demo", "alice", "bob", "manager", "owner") and
// whatever an earlier row made.
TEST_F(CommunityTest, SignUpRefusesBlankNamesLookAlikesAndMixedDirectionsAndTakesHonestNeighbours) {
    Start();
    struct TCase {
        const char* what;
        std::string name;
        std::string nickname;
        bool made;
    };
    const TCase cases[] = {
        {"a Latin name of its own", "cope", "", true},
        {"a nickname of three spaces", "spacer1", "   ", false},
        {"a nickname of ideographic spaces", "spacer2", "\xE3\x80\x80\xE3\x80\x80", false},
        {"a blank Braille cell as the nickname", "braille1", "\xE2\xA0\x80", false},
        {"a blank Braille cell inside the nickname", "braille2",
         "bo\xE2\xA0\x80"
         "b2",
         false},
        {"a blank Braille cell inside the name", "bra\xE2\xA0\x80ille", "", false},
        {"all-Cyrillic cope", "\xD1\x81\xD0\xBE\xD1\x80\xD0\xB5", "", false},
        {"Greek BOB", "\xCE\x92\xCE\x9F\xCE\x92", "", false},
        {"Cherokee DEMO", "\xE1\x8E\xA0\xE1\x8E\xAC\xE1\x8E\xB7\xE1\x8E\xBE", "", false},
        {"small capitals demo", "\xE1\xB4\x85\xE1\xB4\x87\xE1\xB4\x8D\xE1\xB4\x8F", "", false},
        {"aIice with a capital I", "aIice", "", false},
        {"rnanager", "rnanager", "", false},
        {"dem0 with a zero", "dem0", "", false},
        {"Latin then Hebrew", "bobby\xD7\x90", "", false},
        {"Latin then Arabic", "bobby\xD8\xA7", "", false},
        {"a Chinese name", "\xE5\xB0\x8F\xE6\x98\x8E", "", true},              // 小明
        {"a Chinese nickname", "zhangwei", "\xE5\xBC\xA0\xE4\xBC\x9F", true},  // 张伟
        {"a name with digits", "bob2", "", true},
        {"digits and Han", "ming2024",
         "\xE5\xB0\x8F\xE6\x98\x8E"
         "2",
         true},                                                                          // 小明2
        {"a Latin name with accents", "Jos\xC3\xA9", "", true},                          // José
        {"another with accents", "Fran\xC3\xA7ois", "Zo\xC3\xAB", true},                 // François, Zoë
        {"an honest Cyrillic name", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "", true},       // Иван
        {"an honest Hebrew name", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "", true},         // שלום
        {"an honest Greek name", "\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1", "", true},  // Σοφία
    };
    int source = 1;
    for (const TCase& c : cases) {
        const std::string address = "127.0.3." + std::to_string(source++);
        const std::string page = SignUpFrom(address.c_str(), community_->SitePort(), c.name, c.nickname);
        ASSERT_NE(page.find("200 OK"), std::string::npos) << c.what << "\n" << page;
        EXPECT_EQ(SignedUp(page), c.made) << c.what;
        EXPECT_EQ(community_->Store().FindByName(c.name).has_value(), c.made) << c.what;
    }
}

// Renames in a room meet the same rule: the members' nicknames are set to
// Latin ones first, then bob tries their look-alikes and honest neighbours.
TEST_F(CommunityTest, ARoomRefusesNicknamesThatLookLikeAnothersAndTakesHonestNeighbours) {
    Start();
    TRoomClient& alice = Enter(10002, "alice123");
    TRoomClient& manager = Enter(10004, "manager123");
    TRoomClient& owner = Enter(10005, "owner123");
    TRoomClient& demo = Enter(10001, "demo123");
    TRoomClient& bob = Enter(10003, "bob123");
    ASSERT_EQ(Rename(alice, "alice123", "alice"), "");
    ASSERT_EQ(Rename(manager, "manager123", "manager"), "");
    ASSERT_EQ(Rename(owner, "owner123", "cope"), "");
    ASSERT_EQ(Rename(demo, "demo123", "bob"), "");
    struct TCase {
        const char* what;
        std::string nickname;
        bool saved;
    };
    const TCase cases[] = {
        {"three spaces", "   ", false},
        {"aIice with a capital I", "aIice", false},
        {"rnanager", "rnanager", false},
        {"all-Cyrillic cope", "\xD1\x81\xD0\xBE\xD1\x80\xD0\xB5", false},
        {"Greek BOB", "\xCE\x92\xCE\x9F\xCE\x92", false},
        {"b0b with a zero", "b0b", false},
        {"capital ALICE", "ALICE", false},
        {"a name with digits", "bob2", true},
        {"a Latin name with accents", "Jos\xC3\xA9", true},
        {"a Chinese name", "\xE5\xB0\x8F\xE6\x98\x8E", true},
        {"an honest Cyrillic name", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", true},
    };
    for (const TCase& c : cases) {
        const std::string answer = Rename(bob, "bob123", c.nickname);
        EXPECT_EQ(answer.empty(), c.saved) << c.what << ": " << answer;
    }
}

// Bob is in rooms 1001 and 1002 and renames himself in 1001: 1002 hears of
// it, so his old nickname, taken there by alice afterwards, is listed once.
TEST_F(CommunityTest, ARenameReachesEveryRoomOfTheMemberAndNicknamesStayUniqueAcrossRooms) {
    Start();
    TRoomClient& bobHere = Enter(10003, "bob123", 0);
    TRoomClient& bobThere = Enter(10003, "bob123", 1);
    TRoomClient& alice = Enter(10002, "alice123", 1);
    const std::string oldName = "\xE9\xB2\x8D\xE5\x8B\x83";              // 鲍勃
    const std::string newName = "\xE6\x96\xB0\xE9\xB2\x8D\xE5\x8B\x83";  // 新鲍勃
    ASSERT_EQ(Rename(bobHere, "bob123", newName), "");
    // Room 1002 tells its members, bob's other link among them.
    for (TRoomClient* member : {&alice, &bobThere}) {
        EXPECT_TRUE(member->WaitFor(CMD_USER_RENAMED)) << member->UserId();
        const auto renamed = TUserRenamed::Read(member->Last(CMD_USER_RENAMED));
        EXPECT_TRUE(renamed && renamed->UserId == 10003u && renamed->Nickname == newName) << member->UserId();
    }
    ASSERT_EQ(Rename(alice, "alice123", oldName), "");
    // Bob may not take it back while alice has it, in either room.
    EXPECT_NE(Rename(bobThere, "bob123", oldName), "");
    TRoomClient& newcomer = Enter(10004, "manager123", 1);
    const auto listed = ListedNicknames(newcomer);
    EXPECT_EQ(listed.at(10003), newName);
    EXPECT_EQ(listed.at(10002), oldName);
}

// Bob in three rooms at once changes his password three times in each: the
// burst is his, whichever rooms he asks in.
TEST_F(CommunityTest, ThePasswordChangeLimitIsTheMembersAcrossRooms) {
    Start();
    std::vector<TRoomClient*> rooms;
    for (std::size_t room = 0; room < 3; ++room)
        rooms.push_back(&Enter(10003, "bob123", room));
    int saved = 0;
    int held = 0;
    for (TRoomClient* room : rooms) {
        std::string password = "bob123";
        for (int i = 0; i < TDemoSettings::PasswordChangeBurst; ++i) {
            const std::string next = "bobnew" + std::to_string(room->UserId()) + std::to_string(i);
            const std::size_t before = room->PacketsOf(CMD_MODIFY_INFO_ANS).size();
            ModifyInfo(*room, password, "\xE9\xB2\x8D\xE5\x8B\x83", next);
            ASSERT_TRUE(room->WaitFor(CMD_MODIFY_INFO_ANS, before + 1));
            const std::string answer = LastModifyAnswer(*room);
            if (answer.empty()) {
                ++saved;
                password = next;
            } else {
                EXPECT_EQ(answer, TDemoSettings::PasswordChangesTooOften);
                ++held;
            }
        }
    }
    EXPECT_EQ(saved, TDemoSettings::PasswordChangeBurst);
    EXPECT_EQ(held, 2 * TDemoSettings::PasswordChangeBurst);
}

// The demo web site over HTTP on loopback, at the addresses the program's
// site table gives: pages fetched and read as the program reads them.

#include <gtest/gtest.h>
#include <httplib.h>

#include "Common/Utility/SiteUrl.h"
#include "Platform/Base/Crypto.h"
#include "Platform/Base/Text.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/WebSite/SiteReading.h"
#include "tools/AccountStore/AccountStore.h"
#include "tools/WebSite/DemoWebSite.h"
#include "tools/WebSite/SitePages.h"

using namespace site_test;

namespace {

// Fills the "%s" and "%d" of a site address in order.
std::string Filled(std::string format, const std::vector<std::string>& values) {
    for (const std::string& value : values) {
        // The search starts from the front each time, so a value that itself holds a "%" must come
        // last, or the next value would land inside it. Values left over when no "%" remains are
        // dropped.
        const std::size_t at = format.find('%');
        if (at == std::string::npos)
            break;
        format.replace(at, 2, value);
    }
    return format;
}

// Gives each test a fresh store and a running site with three rooms. The members are destroyed in
// reverse order: the site goes first, then the store it was built on, then the folder with the
// store's file.
class DemoWebSiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = TAccountStore::Open(folder_ / "community.db");
        ASSERT_TRUE(store_);
        site_ = std::make_unique<TDemoWebSite>(*store_,
                                               std::vector<TSiteRoom>{{1001, "演示房间", 10086, false, 1},
                                                                      {1002, "欢乐, 聊天室", 10087, true, 1},
                                                                      {1003, "音乐厅", 10088, false, 2}});
        // Port 0 lets the system choose a free port, so test programs running side by side do not
        // collide; site_->Port() tells which one it became.
        ASSERT_TRUE(site_->Start(0));
    }

    // The page at site address `index`, its "%" fields filled; the table
    // points at the default port, the test's site has its own.
    httplib::Result Fetch(int index, const std::vector<std::string>& values = {}) {
        const std::string url = Filled(GetSiteUrl(index), values);
        const std::string origin = "http://127.0.0.1:18080";
        // The check also guards the cut below: only when the address starts with this origin does
        // dropping that many characters leave the path.
        EXPECT_EQ(url.rfind(origin, 0), 0u) << url;
        httplib::Client client("127.0.0.1", site_->Port());
        return client.Get(url.substr(origin.size()));
    }

    // Fetches a page that must answer 200. Without any answer the test is marked failed and an
    // empty string comes back, so the callers can go on searching the text; with another status
    // the body is still returned.
    std::string Body(int index, const std::vector<std::string>& values = {}) {
        const auto result = Fetch(index, values);
        EXPECT_TRUE(result);
        if (!result)
            return {};
        EXPECT_EQ(result->status, 200) << index;
        return result->body;
    }

    // Logins carry the MD5 hex digest of the password, not the password itself. The tests pair
    // this one with user 10001.
    const std::string demoDigest_ = corvane::Md5HexOfText("demo123");
    TTempFolder folder_;
    std::unique_ptr<TAccountStore> store_;
    std::unique_ptr<TDemoWebSite> site_;
};

// Two communities on one machine must not share the site's port, or each
// program would be sent to the other one's rooms now and then.
TEST_F(DemoWebSiteTest, ASecondSiteOnATakenPortRefusesToStart) {
    // It may share the store, since only the port is in dispute.
    TDemoWebSite second(*store_, {});
    EXPECT_FALSE(second.Start(site_->Port()));
}

TEST_F(DemoWebSiteTest, TheHallPageListsEveryRoomAsALinkTheHallReads) {
    // Address 3 takes the user id and the password digest, in that order.
    const std::string page = Body(3, {"10001", demoDigest_});
    std::vector<TRoomLink> rooms;
    for (const std::string& link : Links(page))
        if (const auto room = ReadRoomLink(link))
            rooms.push_back(*room);
    // An ASSERT, because the lines below index the three entries. They also rely on the page
    // keeping the order in which SetUp gave the rooms.
    ASSERT_EQ(rooms.size(), 3u) << page;
    EXPECT_EQ(rooms[0].RoomId, 1001);
    EXPECT_EQ(rooms[0].Port, 10086);
    EXPECT_FALSE(rooms[0].HasPassword);
    // A comma in a name would shift the fields: the link's name has none.
    EXPECT_EQ(rooms[1].RoomId, 1002);
    EXPECT_EQ(rooms[1].Port, 10087);
    EXPECT_TRUE(rooms[1].HasPassword);
    EXPECT_EQ(rooms[2].Port, 10088);

    // A wrong password, an id that is no number and empty fields are all answered alike: Body
    // still expects status 200, so the refusal is an ordinary page that has no links.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"10001", corvane::Md5HexOfText("wrong")}, {"abc", demoDigest_}, {"", ""}})
        EXPECT_TRUE(Links(Body(3, bad)).empty()) << "no rooms without a login";
}

TEST_F(DemoWebSiteTest, TheNavigationReplyCarriesTheOnlineCountsOfTheRooms) {
    // Rooms 1001 and 1002 are in area 1 and room 1003 in area 2, so the areas count 4 + 1 = 5 and
    // 2, and the total is 7.
    site_->SetOnline(1001, 4);
    site_->SetOnline(1002, 1);
    site_->SetOnline(1003, 2);
    const auto reply = ReadNavigation(Body(10));
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["total"], "7");
    const auto& areas = (*reply)["area"];
    ASSERT_EQ(areas.size(), 2u);
    // Numbers travel as JSON strings too, which is why the counts below are compared with "5" and
    // "2".
    for (const char* key : {"itemid", "name", "kindid", "imgid", "count", "url"})
        EXPECT_TRUE(areas[0][key].is_string()) << key;
    EXPECT_EQ(areas[0]["itemid"], "1");
    EXPECT_EQ(areas[0]["count"], "5");
    EXPECT_EQ(areas[1]["count"], "2");
    EXPECT_EQ(areas[0]["imgid"], "1");
    // The hall appends the user's credentials to the area's page and goes there.
    const std::string url = areas[0]["url"];
    // Unlike the site table, the reply must name the port this site really listens on.
    EXPECT_EQ(url.rfind("http://127.0.0.1:" + std::to_string(site_->Port()) + "/hall/", 0), 0u) << url;
    httplib::Client client("127.0.0.1", site_->Port());
    // Each area's page lists its own rooms as links the hall opens; without a
    // login it lists none.
    const auto roomsOf = [&](const std::string& areaUrl, const std::string& digest) {
        // The credentials are joined with "&", which works only because the area's address already
        // carries a query of its own.
        const auto area =
            client.Get(areaUrl.substr(areaUrl.find("/hall/")) + "&UserID=10001&UserPass=" + digest);
        EXPECT_TRUE(area && area->status == 200);
        std::vector<int> ids;
        for (const std::string& link : Links(area ? area->body : std::string()))
            if (const auto room = ReadRoomLink(link))
                ids.push_back(room->RoomId);
        return ids;
    };
    EXPECT_EQ(roomsOf(url, demoDigest_), (std::vector<int>{1001, 1002}));
    EXPECT_EQ(roomsOf(areas[1]["url"], demoDigest_), std::vector<int>{1003});
    EXPECT_TRUE(roomsOf(url, corvane::Md5HexOfText("wrong")).empty());
}

TEST_F(DemoWebSiteTest, TheBannerHasTheReadyElementUnlessToldOtherwise) {
    // Only the presence of the element counts here; an empty text inside it would still be a
    // value.
    EXPECT_TRUE(ElementText(Body(8), "successed"));
    site_->SetBannerReady(false);
    EXPECT_FALSE(ElementText(Body(8), "successed"));
}

TEST_F(DemoWebSiteTest, SignUpMakesAnAccountThatLogsIn) {
    // Address 6 takes the mode and the promotion number. Filled inserts values unchanged, so
    // further form fields can ride behind the second one, as in "0&name=...".
    EXPECT_NE(Body(6, {"0", "0"}).find("<form"), std::string::npos);
    const std::string made = Body(6, {"0", "0&name=newbie&password=secret7&nickname=新人"});
    const auto account = ElementText(made, "Account");
    const auto password = ElementText(made, "LogonPassword");
    ASSERT_TRUE(account && password) << made;
    EXPECT_EQ(*password, "secret7");
    // The reply shows the plain password, while the store is asked with its digest, as at a login.
    EXPECT_TRUE(store_->Check(std::stoi(*account), corvane::Md5HexOfText("secret7")));
    EXPECT_EQ(store_->FindByName("newbie")->Nickname, "新人");

    // The same name again, a name of digits, a short password: no account.
    for (const char* bad :
         {"0&name=newbie&password=secret8", "0&name=12345&password=secret8", "0&name=other&password=abc"})
        EXPECT_FALSE(ElementText(Body(6, {"0", bad}), "Account")) << bad;

    // Mode 2 needs no name or password: the site makes up an account and shows the password it
    // chose, which must then pass the store's check like any other.
    const std::string visitor = Body(6, {"2", "0"});
    const auto visitorId = ElementText(visitor, "Account");
    const auto visitorPassword = ElementText(visitor, "LogonPassword");
    ASSERT_TRUE(visitorId && visitorPassword);
    EXPECT_TRUE(store_->Check(std::stoi(*visitorId), corvane::Md5HexOfText(*visitorPassword)));
}

TEST_F(DemoWebSiteTest, TheSignUpFormIsAGbkPageThatPostsGbk) {
    const auto form = Fetch(6, {"0", "7"});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->get_header_value("Content-Type"), "text/html; charset=gb2312");
    // The literals in this test are UTF-8, so the GBK body is converted before the Chinese label
    // of the button is looked for.
    const std::string page = corvane::GbkToUtf8(form->body);
    for (const char* part :
         {"<form method=\"post\" action=\"register.html\">", "name=\"promotion\" value=\"7\"",
          "name=\"name\"", "name=\"nickname\"", "type=\"password\"", "value=\"注册\""})
        EXPECT_NE(page.find(part), std::string::npos) << part;

    httplib::Client client("127.0.0.1", site_->Port());
    // What a browser sends from the page: GBK, percent-encoded.
    const auto made = client.Post("/hall/register.html",
                                  "mode=0&promotion=7&name=poster&nickname=%D0%C2%C8%CB&password=secret8",
                                  "application/x-www-form-urlencoded");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->get_header_value("Content-Type"), "text/html; charset=gb2312");
    const auto account = ElementText(made->body, "Account");
    ASSERT_TRUE(account) << made->body;
    const auto stored = store_->FindByName("poster");
    ASSERT_TRUE(stored);
    // The posted %D0%C2%C8%CB is four GBK bytes, two for each character. The store must hold the
    // same two characters in UTF-8.
    EXPECT_EQ(stored->Nickname, "新人");
    EXPECT_EQ(std::to_string(stored->UserId), *account);
    EXPECT_TRUE(store_->Check(stored->UserId, corvane::Md5HexOfText("secret8")));
    // The same name posted again makes nothing.
    const auto again = client.Post("/hall/register.html", "mode=0&name=poster&password=secret8",
                                   "application/x-www-form-urlencoded");
    ASSERT_TRUE(again);
    EXPECT_FALSE(ElementText(again->body, "Account"));
}

TEST_F(DemoWebSiteTest, SignUpRefusesMarkupAndAScriptThatSignsUpOverAndOver) {
    // %3Cb%3Ebig decodes to "<b>big". It may hold "%" signs because it stands in the last value
    // given to Filled.
    const std::string markup = corvane::GbkToUtf8(Body(6, {"0", "0&name=%3Cb%3Ebig&password=secret9"}));
    EXPECT_FALSE(ElementText(markup, "Account")) << markup;
    EXPECT_NE(markup.find("不能含有控制字符"), std::string::npos) << markup;
    EXPECT_FALSE(store_->FindByName("<b>big"));
    // A few at once from one address, then none.
    for (int i = 1; i < static_cast<int>(TSignUpGate::Burst); ++i)
        EXPECT_TRUE(
            ElementText(Body(6, {"0", "0&name=farm" + std::to_string(i) + "&password=secret9"}), "Account"))
            << i;
    // The refused markup name counted as a try as well. That is why the loop above starts at 1:
    // one try and Burst - 1 accounts use up the allowance, and a visitor's sign-up draws on the
    // same one.
    const std::string refused = corvane::GbkToUtf8(Body(6, {"2", "0"}));
    EXPECT_FALSE(ElementText(refused, "Account"));
    EXPECT_NE(refused.find("注册太频繁"), std::string::npos) << refused;
    // The form itself is still served.
    EXPECT_NE(Body(6, {"0", "0"}).find("<form"), std::string::npos);
}

TEST_F(DemoWebSiteTest, SignUpKeepsTheNamesRule) {
    // The pages themselves, without the gate that counts sign-ups per address.
    TSitePages pages(*store_, {}, "http://127.0.0.1/", [](std::uint32_t) { return 0; });
    struct TCase {
        const char* what;
        std::string name;
        std::string nickname;
        const char* answer;  // a part of the refusal; empty: an account is made
    };
    // The order matters, since a case that makes an account changes the store for the later ones.
    // Some literals are split because a \x escape swallows every hex digit after it: "\x8B"
    // followed by "ce" would otherwise be one number. The malformed names are U+0000 in three
    // bytes, the surrogate U+D800, U+110000, and two bytes of a three-byte character. The
    // full-width letters spell "demo".
    const TCase cases[] = {
        {"an overlong form", "ab\xE0\x80\x80", "", "帐号不是有效的文字"},
        {"a surrogate", "ab\xED\xA0\x80", "", "帐号不是有效的文字"},
        {"past U+10FFFF", "ab\xF4\x90\x80\x80", "", "帐号不是有效的文字"},
        {"a cut sequence", "ab\xE5\xAE", "", "帐号不是有效的文字"},
        {"a malformed nickname", "goodname1", "\xC0\xAF", "昵称不是有效的文字"},
        {"a zero-width space",
         "ali\xE2\x80\x8B"
         "ce",
         "", "不可见字符"},
        {"a soft hyphen",
         "ali\xC2\xAD"
         "ce",
         "", "不可见字符"},
        {"a no-break space",
         "ali\xC2\xA0"
         "ce",
         "", "不可见字符"},
        {"a right-to-left override",
         "\xE2\x80\xAE"
         "ecila",
         "", "不可见字符"},
        {"a zero-width joiner in the nickname", "goodname2", "室\xE2\x80\x8D主", "昵称不能含有"},
        {"a Cyrillic o in a Latin name",
         "b\xD0\xBE"
         "bby",
         "", "帐号不能混用容易混淆的文字"},
        {"a Greek alpha in a Latin nickname", "goodname3", "\xCE\xB1lice", "昵称不能混用容易混淆的文字"},
        {"full-width letters of a taken name", "\xEF\xBD\x84\xEF\xBD\x85\xEF\xBD\x8D\xEF\xBD\x8F", "",
         "已被注册"},
        {"a taken name in capitals", "DEMO", "", "已被注册"},
        {"a taken name with spaces", "de mo", "", "已被注册"},
        {"a taken nickname", "goodname4", "室主", "已被注册"},
        {"a nickname like another's login name", "goodname5", "\xEF\xBC\xA1lice", ""},
        {"a Latin name with Chinese", "ming小明", "", ""},
        {"a Cyrillic name", "\xD0\x9F\xD1\x91\xD1\x82\xD1\x80", "", ""},
    };
    // Each case must agree in three places: the account on the page, the reason given for a
    // refusal, and what the store holds afterwards.
    for (const TCase& c : cases) {
        const std::string page = corvane::GbkToUtf8(pages.SignUp(
            {{"mode", "0"}, {"name", c.name}, {"nickname", c.nickname}, {"password", "secret9"}}));
        const bool made = ElementText(page, "Account").has_value();
        EXPECT_EQ(made, std::string(c.answer).empty()) << c.what << ": " << page;
        if (!made) {
            EXPECT_NE(page.find(c.answer), std::string::npos) << c.what << ": " << page;
        }
        // The lookup goes by the name as typed. "DEMO" is refused as taken and yet not found here,
        // so the folding that compares names belongs to signing up, not to FindByName.
        EXPECT_EQ(store_->FindByName(c.name).has_value(), made) << c.what;
    }
    // A nickname that folds to a taken one is the same nickname.
    const std::string again = corvane::GbkToUtf8(
        pages.SignUp({{"mode", "0"}, {"name", "goodname6"}, {"nickname", "ALICE"}, {"password", "secret9"}}));
    // The taken nickname is the one "goodname5" got in the table above: it starts with a
    // full-width A, and both spellings fold to the same text.
    EXPECT_NE(again.find("已被注册"), std::string::npos) << again;
}

TEST_F(DemoWebSiteTest, TheSearchFindsRoomsByNameOrIdAndEscapesTheKey) {
    // The key is the first of three values for address 11, so a key with a "%" of its own would
    // upset the filling of the id and digest.
    const auto roomsOf = [&](const std::string& key) {
        std::vector<int> ids;
        for (const std::string& link : Links(Body(11, {key, "10001", demoDigest_})))
            if (const auto room = ReadRoomLink(link))
                ids.push_back(room->RoomId);
        return ids;
    };
    EXPECT_EQ(roomsOf("1003"), std::vector<int>{1003});
    // Two characters of 音乐厅 are enough, so a part of the name matches.
    EXPECT_EQ(roomsOf("音乐"), std::vector<int>{1003});
    EXPECT_TRUE(roomsOf("nothing").empty());
    // The raw tag may not appear anywhere in the page, whether or not a room was found.
    EXPECT_EQ(Body(11, {"<script>", "10001", demoDigest_}).find("<script>"), std::string::npos);
}

TEST(DemoWebSiteStopTest, AStopRightAfterTheStartEndsTheServer) {
    TTempFolder folder;
    auto store = TAccountStore::Open(folder / "community.db");
    ASSERT_TRUE(store);
    // A stop that came before the server's thread listened used to be lost,
    // and the stop then waited for ever.
    for (int i = 0; i < 50; ++i) {
        // No request comes between start and stop, and fifty rounds give the two threads many
        // chances to meet in the bad order. A lost stop shows as a test that hangs, not as a
        // failed check. Each round takes a free port of its own.
        TDemoWebSite site(*store, {});
        ASSERT_TRUE(site.Start(0));
        site.Stop();
    }
}

TEST_F(DemoWebSiteTest, TheUpdateFileHasItsLengthAndEveryOtherAddressAPage) {
    const auto update = Fetch(12);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->status, 200);
    EXPECT_FALSE(update->body.empty());
    // A header that disagreed with the bytes sent would mislead a program that relies on it for
    // the size of the download.
    EXPECT_EQ(update->get_header_value("Content-Length"), std::to_string(update->body.size()));
    // The tests above fetch 3, 6, 8, 10 and 11 with checks of their own. These are fetched without
    // values, so a field in such an address would be sent unfilled; Body checks the status as
    // well.
    for (const int index : {0, 2, 4, 5, 7, 9, 13, 14, 15})
        EXPECT_NE(Body(index).find("<html>"), std::string::npos) << index;
}

}  // namespace

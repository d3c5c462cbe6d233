/*
 * Builds the site's pages as text from the query, the account store and a list of rooms fixed at
 * construction. Hall, Area and Search first ask LoggedIn, then pick rooms and hand them to
 * RoomList, which fetches online counts and password flags afresh through callbacks. Navigation
 * and Banner need no login. SignUp shows its form, makes a visitor account, or checks a chosen
 * name and adds it to the store. Text is handled as UTF-8; only the sign-up pages are turned into
 * GBK, as their last step.
 */
#include "tools/WebSite/SitePages.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <random>
#include <set>

#include "Common/Utility/ChatText.h"
#include "Platform/Base/Text.h"
#include "tools/AccountStore/AccountNames.h"
#include "tools/AccountStore/AccountStore.h"

namespace {

std::string Value(const TSitePages::TQuery& query, const std::string& key) {
    const auto found = query.find(key);
    return found == query.end() ? std::string() : found->second;
}

// The whole text must be a number that fits 32 bits: "42" gives 42, while "", "42x", " 42" and
// "3000000000" give nothing.
std::optional<std::int32_t> Number(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The title is escaped here but the body goes in as markup, so callers must escape the text they
// put in it.
std::string Page(const std::string& title, const std::string& body, const char* charset = "utf-8") {
    return std::string("<html><head><meta charset=\"") + charset + "\"><title>" + EscapeHtml(title) +
           "</title></head><body>" + body + "</body></html>\n";
}

// The sign-up pages are the community's GBK pages.
std::string GbkPage(const std::string& title, const std::string& body) {
    // The charset named in the page must match its bytes, so both are settled here.
    return corvane::Utf8ToGbk(Page(title, body, "gb2312"));
}

std::string GbkPlain(const std::string& title, const std::string& line) {
    return GbkPage(title, "<h2>" + EscapeHtml(title) + "</h2><p>" + EscapeHtml(line) + "</p>");
}

std::string VisitorPassword() {
    // 31 characters, without i, l, o, 0 and 1, which are easily misread. sizeof also counts the
    // closing NUL, hence the -1 below.
    static constexpr char kDigits[] = "abcdefghjkmnpqrstuvwxyz23456789";
    std::random_device device;
    std::string password;
    for (int i = 0; i < 8; ++i)
        password += kDigits[device() % (sizeof(kDigits) - 1)];
    return password;
}

}  // namespace

TSitePages::TSitePages(TAccountStore& store, std::vector<TSiteRoom> rooms, std::string siteBase,
                       TOnlineCount online)
    : store_(store), rooms_(std::move(rooms)), siteBase_(std::move(siteBase)), online_(std::move(online)) {}

std::string TSitePages::RoomLink(const TSiteRoom& room) {
    // Commas separate the link's fields: none inside the name.
    std::string name = room.Name;
    // In UTF-8 no byte of a longer character equals a comma, so replacing bytes cannot damage the
    // name. Room 7 named "A,B" on port 9000, without a password, gives "room:7,A B,9000,0".
    std::replace(name.begin(), name.end(), ',', ' ');
    return "room:" + std::to_string(room.RoomId) + "," + name + "," + std::to_string(room.Port) + "," +
           (room.HasPassword ? "1" : "0");
}

bool TSitePages::LoggedIn(const TQuery& query) const {
    const auto id = Number(Value(query, "UserID"));
    return id && store_.Check(*id, Value(query, "UserPass")).has_value();
}

int TSitePages::Total() const {
    int total = 0;
    for (const TSiteRoom& room : rooms_)
        total += online_(room.RoomId);
    return total;
}

std::string TSitePages::RoomList(const std::string& title, const std::vector<const TSiteRoom*>& rooms) const {
    std::string body = "<h2>" + EscapeHtml(title) + "</h2><table>";
    for (const TSiteRoom* room : rooms) {
        // Works on a copy, so that the current password flag goes into the link while rooms_ keeps
        // its own value, used when no callback is set.
        TSiteRoom listed = *room;
        if (passwordFlag_)
            listed.HasPassword = passwordFlag_(room->RoomId);
        body += "<tr><td><a href=\"" + EscapeHtml(RoomLink(listed)) + "\">" + EscapeHtml(room->Name) +
                "</a></td><td>" + std::to_string(room->RoomId) + "</td><td>当前在线：" +
                std::to_string(online_(room->RoomId)) + "</td></tr>";
    }
    if (rooms.empty())
        body += "<tr><td>没有找到房间</td></tr>";
    return Page(title, body + "</table>");
}

std::string TSitePages::Hall(const TQuery& query) const {
    if (!LoggedIn(query))
        return Plain("大厅", "请先登录。");
    std::vector<const TSiteRoom*> rooms;
    for (const TSiteRoom& room : rooms_)
        rooms.push_back(&room);
    return RoomList("大厅", rooms);
}

std::string TSitePages::Area(const TQuery& query) const {
    if (!LoggedIn(query))
        return Plain("大厅", "请先登录。");
    // Without a valid area no room matches, and RoomList shows its line for an empty list.
    const std::optional<std::int32_t> area = Number(Value(query, "area"));
    std::vector<const TSiteRoom*> rooms;
    for (const TSiteRoom& room : rooms_)
        if (area && room.AreaId == *area)
            rooms.push_back(&room);
    return RoomList(area ? "演示大厅" + std::to_string(*area) : "大厅", rooms);
}

std::string TSitePages::Search(const TQuery& query) const {
    if (!LoggedIn(query))
        return Plain("搜索房间", "请先登录。");
    const std::string key = Value(query, "key");
    std::vector<const TSiteRoom*> rooms;
    // An id must match in full but a name in part: "12" finds room 12 and a room named "Club 12",
    // but not room 123 by its id. An empty key is ruled out because it would match every name.
    for (const TSiteRoom& room : rooms_)
        if (!key.empty() && (room.Name.find(key) != std::string::npos || std::to_string(room.RoomId) == key))
            rooms.push_back(&room);
    return RoomList("搜索房间", rooms);
}

std::string TSitePages::Navigation() const {
    std::set<std::int32_t> areas;
    for (const TSiteRoom& room : rooms_)
        areas.insert(room.AreaId);
    nlohmann::json reply;
    reply["total"] = std::to_string(Total());
    // Set before the loop so that a site without rooms sends [] and not null.
    reply["area"] = nlohmann::json::array();
    for (const std::int32_t area : areas) {
        int count = 0;
        for (const TSiteRoom& room : rooms_)
            if (room.AreaId == area)
                count += online_(room.RoomId);
        // Numbers go out as text. For areas from 1 up, imgid runs from 1 to 4 and starts over:
        // areas 1, 4 and 5 get 1, 4 and 1.
        reply["area"].push_back({{"itemid", std::to_string(area)},
                                 {"name", "演示大厅" + std::to_string(area)},
                                 {"kindid", "1"},
                                 {"imgid", std::to_string((area - 1) % 4 + 1)},
                                 {"count", std::to_string(count)},
                                 {"url", siteBase_ + "area.html?area=" + std::to_string(area)}});
    }
    // The reply is a JavaScript call of response(), not bare JSON, and its route sends a matching
    // content type.
    return "response(" + reply.dump() + ")";
}

std::string TSitePages::Banner(bool ready) {
    if (!ready)
        return Page("登录", "<p>演示社区</p>");
    // One coloured strip the size of the login window's picture: the rich-text
    // view paints table cells, not page backgrounds.
    return Page("登录",
                "<div id=\"successed\" name=\"successed\">"
                "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"15\" bgcolor=\"#2f6fd6\">"
                "<tr><td><font color=\"#ffffff\" size=\"5\"><b>欢迎来到演示社区</b></font><br>"
                "<font color=\"#d8e6ff\">视频聊天 · 以麦会友 · 礼物传情</font></td></tr></table></div>");
}

std::string TSitePages::SignedUp(std::int32_t userId, const std::string& password) const {
    // The account number and the password each stand alone in an element with an id; changing the
    // ids breaks whatever finds them that way.
    return GbkPage("用户注册", "<p>注册成功！</p><p>帐号：<span id=\"Account\" name=\"Account\">" +
                                   std::to_string(userId) +
                                   "</span></p><p>密码：<span id=\"LogonPassword\" name=\"LogonPassword\">" +
                                   EscapeHtml(password) + "</span></p>");
}

// Must stay in step with SignUp: it is false exactly when that would show the empty form. A try
// with a bad name counts too, so it takes a token in TDemoWebSite.
bool TSitePages::MakesAccount(const TQuery& query) {
    return Value(query, "mode") == "2" || !Value(query, "name").empty() || !Value(query, "password").empty();
}

std::string TSitePages::SignUpTooOften() {
    return GbkPlain("用户注册", "注册太频繁，请稍后再试。");
}

std::string TSitePages::SignUp(const TQuery& query) const {
    const std::string mode = Value(query, "mode");
    if (mode == "2") {
        const std::string password = VisitorPassword();
        TStoredAccount visitor;
        visitor.Name = "visitor-" + password;
        // Nicknames are unique: the visitor's is as random as his password.
        visitor.Nickname = "游客" + password;
        visitor.Role = 0;
        if (const auto added = store_.Add(visitor, password))
            return SignedUp(added->UserId, password);
        return GbkPlain("用户注册", "暂时无法注册，请稍后再试。");
    }
    const std::string name = Value(query, "name");
    const std::string password = Value(query, "password");
    if (name.empty() && password.empty()) {
        // Anything but a number becomes 0, so the value can go into the form unescaped.
        const auto promotion = Number(Value(query, "promotion"));
        return GbkPage("用户注册",
                       "<h2>注册新帐号</h2>"
                       "<form method=\"post\" action=\"register.html\">"
                       "<input type=\"hidden\" name=\"mode\" value=\"0\">"
                       "<input type=\"hidden\" name=\"promotion\" value=\"" +
                           std::to_string(promotion.value_or(0)) +
                           "\">"
                           "<p>帐号：<input name=\"name\" maxlength=\"31\"></p>"
                           "<p>昵称：<input name=\"nickname\" maxlength=\"31\"></p>"
                           "<p>密码：<input name=\"password\" type=\"password\" maxlength=\"32\"></p>"
                           "<p><input type=\"submit\" value=\"注册\"></p></form>");
    }
    // A name of digits would read as an account number at the login.
    if (name.empty() || name.size() > 31 || Number(name) || password.size() < 6 || password.size() > 32)
        return GbkPlain("用户注册", "帐号须为 1 到 31 个字符（不能全是数字），密码须为 6 到 32 个字符。");
    TStoredAccount account;
    account.Name = name;
    account.Nickname = Value(query, "nickname");
    // Counted in bytes of UTF-8: 60 hold 20 Chinese characters of three bytes each.
    if (account.Nickname.size() > 60)
        return GbkPlain("用户注册", "昵称太长。");
    // The names' rule, as for a nickname changed in a room later.
    TNameRefusal refusal = TAccountNames::Refusal(name);
    if (refusal != TNameRefusal::None)
        return GbkPlain("用户注册", TAccountNames::Explain(refusal, "帐号") + "。");
    // An empty nickname skips the rule. Otherwise refusal is set anew for Explain; past this check
    // it is None.
    if (!account.Nickname.empty() &&
        (refusal = TAccountNames::Refusal(account.Nickname)) != TNameRefusal::None)
        return GbkPlain("用户注册", TAccountNames::Explain(refusal, "昵称") + "。");
    if (const auto added = store_.Add(account, password, &refusal))
        return SignedUp(added->UserId, password);
    // Add received refusal as None and may have set it; any failure other than Taken gets the
    // general answer.
    if (refusal != TNameRefusal::Taken)
        return GbkPlain("用户注册", "暂时无法注册，请稍后再试。");
    return GbkPlain("用户注册", "帐号“" + name + "”或其昵称已被注册。");
}

std::string TSitePages::Plain(const std::string& title, const std::string& line) {
    return Page(title, "<h2>" + EscapeHtml(title) + "</h2><p>" + EscapeHtml(line) + "</p>");
}

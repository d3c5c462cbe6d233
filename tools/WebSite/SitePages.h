#pragma once
// The demo web site's pages as texts, apart from the HTTP server so that they
// are easy to test and to fuzz: each takes what the request carried and
// returns the page. Everything a user typed is escaped before it is shown.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/WebSite/SiteRoom.h"

class TAccountStore;

class TSitePages {
public:
    using TQuery = std::multimap<std::string, std::string>;
    // The online count of a room.
    using TOnlineCount = std::function<int(std::uint32_t roomId)>;
    // Whether a room asks for its password now.
    using TPasswordFlag = std::function<bool(std::uint32_t roomId)>;

    TSitePages(TAccountStore& store, std::vector<TSiteRoom> rooms, std::string siteBase, TOnlineCount online);

    // Site 3: the hall page, the rooms as "room:" links, for a logged-in user.
    std::string Hall(const TQuery& query) const;
    // An area of the navigation list: its rooms as on the hall page.
    std::string Area(const TQuery& query) const;
    // Site 11: the rooms whose id or name holds the key.
    std::string Search(const TQuery& query) const;
    // Site 10: "response({...})" with the total online count and the areas.
    std::string Navigation() const;
    // Site 8: the login banner; `ready` adds the element "successed".
    static std::string Banner(bool ready);
    // Site 6: the sign-up form (mode 0) or its result; mode 2 makes a visitor
    // account. These pages are GBK, and their form posts GBK.
    std::string SignUp(const TQuery& query) const;
    // Whether the sign-up request would make an account (rather than show the form).
    static bool MakesAccount(const TQuery& query);
    // What a client that signs up too often gets instead.
    static std::string SignUpTooOften();
    // A plain page with a title and a line.
    static std::string Plain(const std::string& title, const std::string& line);

    // "room:<id>,<name>,<port>,<password flag>"
    static std::string RoomLink(const TSiteRoom& room);
    // The rooms' password flags from now on; without one, each room's own.
    void SetPasswordFlag(TPasswordFlag flag) { passwordFlag_ = std::move(flag); }

private:
    bool LoggedIn(const TQuery& query) const;
    std::string RoomList(const std::string& title, const std::vector<const TSiteRoom*>& rooms) const;
    std::string SignedUp(std::int32_t userId, const std::string& password) const;
    int Total() const;

    TAccountStore& store_;
    std::vector<TSiteRoom> rooms_;
    std::string siteBase_;
    TOnlineCount online_;
    TPasswordFlag passwordFlag_;
};

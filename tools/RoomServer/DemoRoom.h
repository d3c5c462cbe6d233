#pragma once
// One room of the demo community on a room server: the room login (accept,
// or refuse with a text), the entry with its session values, the user list
// before the microphone list, the notices, keepalive answers, enter and leave
// broadcasts to the other members, and leaving. Tests script it: refuse,
// delay the login answer, drop the link on login, stop answering keepalives.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomUserInfo.h"

class TDemoRoomServer;
class TRoomConnection;
struct TRoomPacket;

struct TDemoAccount {
    std::int32_t UserId = 0;
    std::string Nickname;
    std::uint16_t Role = 1;
    std::uint16_t Level = 100;
    std::int32_t Gold = 1000;
    std::int32_t Score = 100;
};

// What the room server read from a room login.
struct TDemoLogin {
    std::int32_t UserId = 0;
    std::string PasswordDigest;
    std::string MacAddress;
    std::int32_t RoomId = 0;
    std::string RoomPassword;
    std::uint8_t VideoDeviceFlag = 0;
    std::uint8_t Hidden = 0;
};

class TDemoRoom {
public:
    // Installs its handlers in the server's script. A room id of 0 takes
    // logins for any room id (the demo's single room behind every link).
    TDemoRoom(TDemoRoomServer& server, TRoomInfo room);

    TRoomInfo& Room() { return room_; }
    // Accounts not added get the nickname "用户<id>", role 1 and level 100.
    void AddAccount(const TDemoAccount& account) { accounts_[account.UserId] = account; }
    void SetNotice(std::size_t index, std::string text);

    // Scripting.
    void RefuseLogins(std::string text) { refusal_ = std::move(text); }
    void SetLoginDelay(int ms) { loginDelayMs_ = ms; }
    void DropOnLogin(bool drop) { dropOnLogin_ = drop; }
    void AnswerKeepalives(bool answer) { answerKeepalives_ = answer; }

    // Pushes a new nickname and face of a member to every member.
    void RenameUser(std::int32_t userId, const std::string& nickname, std::uint16_t face);

    // Members who entered, in order of entry.
    std::vector<std::int32_t> Members() const;
    int ConnectionOf(std::int32_t userId) const;
    const std::vector<TDemoLogin>& Logins() const { return logins_; }

private:
    struct TMember {
        TRoomUserInfo User;
        std::uint32_t SessionA = 0;
        std::uint16_t SessionB = 0;
        std::uint32_t Session = 0;
        std::string EnterKey;
        bool Entered = false;
        std::uint64_t EntryOrder = 0;
    };

    void OnLogin(TRoomConnection& link, const TRoomPacket& packet);
    void OnEnter(TRoomConnection& link, const TRoomPacket& packet);
    void OnKeepalive(TRoomConnection& link, const TRoomPacket& packet);
    void OnLeave(TRoomConnection& link, const TRoomPacket& packet);
    void OnClosed(int connection);
    void SendEntry(int connection, const TMember& member);
    void Broadcast(const std::vector<std::uint8_t>& packet, int except);
    void Remove(int connection);
    std::optional<std::string> RefusalFor(const TDemoLogin& login) const;
    TDemoAccount AccountOf(std::int32_t userId) const;

    TDemoRoomServer& server_;
    TRoomInfo room_;
    std::vector<std::string> notices_ = std::vector<std::string>(4);
    std::map<std::int32_t, TDemoAccount> accounts_;
    std::map<int, TMember> members_;  // by connection
    std::vector<TDemoLogin> logins_;
    std::optional<std::string> refusal_;
    int loginDelayMs_ = 0;
    bool dropOnLogin_ = false;
    bool answerKeepalives_ = true;
    std::uint64_t nextEntry_ = 1;
};

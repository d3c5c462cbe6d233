#pragma once
// One link logged into the demo room: the user as the room lists him, the
// session values handed out at login, and what the room keeps about him
// while he is there (microphone, viewers of his private microphone).

#include <cstdint>
#include <set>
#include <string>

#include "Common/Records/RoomUserInfo.h"
#include "tools/RoomAnswers/AnswerPacket.h"

struct TRoomMember {
    int Connection = 0;
    TRoomUserInfo User;
    std::uint32_t SessionA = 0;
    std::uint16_t SessionB = 0;
    std::uint32_t Session = 0;
    std::string EnterKey;
    bool Entered = false;
    std::uint64_t EntryOrder = 0;

    // From the login.
    std::uint32_t RoomId = 0;  // the room he asked for
    std::string PasswordDigest;
    std::string MacAddress;
    std::uint32_t Address = 0;  // network byte order

    // Microphone: User.MicKind gives the mode (-1 none, 1 public, 2 to 4 private).
    std::int16_t MicIndex = -1;  // public slot 0..2, 3 while waiting in the queue
    std::uint32_t MediaIp1 = 0;
    std::uint32_t MediaIp2 = 0;
    std::uint16_t MediaPort = 0;
    // Users watching this member's private microphone.
    std::set<std::int32_t> Viewers;

    std::int32_t Id() const { return static_cast<std::int32_t>(User.UserId); }
    std::uint16_t Role() const { return User.Role; }
    std::uint16_t Level() const { return User.Level; }
};

// The member as answers name him.
inline room_answers::TUserRef RefOf(const TRoomMember& member) {
    return {member.Id(), member.User.Nickname};
}

/*
 * Builds the packets of room entry and the user list from records the caller owns. UserLists cuts
 * a long list into pieces for UserList, which goes through UserListWithCount.
 */
#include "tools/RoomAnswers/RoomAnswers.h"

#include <algorithm>
#include <vector>

#include "Common/Messages/RoomEntryMessages.h"

namespace room_answers {

TPacket LoginAccepted(std::uint32_t session, const TRoomInfo& room, const TMyselfInfo& myself) {
    return TRoomLoginAns{session, "", room, myself}.Write();
}

// The reverse of LoginAccepted: session 0, a text, and default room and user records.
TPacket LoginRefused(const std::string& text) {
    return TRoomLoginAns{0, text, {}, {}}.Write();
}

TPacket KeepaliveAnswer() {
    return TKeepaliveAns{}.Write();
}

TPacket SessionInfo(std::uint32_t sessionA, std::uint16_t sessionB, std::uint16_t role,
                    const TSessionHistory& history) {
    TSessionInfo info;
    info.Session = {sessionA, sessionB};
    info.Role = role;
    if (history.Gift != nullptr) {
        info.History = 1;
        info.Gift = *history.Gift;
        // Castle and cheque are looked at only beside a gift; without one they are dropped and
        // History is not set here.
        if (history.Castle != nullptr)
            info.Castle = *history.Castle;
        if (history.Cheque != nullptr)
            info.Cheque = *history.Cheque;
    }
    return info.Write();
}

TPacket UserListWithCount(std::int32_t count, std::span<const TRoomUserInfo> users) {
    return TUserList{count, std::vector<TRoomUserInfo>(users.begin(), users.end())}.Write();
}

// Makes one packet however many users there are; UserLists does the splitting.
TPacket UserList(std::span<const TRoomUserInfo> users) {
    return UserListWithCount(static_cast<std::int32_t>(users.size()), users);
}

std::vector<TPacket> UserLists(std::span<const TRoomUserInfo> users) {
    std::vector<TPacket> packets;
    // The test comes last so that an empty list still yields one packet with count 0. One user
    // more than MaxUsers gives two packets: a full one, then one with a single user.
    do {
        const std::size_t count = std::min(users.size(), TUserList::MaxUsers);
        packets.push_back(UserList(users.first(count)));
        users = users.subspan(count);
    } while (!users.empty());
    return packets;
}

TPacket UserEnter(const TRoomUserInfo& user) {
    return TUserEnter{user}.Write();
}

TPacket UserLeave(std::uint32_t userId, const std::string& nickname) {
    return TUserLeave{userId, nickname}.Write();
}

TPacket RoomNotice(std::uint16_t index, const std::string& text) {
    return TRoomNoticeMsg{index, text}.Write();
}

TPacket UserRenamed(std::uint32_t userId, const std::string& nickname, std::uint16_t faceIndex) {
    return TUserRenamed{userId, nickname, faceIndex}.Write();
}

}  // namespace room_answers

#include "tools/RoomAnswers/RoomAnswers.h"

#include "Common/Commands.h"
#include "Common/MsgHeader.h"
#include "Common/Records/CastleRecord.h"
#include "Common/Records/ChequeRecord.h"
#include "Common/Records/GiftShowRecord.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomUserInfo.h"
#include "Platform/Base/ByteWriter.h"

namespace room_answers {

TPacket LoginAccepted(std::uint32_t session, const TRoomInfo& room, const TMyselfInfo& myself) {
    corvane::ByteWriter w = AnswerPacket(CMD_ROOM_LOGIN_ANS, LoginAnswerSize);
    w.Seek(20).U32(session);
    w.Seek(131);
    room.Write(w);
    w.Seek(267);
    myself.Write(w);
    return w.Take();
}

TPacket LoginRefused(const std::string& text) {
    corvane::ByteWriter w = AnswerPacket(CMD_ROOM_LOGIN_ANS, LoginAnswerSize);
    w.Seek(28).ShortString(text, 100);
    return w.Take();
}

TPacket KeepaliveAnswer() {
    return IdOnlyPacket(CMD_KEEPALIVE_ANS);
}

TPacket SessionInfo(std::uint32_t sessionA, std::uint16_t sessionB, std::uint16_t role,
                    const TSessionHistory& history) {
    corvane::ByteWriter w = AnswerPacket(CMD_SESSION_INFO, SessionInfoSize, sessionA, sessionB);
    w.Seek(32).U16(role);
    if (history.Gift != nullptr) {
        w.I32(1);
        w.Seek(38);
        history.Gift->Write(w);
        if (history.Castle != nullptr) {
            w.Seek(191);
            history.Castle->Write(w);
        }
        if (history.Cheque != nullptr) {
            w.Seek(275);
            history.Cheque->Write(w);
        }
    }
    return w.Take();
}

TPacket UserListWithCount(std::int32_t count, std::span<const TRoomUserInfo> users) {
    corvane::ByteWriter w = AnswerPacket(CMD_USER_LIST, 32 + users.size() * TRoomUserInfo::Size);
    w.Seek(28).I32(count);
    for (const TRoomUserInfo& user : users)
        user.Write(w);
    return w.Take();
}

TPacket UserList(std::span<const TRoomUserInfo> users) {
    return UserListWithCount(static_cast<std::int32_t>(users.size()), users);
}

TPacket UserEnter(const TRoomUserInfo& user) {
    corvane::ByteWriter w = AnswerPacket(CMD_USER_ENTER, 28 + TRoomUserInfo::Size);
    w.Seek(28);
    user.Write(w);
    return w.Take();
}

TPacket UserLeave(std::uint32_t userId, const std::string& nickname) {
    corvane::ByteWriter w = AnswerPacket(CMD_USER_LEAVE, 62);
    w.Seek(20).U32(userId);
    w.Seek(30).ShortString(nickname, 31);
    return w.Take();
}

TPacket RoomNotice(std::uint16_t index, const std::string& text) {
    corvane::ByteWriter w = AnswerPacket(CMD_ROOM_NOTICE_MSG, 30);
    w.Seek(28).U16(index).CountedText(text);
    return w.Take();
}

TPacket UserRenamed(std::uint32_t userId, const std::string& nickname, std::uint16_t faceIndex) {
    corvane::ByteWriter w = AnswerPacket(CMD_USER_RENAMED, 58);
    w.Seek(20).U32(userId).ShortString(nickname, 31);
    w.Seek(56).U16(faceIndex);
    return w.Take();
}

}  // namespace room_answers

#include "Corvane/Engine/EngineRequests.h"

#include "Common/Commands.h"
#include "Common/MsgHeader.h"
#include "Common/Records/MyselfInfo.h"

namespace engine_requests {

corvane::ByteWriter StandardRequest(std::uint32_t cmd, std::size_t size, const TMyselfInfo& myself) {
    corvane::ByteWriter w(size);
    TMsgHeader header;
    header.Cmd = cmd;
    header.SessionA = myself.SessionA;
    header.SessionB = myself.SessionB;
    header.Write(w);
    w.Seek(20).U32(myself.Session).I32(myself.UserId);
    return w;
}

corvane::ByteWriter NoSessionRequest(std::uint32_t cmd, std::size_t size) {
    corvane::ByteWriter w(size);
    TMsgHeader header;
    header.Cmd = cmd;
    header.Write(w);
    w.Seek(20);
    return w;
}

std::vector<std::uint8_t> RoomLogin(const TRoomLoginRequest& login) {
    corvane::ByteWriter w = NoSessionRequest(CMD_ROOM_LOGIN, RoomLoginSize);
    w.Seek(24).I32(login.UserId);
    w.Seek(28).ShortString(login.PasswordDigest, 33);
    w.Seek(62).ShortString(login.MacAddress, 18);
    w.Seek(85).I32(login.RoomId);
    w.Seek(89).ShortString(login.RoomPassword, 33);
    w.Seek(123).U8(login.VideoDeviceFlag).U8(login.Hidden);
    return w.Take();
}

std::vector<std::uint8_t> EnterRoom(const TMyselfInfo& myself) {
    corvane::ByteWriter w = StandardRequest(CMD_ENTER_ROOM, EnterRoomSize, myself);
    w.ShortString(myself.EnterKey, 33);
    return w.Take();
}

std::vector<std::uint8_t> Keepalive(const TMyselfInfo& myself) {
    return StandardRequest(CMD_KEEPALIVE, KeepaliveSize, myself).Take();
}

std::vector<std::uint8_t> LeaveRoom(const TMyselfInfo& myself, std::uint32_t roomId) {
    corvane::ByteWriter w = StandardRequest(CMD_LEAVE_ROOM, LeaveRoomSize, myself);
    w.U32(roomId);
    return w.Take();
}

}  // namespace engine_requests

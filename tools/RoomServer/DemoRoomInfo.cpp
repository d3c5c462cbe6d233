/*
 * Builds the settings record of a demo room from its id, name and owner; fields not set here keep
 * the initial values TRoomInfo gives them.
 */
#include "tools/RoomServer/DemoRoomInfo.h"

TRoomInfo DemoRoomInfo(std::uint32_t roomId, std::string name, std::uint32_t ownerId) {
    TRoomInfo info;
    info.RoomId = roomId;
    info.OwnerId = ownerId;
    info.RoomName = std::move(name);
    info.GiftIntervalMs = 100;
    info.ShowEnterLeave = 1;
    info.PublicChatOn = 1;
    info.PrivateChatOn = 1;
    info.TempNoticeOn = 1;
    info.AllowDice = 1;
    info.AllowColorWords = 1;
    info.FreePublicMic = 1;
    info.FreePrivateMic = 1;
    return info;
}

/*
 * Carries out a menu choice by switching on the item and passing the target's id to the matching
 * engine call. True means the item belongs here, even when a condition kept the call from being
 * made; false leaves it to the window.
 */
#include "Client/ClientUI/RoomCommands/UserMenuCommands.h"

#include "Common/ClientEngineInterfaces.h"

namespace {

// Acts as a toggle around role 29: a target below it is added, one at exactly 29 is removed. Above
// 29 nothing is sent, in step with UserMenuState, which disables the item there.
void TempManager(IClientEngine& engine, const TUserMenuTarget& target) {
    if (target.Role < 29)
        engine.AddTempManager(target.UserId);
    else if (target.Role == 29)
        engine.RemoveTempManager(target.UserId);
}

}  // namespace

bool RunUserMenuCommand(IClientEngine& engine, TUserMenuItem item, const TUserMenuViewer& viewer,
                        const TUserMenuTarget& target) {
    const std::int32_t id = target.UserId;
    switch (item) {
        case TUserMenuItem::AddMic:
            // The same test picks the caption in UserMenuState, so the two must change together.
            if (target.MicKind == 1)
                engine.CancelUserMic(id);
            else
                engine.InviteToMic(1, id);
            return true;
        case TUserMenuItem::AddRoomManager:
            engine.AddRoomManager(id);
            return true;
        case TUserMenuItem::AddTmpManager:
            TempManager(engine, target);
            return true;
        case TUserMenuItem::InquiryIP:
            engine.QueryUserIP(id);
            return true;
        case TUserMenuItem::DropUser:
            // The punishing items differ only in this first argument, 1 to 4.
            engine.PunishUser(1, id);
            return true;
        case TUserMenuItem::DropAndBalckUser:
            engine.PunishUser(2, id);
            return true;
        case TUserMenuItem::DropAndBlackIP:
            engine.PunishUser(3, id);
            return true;
        case TUserMenuItem::BlackUser:
            engine.PunishUser(4, id);
            return true;
        case TUserMenuItem::CancelPriMic:
            engine.CancelUserMic(id);
            return true;
        case TUserMenuItem::UserInfo:
            if (MayQueryUserInfo(viewer, id))
                engine.QueryUserInfo(id);
            return true;
        case TUserMenuItem::ReqMic:
            engine.RequestVideo(id);
            return true;
        case TUserMenuItem::BanChat:
            // The last argument is the new state: 0 lifts an existing ban, 1 sets one.
            engine.BanChat(id, 2, kMenuChatBanMs, target.ChatBanned ? 0 : 1);
            return true;
        case TUserMenuItem::AddVIPMic:
            if (target.MicKind != 3)
                engine.InviteToMic(3, id);
            return true;
        default:
            return false;
    }
}

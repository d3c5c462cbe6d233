/*
 * Works out the user menu from the viewer and the target without calling the engine. UserMenuState
 * starts from defaults and then applies its rules one after another, later ones overwriting
 * earlier ones, so their order is part of the result. Visible and Enabled are set separately: an
 * item can be enabled and still hidden. MayQueryUserInfo is also asked when the command runs.
 */
#include "Client/ClientUI/RoomCommands/UserMenuRules.h"

#include <initializer_list>

namespace {

using enum TUserMenuItem;

// Shown or hidden together, by the own role.
constexpr TUserMenuItem kManagerItems[] = {AddMic,       AddRoomManager, AddTmpManager,    InquiryIP,
                                           DropUser,     BlackUser,      DropAndBalckUser, DropAndBlackIP,
                                           CancelPriMic, UserInfo,       BanChat,          AddVIPMic};
// Enabled or disabled together.
constexpr TUserMenuItem kSwitchedItems[] = {
    AddMic,           AddRoomManager,    AddTmpManager, InquiryIP, DropUser,     BlackUser,
    DropAndBalckUser, DropAndBlackIP,    CancelPriMic,  UserInfo,  BanChat,      AddVIPMic,
    SelectGiveUser,   GiftAttachMessage, Seal,          ClearSeal, SelectToChat, ReqMic};

// Changes only Enabled; Visible keeps what the earlier rules gave it.
void Enable(TUserMenuState& state, std::initializer_list<TUserMenuItem> items, bool enabled) {
    for (const TUserMenuItem item : items)
        state[item].Enabled = enabled;
}

// Here only the low byte of the role counts, while the other rules compare the whole number. A
// role of 305 (256 + 49) passes as 49.
bool MayAppointRoomManager(const TUserMenuViewer& viewer) {
    const int lowByte = static_cast<std::uint16_t>(viewer.Role) & 0xFF;
    return lowByte == 49 || lowByte == 50 || lowByte == 235 || lowByte == 255 || viewer.RoomOwner ||
           viewer.Level == 1070 || viewer.Level == 1080;
}

}  // namespace

// The integer division caps the range at 1099: 1099 / 100 is 10, but 1100 / 100 is 11 and fails
// however low `from` is.
bool LevelFrom(std::int16_t level, std::int16_t from) {
    return level >= from && level / 100 == 10;
}

// Level 2025 needs its own test because LevelFrom rejects it (2025 / 100 is 20). Nobody may query
// himself, whatever his role.
bool MayQueryUserInfo(const TUserMenuViewer& viewer, std::int32_t targetId) {
    const bool allowed = viewer.Role >= 235 || viewer.Level == 2025 || LevelFrom(viewer.Level, 1060);
    return allowed && targetId != viewer.UserId;
}

const char* UserMenuCaption(TUserMenuItem item) {
    switch (item) {
        case AddMic:
            return "邀请主持节目";
        case AddRoomManager:
            return "任命房间管理员";
        case AddTmpManager:
            return "任命临时管理员";
        case InquiryIP:
            return "查看用户IP";
        case DropUser:
            return "踢出房间";
        case BlackUser:
            return "加入黑名单";
        case DropAndBalckUser:
            return "踢出并拉黑房间";
        case DropAndBlackIP:
            return "踢出房间并封IP";
        case CancelPriMic:
            return "取消私麦主持";
        case UserInfo:
            return "查看详细资料";
        case SelectGiveUser:
            return "选中赠送用户";
        case GiftAttachMessage:
            return "发送赠言道具";
        case GiveWorldGiftProp:
            return "发送世界道具";
        case Seal:
            return "盖章";
        case ClearSeal:
            return "清除印章";
        case SelectToChat:
            return "选中聊天对象";
        case ReqMic:
            return "私麦视频连接";
        case BanChat:
            return "屏蔽房间禁言";
        case AddVIPMic:
            return "邀请VIP私麦";
    }
    // Reached only by a value outside the enumeration, as the switch covers each item.
    return "";
}

TUserMenuState UserMenuState(const TUserMenuViewer& viewer, const TUserMenuTarget& target) {
    TUserMenuState state;
    // The world gift is never offered.
    state[GiveWorldGiftProp] = {false, false};
    // A first setting for the whole group; UserInfo and DropAndBlackIP get stricter visibility
    // rules below.
    for (const TUserMenuItem item : kManagerItems)
        state[item].Visible = viewer.Role >= 29;
    for (const TUserMenuItem item : kSwitchedItems)
        state[item].Enabled = true;

    if (target.Role == 29)
        state.TmpManagerCaption = "取消临时管理员";
    else if (target.Role < 29)
        state.TmpManagerCaption = "任命临时管理员";
    state[AddTmpManager].Enabled = target.Role <= 29;

    state.BanChatCaption = target.ChatBanned ? "取消房间禁言" : "添加房间禁言";
    state.AddMicCaption = target.MicKind == 1 ? "取消主持节目" : "邀请主持节目";

    // Both items need a microphone kind of 2 or more, so the default of -1 and kind 1 turn them
    // off.
    Enable(state, {CancelPriMic, ReqMic}, target.MicKind > 1);

    state[UserInfo].Visible = viewer.Role > 234;
    state[DropAndBlackIP].Visible = viewer.Role >= 235 || viewer.Role == 80 || viewer.Role == 70;

    // On the viewer's own entry the whole switched group goes off and four items come back.
    // InquiryIP, Seal and ClearSeal are decided again just below, so this step must stay above
    // those rules.
    if (target.UserId == viewer.UserId) {
        for (const TUserMenuItem item : kSwitchedItems)
            state[item].Enabled = false;
        Enable(state, {InquiryIP, UserInfo, Seal, ClearSeal}, true);
    }

    // Exactly one of the two is enabled. Picture 0 counts as a seal; only negative numbers mean
    // none.
    state[Seal].Enabled = target.SealPicture < 0;
    state[ClearSeal].Enabled = target.SealPicture >= 0;

    state[InquiryIP].Enabled = LevelFrom(viewer.Level, 1050) || viewer.Role >= 50;

    // The three role limits add up. Role 28 loses all the items listed in them, role 29 keeps
    // BanChat and DropUser, roles 30 to 48 lose only the last list, and from 49 on nothing is
    // taken away.
    if (viewer.Role < 29)
        Enable(state,
               {AddMic, CancelPriMic, AddTmpManager, BanChat, DropUser, BlackUser, DropAndBalckUser,
                DropAndBlackIP, AddVIPMic},
               false);
    if (viewer.Role < 30)
        Enable(state,
               {AddMic, CancelPriMic, AddTmpManager, BlackUser, DropAndBalckUser, DropAndBlackIP, AddVIPMic},
               false);
    if (viewer.Role <= 48)
        Enable(state, {CancelPriMic, BlackUser, DropAndBalckUser, DropAndBlackIP, AddVIPMic}, false);
    // Must follow the role limits, since it gives back items they took: a level from 1060 to 1099
    // enables these four whatever the role. DropAndBlackIP is not among them and stays as the role
    // left it.
    if (LevelFrom(viewer.Level, 1060))
        Enable(state, {CancelPriMic, BlackUser, DropAndBalckUser, AddVIPMic}, true);

    state[AddRoomManager].Enabled = MayAppointRoomManager(viewer);
    return state;
}

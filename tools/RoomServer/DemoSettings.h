#pragma once
// The demo room's settings and its users' information: saved settings and
// notices, the own-information change, favourites, look-ups and the castle.
//
// Rules: settings and notices are saved by the room's owners and roles from
// 49 up, else CMD_NO_RIGHT; the room id and owner stay as they are, everyone
// gets the new settings, and only a notice that changed is sent (cut to 500
// bytes). Closing the room sends everyone who is not an owner out (forced
// exit 4). The own information changes when the old password digest is the
// one of the login and the nickname keeps the names' rule of sign-up and is
// no other account's; a new password's slow hash is made on the room's
// worker thread, for a few changes of a member and then one in a while (in
// all the rooms that share the allowance, TPasswordChanges);
// everyone sees the new nickname and face. A user's details are shown to roles from 235 up and to
// levels 2025 and 1060 to 1099, his address to roles from 50 up and levels
// 1050 to 1099.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Common/Messages/NoticeMessages.h"
#include "tools/RoomServer/PasswordChanges.h"
#include "tools/RoomServer/RoomContext.h"
#include "tools/RoomServer/RoomDeparture.h"
#include "tools/RoomServer/RoomRequest.h"

class TDemoSettings {
public:
    static constexpr std::size_t NoticeBytes = 500;
    // New passwords a member may set at once, and how many more an hour.
    static constexpr int PasswordChangeBurst = TPasswordChanges::Burst;
    static constexpr int PasswordChangesPerHour = TPasswordChanges::PerHour;
    static constexpr const char* PasswordChangesTooOften = "修改密码太频繁，请稍后再试";

    TDemoSettings(const TRoomContext& room, TDepartFunction depart);

    // The members' password changes are counted in `shared` from now on
    // (the other rooms of the community count there too); it outlives the room.
    void SharePasswordChanges(TPasswordChanges& shared) { passwordChanges_ = &shared; }
    // Told each nickname and face a member saved here, after the room heard of it.
    using TRenamed =
        std::function<void(std::int32_t userId, const std::string& nickname, std::uint16_t face)>;
    void OnRenamed(TRenamed handler) { onRenamed_ = std::move(handler); }
    // Pushes a new nickname and face of a member to every member.
    void Rename(TRoomMember& member, const std::string& nickname, std::uint16_t face);
    // A new castle king and queen; `noRoles`: the castle roles are only reset.
    void SetCastle(const TCastleRecord& castle, bool noRoles);

private:
    void OnSaveRoomInfo(TRoomMember& member, const TSaveRoomInfo& request);
    void OnSaveNotice(TRoomMember& member, const TSaveRoomNotice& request);
    void OnModifyInfo(TRoomMember& member, const TModifyInfo& request);
    // Stores and answers the own-information change of the member on
    // `connection` (gone meanwhile: nothing), with the new password's hash.
    void SaveInfo(int connection, const TModifyInfo& request, const std::string& passwordHash);
    static std::optional<std::string> InfoRefusal(const TRoomMember& member, const TModifyInfo& request);
    void OnFavorite(TRoomMember& member, const TAddFavorite& request);
    void OnUserInfo(TRoomMember& member, const TQueryUserInfo& request);
    void OnUserIp(TRoomMember& member, const TQueryUserIp& request);
    void CloseRoom();
    // Takes one of the member's password changes; false when he has to wait.
    bool PasswordChangeAllowed(std::int32_t userId);

    TRoomContext room_;
    TDepartFunction depart_;
    // Own-information changes on the worker, per link.
    std::map<int, int> changing_;
    // New passwords per account, which outlive a stay in the room: the
    // room's own unless shared.
    TPasswordChanges ownPasswordChanges_;
    TPasswordChanges* passwordChanges_ = &ownPasswordChanges_;
    TRenamed onRenamed_;
};

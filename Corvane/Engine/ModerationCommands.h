#pragma once
// The handlers of the incoming notice, setting and moderation commands:
// horns and system notices, room setting changes, manager appointments, kicks,
// chat bans, seals, user look-ups, the castle and the window shake.
//
// Nicknames are escaped once, where the HTML is built; texts that are HTML by
// design (horn and notice texts) go through the sanitizer of the builders. No
// pointer into the user table is kept across a call into the view sink.

#include <cstdint>
#include <string>

#include "Common/Messages/ChatMessages.h"
#include "Common/Messages/ModerationMessages.h"
#include "Common/Messages/NoticeMessages.h"
#include "Corvane/Engine/HandlerContext.h"

class TModerationCommands {
public:
    explicit TModerationCommands(const THandlerContext& context);

    void OnHorn(const THornMsg& m);
    void OnSystemNotice(const TSystemNoticeMsg& m);
    void OnSystemNoticeEx(const TSystemNoticeEx& m);
    void OnTempNotice(const TTempNoticeMsg& m);
    void OnModifyInfoAnswer(const TModifyInfoAns& m);
    void OnAddFavoriteAnswer(const TAddFavoriteAns& m);
    void OnNoRight(const TNoRight& m);
    void OnRoomInfoChanged(const TRoomInfoChanged& m);
    void OnTempManagerAdded(const TTempManagerAdded& m);
    void OnTempManagerRemoved(const TTempManagerRemoved& m);
    void OnRoomManagerAdded(const TRoomManagerAdded& m);
    void OnUserPunished(const TUserPunished& m);
    void OnPunishAnswer(const TPunishAns& m);
    void OnChatBan(const TChatBanMsg& m);
    void OnSealApplied(const TSealApplied& m);
    void OnSealCleared(const TSealCleared& m);
    void OnQueryUserIpAnswer(const TQueryUserIpAns& m);
    void OnQueryUserInfoAnswer(const TQueryUserInfoAns& m);
    void OnCastleChanged(const TCastleChanged& m);
    void OnShakeWindow(const TShakeWindowIn& m);

private:
    // Who did something to whom: the actor and the user of a moderation packet.
    struct TActorAndUser {
        std::int32_t ActorId = 0;
        std::string ActorNick;
        std::int32_t UserId = 0;
        std::string Nickname;
    };

    // `done` ends the line after the actor, `byMe` after the user when I am the actor.
    void ManagerChange(const TActorAndUser& who, std::uint16_t role, const char* done, const char* byMe);
    void Seal(const TActorAndUser& who, bool applied, std::int32_t sealId);
    std::string SealLine(const TActorAndUser& who, bool applied, std::int32_t sealId);
    void ReportRoleChanged(std::int32_t userId, std::uint16_t role);
    void ReportDisconnected(const std::string& text);

    TRoomState& room_;
    const TViewReporter& view_;
    const corvane::THtmlContext& html_;
};

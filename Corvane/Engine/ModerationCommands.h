#pragma once
// The handlers of the incoming notice, setting and moderation commands:
// horns and system notices, room setting changes, manager appointments, kicks,
// chat bans, seals, user look-ups, the castle and the window shake.
//
// Nicknames are decoded into owned texts and escaped once, where the HTML is
// built; texts that are HTML by design (horn and notice texts) go through the
// sanitizer of the builders. Nothing is written into the received bytes, and
// no pointer into the user table is kept across a call into the view sink.

#include <cstdint>
#include <span>
#include <string>

#include "Corvane/Engine/HandlerContext.h"
#include "Platform/Base/ByteReader.h"

class TModerationCommands {
public:
    explicit TModerationCommands(THandlerContext& context);

    // Handles the packet when its command is one of this group's; false
    // otherwise. Throws TPacketError on a packet too short for its handler.
    bool Dispatch(std::uint32_t cmd, std::span<const std::uint8_t> packet);

private:
    // Who did something to whom: the actor and the user of a moderation packet.
    struct TActorAndUser {
        std::int32_t ActorId = 0;
        std::string ActorNick;
        std::int32_t UserId = 0;
        std::string Nickname;
    };

    void HandleHorn(corvane::ByteReader& r);
    void HandleSystemNotice(corvane::ByteReader& r);
    void HandleSystemNoticeEx(corvane::ByteReader& r);
    void HandleTempNotice(corvane::ByteReader& r);
    void HandleModifyInfoAnswer(corvane::ByteReader& r);
    void HandleAddFavoriteAnswer(corvane::ByteReader& r);
    void HandleNoRight();
    void HandleRoomInfoChanged(corvane::ByteReader& r);
    // `done` ends the line after the actor, `byMe` after the user when I am the actor.
    void HandleManagerChange(corvane::ByteReader& r, std::size_t userOffset, const char* done,
                             const char* byMe);
    void HandleUserPunished(corvane::ByteReader& r);
    void HandlePunishAnswer(corvane::ByteReader& r);
    void HandleChatBan(corvane::ByteReader& r);
    void HandleSeal(corvane::ByteReader& r, bool applied);
    void HandleQueryUserIpAnswer(corvane::ByteReader& r);
    void HandleQueryUserInfoAnswer(corvane::ByteReader& r);
    void HandleCastleChanged(corvane::ByteReader& r);
    void HandleShakeWindow(corvane::ByteReader& r);

    std::string SealLine(const TActorAndUser& who, bool applied, std::int32_t sealId);
    void ReportRoleChanged(std::int32_t userId, std::uint16_t role);
    void ReportDisconnected(const std::string& text);

    THandlerContext& context_;
};

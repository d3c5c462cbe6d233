#pragma once
// Turns each received room packet into updates of the engine's records, the
// user table and the gift queue, and into reports to the room window.
// Every packet is read through the bounds-checked reader; a packet too short
// for what its handler reads throws TPacketError, which the engine logs before
// dropping the packet. Handlers never write into the received bytes and keep
// no pointer into the user table across a call into the view sink (a modal
// box inside a sink call can change the table).

#include <cstdint>
#include <span>

#include "Corvane/Engine/ChatCommands.h"
#include "Corvane/Engine/HandlerContext.h"
#include "Corvane/Engine/MicCommands.h"
#include "Corvane/Engine/ModerationCommands.h"
#include "Platform/Base/ByteReader.h"

struct TRoomUserInfo;

// Dispatches on the command id: room entry and the user list here, the other
// groups in their own handlers.
class TMessageHandler {
public:
    explicit TMessageHandler(THandlerContext& context);

    // Handles one packet by its command id; unknown ids are ignored. Throws
    // TPacketError on a packet that does not hold what its handler reads.
    void DispatchPacket(std::span<const std::uint8_t> packet);

private:
    void HandleSessionInfo(corvane::ByteReader& r);
    void HandleUserList(corvane::ByteReader& r);
    void HandleUserEnter(corvane::ByteReader& r);
    void HandleUserLeave(corvane::ByteReader& r);
    void HandleRoomNotice(corvane::ByteReader& r);
    void HandleUserRenamed(corvane::ByteReader& r);

    void ReportUserEnter(const TRoomUserInfo& user);

    THandlerContext& context_;
    TMicCommands mic_;
    TChatCommands chat_;
    TModerationCommands moderation_;
};

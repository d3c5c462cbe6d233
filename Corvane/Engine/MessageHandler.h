#pragma once
// Turns each received room packet into updates of the engine's records, the
// user table and the gift queue, and into reports to the room window.
//
// One table of { command id, decode, handler }: a packet is decoded once by
// its message type (Common/Messages) and its handler gets the typed message.
// A packet that does not decode reaches no handler. Handlers never see the
// received bytes and keep no pointer into the user table across a call into
// the view sink (a modal box inside a sink call can change the table).

#include <cstdint>
#include <span>

#include "Corvane/Engine/ChatCommands.h"
#include "Corvane/Engine/HandlerContext.h"
#include "Corvane/Engine/MicCommands.h"
#include "Corvane/Engine/ModerationCommands.h"
#include "Corvane/Engine/RoomEntryCommands.h"
#include "Corvane/Engine/RoomLink.h"

class TMessageHandler {
public:
    enum class TResult { Handled, Ignored, Malformed };

    TMessageHandler(const THandlerContext& context, IRoomLink& link);

    // Decodes the packet by its command id and hands it to its handler.
    // Ignored: no handler for the id, or the command is accepted and ignored;
    // Malformed: the packet does not hold what its message needs.
    TResult Dispatch(std::uint32_t cmd, std::span<const std::uint8_t> packet);

    // The handlers, by group; the table reaches them through Group<T>().
    struct TGroups {
        IRoomLink& Link;
        TRoomEntryCommands Entry;
        TMicCommands Mic;
        TChatCommands Chat;
        TModerationCommands Moderation;

        template <class TGroup>
        TGroup& Group();
    };

private:
    TGroups groups_;
};

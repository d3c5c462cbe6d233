#pragma once
// The handlers of the incoming notice, setting and moderation commands.

#include <cstdint>
#include <span>

#include "Corvane/Engine/HandlerContext.h"

class TModerationCommands {
public:
    explicit TModerationCommands(THandlerContext& context);

    // Handles the packet when its command is one of this group's; false
    // otherwise. Throws TPacketError on a packet too short for its handler.
    bool Dispatch(std::uint32_t cmd, std::span<const std::uint8_t> packet);

private:
    THandlerContext& context_;
};

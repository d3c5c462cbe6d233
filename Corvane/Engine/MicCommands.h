#pragma once
// The handlers of the incoming microphone and video commands (the microphone lists, taking and releasing,
// video requests and answers).

#include <cstdint>
#include <span>

#include "Corvane/Engine/HandlerContext.h"

class TMicCommands {
public:
    explicit TMicCommands(THandlerContext& context);

    // Handles the packet when its command is one of this group's; false
    // otherwise. Throws TPacketError on a packet too short for its handler.
    bool Dispatch(std::uint32_t cmd, std::span<const std::uint8_t> packet);

private:
    THandlerContext& context_;
};

#include "Corvane/Engine/ModerationCommands.h"

TModerationCommands::TModerationCommands(THandlerContext& context) : context_(context) {}

bool TModerationCommands::Dispatch(std::uint32_t, std::span<const std::uint8_t>) {
    return false;
}

#include "Corvane/Engine/MicCommands.h"

TMicCommands::TMicCommands(THandlerContext& context) : context_(context) {}

bool TMicCommands::Dispatch(std::uint32_t, std::span<const std::uint8_t>) {
    return false;
}

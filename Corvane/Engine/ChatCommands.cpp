#include "Corvane/Engine/ChatCommands.h"

TChatCommands::TChatCommands(THandlerContext& context) : context_(context) {}

bool TChatCommands::Dispatch(std::uint32_t, std::span<const std::uint8_t>) {
    return false;
}

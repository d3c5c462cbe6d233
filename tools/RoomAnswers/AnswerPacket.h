#pragma once
// What every answer of the room server shares: the packet type, a user as
// the answers name him, and the zero-filled packet a builder writes into.

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Base/ByteWriter.h"

namespace room_answers {

using TPacket = std::vector<std::uint8_t>;

// A user named in an answer: the actor of a change or its subject. Actor ids
// below 0 stand for the system.
struct TUserRef {
    std::int32_t Id = 0;
    std::string Nickname;
};

// A zero-filled packet of `size` bytes with its header written; the writer
// stands at 20.
corvane::ByteWriter AnswerPacket(std::uint32_t cmd, std::size_t size, std::uint32_t sessionA = 0,
                                 std::uint16_t sessionB = 0);

// An answer that is the packet marker and the command id alone (8 bytes).
std::vector<std::uint8_t> IdOnlyPacket(std::uint32_t cmd);

}  // namespace room_answers

#pragma once
// What every answer of the room server shares: the packet type, a user as
// the answers name him, and a zero-filled packet with its header, for the
// tests that write a packet the server never sends. The answers themselves
// are written by their message types (Common/Messages).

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

}  // namespace room_answers

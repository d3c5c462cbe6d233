/*
 * Forwards to the message codec's writer, handing it the two session values together as one braced
 * argument.
 */
#include "tools/RoomAnswers/AnswerPacket.h"

#include "Common/Messages/MessageCodec.h"

namespace room_answers {

corvane::ByteWriter AnswerPacket(std::uint32_t cmd, std::size_t size, std::uint32_t sessionA,
                                 std::uint16_t sessionB) {
    return message_codec::Writer(cmd, size, {sessionA, sessionB});
}

}  // namespace room_answers

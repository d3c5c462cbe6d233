#include "tools/RoomAnswers/AnswerPacket.h"

#include "Common/Messages/MessageCodec.h"

namespace room_answers {

corvane::ByteWriter AnswerPacket(std::uint32_t cmd, std::size_t size, std::uint32_t sessionA,
                                 std::uint16_t sessionB) {
    return message_codec::Writer(cmd, size, {sessionA, sessionB});
}

std::vector<std::uint8_t> IdOnlyPacket(std::uint32_t cmd) {
    corvane::ByteWriter w(message_codec::IdOnlySize);
    w.U32(PACKET_MARKER).U32(cmd);
    return w.Take();
}

}  // namespace room_answers

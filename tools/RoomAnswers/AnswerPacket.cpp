#include "tools/RoomAnswers/AnswerPacket.h"

#include "Common/MsgHeader.h"

namespace room_answers {

corvane::ByteWriter AnswerPacket(std::uint32_t cmd, std::size_t size, std::uint32_t sessionA,
                                 std::uint16_t sessionB) {
    corvane::ByteWriter w(size);
    TMsgHeader header;
    header.Cmd = cmd;
    header.SessionA = sessionA;
    header.SessionB = sessionB;
    header.Write(w);
    return w;
}

std::vector<std::uint8_t> IdOnlyPacket(std::uint32_t cmd) {
    corvane::ByteWriter w(8);
    w.U32(PACKET_MARKER).U32(cmd);
    return w.Take();
}

void WriteUser(corvane::ByteWriter& w, const TUserRef& user) {
    w.I32(user.Id).ShortString(user.Nickname, 31);
}

}  // namespace room_answers

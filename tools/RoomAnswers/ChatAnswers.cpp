#include "tools/RoomAnswers/ChatAnswers.h"

#include "Common/Commands.h"

namespace room_answers {

TPacket ChatMessage(const TChatLine& line) {
    corvane::ByteWriter w = AnswerPacket(CMD_CHAT_MSG, 98);
    WriteUser(w, line.Sender);
    w.Seek(56);
    WriteUser(w, line.Receiver);
    w.Seek(92).U8(line.Stealthily).U8(line.AutoReply).CountedText(line.Text);
    return w.Take();
}

TPacket ShakeWindow(const TUserRef& sender) {
    corvane::ByteWriter w = AnswerPacket(CMD_SHAKE_WINDOW, 56);
    WriteUser(w, sender);
    return w.Take();
}

TPacket DiceMessage(const TUserRef& user, std::int16_t value) {
    corvane::ByteWriter w = AnswerPacket(CMD_DICE_MSG, 60);
    WriteUser(w, user);
    w.Seek(58).I16(value);
    return w.Take();
}

TPacket HornMessage(const THornLine& line) {
    corvane::ByteWriter w = AnswerPacket(CMD_HORN_MSG, 73 + NoticeTextCapacity);
    w.I32(line.User.Id).U32(line.RoomId).ShortString(line.User.Nickname, 31);
    w.Seek(60).U16(line.Role).U16(line.Level).I32(line.SealId).U16(line.Platform).U16(line.Kind);
    w.ShortString(line.Text, NoticeTextCapacity);
    return w.Take();
}

TPacket TempNoticeMessage(const TUserRef& author, const std::string& text) {
    corvane::ByteWriter w = AnswerPacket(CMD_TEMP_NOTICE_MSG, 64);
    w.I32(author.Id);
    w.Seek(28).ShortString(author.Nickname, 31);
    w.Seek(60).CountedText(text);
    return w.Take();
}

TPacket SystemNoticeMessage(const std::string& text) {
    corvane::ByteWriter w = AnswerPacket(CMD_SYSTEM_NOTICE_MSG, 29 + NoticeTextCapacity);
    w.Seek(28).ShortString(text, NoticeTextCapacity);
    return w.Take();
}

}  // namespace room_answers

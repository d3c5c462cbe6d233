#pragma once
// The room server's chat-side broadcasts: chat lines, window shakes, dice,
// horns and notices, whole and at their exact sizes.

#include <cstdint>
#include <string>

#include "tools/RoomAnswers/AnswerPacket.h"

namespace room_answers {

struct TChatLine {
    TUserRef Sender;
    TUserRef Receiver;  // id 0: everyone
    std::uint8_t Stealthily = 0;
    std::uint8_t AutoReply = 0;
    std::string Text;
};
// CMD_CHAT_MSG: 98 bytes and the text.
TPacket ChatMessage(const TChatLine& line);

// CMD_SHAKE_WINDOW as the receiver gets it.
TPacket ShakeWindow(const TUserRef& sender);

// CMD_DICE_MSG: the value a user threw.
TPacket DiceMessage(const TUserRef& user, std::int16_t value);

struct THornLine {
    TUserRef User;  // id 0 or below: a system horn
    std::uint32_t RoomId = 0;
    std::uint16_t Role = 0;
    std::uint16_t Level = 0;
    std::int32_t SealId = -1;
    std::uint16_t Platform = 1;
    std::uint16_t Kind = 0;  // 0 room horn, 1 world horn
    std::string Text;
};
// CMD_HORN_MSG, its text a short string of BroadcastTextCapacity.
TPacket HornMessage(const THornLine& line);

// CMD_TEMP_NOTICE_MSG: a temporary notice and its author.
TPacket TempNoticeMessage(const TUserRef& author, const std::string& text);

// CMD_SYSTEM_NOTICE_MSG, its text a short string of BroadcastTextCapacity.
TPacket SystemNoticeMessage(const std::string& text);

}  // namespace room_answers

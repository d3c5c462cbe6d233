#pragma once
// The room server's chat-side broadcasts: chat lines, window shakes, dice,
// horns and notices, whole and at their exact sizes.

#include <cstdint>
#include <string>

#include "tools/RoomAnswers/AnswerPacket.h"

// Chat lines and horns are written by their messages (TChatMsg, THornMsg).
namespace room_answers {

// CMD_SHAKE_WINDOW as the receiver gets it.
TPacket ShakeWindow(const TUserRef& sender);

// CMD_DICE_MSG: the value a user threw.
TPacket DiceMessage(const TUserRef& user, std::int16_t value);

// CMD_TEMP_NOTICE_MSG: a temporary notice and its author.
TPacket TempNoticeMessage(const TUserRef& author, const std::string& text);

// CMD_SYSTEM_NOTICE_MSG, its text a short string of BroadcastTextCapacity.
TPacket SystemNoticeMessage(const std::string& text);

}  // namespace room_answers

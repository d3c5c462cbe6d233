/*
 * Each function braces its values into a message struct and returns what its Write makes. Dice and
 * temporary notices need the id cast, since braces reject an implicit signed-to-unsigned
 * conversion; an id of -1 becomes 0xFFFFFFFF.
 */
#include "tools/RoomAnswers/ChatAnswers.h"

#include "Common/Messages/ChatMessages.h"
#include "Common/Messages/NoticeMessages.h"

namespace room_answers {

TPacket ShakeWindow(const TUserRef& sender) {
    return TShakeWindowIn{sender.Id, sender.Nickname}.Write();
}

TPacket DiceMessage(const TUserRef& user, std::int16_t value) {
    return TDiceMsg{static_cast<std::uint32_t>(user.Id), user.Nickname, value}.Write();
}

TPacket TempNoticeMessage(const TUserRef& author, const std::string& text) {
    return TTempNoticeMsg{static_cast<std::uint32_t>(author.Id), author.Nickname, text}.Write();
}

TPacket SystemNoticeMessage(const std::string& text) {
    return TSystemNoticeMsg{text}.Write();
}

}  // namespace room_answers

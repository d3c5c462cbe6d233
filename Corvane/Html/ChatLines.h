#pragma once
// Chat, notice, horn, video-request and dice lines. Every builder takes plain
// texts: nicknames and names are escaped here, exactly once; the texts that
// are HTML by design (chat, horn and notice texts) pass the sanitizer here.

#include <cstdint>
#include <string>
#include <string_view>

#include "Corvane/Html/HtmlContext.h"

namespace corvane {

// A temporary notice with its author ("〖临时公告〗", emotion codes expanded),
// or the room notice when there is no author (text shown as written).
std::string FormatRoomNotice(const THtmlContext& context, std::string_view text, std::string_view author,
                             std::int64_t authorId);

struct TChatLineArgs {
    std::string_view SenderNick;
    std::string_view ReceiverNick;
    std::string_view Text;
    std::int64_t SenderId = 0;
    std::int64_t ReceiverId = 0;  // 0: everyone
    std::int64_t OwnId = 0;
    int SenderRole = 0;
    int SenderLevel = 0;
    int ReceiverRole = 0;
    int ReceiverLevel = 0;
    int SenderSeal = -1;
    int ReceiverSeal = -1;
    bool Stealthily = false;
};

// A chat line in one of its five forms: whispered to me, whispered between
// others, said to me, said to someone, said to everyone.
std::string FormatChatLine(const THtmlContext& context, const TChatLineArgs& args);

// The question whether `nickname` may watch my video, with its answer links
// "rm:agree_<id>" and "rm:refuse_<id>".
std::string FormatVideoRequest(const THtmlContext& context, std::string_view nickname, std::int64_t userId);

// A system notice below its picture.
std::string FormatSystemNotice(const THtmlContext& context, std::string_view text);

struct THornLineArgs {
    std::string_view Nickname;
    std::string_view Text;
    std::int64_t UserId = 0;  // 0 or below: a system horn
    std::int64_t RoomId = 0;
    int SealId = -1;
    int Role = 0;
    int Level = 0;
    int Platform = 0;
    int HornKind = 0;  // 0 room horn, 1 world horn
};

// A horn line; empty for an unknown horn kind.
std::string FormatHornLine(const THtmlContext& context, const THornLineArgs& args);

// The thrown dice: the user link and a still picture of the number
// ("Dat/dice<value>.gif").
std::string FormatDiceLine(const THtmlContext& context, int value, std::int64_t userId,
                           std::string_view nickname);

}  // namespace corvane

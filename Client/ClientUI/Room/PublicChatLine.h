#pragma once
// The public line of a colour word, built by the receiving window: seal and
// level pictures of both sides, links "id:<id>:<nick>" to them, then the
// colour word's HTML. Nicknames come from other users: they are escaped for
// both the link text and the quoted href. The line carries no time.

#include <cstdint>
#include <string>

namespace corvane {
class THtmlContext;
}

struct TPublicChatParty {
    std::string Nick;
    std::int32_t Id = 0;  // receiver 0: everyone
    std::int32_t Role = 0;
    std::int32_t Level = 0;
    std::int32_t Seal = -1;
};

std::string FormatPublicChatLine(const corvane::THtmlContext& context, const TPublicChatParty& sender,
                                 const TPublicChatParty& receiver, const std::string& html);

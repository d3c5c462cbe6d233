#pragma once
// The chat lines and pages the engine itself produces, built with the chat
// HTML builders. Nicknames are passed as received: they are escaped once, here
// or in the builders.

#include <cstdint>
#include <string>

#include "Corvane/Engine/GiftManager.h"
#include "Corvane/Html/HtmlContext.h"

struct TGiftShowRecord;
struct TCastleRecord;
struct TChequeRecord;

namespace engine_lines {

using corvane::THtmlContext;

std::string EnterGreeting(const THtmlContext& context, const std::string& nickname, std::int32_t userId,
                          std::uint16_t role, std::uint16_t level, std::uint16_t starTitle);
// "<nickname>(<id>)离开房间" as a system line.
std::string LeaveLine(const std::string& nickname, std::int32_t userId);
// A room notice without an author.
std::string RoomNotice(const THtmlContext& context, const std::string& text);
// Notice 0 shown as the room owner whispering it to me.
std::string OwnerNotice(const THtmlContext& context, const std::string& ownerNick, std::int32_t ownerId,
                        std::int32_t ownId, const std::string& text);
std::string GiftLine(const THtmlContext& context, const TGiftLine& line, const std::string& unit);
std::string GiftMarquee(const THtmlContext& context, const TGiftShowRecord& gift, const std::string& unit);
std::string CastleMarquee(const THtmlContext& context, const TCastleRecord& castle);
std::string ChequeLine(const THtmlContext& context, const TChequeRecord& cheque);
std::string WorldGiftLine(const THtmlContext& context, const TGiftShowRecord& gift, const std::string& unit);

}  // namespace engine_lines

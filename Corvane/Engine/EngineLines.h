#pragma once
// The chat lines and pages the engine itself produces, built with the chat
// HTML builders. Nicknames are passed as received: the builders escape them.

#include <cstdint>
#include <string>

#include "Corvane/Engine/GiftManager.h"

struct TGiftShowRecord;
struct TCastleRecord;
struct TChequeRecord;

namespace engine_lines {

std::string SystemMessage(const std::string& html);
std::string EnterGreeting(const std::string& nickname, std::int32_t userId, std::uint16_t role, std::uint16_t level,
                          std::uint16_t starTitle);
// "<escaped nickname>(<id>)离开房间" as a system line.
std::string LeaveLine(const std::string& nickname, std::int32_t userId);
// A room notice (1 to 3) as the room shows it, without an author.
std::string RoomNotice(const std::string& text);
// Notice 0 shown as the room owner whispering it to me.
std::string OwnerNotice(const std::string& ownerNick, std::int32_t ownerId, std::int32_t ownId,
                        const std::string& text);
std::string GiftLine(const TGiftLine& line, const std::string& unit, const std::string& programFolder);
std::string GiftMarquee(const TGiftShowRecord& gift, const std::string& unit, const std::string& programFolder);
std::string CastleMarquee(const TCastleRecord& castle, const std::string& programFolder);
std::string ChequeLine(const TChequeRecord& cheque, const std::string& programFolder);
std::string WorldGiftLine(const TGiftShowRecord& gift, const std::string& unit, const std::string& programFolder);

}  // namespace engine_lines

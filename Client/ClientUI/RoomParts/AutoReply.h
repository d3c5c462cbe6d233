#pragma once
// When the room window answers a chat message addressed to its user by
// itself, and with what.

#include <cstdint>
#include <string>
#include <string_view>

// Users of level code 1009 or below are shown the VIP hint instead of the
// automatic-reply menu.
bool CanUseAutoReply(std::uint16_t levelCode);

// The message to send back, in the editor's font, for an incoming message
// to the own user; empty when the automatic reply is off or has no text.
// Whether the incoming message was stealthy does not matter: the answer is
// always an open message to its sender.
std::string AutoReplyHtml(bool autoReplyOn, std::string_view autoReplyText, std::string_view fontStyle);

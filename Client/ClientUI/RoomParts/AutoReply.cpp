/*
 * Decides who may use automatic replies and wraps the reply text in a FONT element that carries
 * the editor's style.
 */
#include "Client/ClientUI/RoomParts/AutoReply.h"

#include "Platform/Base/Format.h"

bool CanUseAutoReply(std::uint16_t levelCode) {
    return levelCode > 1009;
}

std::string AutoReplyHtml(bool autoReplyOn, std::string_view autoReplyText, std::string_view fontStyle) {
    if (!autoReplyOn || autoReplyText.empty())
        return {};
    return corvane::Format("<FONT STYLE=\"%s\">%s</FONT>", {fontStyle, autoReplyText});
}

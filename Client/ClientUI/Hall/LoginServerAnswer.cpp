/*
 * Reads a login server packet into a version answer or a login answer, chosen by the command id,
 * and turns the room-server texts of an accepted login into an ordered list. Numbers count only
 * when from_chars consumed the whole text and the value fits its type. Malformed text yields
 * nothing, a skipped entry or 0, so callers need no error path.
 */
#include "Client/ClientUI/Hall/LoginServerAnswer.h"

#include <arpa/inet.h>

#include <charconv>

#include "Platform/Base/Text.h"

TLoginServerAnswer TLoginServerAnswer::Read(std::uint32_t cmd, TPacketView packet) {
    TLoginServerAnswer answer;
    if (cmd == CMD_VERSION_ANS) {
        answer.Version = TVersionAns::Read(packet);
    } else if (cmd == CMD_LOGIN_ANS) {
        answer.Login = TLoginAns::Read(packet);
        if (answer.Login && answer.Login->Error.empty())
            answer.RoomServers = OrderRoomServers(
                {answer.Login->RoomServers.begin(), answer.Login->RoomServers.end()}, answer.Login->LineCode);
    }
    return answer;
}

std::optional<std::int32_t> TLoginServerAnswer::AccountNumber(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "12a" leaves stop at the "a" and is
    // refused, as are "+5" and "2147483648".
    if (text.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

std::vector<TRoomServerEntry> TLoginServerAnswer::OrderRoomServers(const std::vector<std::string>& entries,
                                                                   std::uint16_t lineCode) {
    std::vector<TRoomServerEntry> ordered;
    for (const std::string& raw : entries) {
        const std::string entry(corvane::TrimControls(raw));
        const std::size_t comma = entry.find(',');
        if (entry.empty() || comma == std::string::npos)
            continue;
        // The first comma splits the entry, so "a,b,2" has the line text "b,2" and is skipped; a
        // line above 65535 is skipped too.
        const std::string code(corvane::TrimControls(std::string_view(entry).substr(comma + 1)));
        std::uint16_t line = 0;
        const auto [stop, error] = std::from_chars(code.data(), code.data() + code.size(), line);
        if (code.empty() || error != std::errc{} || stop != code.data() + code.size())
            continue;
        TRoomServerEntry server;
        server.Host = entry.substr(0, comma);
        server.Ip = DottedAddress(server.Host);
        server.Code = line;
        if (line == lineCode)
            ordered.insert(ordered.begin(), std::move(server));
        else
            ordered.push_back(std::move(server));
    }
    return ordered;
}

std::uint32_t TLoginServerAnswer::DottedAddress(const std::string& text) {
    in_addr address{};
    // inet_pton returns 1 only for a complete dotted address and writes the bytes already in
    // network order.
    if (inet_pton(AF_INET, text.c_str(), &address) != 1)
        return 0;
    return address.s_addr;
}

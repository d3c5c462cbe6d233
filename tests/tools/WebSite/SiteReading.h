#pragma once
// The demo site's pages read the way the program reads them: room links of
// the hall page ("room:" and fields separated by ","), the navigation reply
// ("response(" JSON ")") and elements by id.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace site_test {

struct TRoomLink {
    int RoomId = 0;
    int Port = 10086;
    bool HasPassword = false;
};

inline std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// A link the hall takes: scheme "room", the id in field 0, the port in
// field 2 and the password flag in field 3 (a link without it is ignored).
inline std::optional<TRoomLink> ReadRoomLink(const std::string& address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string::npos || address.substr(0, colon) != "room")
        return std::nullopt;
    const std::vector<std::string> fields = Split(address.substr(colon + 1), ',');
    if (fields.size() < 4)
        return std::nullopt;
    TRoomLink link;
    link.RoomId = std::stoi(fields[0]);
    link.Port = std::stoi(fields[2]);
    link.HasPassword = fields[3] == "1";
    return link;
}

// Every href of a page. Read by hand, as below: GCC 12 warns falsely inside
// std::regex in optimised sanitizer builds.
inline std::vector<std::string> Links(const std::string& html) {
    std::vector<std::string> links;
    const std::string open = "href=\"";
    for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at)) {
        const std::size_t start = at + open.size();
        const std::size_t end = html.find('"', start);
        if (end == std::string::npos)
            break;
        links.push_back(html.substr(start, end - start));
        at = end + 1;
    }
    return links;
}

// The object the navigation reply passes to "response"; nothing when the
// reply is not such a call.
inline std::optional<nlohmann::json> ReadNavigation(const std::string& reply) {
    const std::string head = "response(";
    if (reply.rfind(head, 0) != 0 || reply.empty() || reply.back() != ')')
        return std::nullopt;
    auto json =
        nlohmann::json::parse(reply.substr(head.size(), reply.size() - head.size() - 1), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    return json;
}

// The inner text of the element with this id (up to its first tag), nothing
// when there is none.
inline std::optional<std::string> ElementText(const std::string& html, const std::string& id) {
    const std::size_t at = html.find("id=\"" + id + "\"");
    if (at == std::string::npos)
        return std::nullopt;
    const std::size_t start = html.find('>', at);
    const std::size_t end = start == std::string::npos ? start : html.find('<', start);
    if (end == std::string::npos)
        return std::nullopt;
    return html.substr(start + 1, end - start - 1);
}

}  // namespace site_test

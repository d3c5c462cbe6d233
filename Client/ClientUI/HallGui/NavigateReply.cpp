/*
 * Turns the site's navigation text into a list of areas. Parse refuses oversized text, ObjectOf
 * strips the call around the object and checks its nesting before the JSON library sees it, and
 * ItemOf reads one area through TextOf and NumberOf, so a number may come quoted or bare. Text
 * that cannot be read leaves Total without a value, while a missing field becomes an empty text or
 * 0.
 */
#include "Client/ClientUI/HallGui/NavigateReply.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <set>

#include "Platform/Base/Text.h"

namespace {

// A value in its text form: a string as it is, anything else as JSON text.
std::string TextOf(const nlohmann::json& object, const char* key) {
    const auto value = object.find(key);
    if (value == object.end() || value->is_null())
        return {};
    if (value->is_string())
        return value->get<std::string>();
    return value->dump();
}

std::optional<std::int32_t> NumberOf(const nlohmann::json& object, const char* key) {
    const std::string text(corvane::TrimControls(TextOf(object, key)));
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

TNavigateItem ItemOf(const nlohmann::json& area, std::int32_t id) {
    TNavigateItem item;
    item.Id = id;
    item.Name = corvane::TruncateToGbkBudget(TextOf(area, "name"), TNavigateItem::NameCapacity);
    item.Kind = NumberOf(area, "kindid").value_or(0);
    item.ImageId = NumberOf(area, "imgid").value_or(0);
    item.Count = NumberOf(area, "count").value_or(0);
    item.Url = corvane::TruncateToGbkBudget(TextOf(area, "url"), TNavigateItem::UrlCapacity);
    return item;
}

// Whether arrays and objects nest no deeper than `limit` (brackets inside
// strings do not count); the JSON reader walks nested values recursively.
bool NestsWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // An escaped character is passed over, so in "a\"]" the inner quote does not end the
            // string and the bracket is not counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 64 the 65th open bracket fails; the outer object's own brace is the
            // first.
            if (++depth > limit)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// The JSON object between "response(" and the last ")".
std::optional<nlohmann::json> ObjectOf(std::string_view text) {
    text = corvane::TrimControls(text);
    constexpr std::string_view call = "response(";
    if (!text.starts_with(call) || !text.ends_with(')'))
        return std::nullopt;
    // Both tests passed, so the text has at least 10 characters and the length cannot wrap:
    // "response({})" has 12, and 12 - 9 - 1 leaves the 2 of "{}".
    text = text.substr(call.size(), text.size() - call.size() - 1);
    if (!NestsWithin(text, TNavigateReply::MaxDepth))
        return std::nullopt;
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, tested
    // next.
    nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object())
        return std::nullopt;
    return object;
}

}  // namespace

TNavigateReply TNavigateReply::Parse(std::string_view text) {
    TNavigateReply reply;
    if (text.size() > MaxBytes)
        return reply;
    const std::optional<nlohmann::json> object = ObjectOf(text);
    if (!object)
        return reply;
    // Set before the areas are looked at, so a reply without a usable list still brings its count.
    // A missing "total" gives an empty text here, not an absent one.
    reply.Total = TextOf(*object, "total");
    const auto areas = object->find("area");
    if (areas == object->end() || !areas->is_array())
        return reply;
    std::set<std::int32_t> ids;
    for (const nlohmann::json& area : *areas) {
        if (!area.is_object())
            continue;
        const std::optional<std::int32_t> id = NumberOf(area, "itemid");
        // The first area with an id wins: ids 7, 3, 7 give 7 and 3.
        if (id && ids.insert(*id).second)
            reply.Areas.push_back(ItemOf(area, *id));
    }
    return reply;
}

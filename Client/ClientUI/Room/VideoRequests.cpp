/*
 * Collects user ids from the engine's request lines in a set and hands out each one once, so
 * repeated lines count as one request.
 */
#include "Client/ClientUI/Room/VideoRequests.h"

#include <charconv>

namespace {

constexpr std::string_view kAnswerElement = "<SPAN ID=\"action_";

}  // namespace

void TVideoRequests::Announce(std::string_view html) {
    const std::size_t at = html.find(kAnswerElement);
    if (at == std::string_view::npos)
        return;
    const std::string_view rest = html.substr(at + kAnswerElement.size());
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
    // The end test must precede reading *end; `action_12"` gives 12, while `action_12x"` or
    // `action_0"` adds nothing.
    if (error != std::errc{} || end == rest.data() + rest.size() || *end != '"' || id <= 0)
        return;
    pending_.insert(id);
}

bool TVideoRequests::Take(std::int32_t userId) {
    return pending_.erase(userId) > 0;
}

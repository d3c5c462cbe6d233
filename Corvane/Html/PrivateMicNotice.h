#pragma once
// The announcement that a user is on a private microphone, with the link the
// viewer follows: "mic:<id>_<tick>" to watch, "mic1:<id>_<tick>" to ask.

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// `tick`: the millisecond tick now (it makes the element ids unique);
// `upgradeUrl`: the site's recharge page, offered to viewers below VIP on a
// VIP-only microphone. Empty for a microphone kind other than 2, 3 or 4.
std::string FormatPrivateMicNotice(std::int64_t userId, std::string_view nickname, int viewerLevel,
                                   int micKind, std::uint32_t tick, std::string_view upgradeUrl);

}  // namespace corvane

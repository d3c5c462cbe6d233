#pragma once
// The line that greets a user entering the room, chosen by level, role and
// star title.

#include <cstdint>
#include <string>
#include <string_view>

#include "Corvane/Html/HtmlContext.h"

namespace corvane {

// Later rules win: the level, then role 49 or 50, then a star title 2016 to
// 2023, then role 100 or 200 (roles compared on their low byte). Without any
// the plain "进入房间" system line.
std::string FormatEnterGreeting(const THtmlContext& context, std::string_view nickname, std::int64_t userId,
                                int role, int level, int starTitle);

}  // namespace corvane

#pragma once
// The navigation reply of the web site: "response(" + one JSON object + ")",
// the object holding "total" (any value) and "area" (objects whose values are
// read in their text form: "itemid", "name", "kindid", "imgid", "count", "url").

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Client/ClientUI/HallGui/NavigateItem.h"

struct TNavigateReply {
    // The text of "total"; nothing when the reply does not parse.
    std::optional<std::string> Total;
    // In the reply's order; a repeated item id is skipped, so is an element
    // without a numeric id. Texts are cut on whole characters.
    std::vector<TNavigateItem> Areas;

    // Larger replies are not read (the fetch stops there too), nor are
    // deeper ones: both would only come from a broken or hostile site.
    static constexpr std::size_t MaxBytes = 1024 * 1024;
    static constexpr int MaxDepth = 64;

    static TNavigateReply Parse(std::string_view text);
};

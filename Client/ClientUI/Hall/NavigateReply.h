#pragma once
// The navigation reply of the web site: "response(" + one JSON object + ")",
// the object holding "total" (any value) and "area" (objects whose values are
// read in their text form: "itemid", "name", "kindid", "imgid", "count", "url").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Client/ClientUI/Hall/NavigateItem.h"

struct TNavigateReply {
    // The text of "total"; nothing when the reply does not parse.
    std::optional<std::string> Total;
    // In the reply's order; a repeated item id is skipped, so is an element
    // without a numeric id. Texts are cut on whole characters.
    std::vector<TNavigateItem> Areas;

    static TNavigateReply Parse(std::string_view text);
};

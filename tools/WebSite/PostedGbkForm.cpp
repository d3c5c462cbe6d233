/*
 * Parses the posted body first, converts names and values to UTF-8, then adds the address's pairs.
 */
#include "tools/WebSite/PostedGbkForm.h"

#include <httplib.h>

#include "Platform/Base/Text.h"

TSitePages::TQuery DecodePostedGbkForm(const std::string& body, const TSitePages::TQuery& addressQuery) {
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    TSitePages::TQuery query;
    for (const auto& [key, value] : fields)
        query.emplace(corvane::GbkToUtf8(key), corvane::GbkToUtf8(value));
    // Names are compared both converted and raw; either match keeps the address's pair out.
    for (const auto& [key, value] : addressQuery)
        if (!query.contains(key) && !fields.contains(key))
            query.emplace(key, value);
    return query;
}

// The hall's navigation reply from any bytes: no crash however deep or long,
// every area shown once with its texts inside their budgets, and nothing read
// from a reply past its size cap.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "Client/ClientUI/HallGui/NavigateReply.h"
#include "FuzzCheck.h"
#include "Platform/Base/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const TNavigateReply reply = TNavigateReply::Parse(input);
    FUZZ_CHECK(reply.Total.has_value() || reply.Areas.empty());
    std::set<std::int32_t> ids;
    for (const TNavigateItem& area : reply.Areas) {
        FUZZ_CHECK(ids.insert(area.Id).second);
        FUZZ_CHECK(corvane::Utf8ToGbk(area.Name).size() <= TNavigateItem::NameCapacity);
        FUZZ_CHECK(corvane::Utf8ToGbk(area.Url).size() <= TNavigateItem::UrlCapacity);
    }
    // Wrapped in a nest one level deeper than allowed, the same text is refused.
    const std::string deep = "response({\"a\":" + std::string(TNavigateReply::MaxDepth, '[') +
                             std::string(TNavigateReply::MaxDepth, ']') + ",\"b\":" + std::string(input) +
                             "})";
    FUZZ_CHECK(!TNavigateReply::Parse(deep).Total.has_value());
    return 0;
}

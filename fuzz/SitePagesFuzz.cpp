// The web site's pages on any query: they never fail, and whatever a user
// sent, every "<" of a page opens one of the site's own tags (user text is
// escaped). Input: "key=value" pairs separated by "&" (no decoding: the
// server has decoded them already).

#include <memory>
#include <set>
#include <string>

#include "FuzzCheck.h"
#include "tools/AccountStore/AccountStore.h"
#include "tools/WebSite/SitePages.h"

namespace {

TAccountStore& Store() {
    static const std::unique_ptr<TAccountStore> store = TAccountStore::Open(":memory:");
    FUZZ_CHECK(store != nullptr);
    return *store;
}

TSitePages::TQuery Parse(const std::string& text) {
    TSitePages::TQuery query;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t end = text.find('&', from);
        if (end == std::string::npos)
            end = text.size();
        const std::string pair = text.substr(from, end - from);
        const std::size_t eq = pair.find('=');
        query.emplace(pair.substr(0, eq), eq == std::string::npos ? "" : pair.substr(eq + 1));
        from = end + 1;
    }
    return query;
}

// Whether every "<" opens (or closes) a tag the site writes itself.
bool OnlyOwnTags(const std::string& page) {
    static const std::set<std::string> tags = {"html", "head", "meta",  "title", "body", "h2",
                                               "h3",   "p",    "table", "tr",    "td",   "a",
                                               "span", "div",  "form",  "input"};
    for (std::size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1)) {
        std::size_t from = at + 1;
        if (from < page.size() && page[from] == '/')
            ++from;
        const std::size_t end = page.find_first_of(" >", from);
        if (end == std::string::npos || !tags.contains(page.substr(from, end - from)))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TSitePages pages(
        Store(), {{1001, "演示房间", 10086, false, 1}, {1002, "音乐厅", 10087, true, 2}},
        "http://127.0.0.1:18080/hall/", [](std::uint32_t id) { return static_cast<int>(id % 7); });
    const TSitePages::TQuery query = Parse(std::string(reinterpret_cast<const char*>(data), size));
    for (const std::string& page :
         {pages.Hall(query), pages.Search(query), pages.SignUp(query), pages.Navigation()}) {
        FUZZ_CHECK(!page.empty());
        FUZZ_CHECK(OnlyOwnTags(page));
    }
    return 0;
}

// The module's exports.

#include "Platform/Web/Fetch/NetworkPageRequest.h"

// The unmangled name must equal kPageFetchModuleEntry, by which the loader looks it up. The caller
// owns the returned request.
extern "C" __attribute__((visibility("default"))) corvane::IPageRequest* CorvanePageRequest(
    const std::string& url, corvane::IPageRequest::TDone done, const std::optional<std::string>& postBody,
    std::chrono::milliseconds time, std::size_t maxBytes) {
    // Equal times mean that no separate connect timer starts; redirects are followed by default.
    return new corvane::TNetworkPageRequest(url, std::move(done), postBody, {time, time, maxBytes});
}

extern "C" __attribute__((visibility("default"))) corvane::IPageRequest* CorvaneLimitedPageRequest(
    const std::string& url, corvane::IPageRequest::TDone done, const corvane::TPageRequestLimits& limits) {
    return new corvane::TNetworkPageRequest(url, std::move(done), std::nullopt, limits);
}

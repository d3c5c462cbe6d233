// The module's one export.

#include "Platform/Web/Fetch/NetworkPageRequest.h"

extern "C" __attribute__((visibility("default"))) corvane::IPageRequest* CorvanePageRequest(
    const std::string& url, corvane::IPageRequest::TDone done, const std::optional<std::string>& postBody,
    const corvane::TPageRequestLimits& limits) {
    return new corvane::TNetworkPageRequest(url, std::move(done), postBody, limits);
}

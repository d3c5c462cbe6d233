#pragma once
// What a page fetch asks of the module that holds the HTTP client
// ("libClientPageFetch.so" beside the program): Qt Network and the libraries
// it brings (Kerberos, proxy resolution, brotli) load with the first page
// fetched, not with the program.

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace corvane {

inline constexpr const char* kPageFetchModuleName = "ClientPageFetch";
inline constexpr const char* kPageFetchModuleEntry = "CorvanePageRequest";
inline constexpr const char* kPageFetchLimitedEntry = "CorvaneLimitedPageRequest";

// One request in flight; destroying it aborts it and its callback never runs
// after that.
class IPageRequest {
public:
    // ok, body, charset named by the reply's content type (may be empty).
    using TDone = std::function<void(bool ok, std::string body, std::string charset)>;

    virtual ~IPageRequest() = default;
};

// The module's entry: starts a GET (a POST of `postBody` when it has one)
// that reads at most `maxBytes` of the page, in the calling thread's event
// loop.
using PageRequestEntry = IPageRequest* (*)(const std::string& url, IPageRequest::TDone done,
                                           const std::optional<std::string>& postBody,
                                           std::chrono::milliseconds time, std::size_t maxBytes);

// What a request may take. A server not reached (name, connection and the
// request sent) within `ConnectTime` fails the request as the whole `Time`
// would. Without `FollowRedirects` a redirection is the reply itself.
struct TPageRequestLimits {
    std::chrono::milliseconds Time;
    std::chrono::milliseconds ConnectTime;
    std::size_t MaxBytes;
    bool FollowRedirects = true;
};

// The module's entry for a GET under limits of its own (the hall's
// navigation list), in the calling thread's event loop.
using LimitedPageRequestEntry = IPageRequest* (*)(const std::string& url, IPageRequest::TDone done,
                                                  const TPageRequestLimits& limits);

}  // namespace corvane

#pragma once
// One page fetched over HTTP for a browser control (engine side only), in the
// main thread's event loop, by the page-fetch module loaded on the first
// fetch. Destroying the fetch aborts it; the callback never runs after that.
// A site the program does not control may stall or trickle a page forever: a
// fetch not done within its time fails, and a page past the read cap ends
// there. Without the module every fetch fails (from the event loop, as any
// failure).

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Web/Fetch/PageRequest.h"

class QTimer;

namespace corvane {

inline constexpr std::chrono::milliseconds kPageFetchTime{30000};

class TPageFetch {
public:
    // ok, body, charset named by the reply's content type (may be empty).
    using TDone = IPageRequest::TDone;

    // With a body, a POST of a form's data.
    TPageFetch(const std::string& url, TDone done, std::optional<std::string> postBody = std::nullopt,
               std::chrono::milliseconds time = kPageFetchTime);
    ~TPageFetch();
    TPageFetch(const TPageFetch&) = delete;
    TPageFetch& operator=(const TPageFetch&) = delete;

private:
    std::unique_ptr<IPageRequest> request_;
    // Reports the failure of a fetch that could not start.
    std::unique_ptr<QTimer> failure_;
};

}  // namespace corvane

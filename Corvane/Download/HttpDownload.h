#pragma once
// One HTTP GET over libcurl, run to its end on the calling thread: redirects
// followed over http and https only, a status of 400 or above is a failure,
// no proxy, a body beyond the size limit or its own announced length and a
// stalled transfer are failures, and the caller may stop it from its
// callbacks at any time.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Corvane/Download/DownloadLimits.h"

namespace corvane {

class THttpDownload {
public:
    enum class TResult { Done, Failed, Stopped };

    struct TCallbacks {
        // Body bytes of the final response, in order; `announced` is its
        // announced length, -1 when the server announced none. False stops.
        std::function<bool(std::string_view data, std::int64_t announced)> OnData;
        // Called regularly while the transfer runs, also while it waits for
        // the server. False stops.
        std::function<bool()> KeepGoing;
    };

    static constexpr long ConnectTimeoutSeconds = 10;

    explicit THttpDownload(std::string url, TDownloadLimits limits = {})
        : url_(std::move(url)), limits_(limits) {}

    TResult Run(const TCallbacks& callbacks);
    // What went wrong in the last Run, for the log.
    const std::string& ErrorText() const { return error_; }

private:
    std::string url_;
    TDownloadLimits limits_;
    std::string error_;
};

}  // namespace corvane

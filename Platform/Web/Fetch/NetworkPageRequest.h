#pragma once
// A page request on Qt's network access in the main thread's event loop. A
// site the program does not control may stall or trickle a page forever: a
// request not done within its time fails, and a page past the read cap ends
// there.

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Web/Fetch/PageRequest.h"

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace corvane {

class TNetworkPageRequest : public IPageRequest {
public:
    TNetworkPageRequest(const std::string& url, TDone done, const std::optional<std::string>& postBody,
                        std::chrono::milliseconds time, std::size_t maxBytes);
    ~TNetworkPageRequest() override;
    TNetworkPageRequest(const TNetworkPageRequest&) = delete;
    TNetworkPageRequest& operator=(const TNetworkPageRequest&) = delete;

private:
    void Finished(bool timedOut = false);

    std::unique_ptr<QNetworkAccessManager> network_;
    std::unique_ptr<QTimer> deadline_;
    QNetworkReply* reply_ = nullptr;
    long long maxBytes_;
    TDone done_;
};

}  // namespace corvane

#pragma once
// A page request on Qt's network access in the calling thread's event loop. A
// site the program does not control may stall or trickle a page forever: a
// request not done within its time fails, and a page past the read cap ends
// there.

#include <QByteArray>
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
                        const TPageRequestLimits& limits);
    ~TNetworkPageRequest() override;
    TNetworkPageRequest(const TNetworkPageRequest&) = delete;
    TNetworkPageRequest& operator=(const TNetworkPageRequest&) = delete;

private:
    // Moves what the reply holds into the page, up to one byte past the cap.
    void Take();
    void Finished(bool timedOut = false);

    std::unique_ptr<QNetworkAccessManager> network_;
    std::unique_ptr<QTimer> deadline_;
    // Runs until the request is sent, when reaching the server has a time
    // of its own.
    std::unique_ptr<QTimer> connectDeadline_;
    QNetworkReply* reply_ = nullptr;
    long long maxBytes_;
    QByteArray body_;
    TDone done_;
};

}  // namespace corvane

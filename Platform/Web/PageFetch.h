#pragma once
// One page fetched over HTTP for a browser control (engine side only), on
// Qt's network access in the main thread's event loop. Destroying the fetch
// aborts it; the callback never runs after that. A site the program does not
// control may stall or trickle a page forever: a fetch not done within its
// time fails, and a page past the read cap ends there.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace corvane {

inline constexpr std::chrono::milliseconds kPageFetchTime{30000};

class TPageFetch {
public:
    // ok, body, charset named by the reply's content type (may be empty).
    using TDone = std::function<void(bool ok, std::string body, std::string charset)>;

    // With a body, a POST of a form's data.
    TPageFetch(const std::string& url, TDone done, std::optional<std::string> postBody = std::nullopt,
               std::chrono::milliseconds time = kPageFetchTime);
    ~TPageFetch();
    TPageFetch(const TPageFetch&) = delete;
    TPageFetch& operator=(const TPageFetch&) = delete;

private:
    void Finished(bool timedOut = false);

    std::unique_ptr<QNetworkAccessManager> network_;
    std::unique_ptr<QTimer> deadline_;
    QNetworkReply* reply_ = nullptr;
    TDone done_;
};

}  // namespace corvane

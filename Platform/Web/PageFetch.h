#pragma once
// One page fetched over HTTP for a browser control (engine side only), on
// Qt's network access in the main thread's event loop. Destroying the fetch
// aborts it; the callback never runs after that.

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;

namespace corvane {

class TPageFetch {
public:
    // ok, body, charset named by the reply's content type (may be empty).
    using TDone = std::function<void(bool ok, std::string body, std::string charset)>;

    // With a body, a POST of a form's data.
    TPageFetch(const std::string& url, TDone done, std::optional<std::string> postBody = std::nullopt);
    ~TPageFetch();
    TPageFetch(const TPageFetch&) = delete;
    TPageFetch& operator=(const TPageFetch&) = delete;

private:
    void Finished();

    std::unique_ptr<QNetworkAccessManager> network_;
    QNetworkReply* reply_ = nullptr;
    TDone done_;
};

}  // namespace corvane

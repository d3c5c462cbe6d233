/*
 * Starts a page request through the entry the loader gives, with the caller's time limit and the
 * HTML size cap. When there is no entry, a zero-delay timer reports the failure instead, so that
 * this failure never reaches the caller from inside the constructor.
 */
#include "Platform/Web/PageFetch.h"

#include <QTimer>
#include <iostream>

#include "Platform/Web/Fetch/PageRequestLoader.h"
#include "Platform/Web/HtmlParser.h"

namespace corvane {

TPageFetch::TPageFetch(const std::string& url, TDone done, std::optional<std::string> postBody,
                       std::chrono::milliseconds time) {
    std::string why;
    if (const PageRequestEntry entry = TPageRequestLoader::Entry(why)) {
        request_.reset(entry(url, std::move(done), postBody, time, kMaxHtmlBytes));
        return;
    }
    std::cerr << "no pages: " << why << '\n';
    failure_ = std::make_unique<QTimer>();
    failure_->setSingleShot(true);
    // The callback may destroy this fetch: nothing of it is used afterwards.
    QObject::connect(failure_.get(), &QTimer::timeout, [done = std::move(done)]() mutable {
        // A local owns the callback while it runs, whatever becomes of the timer.
        TDone report = std::move(done);
        report(false, {}, {});
    });
    failure_->start(0);
}

TPageFetch::~TPageFetch() = default;

}  // namespace corvane

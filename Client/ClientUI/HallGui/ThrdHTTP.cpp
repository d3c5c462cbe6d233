#include "Client/ClientUI/HallGui/ThrdHTTP.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <memory>
#include <utility>

#include "Platform/Web/Fetch/PageRequestLoader.h"

TThrdHTTP::TThrdHTTP(TResultHandler onResult, long transferTimeoutMs, long connectTimeoutMs)
    : onResult_(std::move(onResult)),
      transferTimeoutMs_(transferTimeoutMs),
      connectTimeoutMs_(connectTimeoutMs),
      thread_([this] { Run(); }) {}

TThrdHTTP::~TThrdHTTP() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        // Ends a fetch in progress: its loop returns and the request is aborted.
        if (fetching_)
            QMetaObject::invokeMethod(fetching_, &QEventLoop::quit, Qt::QueuedConnection);
    }
    wake_.notify_all();
    thread_.join();
}

void TThrdHTTP::Fetch(std::string address) {
    {
        std::lock_guard lock(mutex_);
        address_ = std::move(address);
    }
    wake_.notify_all();
}

bool TThrdHTTP::Stopping() {
    std::lock_guard lock(mutex_);
    return stop_;
}

void TThrdHTTP::Run() {
    for (;;) {
        std::string address;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !address_.empty(); });
            if (stop_)
                return;
            address = std::exchange(address_, {});
        }
        std::string reply;
        if (Get(address, reply) && !Stopping() && onResult_)
            onResult_(reply);
    }
}

bool TThrdHTTP::Get(const std::string& address, std::string& reply) {
    // Qt's network access runs only in a program with its application.
    if (QCoreApplication::instance() == nullptr)
        return false;
    // The module is loaded by the first page or list fetched, whichever comes first.
    std::string why;
    const corvane::LimitedPageRequestEntry entry = corvane::TPageRequestLoader::LimitedEntry(why);
    if (entry == nullptr)
        return false;
    QEventLoop loop;
    bool finished = false;
    bool ok = false;
    // One byte past the cap is read, so that a reply past it is told from one that fills it.
    const corvane::TPageRequestLimits limits{std::chrono::milliseconds(transferTimeoutMs_),
                                             std::chrono::milliseconds(connectTimeoutMs_), MaxReplyBytes + 1,
                                             false};
    const std::unique_ptr<corvane::IPageRequest> request(entry(
        address,
        [&](bool done, std::string body, std::string) {
            finished = true;
            ok = done && body.size() <= MaxReplyBytes;
            reply = std::move(body);
            loop.quit();
        },
        limits));
    {
        std::lock_guard lock(mutex_);
        if (stop_)
            return false;
        fetching_ = &loop;
    }
    if (!finished)
        loop.exec();
    std::lock_guard lock(mutex_);
    fetching_ = nullptr;
    return ok && !stop_;
}

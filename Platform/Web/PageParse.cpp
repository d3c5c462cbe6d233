#include "Platform/Web/PageParse.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>

namespace corvane {
namespace {

constexpr char kParsePoolName[] = "corvane-page-parse";

// Pages are read one at a time on one worker that ends when there is none
// to read: each thread of its own would keep a malloc arena and an idle
// stack for the rest of the run. The pool belongs to the application (which
// waits for it at exit); without one, Qt's global pool reads.
QThreadPool& ParsePool() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return *QThreadPool::globalInstance();
    if (auto* pool = app->findChild<QThreadPool*>(kParsePoolName, Qt::FindDirectChildrenOnly))
        return *pool;
    auto* pool = new QThreadPool(app);
    pool->setObjectName(kParsePoolName);
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(0);
    return *pool;
}

}  // namespace

TPageParse::TPageParse(std::string bytes, std::string charset, std::string url,
                       std::optional<TRenderSettings> settings, TDone done)
    : receiver_(std::make_shared<TReceiver>()) {
    receiver_->Done = std::move(done);
    QThread* owner = QThread::currentThread();
    ParsePool().start([receiver = receiver_, bytes = std::move(bytes), charset = std::move(charset),
                       url = std::move(url), settings = std::move(settings), owner] {
        auto page = std::make_shared<THtmlDocument::TParsedPage>(THtmlDocument::ParsePage(bytes, charset));
        if (receiver->Dropped)
            return;
        THtmlDocument::PrepareRendering(*page, url, settings ? &*settings : nullptr, owner);
        // Even a dropped result goes to the main thread: its rendering
        // belongs there now, and is freed there.
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [receiver, page = std::move(page)] {
                if (!receiver->Done)
                    return;
                // The callback may destroy this reading: nothing of it is
                // used afterwards.
                TDone done = std::move(receiver->Done);
                receiver->Done = nullptr;
                done(std::move(*page));
            },
            Qt::QueuedConnection);
    });
}

TPageParse::~TPageParse() {
    receiver_->Dropped = true;
    receiver_->Done = nullptr;
}

}  // namespace corvane

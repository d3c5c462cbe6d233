#include "Platform/Web/PageParse.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>

namespace corvane {

TPageParse::TPageParse(std::string bytes, std::string charset, std::string url,
                       std::optional<TRenderSettings> settings, TDone done)
    : receiver_(std::make_shared<TReceiver>()) {
    receiver_->Done = std::move(done);
    QThread* owner = QThread::currentThread();
    QThreadPool::globalInstance()->start([receiver = receiver_, bytes = std::move(bytes),
                                          charset = std::move(charset), url = std::move(url),
                                          settings = std::move(settings), owner] {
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

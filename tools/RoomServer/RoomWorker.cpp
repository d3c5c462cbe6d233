#include "tools/RoomServer/RoomWorker.h"

#include <QObject>
#include <QThreadPool>

TRoomWorker::TRoomWorker() : context_(std::make_unique<QObject>()), pool_(std::make_unique<QThreadPool>()) {
    pool_->setMaxThreadCount(1);
}

TRoomWorker::~TRoomWorker() {
    // What runs on the thread posts to the context: it must end first.
    pool_->waitForDone();
}

void TRoomWorker::Start(std::function<std::function<void()>()> job) {
    QObject* context = context_.get();
    pool_->start([job = std::move(job), context] {
        std::function<void()> back = job();
        QMetaObject::invokeMethod(context, std::move(back), Qt::QueuedConnection);
    });
}

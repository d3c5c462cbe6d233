#include "tools/RoomServer/RoomWorker.h"

#include <QObject>
#include <QThreadPool>

TRoomWorker::TRoomWorker() : context_(std::make_unique<QObject>()), pool_(std::make_unique<QThreadPool>()) {
    pool_->setMaxThreadCount(1);
}

TRoomWorker::~TRoomWorker() {
    // Pieces not begun are dropped (a crowd's queued password checks would
    // hold the room's end for seconds); the one under way posts to the
    // context, so it must end first.
    pool_->clear();
    pool_->waitForDone();
}

void TRoomWorker::Start(std::function<std::function<void()>()> job) {
    QObject* context = context_.get();
    pool_->start([job = std::move(job), context] {
        std::function<void()> back = job();
        QMetaObject::invokeMethod(context, std::move(back), Qt::QueuedConnection);
    });
}

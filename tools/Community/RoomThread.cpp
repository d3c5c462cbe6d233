/*
 * Hands work to a thread by posting it to context_, an object moved there; Call blocks until the
 * work has run, so calling it from that same thread would deadlock.
 */
#include "tools/Community/RoomThread.h"

#include <QObject>
#include <QThread>

TRoomThread::TRoomThread() : thread_(std::make_unique<QThread>()), context_(std::make_unique<QObject>()) {
    thread_->setObjectName("room");
    context_->moveToThread(thread_.get());
    thread_->start();
}

TRoomThread::~TRoomThread() {
    thread_->quit();
    thread_->wait();
}

void TRoomThread::Post(std::function<void()> work) {
    QMetaObject::invokeMethod(context_.get(), std::move(work), Qt::QueuedConnection);
}

void TRoomThread::Call(const std::function<void()>& work) {
    QMetaObject::invokeMethod(context_.get(), work, Qt::BlockingQueuedConnection);
}

/*
 * Keeps a member count per room and trims the heap from two timers, a repeating one while anyone
 * is in and a single shot after a large departure. Counts arrive from room threads and are queued
 * to the timers' thread, so the counters need no lock.
 */
#include "tools/Community/MemoryTrim.h"

#include <malloc.h>

#include <QTimer>

#include <numeric>

TMemoryTrim::TMemoryTrim(std::size_t rooms)
    : counts_(rooms, 0), every_(std::make_unique<QTimer>()), afterLeave_(std::make_unique<QTimer>()) {
    every_->setInterval(TrimEveryMs);
    QObject::connect(every_.get(), &QTimer::timeout, [this] { Trim(); });
    afterLeave_->setSingleShot(true);
    afterLeave_->setInterval(AfterLeaveMs);
    QObject::connect(afterLeave_.get(), &QTimer::timeout, [this] { Trim(); });
}

TMemoryTrim::~TMemoryTrim() = default;

void TMemoryTrim::MembersChanged(std::size_t room, std::size_t count) {
    QMetaObject::invokeMethod(
        every_.get(), [this, room, count] { Counted(room, count); }, Qt::QueuedConnection);
}

void TMemoryTrim::Counted(std::size_t room, std::size_t count) {
    if (room >= counts_.size())
        return;
    counts_[room] = count;
    const std::size_t total = std::accumulate(counts_.begin(), counts_.end(), std::size_t{0});
    // The peak since the last trim: 250 members falling to 150 makes a difference of 100, which
    // reaches LeaveBurst.
    high_ = std::max(high_, total);
    if (total == 0) {
        every_->stop();
        // A pending shot is not restarted, so further departures cannot keep putting it off.
        if (!afterLeave_->isActive())
            afterLeave_->start();
        return;
    }
    if (!every_->isActive())
        every_->start();
    // A crowd leaving frees its lists and what it was still sent.
    if (high_ - total >= LeaveBurst && !afterLeave_->isActive())
        afterLeave_->start();
}

void TMemoryTrim::Trim() {
    ::malloc_trim(0);
    ++trims_;
    high_ = std::accumulate(counts_.begin(), counts_.end(), std::size_t{0});
}

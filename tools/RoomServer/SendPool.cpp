/*
 * Splits a batch of socket writes between the calling thread, which takes share 0, and the pool's
 * threads, which take shares 1 and up. Each batch is a new round under the mutex; the shares do
 * not overlap, so the writing itself needs no lock. One Send must finish before another begins, as
 * they share jobs_ and busy_.
 */
#include "tools/RoomServer/SendPool.h"

#include <sys/socket.h>

TSendPool::TSendPool(std::size_t threads) : threadCount_(threads) {
    threads_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i)
        threads_.emplace_back([this, i] { Run(i + 1); });
}

TSendPool::~TSendPool() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    work_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

std::span<TSendPool::TJob> TSendPool::Share(std::span<TJob> jobs, std::size_t index, std::size_t shares) {
    // 100 jobs in 3 shares give 0 to 33, 33 to 66 and 66 to 100: no gap, no overlap.
    const std::size_t first = jobs.size() * index / shares;
    const std::size_t end = jobs.size() * (index + 1) / shares;
    return jobs.subspan(first, end - first);
}

void TSendPool::Write(std::span<TJob> jobs) {
    for (TJob& job : jobs) {
        const ssize_t written =
            ::send(job.Fd, job.Bytes.data(), job.Bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        // An error counts as nothing written, the same as a full socket buffer.
        job.Written = written > 0 ? static_cast<std::size_t>(written) : 0;
    }
}

void TSendPool::Send(std::span<TJob> jobs) {
    if (threadCount_ == 0 || jobs.size() < ShareSize) {
        Write(jobs);
        return;
    }
    const std::size_t shares = threadCount_ + 1;
    {
        std::lock_guard lock(mutex_);
        jobs_ = jobs;
        busy_ = threadCount_;
        ++round_;
    }
    work_.notify_all();
    Write(Share(jobs, 0, shares));
    std::unique_lock lock(mutex_);
    // The jobs belong to the caller, so no thread may still be using them on return.
    done_.wait(lock, [this] { return busy_ == 0; });
    jobs_ = {};
}

void TSendPool::Run(std::size_t index) {
    std::uint64_t seen = 0;
    const std::size_t shares = threadCount_ + 1;
    for (;;) {
        std::span<TJob> jobs;
        {
            std::unique_lock lock(mutex_);
            // Comparing rounds lets a thread that was not yet waiting at the notify still take the
            // round, and take it once.
            work_.wait(lock, [&] { return stop_ || round_ != seen; });
            if (stop_)
                return;
            seen = round_;
            jobs = jobs_;
        }
        Write(Share(jobs, index, shares));
        {
            std::lock_guard lock(mutex_);
            --busy_;
        }
        done_.notify_one();
    }
}

/*
 * Shares a few workers fairly among lanes of slow work. Add puts a job in its lane, MarkReady
 * gives the lane one place in ready_, and Dispatch takes one job from the front lane and starts it
 * on the pool. The result is posted back to the owner's loop, where Done frees the lane and sends
 * it to the back of the turn. With one worker, jobs A1, A2, A3 and then B1 run as A1, B1, A2, A3.
 * The maps and counters are touched only on that loop, so they have no lock.
 */
#include "tools/LoginServer/CheckQueue.h"

#include <QObject>
#include <QThreadPool>

#include <algorithm>

TCheckQueue::TCheckQueue(const TLimits& limits)
    : limits_(limits), context_(std::make_unique<QObject>()), pool_(std::make_unique<QThreadPool>()) {
    // At least one worker, the same bound Dispatch uses, so a started job does not wait inside the
    // pool.
    pool_->setMaxThreadCount(std::max(1, limits_.Workers));
}

TCheckQueue::~TCheckQueue() {
    // Running work still uses this object and context_, so it has to end before the members go.
    pool_->waitForDone();
}

bool TCheckQueue::Add(int link, std::uint32_t address, const std::string& lane, TWork work) {
    const auto links = perLink_.find(link);
    const auto addresses = perAddress_.find(address);
    // Jobs under way count too: with PerLink at 4, a fifth is refused until one is done or
    // dropped.
    if ((links != perLink_.end() && links->second >= limits_.PerLink) ||
        (addresses != perAddress_.end() && addresses->second >= limits_.PerAddress))
        return false;
    // emplace keeps an existing entry, so a link with work pending stays in its first lane
    // whatever `lane` says.
    const std::string key = laneOfLink_.emplace(link, lane).first->second;
    lanes_[key].Jobs.push_back(TJob{link, address, std::move(work)});
    Count(link, address, +1);
    MarkReady(key);
    Dispatch();
    return true;
}

void TCheckQueue::Forget(int link) {
    const auto laneOf = laneOfLink_.find(link);
    if (laneOf == laneOfLink_.end())
        return;
    // A copy, because Count erases the link's entry when its last job is dropped.
    const std::string key = laneOf->second;
    const auto lane = lanes_.find(key);
    if (lane == lanes_.end())
        return;
    std::deque<TJob>& jobs = lane->second.Jobs;
    for (auto job = jobs.begin(); job != jobs.end();) {
        if (job->Link != link) {
            ++job;
            continue;
        }
        Count(link, job->Address, -1);
        job = jobs.erase(job);
    }
    // A lane with a job under way stays, and Done erases it. The key of an erased lane may remain
    // in ready_, where Dispatch skips it.
    if (jobs.empty() && !lane->second.Running)
        lanes_.erase(lane);
}

std::size_t TCheckQueue::Pending(int link) const {
    const auto found = perLink_.find(link);
    return found == perLink_.end() ? 0 : found->second;
}

void TCheckQueue::MarkReady(const std::string& key) {
    TLane& lane = lanes_[key];
    if (lane.Running || lane.Ready || lane.Jobs.empty())
        return;
    lane.Ready = true;
    ready_.push_back(key);
}

void TCheckQueue::Dispatch() {
    while (running_ < std::max(1, limits_.Workers) && !ready_.empty()) {
        const std::string key = std::move(ready_.front());
        ready_.pop_front();
        // A lane dropped (its links closed) since it was put in turn.
        const auto lane = lanes_.find(key);
        if (lane == lanes_.end() || !lane->second.Ready)
            continue;
        lane->second.Ready = false;
        if (lane->second.Jobs.empty())
            continue;
        TJob job = std::move(lane->second.Jobs.front());
        lane->second.Jobs.pop_front();
        lane->second.Running = true;
        ++running_;
        QObject* context = context_.get();
        pool_->start(
            [this, context, key, link = job.Link, address = job.Address, work = std::move(job.Work)] {
                // Runs on the worker; the inner function it returns runs on the loop.
                std::function<void()> back = work();
                QMetaObject::invokeMethod(
                    context,
                    [this, key, link, address, back = std::move(back)] {
                        // The result runs before Dispatch, so what it records is in place when
                        // that call hands out the lane's next job.
                        Done(key, link, address);
                        back();
                        Dispatch();
                    },
                    Qt::QueuedConnection);
            });
    }
}

void TCheckQueue::Done(const std::string& key, int link, std::uint32_t address) {
    --running_;
    Count(link, address, -1);
    const auto lane = lanes_.find(key);
    if (lane == lanes_.end())
        return;
    lane->second.Running = false;
    if (lane->second.Jobs.empty())
        lanes_.erase(lane);
    else
        MarkReady(key);
}

void TCheckQueue::Count(int link, std::uint32_t address, int change) {
    const auto apply = [change](auto& counts, auto key) {
        std::size_t& count = counts[key];
        // Stops at zero instead of wrapping round.
        count = change > 0 ? count + 1 : count - std::min<std::size_t>(count, 1);
        const std::size_t now = count;
        if (now == 0)
            counts.erase(key);
        return now;
    };
    // With nothing left pending the link is free to take another lane next time.
    if (apply(perLink_, link) == 0 && change < 0)
        laneOfLink_.erase(link);
    apply(perAddress_, address);
}

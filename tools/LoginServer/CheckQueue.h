#pragma once
// The login server's slow requests (a password's hash each) waiting for a
// worker: one lane per account, taken in turn, so that however much one
// account has waiting another account's login comes next after at most one
// request of each other lane; a lane has one request on a worker at a time,
// so the account's own failures are counted before its next try is checked.
// What one link and one client address may have waiting (running included)
// is bounded, and the work of a link that closed is dropped.
//
// All but the work itself runs on the loop that owns the queue; each piece
// of work runs on a worker thread and gives back what runs on the loop.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QObject;
class QThreadPool;

class TCheckQueue {
public:
    using TWork = std::function<std::function<void()>()>;

    struct TLimits {
        std::size_t PerLink = 4;
        std::size_t PerAddress = 32;
        int Workers = 4;
    };

    explicit TCheckQueue(const TLimits& limits);
    // Waits for the work under way; what it gives back is dropped.
    ~TCheckQueue();
    TCheckQueue(const TCheckQueue&) = delete;
    TCheckQueue& operator=(const TCheckQueue&) = delete;

    // Queues a link's work in the lane `lane` (a link with work waiting keeps
    // the lane it has, so that its answers stay in order); false, and nothing
    // queued, when the link or its address (network byte order) has as much
    // waiting as it may.
    bool Add(int link, std::uint32_t address, const std::string& lane, TWork work);
    // Drops what the link has waiting; its work under way ends, and what it
    // gives back still runs.
    void Forget(int link);
    // The link's work waiting or under way.
    std::size_t Pending(int link) const;

private:
    struct TJob {
        int Link = 0;
        std::uint32_t Address = 0;
        TWork Work;
    };
    struct TLane {
        std::deque<TJob> Jobs;
        bool Running = false;
        // In ready_, waiting for its turn.
        bool Ready = false;
    };
    void Dispatch();
    void Done(const std::string& lane, int link, std::uint32_t address);
    void Count(int link, std::uint32_t address, int change);
    // Lanes with jobs and none under way, in their turn.
    void MarkReady(const std::string& lane);

    TLimits limits_;
    std::map<std::string, TLane> lanes_;
    std::deque<std::string> ready_;
    std::map<int, std::size_t> perLink_;
    std::map<int, std::string> laneOfLink_;
    std::map<std::uint32_t, std::size_t> perAddress_;
    int running_ = 0;
    // What the workers give back is posted to it and dies with it.
    std::unique_ptr<QObject> context_;
    std::unique_ptr<QThreadPool> pool_;
};

#pragma once
// The navigation list's worker: one HTTP GET per wake-up on a thread of its
// own. A wake-up while a fetch runs is absorbed (the address is fetched once
// more at most). A successful reply goes to the result handler on the worker
// thread; a failed one (no link, time-out, HTTP error) goes nowhere. The
// thread is owned and joined: destruction aborts a fetch in progress.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class TThrdHTTP {
public:
    using TResultHandler = std::function<void(const std::string& reply)>;

    static constexpr long ConnectTimeoutMs = 5000;
    // A longer reply fails rather than filling memory.
    static constexpr std::size_t MaxReplyBytes = 1024 * 1024;
    // A stalled read ends the fetch rather than the worker.
    static constexpr long DefaultTransferTimeoutMs = 20000;

    explicit TThrdHTTP(TResultHandler onResult, long transferTimeoutMs = DefaultTransferTimeoutMs);
    ~TThrdHTTP();
    TThrdHTTP(const TThrdHTTP&) = delete;
    TThrdHTTP& operator=(const TThrdHTTP&) = delete;

    // Hands the address over and wakes the worker.
    void Fetch(std::string address);

private:
    void Run();
    bool Get(const std::string& address, std::string& reply);
    bool Stopping();

    TResultHandler onResult_;
    const long transferTimeoutMs_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string address_;  // empty: nothing to do
    bool stop_ = false;
    std::thread thread_;  // last: starts once the rest is ready
};

#pragma once
// The navigation list's worker: one HTTP GET per wake-up on a thread of its
// own. A wake-up while a fetch runs is absorbed (the address is fetched once
// more at most). A successful reply goes to the result handler on the worker
// thread; a failed one (no link, time-out, HTTP error, a reply past the cap)
// goes nowhere. The thread is owned and joined: destruction aborts a fetch in
// progress.
//
// The fetch is the hall page's own HTTP client (the page-fetch module, Qt
// Network), run in an event loop of the worker's for the fetch's length: the
// hall loads that client for its page anyway, so the list costs no second
// one. It needs the program's Qt application; without it, or without the
// module, every fetch fails.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class QEventLoop;

class TThrdHTTP {
public:
    using TResultHandler = std::function<void(const std::string& reply)>;

    static constexpr long ConnectTimeoutMs = 5000;
    // A longer reply fails rather than filling memory.
    static constexpr std::size_t MaxReplyBytes = 1024 * 1024;
    // A stalled read ends the fetch rather than the worker.
    static constexpr long DefaultTransferTimeoutMs = 20000;

    explicit TThrdHTTP(TResultHandler onResult, long transferTimeoutMs = DefaultTransferTimeoutMs,
                       long connectTimeoutMs = ConnectTimeoutMs);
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
    const long connectTimeoutMs_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string address_;  // empty: nothing to do
    bool stop_ = false;
    // The worker's loop while a fetch runs, for the end to stop it.
    QEventLoop* fetching_ = nullptr;
    std::thread thread_;  // last: starts once the rest is ready
};

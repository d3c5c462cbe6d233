#pragma once
// A PulseAudio server connection on a threaded main loop of its own: the
// loop, its context connected and ready, and the lock that every call on
// them takes. The mixer's connection and each sound stream own one.

#include <memory>
#include <string>

struct pa_context;
struct pa_threaded_mainloop;

namespace corvane::media {

class TPulseContext {
public:
    // Null with the server's reason when no server answers.
    static std::unique_ptr<TPulseContext> Connect(std::string& error);
    ~TPulseContext();
    TPulseContext(const TPulseContext&) = delete;
    TPulseContext& operator=(const TPulseContext&) = delete;

    pa_threaded_mainloop* Loop() const { return loop_; }
    pa_context* Context() const { return context_; }

private:
    TPulseContext() = default;
    bool Start(std::string& error);
    static void StateChanged(pa_context* context, void* loop);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
};

// Holds a loop's lock for a scope.
class TPulseLock {
public:
    explicit TPulseLock(pa_threaded_mainloop* loop);
    ~TPulseLock();
    TPulseLock(const TPulseLock&) = delete;
    TPulseLock& operator=(const TPulseLock&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

}  // namespace corvane::media

/*
 * Brings up a PulseAudio loop thread with a connected context and takes both down again. Start
 * blocks until the context is ready or has failed, and StateChanged wakes it at each change of
 * state. When Start fails, Connect drops the partly built object and the destructor frees what
 * exists.
 */
#include "Platform/Media/Mixer/PulseContext.h"

#include <pulse/pulseaudio.h>

namespace corvane::media {

std::unique_ptr<TPulseContext> TPulseContext::Connect(std::string& error) {
    std::unique_ptr<TPulseContext> pulse(new TPulseContext());
    if (!pulse->Start(error))
        return nullptr;
    return pulse;
}

bool TPulseContext::Start(std::string& error) {
    loop_ = pa_threaded_mainloop_new();
    if (loop_ == nullptr) {
        error = "cannot create the PulseAudio loop";
        return false;
    }
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Client");
    if (context_ == nullptr || pa_threaded_mainloop_start(loop_) < 0) {
        error = "cannot start the PulseAudio loop";
        return false;
    }
    // The loop thread is running by now. Holding the lock keeps a state change from slipping in
    // between the check and the wait, which gives up the lock while asleep.
    TPulseLock lock(loop_);
    pa_context_set_state_callback(context_, StateChanged, loop_);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        error = pa_strerror(pa_context_errno(context_));
        return false;
    }
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(context_);
        if (state == PA_CONTEXT_READY)
            return true;
        if (!PA_CONTEXT_IS_GOOD(state)) {
            error = pa_strerror(pa_context_errno(context_));
            return false;
        }
        pa_threaded_mainloop_wait(loop_);
    }
}

TPulseContext::~TPulseContext() {
    if (loop_ == nullptr)
        return;
    if (context_ != nullptr) {
        TPulseLock lock(loop_);
        // Removed first, so the disconnect does not call back into StateChanged.
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    // Called without the lock, since it waits for the loop thread to end.
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

// Stays installed after Start, so a lost connection also wakes a caller asleep in
// TPulseConnection::Wait.
void TPulseContext::StateChanged(pa_context*, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

TPulseLock::TPulseLock(pa_threaded_mainloop* loop) : loop_(loop) {
    pa_threaded_mainloop_lock(loop_);
}

TPulseLock::~TPulseLock() {
    pa_threaded_mainloop_unlock(loop_);
}

}  // namespace corvane::media

#pragma once
// Watches, from outside, the look of the top-level windows one process
// shows: connected to the X server before the process starts, it sees each
// window of the process (by its _NET_WM_PID) from its map, through reparenting
// by a window manager and override-redirect alike, and notes every real
// change of its pixels with the moment and what the process had spent then
// (bench/outside/ProcessUsage.h). It waits on the connection (and on the
// process's end) with a timeout, never polls: the watch ends once no look
// changed for a quiet period.

#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/outside/ProcessUsage.h"
#include "bench/outside/WindowLook.h"

namespace bench {

struct TLookChange {
    double atMs = 0;  // since the process's start
    TProcessUsage usage;
    xcb_window_t window = XCB_NONE;
    TLookBox box;
    const char* what = "";  // "map", "paint" or "unmap"
};

struct TWatchOptions {
    int quietMs = 3000;
    // How long the process may take to map its first window.
    int firstWindowMs = 60000;
    // A change within a column this narrow is a caret's blink, not a look.
    int caretWidth = 0;
    bool verbose = false;
};

struct TWatchEnd {
    std::vector<TLookChange> changes;
    bool exited = false;  // the process ended before the quiet period did
    int windows = 0;
};

class TLookWatcher {
public:
    using TClock = std::chrono::steady_clock;

    // Connected to $DISPLAY with the damage extension and the root's
    // substructure watched; nothing (and the reason on stderr) otherwise.
    static std::unique_ptr<TLookWatcher> Connect();
    ~TLookWatcher();
    TLookWatcher(const TLookWatcher&) = delete;
    TLookWatcher& operator=(const TLookWatcher&) = delete;

    // Watches the windows of `pid` (started at `start`; `pidFd` becomes
    // readable when it ends) until no look changed for the quiet period.
    TWatchEnd Watch(pid_t pid, int pidFd, TClock::time_point start, const TWatchOptions& options);

    // The pixels of the window whose look changed last, as they were then.
    const TPixels& LastLook() const { return lastLook_; }

private:
    TLookWatcher(xcb_connection_t* connection, std::uint8_t damageEvent);
    void Handle(const xcb_generic_event_t& event);
    void Created(xcb_window_t window);
    void Mapped(xcb_window_t window);
    void Gone(xcb_window_t window);
    void Damaged(xcb_window_t window);
    bool BelongsToProcess(xcb_window_t window);
    void Note(xcb_window_t window, const TLookBox& box, const char* what, const TProcessUsage& usage,
              TClock::time_point at);
    double SinceStart(TClock::time_point at) const;

    xcb_connection_t* connection_;
    std::uint8_t damageEvent_;
    xcb_atom_t pidAtom_ = XCB_NONE;
    std::map<xcb_window_t, std::unique_ptr<TWindowLook>> looks_;
    pid_t pid_ = 0;
    TClock::time_point start_;
    TWatchOptions options_;
    TWatchEnd end_;
    TClock::time_point lastChange_;
    TPixels lastLook_;
};

}  // namespace bench

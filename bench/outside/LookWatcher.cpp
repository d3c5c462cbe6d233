/*
 * Turns X server events into a dated list of changes to one process's windows. Connect selects
 * creation and map events on the root, and Watch then drains the event queue through Handle,
 * sleeping between rounds until an event, the process's end or a deadline. A mapped window that
 * carries the watched pid gets an entry in looks_, and later damage and unmaps count only for
 * windows found there. Counted changes pass through Note, which moves the quiet deadline. The
 * connection must outlive the looks made on it.
 */
#include "bench/outside/LookWatcher.h"

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/outside/XcbReply.h"

namespace bench {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    TXcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : XCB_NONE;
}

// The mask replaces whatever this client had selected on the window before; it is not added to it.
void SelectEvents(xcb_connection_t* connection, xcb_window_t window, std::uint32_t mask) {
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
}

}  // namespace

std::unique_ptr<TLookWatcher> TLookWatcher::Connect() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect never returns null: a failed connection is an object too, and still has to be
    // disconnected.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        std::fprintf(stderr, "no X server at DISPLAY\n");
        return nullptr;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    // The damage extension expects a client to negotiate the version before its other requests, so
    // this is more than a check.
    TXcbReply<xcb_damage_query_version_reply_t> version(
        damage && damage->present
            ? xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr)
            : nullptr);
    if (!version) {
        xcb_disconnect(connection);
        std::fprintf(stderr, "the X server has no damage extension\n");
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    SelectEvents(connection, screens.data->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    // The server assigns extension event numbers at run time, so the damage event is known only as
    // the extension's base plus its offset.
    std::unique_ptr<TLookWatcher> watcher(
        new TLookWatcher(connection, static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY)));
    // Waiting for this reply also sends the buffered selection on the root; the server takes
    // requests in order, so creations are being reported before Connect returns.
    watcher->pidAtom_ = Atom(connection, "_NET_WM_PID");
    return watcher;
}

TLookWatcher::TLookWatcher(xcb_connection_t* connection, std::uint8_t damageEvent)
    : connection_(connection), damageEvent_(damageEvent) {}

TLookWatcher::~TLookWatcher() {
    // Members are destroyed only after this body, so without the clear the looks would go after
    // their connection had closed.
    looks_.clear();
    xcb_disconnect(connection_);
}

TWatchEnd TLookWatcher::Watch(pid_t pid, int pidFd, TClock::time_point start, const TWatchOptions& options) {
    pid_ = pid;
    start_ = start;
    options_ = options;
    end_ = {};
    const int xFd = xcb_get_file_descriptor(connection_);
    while (xcb_connection_has_error(connection_) == 0) {
        // Waiting for a reply can move events into xcb's own queue, where poll on the socket would
        // not see them, so the queue is emptied before each sleep.
        while (TXcbReply<xcb_generic_event_t> event{xcb_poll_for_event(connection_)})
            Handle(*event);
        xcb_flush(connection_);
        // With the defaults, a process without a window is given up at 60000 ms; after a change at
        // 1200 ms the watch ends at 4200 ms unless another one is noted.
        const TClock::time_point deadline = end_.changes.empty()
                                                ? start_ + std::chrono::milliseconds(options_.firstWindowMs)
                                                : lastChange_ + std::chrono::milliseconds(options_.quietMs);
        // Rounded up: 0.4 ms left becomes a wait of 1 ms, where truncation would give 0 and end
        // the watch early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TClock::now()).count();
        if (left <= 0)
            break;
        pollfd fds[2] = {{xFd, POLLIN, 0}, {pidFd, POLLIN, 0}};
        if (poll(fds, 2, static_cast<int>(left)) < 0)
            break;
        if (fds[1].revents != 0) {
            end_.exited = true;
            break;
        }
    }
    return end_;
}

void TLookWatcher::Handle(const xcb_generic_event_t& event) {
    // The top bit only marks events sent by another client, so it is masked off before comparing.
    const std::uint8_t type = event.response_type & 0x7f;
    if (type == damageEvent_) {
        Damaged(reinterpret_cast<const xcb_damage_notify_event_t&>(event).drawable);
        return;
    }
    switch (type) {
        case XCB_CREATE_NOTIFY:
            Created(reinterpret_cast<const xcb_create_notify_event_t&>(event).window);
            break;
        case XCB_MAP_NOTIFY:
            Mapped(reinterpret_cast<const xcb_map_notify_event_t&>(event).window);
            break;
        case XCB_UNMAP_NOTIFY:
            Gone(reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window);
            break;
        case XCB_DESTROY_NOTIFY:
            Gone(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
            break;
        default:
            // Errors of requests on windows destroyed meanwhile, and the
            // rest of the substructure's news.
            break;
    }
}

// A new top-level window: its own map and unmap are followed wherever a
// window manager puts it. It may have been mapped before the selection.
void TLookWatcher::Created(xcb_window_t window) {
    SelectEvents(connection_, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    // Asked after the selection: a map before it shows in this reply, a later one arrives as an
    // event, and Mapped ignores the second if both happen.
    TXcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
        Mapped(window);
}

void TLookWatcher::Mapped(xcb_window_t window) {
    // The root's and the window's own selection can both report one map, so a window already
    // followed is skipped.
    if (looks_.contains(window) || !BelongsToProcess(window))
        return;
    const TClock::time_point at = TClock::now();
    const std::optional<TProcessUsage> usage = ReadProcessUsage(pid_);
    auto look = std::make_unique<TWindowLook>(connection_, window);
    const TPixels& pixels = look->Pixels();
    looks_.emplace(window, std::move(look));
    ++end_.windows;
    lastLook_ = looks_.at(window)->Pixels();
    // A map counts even when the usage cannot be read, with default figures; a paint is dropped in
    // that case.
    Note(window, {0, 0, pixels.width, pixels.height}, "map", usage.value_or(TProcessUsage{}), at);
}

void TLookWatcher::Gone(xcb_window_t window) {
    const auto found = looks_.find(window);
    // An unmap followed by a destroy, or reported twice, is noted once, because the first report
    // removes the entry.
    if (found == looks_.end())
        return;
    const TClock::time_point at = TClock::now();
    const TPixels& pixels = found->second->Pixels();
    // The size is copied out before the erase frees the look that holds it. lastLook_ stays as it
    // was, since an unmap brings no new pixels.
    const TLookBox whole{0, 0, pixels.width, pixels.height};
    looks_.erase(found);
    Note(window, whole, "unmap", ReadProcessUsage(pid_).value_or(TProcessUsage{}), at);
}

void TLookWatcher::Damaged(xcb_window_t window) {
    const auto found = looks_.find(window);
    if (found == looks_.end())
        return;
    // The moment of the report is the moment of the drawing: the process
    // goes on meanwhile, so its usage is read before the pixels.
    const TClock::time_point at = TClock::now();
    const std::optional<TProcessUsage> usage = ReadProcessUsage(pid_);
    const std::optional<TLookBox> box = found->second->Refresh();
    if (!box || !usage)
        return;
    // With caretWidth 16, a box 16 wide is left out and one 17 wide counts. A change left out does
    // not extend the quiet period.
    if (box->width <= options_.caretWidth) {
        if (options_.verbose)
            std::fprintf(stderr, "%9.1f ms  window 0x%x  caret %dx%d at %d,%d (not counted)\n",
                         SinceStart(at), window, box->width, box->height, box->x, box->y);
        return;
    }
    lastLook_ = found->second->Pixels();
    Note(window, *box, "paint", *usage, at);
}

bool TLookWatcher::BelongsToProcess(xcb_window_t window) {
    TXcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    // A window without the property, or with one of another type or size, is treated as another
    // process's.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return false;
    std::uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(reply.get()), sizeof pid);
    return static_cast<pid_t>(pid) == pid_;
}

void TLookWatcher::Note(xcb_window_t window, const TLookBox& box, const char* what,
                        const TProcessUsage& usage, TClock::time_point at) {
    // The caller's moment, taken before the pixels were read, starts the quiet period, not the
    // time of this call.
    lastChange_ = at;
    end_.changes.push_back({SinceStart(at), usage, window, box, what});
    if (options_.verbose)
        std::fprintf(stderr, "%9.1f ms  window 0x%x  %-5s %dx%d at %d,%d  cpu %.0f ms  faults %ld\n",
                     SinceStart(at), window, what, box.width, box.height, box.x, box.y, usage.cpuMs,
                     usage.faults);
}

double TLookWatcher::SinceStart(TClock::time_point at) const {
    return std::chrono::duration<double, std::milli>(at - start_).count();
}

}  // namespace bench

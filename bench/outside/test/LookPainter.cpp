// A tiny X client for the watcher's test: it maps a window (with its
// _NET_WM_PID), waits for its first exposure, then paints the steps it is
// given in turn, each after its delay, and stays (repainting on exposure)
// until it is ended.
//
//   LookPainter <delay ms>:<RRGGBB>[:<width>] ...
// A step with a width paints a column that wide at x = 10, else the whole
// window. A step may repeat the pixels already shown.

#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr std::uint16_t kSize = 200;

struct TStep {
    int delayMs = 0;
    std::uint32_t colour = 0;
    std::uint16_t width = kSize;
};

bool ParseStep(const char* text, TStep& step) {
    unsigned width = kSize;
    const int read = std::sscanf(text, "%d:%x:%u", &step.delayMs, &step.colour, &width);
    step.width = static_cast<std::uint16_t>(width);
    return read >= 2 && step.delayMs >= 0 && width > 0 && width <= kSize;
}

class TPainter {
public:
    explicit TPainter(xcb_connection_t* connection) : connection_(connection) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        const std::uint32_t values[] = {screen->black_pixel, XCB_EVENT_MASK_EXPOSURE};
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, kSize, kSize, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        const char name[] = "_NET_WM_PID";
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name),
                                  nullptr),
            &std::free);
        const std::uint32_t pid = static_cast<std::uint32_t>(getpid());
        if (atom)
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, atom->atom, XCB_ATOM_CARDINAL,
                                32, 1, &pid);
        gc_ = xcb_generate_id(connection_);
        xcb_create_gc(connection_, gc_, window_, 0, nullptr);
        xcb_map_window(connection_, window_);
        xcb_flush(connection_);
    }

    ~TPainter() {
        xcb_free_gc(connection_, gc_);
        xcb_destroy_window(connection_, window_);
    }

    // Handles what came (repaints on exposure); false once the connection failed.
    bool Pump() {
        while (const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{
            xcb_poll_for_event(connection_), &std::free}) {
            if ((event->response_type & 0x7f) == XCB_EXPOSE) {
                exposed_ = true;
                Repaint();
            }
        }
        return xcb_connection_has_error(connection_) == 0;
    }

    // Waits for the connection up to `ms` (forever below 0).
    void Wait(int ms) {
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&fd, 1, ms);
    }

    bool Exposed() const { return exposed_; }

    void Paint(const TStep& step) {
        painted_.push_back(step);
        Fill(step);
        xcb_flush(connection_);
    }

private:
    void Fill(const TStep& step) {
        xcb_change_gc(connection_, gc_, XCB_GC_FOREGROUND, &step.colour);
        const xcb_rectangle_t box{step.width == kSize ? std::int16_t{0} : std::int16_t{10}, 0, step.width,
                                  kSize};
        xcb_poly_fill_rectangle(connection_, window_, gc_, 1, &box);
    }

    void Repaint() {
        for (const TStep& step : painted_)
            Fill(step);
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    xcb_window_t window_ = 0;
    xcb_gcontext_t gc_ = 0;
    bool exposed_ = false;
    std::vector<TStep> painted_;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<TStep> steps;
    for (int i = 1; i < argc; ++i) {
        TStep step;
        if (!ParseStep(argv[i], step)) {
            std::fprintf(stderr, "usage: LookPainter <delay ms>:<RRGGBB>[:<width>] ...\n");
            return 2;
        }
        steps.push_back(step);
    }
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(xcb_connect(nullptr, nullptr),
                                                                              &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return 1;
    TPainter painter(connection.get());
    // The steps' time starts once the window is shown.
    while (painter.Pump() && !painter.Exposed())
        painter.Wait(-1);
    for (const TStep& step : steps) {
        const auto at = std::chrono::steady_clock::now() + std::chrono::milliseconds(step.delayMs);
        for (auto now = std::chrono::steady_clock::now(); now < at; now = std::chrono::steady_clock::now()) {
            painter.Wait(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(at - now).count()));
            if (!painter.Pump())
                return 1;
        }
        painter.Paint(step);
    }
    // Shown until ended.
    for (;;) {
        painter.Wait(-1);
        if (!painter.Pump())
            return 1;
    }
}

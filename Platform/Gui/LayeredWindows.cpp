#include "Platform/Gui/LayeredWindows.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "Platform/Gui/X11Connection.h"

namespace corvane {

namespace {

// Stands for the system's own setting, like the rest of the window system.
std::optional<bool> pinnedAnswer;

// Without the X fixes extension nobody hears of a compositing manager that
// takes the selection silently: an answer this old is asked again at the
// next call (never on a timer, so a program at rest asks nothing).
constexpr auto kRecheckAfter = std::chrono::seconds(2);

#if defined(CORVANE_HAVE_XCB)
// The screen number of DISPLAY (":0.1" is screen 1); 0 when it names none.
int DisplayScreen() {
    const char* display = std::getenv("DISPLAY");
    if (!display)
        return 0;
    std::string name(display);
    auto colon = name.rfind(':');
    auto dot = name.find('.', colon == std::string::npos ? 0 : colon);
    return dot == std::string::npos ? 0 : std::atoi(name.c_str() + dot + 1);
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const std::string& name, bool onlyIfExists) {
    xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, onlyIfExists ? 1 : 0,
                                                      static_cast<std::uint16_t>(name.size()), name.c_str());
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

bool IsOurWindow(xcb_window_t window) {
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && static_cast<xcb_window_t>(w->winId()) == window)
            return true;
    return false;
}
#endif

// The answer of the window system, kept until the screens change or the
// compositing manager's selection changes hands (its owner goes away, it is
// cleared, a manager announces itself).
class TLayeredAnswer final : public QAbstractNativeEventFilter {
public:
    bool Get() {
        if (app_ != qGuiApp)
            Attach();
        const auto now = std::chrono::steady_clock::now();
        if (!answer_ || now - askedAt_ > kRecheckAfter) {
            answer_ = Ask();
            askedAt_ = now;
        }
        return *answer_;
    }

    void Forget() { answer_.reset(); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
#if defined(CORVANE_HAVE_XCB)
        if (!answer_ || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7F) {
            case XCB_DESTROY_NOTIFY:
                if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == owner_)
                    Forget();
                break;
            case XCB_SELECTION_CLEAR:
                if (reinterpret_cast<const xcb_selection_clear_event_t*>(event)->selection == selection_)
                    Forget();
                break;
            case XCB_CLIENT_MESSAGE: {
                const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(event);
                if (m->type == manager_ && m->format == 32 && m->data.data32[1] == selection_)
                    Forget();
                break;
            }
            default:
                break;
        }
#else
        (void)type;
        (void)message;
#endif
        return false;
    }

private:
    void Attach() {
        app_ = qGuiApp;
        answer_.reset();
        if (!qGuiApp)
            return;
        qGuiApp->installNativeEventFilter(this);
        QObject::connect(qGuiApp, &QGuiApplication::screenAdded, qGuiApp, [this] { Forget(); });
        QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, qGuiApp, [this] { Forget(); });
        QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, qGuiApp, [this] { Forget(); });
    }

    bool Ask() {
        if (!qGuiApp)
            return false;
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("offscreen"))
            return true;
#if defined(CORVANE_HAVE_XCB)
        if (platform == QLatin1String("xcb")) {
            xcb_connection_t* connection = X11Connection();
            return connection && CompositingManagerRunning(connection);
        }
#endif
        // Wayland and the others compose every window.
        return platform != QLatin1String("xcb");
    }

#if defined(CORVANE_HAVE_XCB)
    bool CompositingManagerRunning(xcb_connection_t* connection) {
        if (selection_ == XCB_ATOM_NONE) {
            // Made when missing: then the first manager takes this very atom.
            selection_ = InternAtom(connection, "_NET_WM_CM_S" + std::to_string(DisplayScreen()), false);
            manager_ = InternAtom(connection, "MANAGER", false);
        }
        if (selection_ == XCB_ATOM_NONE)
            return false;
        std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
            xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection_),
                                          nullptr),
            &std::free);
        owner_ = owner ? owner->owner : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
        if (owner_ == XCB_WINDOW_NONE)
            return false;
        // Its window goes when the manager ends. Our own windows keep the
        // events Qt asked for.
        if (!IsOurWindow(owner_)) {
            const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(connection, owner_, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(connection);
        }
        return true;
    }

    xcb_atom_t selection_ = XCB_ATOM_NONE;
    xcb_atom_t manager_ = XCB_ATOM_NONE;
    xcb_window_t owner_ = XCB_WINDOW_NONE;
#endif

    QPointer<QGuiApplication> app_;
    std::optional<bool> answer_;
    std::chrono::steady_clock::time_point askedAt_;
};

TLayeredAnswer& Answer() {
    static TLayeredAnswer answer;
    return answer;
}

}  // namespace

bool IsLayeredWindowsAvailable() {
    return pinnedAnswer ? *pinnedAnswer : Answer().Get();
}

void SetLayeredWindowsAvailable(std::optional<bool> answer) {
    pinnedAnswer = answer;
    if (!answer)
        Answer().Forget();
}

}  // namespace corvane

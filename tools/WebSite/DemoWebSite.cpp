/*
 * Runs the web site: Start registers the routes, binds the port, builds pages_ with the bound port
 * and only then starts the thread that listens. Requests run on the server's workers, where the
 * handlers ask pages_ for a page; pages_ in turn calls back into Online and HasPassword. Those
 * read tables the room servers fill, both under onlineMutex_. Stop ends the listening thread and
 * also runs from the destructor.
 */
#include "tools/WebSite/DemoWebSite.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "tools/WebSite/CappedHttpServer.h"
#include "tools/WebSite/PostedGbkForm.h"

namespace {

constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr const char* kGbkHtml = "text/html; charset=gb2312";
// What the update address serves: the updater is outside the program, the
// demo serves a stand-in of known length.
constexpr const char* kUpdateFile = "MZ demo community update stand-in\n";

// Counts from a steady clock, so setting the system time neither grants nor delays sign-ups in
// signUps_.
std::int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TSitePages::TQuery QueryOf(const httplib::Request& request) {
    return TSitePages::TQuery(request.params.begin(), request.params.end());
}

// What the GBK sign-up form posts, in UTF-8.
TSitePages::TQuery PostedGbkForm(const httplib::Request& request) {
    return DecodePostedGbkForm(request.body, QueryOf(request));
}

}  // namespace

TDemoWebSite::TDemoWebSite(TAccountStore& store, std::vector<TSiteRoom> rooms)
    : server_(std::make_unique<TCappedHttpServer>(LinksPerAddress)),
      store_(store),
      rooms_(std::move(rooms)) {}

TDemoWebSite::~TDemoWebSite() {
    Stop();
}

// Called while pages_ builds a page. The mutex is not recursive, so no code may hold it while
// asking pages_ for one. A room that has not reported counts as 0.
int TDemoWebSite::Online(std::uint32_t roomId) {
    std::lock_guard lock(onlineMutex_);
    const auto found = online_.find(roomId);
    return found == online_.end() ? 0 : found->second;
}

void TDemoWebSite::SetOnline(std::uint32_t roomId, int count) {
    std::lock_guard lock(onlineMutex_);
    online_[roomId] = count;
}

bool TDemoWebSite::HasPassword(std::uint32_t roomId) {
    std::lock_guard lock(onlineMutex_);
    const auto found = passwords_.find(roomId);
    // A reported value wins over the one the room was listed with; a room found in neither place
    // counts as having no password. rooms_ does not change after construction.
    if (found != passwords_.end())
        return found->second;
    const auto room = std::find_if(rooms_.begin(), rooms_.end(),
                                   [roomId](const TSiteRoom& r) { return r.RoomId == roomId; });
    return room != rooms_.end() && room->HasPassword;
}

void TDemoWebSite::SetHasPassword(std::uint32_t roomId, bool hasPassword) {
    std::lock_guard lock(onlineMutex_);
    passwords_[roomId] = hasPassword;
}

bool TDemoWebSite::Start(std::uint16_t port) {
    // The handlers refer to pages_, which is not built yet. That works because no request is
    // served until the thread started below listens.
    Route();
    // The sign-up form is the one body the site reads; the library answers a longer one with 413.
    server_->set_payload_max_length(4096);
    // Each open link holds a worker while it is read: enough workers that a
    // few slow or idle clients leave room for everyone else, and short
    // time-outs that free them.
    server_->new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    server_->set_read_timeout(ReadTimeoutSeconds, 0);
    server_->set_write_timeout(ReadTimeoutSeconds, 0);
    server_->set_keep_alive_timeout(ReadTimeoutSeconds);
    server_->set_keep_alive_max_count(20);
    // The library's default shares the port (SO_REUSEPORT): a second site on
    // the same port would take half of the first one's requests unnoticed.
    server_->set_socket_options([](socket_t sock) {
        // Lets a restarted site bind its port while links of the previous run are still in
        // TIME_WAIT.
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    // Both ways of binding end in one value: the port in use, or -1.
    const int bound = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                                : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        std::fprintf(stderr, "website: cannot listen on port %u\n", port);
        return false;
    }
    port_ = static_cast<std::uint16_t>(bound);
    // The navigation's area pages are full addresses: the hall browser goes there.
    pages_ =
        std::make_unique<TSitePages>(store_, rooms_, "http://127.0.0.1:" + std::to_string(port_) + "/hall/",
                                     [this](std::uint32_t roomId) { return Online(roomId); });
    pages_->SetPasswordFlag([this](std::uint32_t roomId) { return HasPassword(roomId); });
    std::promise<void> finished;
    // finished_ becomes ready once listen_after_bind has returned, which Stop polls for. The
    // promise moves into the thread, and set_value changes it, hence the mutable lambda.
    finished_ = finished.get_future();
    thread_ = std::thread([this, finished = std::move(finished)]() mutable {
        server_->listen_after_bind();
        finished.set_value();
    });
    return true;
}

void TDemoWebSite::Stop() {
    // There is no thread to join after a failed Start or an earlier Stop, so a second call, as
    // from the destructor, does nothing.
    if (!thread_.joinable())
        return;
    // The server ignores a stop that comes before its thread has begun to
    // listen: ask again until the thread has ended.
    do
        server_->stop();
    while (finished_.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready);
    thread_.join();
}

std::string TDemoWebSite::SignUp(const httplib::Request& request, const TSitePages::TQuery& query) {
    // MakesAccount comes first so that merely opening the form takes no token; an attempt that has
    // to wait does not reach the store.
    if (TSitePages::MakesAccount(query) && !signUps_.Take(request.remote_addr, SteadyMs()))
        return TSitePages::SignUpTooOften();
    return pages_->SignUp(query);
}

void TDemoWebSite::Route() {
    // For pages that are the same for everyone: the text is built once, when the route is
    // registered, and each request gets a copy.
    const auto html = [](std::string page) {
        return [page = std::move(page)](const httplib::Request&, httplib::Response& r) {
            r.set_content(page, kHtml);
        };
    };
    auto& s = *server_;
    s.Get("/hall/rooms.html", [this](const httplib::Request& q, httplib::Response& r) {
        r.set_content(pages_->Hall(QueryOf(q)), kHtml);
    });
    s.Get("/hall/area.html", [this](const httplib::Request& q, httplib::Response& r) {
        r.set_content(pages_->Area(QueryOf(q)), kHtml);
    });
    s.Get("/hall/search.html", [this](const httplib::Request& q, httplib::Response& r) {
        r.set_content(pages_->Search(QueryOf(q)), kHtml);
    });
    s.Get("/hall/nav.json", [this](const httplib::Request&, httplib::Response& r) {
        r.set_content(pages_->Navigation(), "application/javascript; charset=utf-8");
    });
    s.Get("/hall/loginbar.html", [this](const httplib::Request&, httplib::Response& r) {
        r.set_content(TSitePages::Banner(bannerReady_), kHtml);
    });
    s.Get("/hall/register.html", [this](const httplib::Request& q, httplib::Response& r) {
        // SignUp returns GBK bytes in both its branches, so the type sent must name that charset.
        r.set_content(SignUp(q, QueryOf(q)), kGbkHtml);
    });
    s.Post("/hall/register.html", [this](const httplib::Request& q, httplib::Response& r) {
        r.set_content(SignUp(q, PostedGbkForm(q)), kGbkHtml);
    });
    s.Get("/hall/download/update.exe", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(kUpdateFile, "application/octet-stream");
    });
    s.Get("/", html(TSitePages::Plain("演示社区", "欢迎来到演示社区。")));
    s.Get("/ht/", html(TSitePages::Plain("演示社区", "热门活动即将推出。")));
    s.Get("/pay.html", html(TSitePages::Plain("充值", "演示社区的金币无需充值。")));
    s.Get("/apply.html", html(TSitePages::Plain("申请管理", "请联系社区客服。")));
    s.Get("/hall/star.html", html(TSitePages::Plain("明星", "暂无明星。")));
    s.Get("/hall/roomad.html", html(TSitePages::Plain("房间", "欢迎光临。")));
    s.Get("/findpass.html", html(TSitePages::Plain("找回密码", "请联系社区客服。")));
    s.Get("/ht/exchange.html", html(TSitePages::Plain("兑换", "积分可在房间中兑换金币。")));
    s.Get("/help.html", html(TSitePages::Plain("帮助", "登录后在大厅中点击房间即可进入。")));
    s.set_logger([this](const httplib::Request& q, const httplib::Response& r) {
        // The path leaves out the query, which can hold UserPass or a new password.
        if (verbose_)
            std::printf("website: %s %s -> %d\n", q.method.c_str(), q.path.c_str(), r.status);
    });
}

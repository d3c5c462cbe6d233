#pragma once
// The demo community's web site on 127.0.0.1, served by cpp-httplib on
// threads of its own: the hall page, the navigation reply, the login banner,
// sign-up, room search, the update file and plain pages for the other site
// addresses. Request bodies and header sizes are limited; pages come from
// TSitePages.

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/WebSite/SignUpGate.h"
#include "tools/WebSite/SitePages.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

class TDemoWebSite {
public:
    static constexpr std::uint16_t DefaultPort = 18080;
    // Requests served at once, and how long a client may keep a worker
    // waiting for the next bytes of its request.
    static constexpr std::size_t Workers = 64;
    // Links one client address may hold at once: one address cannot take
    // every worker.
    static constexpr std::size_t LinksPerAddress = 16;
    static constexpr int ReadTimeoutSeconds = 2;

    TDemoWebSite(TAccountStore& store, std::vector<TSiteRoom> rooms);
    ~TDemoWebSite();
    TDemoWebSite(const TDemoWebSite&) = delete;
    TDemoWebSite& operator=(const TDemoWebSite&) = delete;

    // Serves on 127.0.0.1 (port 0: one the system chooses); false when the
    // port cannot be bound.
    bool Start(std::uint16_t port = DefaultPort);
    // Stops serving and waits for the server's threads.
    void Stop();
    std::uint16_t Port() const { return port_; }

    // The room servers report their members here (any thread).
    void SetOnline(std::uint32_t roomId, int count);
    // The room servers report here whether a room asks for a password (any
    // thread); the hall's links carry it.
    void SetHasPassword(std::uint32_t roomId, bool hasPassword);
    // Without the banner's ready element, the login window keeps its picture.
    void SetBannerReady(bool ready) { bannerReady_ = ready; }
    void SetVerbose(bool verbose) { verbose_ = verbose; }

private:
    void Route();
    int Online(std::uint32_t roomId);
    bool HasPassword(std::uint32_t roomId);
    std::string SignUp(const httplib::Request& request, const TSitePages::TQuery& query);

    std::unique_ptr<httplib::Server> server_;
    TAccountStore& store_;
    std::vector<TSiteRoom> rooms_;
    std::unique_ptr<TSitePages> pages_;
    std::thread thread_;
    std::future<void> finished_;
    std::mutex onlineMutex_;
    std::map<std::uint32_t, int> online_;
    std::map<std::uint32_t, bool> passwords_;
    TSignUpGate signUps_;
    std::uint16_t port_ = 0;
    bool bannerReady_ = true;
    bool verbose_ = false;
};

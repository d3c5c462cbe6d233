#pragma once
// The HTTP server with a cap on the links one client address holds at once:
// each link keeps a worker while it is read, so without a cap one address
// could take every worker and shut everyone else out. A link over the cap is
// answered "503" and closed at once, and its worker is free again.

#include <httplib.h>

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

class TCappedHttpServer : public httplib::Server {
public:
    explicit TCappedHttpServer(std::size_t linksPerAddress) : linksPerAddress_(linksPerAddress) {}

private:
    // Serves the link's requests as the library does (keep-alive up to its
    // count and time-out), once its address is admitted.
    bool process_and_close_socket(socket_t sock) override;
    bool Admit(const std::string& address);
    void Release(const std::string& address);
    bool ServeLink(socket_t sock);

    const std::size_t linksPerAddress_;
    std::mutex mutex_;
    std::map<std::string, std::size_t> links_;
};

/*
 * Replaces the library's handling of an accepted link with one that counts links by client
 * address. A worker enters at process_and_close_socket, which asks Admit, runs the requests in
 * ServeLink over a TLinkStream, and gives the place back with Release before closing the socket.
 * Workers share the links_ table under mutex_, which is held while a count changes but not while a
 * link is served.
 */
#include "tools/WebSite/CappedHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>

namespace {

constexpr std::string_view kRefusal =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Parts below a millisecond are dropped: 2 s and 500000 µs give 2500, while 0 s and 999 µs give 0,
// with which poll does not wait.
int TimeoutMs(time_t seconds, time_t microseconds) {
    return static_cast<int>(seconds * 1000 + microseconds / 1000);
}

// Whether the socket is ready for `events` within `timeoutMs`.
bool Ready(socket_t sock, short events, int timeoutMs) {
    pollfd entry{sock, events, 0};
    int result;
    do
        result = ::poll(&entry, 1, timeoutMs);
    while (result < 0 && errno == EINTR);
    return result > 0;
}

// On failure ip is empty and port 0, so process_and_close_socket counts links with an unreadable
// peer together.
void AddressOf(socket_t sock, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    const int result = peer ? ::getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length)
                            : ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    ip.clear();
    port = 0;
    if (result != 0)
        return;
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        port = ntohs(v6.sin6_port);
    }
    ip = text.data();
}

// One link as the library's request reader sees it: reads and writes wait
// at most the server's time-outs.
class TLinkStream : public httplib::Stream {
public:
    TLinkStream(socket_t sock, int readTimeoutMs, int writeTimeoutMs)
        : sock_(sock), readTimeoutMs_(readTimeoutMs), writeTimeoutMs_(writeTimeoutMs) {}

    bool is_readable() const override { return Ready(sock_, POLLIN, readTimeoutMs_); }
    bool is_writable() const override { return Ready(sock_, POLLOUT, writeTimeoutMs_); }
    ssize_t read(char* ptr, size_t size) override {
        // The time-out covers this one wait and starts anew with the next read. Running out gives
        // -1, an error; 0 from recv means the peer has closed.
        if (!is_readable())
            return -1;
        ssize_t result;
        do
            result = ::recv(sock_, ptr, size, 0);
        while (result < 0 && errno == EINTR);
        return result;
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable())
            return -1;
        // Without MSG_NOSIGNAL, writing to a link the peer has closed would raise SIGPIPE and end
        // the process.
        ssize_t result;
        do
            result = ::send(sock_, ptr, size, MSG_NOSIGNAL);
        while (result < 0 && errno == EINTR);
        return result;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        AddressOf(sock_, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        AddressOf(sock_, false, ip, port);
    }
    socket_t socket() const override { return sock_; }

private:
    socket_t sock_;
    int readTimeoutMs_;
    int writeTimeoutMs_;
};

}  // namespace

bool TCappedHttpServer::Admit(const std::string& address) {
    std::lock_guard lock(mutex_);
    // A new address starts at 0. With a cap of 16, counts 0 to 15 let a link in and the 17th is
    // refused.
    std::size_t& links = links_[address];
    if (links >= linksPerAddress_)
        return false;
    ++links;
    return true;
}

// Call once for each link Admit let in, and not for a refused one, which was never counted. An
// address whose count reaches 0 is erased, so the table does not keep addresses without links.
void TCappedHttpServer::Release(const std::string& address) {
    std::lock_guard lock(mutex_);
    if (const auto found = links_.find(address); found != links_.end() && --found->second == 0)
        links_.erase(found);
}

bool TCappedHttpServer::ServeLink(socket_t sock) {
    TLinkStream stream(sock, TimeoutMs(read_timeout_sec_, read_timeout_usec_),
                       TimeoutMs(write_timeout_sec_, write_timeout_usec_));
    const int keepAliveMs = TimeoutMs(keep_alive_timeout_sec_, 0);
    bool served = false;
    // Each request after the first must begin within the keep-alive time-out.
    for (std::size_t count = keep_alive_max_count_; count > 0; --count) {
        if (!Ready(sock, POLLIN, keepAliveMs))
            break;
        bool closed = false;
        // The last permitted request passes true, which makes the library close the link after it:
        // with a maximum of 20, that is the 20th, when count is 1.
        served = process_request(stream, count == 1, closed, nullptr);
        if (!served || closed)
            break;
    }
    return served;
}

bool TCappedHttpServer::process_and_close_socket(socket_t sock) {
    std::string address;
    int port = 0;
    AddressOf(sock, true, address, port);
    bool served = false;
    if (Admit(address)) {
        served = ServeLink(sock);
        Release(address);
    } else {
        ::send(sock, kRefusal.data(), kRefusal.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

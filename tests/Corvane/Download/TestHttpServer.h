#pragma once
// The web server of the download tests, in process on loopback at a port the
// system chooses. Its files are pseudo-random bytes that depend on the path.
//
//   /file/<n>          n bytes, length announced, sent in pieces
//   /chunked/<n>       n bytes, no length announced
//   /redirect/<n>      redirects to /file/<n>
//   /drop/<n>          announces n bytes, sends 1000 and drops the connection
//   /to-file           redirects to a file: address
//   /stall/<name>      StallSize bytes: the first half at once, the rest only
//                      after ReleaseStalled
//   /endless           a body without a length that never ends
//   /trickle           a body without a length, one byte every TrickleDelay,
//                      until the client goes or ReleaseStalled
//   anything else      404

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace corvane {

class TTestHttpServer {
public:
    static constexpr std::size_t StallSize = 64 * 1024;
    static constexpr std::chrono::milliseconds TrickleDelay{200};

    TTestHttpServer();
    ~TTestHttpServer();
    TTestHttpServer(const TTestHttpServer&) = delete;
    TTestHttpServer& operator=(const TTestHttpServer&) = delete;

    std::string Url(const std::string& path) const;
    // The bytes the server sends for `path` when complete.
    static std::string Content(const std::string& path, std::size_t size);

    // Lets every stalled response (and later ones) send the rest.
    void ReleaseStalled();

private:
    void Route();
    bool WaitForRelease(std::chrono::milliseconds limit = std::chrono::seconds(60));

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread listener_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
};

}  // namespace corvane

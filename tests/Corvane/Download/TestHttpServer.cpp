/*
 * Runs a small web server inside the test process and answers its routes with bodies computed from
 * the request path. The constructor registers the routes, binds a port and starts the listener
 * thread, in that order, and returns once the server reports that it runs or the deadline passes.
 * Handlers run on the server's threads and share one release flag with the test, guarded by a
 * mutex. A test can compute the expected bytes itself by giving the same path and size to the
 * content function.
 */
#include "TestHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace corvane {
namespace {

constexpr std::size_t PieceSize = 16 * 1024;

// The first capture group is the number in the path: "/file/40000" gives 40000. The patterns that
// lead here admit digits only.
std::size_t SizeFrom(const httplib::Request& request) {
    return static_cast<std::size_t>(std::stoul(request.matches[1].str()));
}

}  // namespace

TTestHttpServer::TTestHttpServer() : server_(std::make_unique<httplib::Server>()) {
    Route();
    // Binding here and not on the listener thread makes the port known to Url before the
    // constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    // Thrown before the thread starts, so no joinable thread is left behind.
    if (port_ <= 0)
        throw std::runtime_error("the test web server cannot bind");
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only takes effect once the server runs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
}

TTestHttpServer::~TTestHttpServer() {
    // Must come first: a handler still inside WaitForRelease would hold up the join for as long as
    // its wait lasts.
    ReleaseStalled();
    server_->stop();
    listener_.join();
}

std::string TTestHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string TTestHttpServer::Content(const std::string& path, std::size_t size) {
    // The path alone sets the seed, so a shorter body of the same path is a prefix of a longer
    // one. Unsigned arithmetic wraps, which keeps the bytes equal on each platform.
    std::uint32_t state = 2166136261u;
    for (unsigned char c : path)
        state = (state ^ c) * 16777619u;
    std::string bytes(size, '\0');
    for (char& b : bytes) {
        state = state * 1664525u + 1013904223u;
        // Takes the top byte because the low bits of such a generator repeat after short periods.
        b = static_cast<char>(state >> 24);
    }
    return bytes;
}

void TTestHttpServer::ReleaseStalled() {
    {
        // Set under the lock, so a waiter that has just tested the flag cannot miss the
        // notification. The flag is not cleared again.
        std::lock_guard lock(mutex_);
        isReleased_ = true;
    }
    released_.notify_all();
}

bool TTestHttpServer::WaitForRelease(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return released_.wait_for(lock, limit, [this] { return isReleased_; });
}

void TTestHttpServer::Route() {
    server_->Get(R"(/file/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        // Shared, because the provider runs after this handler has returned.
        auto content = std::make_shared<std::string>(Content(request.path, SizeFrom(request)));
        if (content->empty()) {
            // The server announces no length for an empty provided body.
            response.set_content("", "application/octet-stream");
            return;
        }
        response.set_content_provider(
            content->size(), "application/octet-stream",
            [content](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                // The library calls again with the offset moved on: 40000 bytes go out as 16384,
                // 16384 and 7232.
                sink.write(content->data() + offset, std::min(length, PieceSize));
                return true;
            });
    });
    server_->Get(R"(/chunked/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        auto content = std::make_shared<std::string>(Content(request.path, SizeFrom(request)));
        response.set_chunked_content_provider(
            "application/octet-stream", [content](std::size_t offset, httplib::DataSink& sink) {
                // No length was announced, so the end has to be signalled with done().
                if (offset < content->size())
                    sink.write(content->data() + offset, std::min(content->size() - offset, PieceSize));
                else
                    sink.done();
                return true;
            });
    });
    server_->Get(R"(/redirect/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.set_redirect("/file/" + request.matches[1].str());
    });
    server_->Get(R"(/drop/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        auto content = std::make_shared<std::string>(Content(request.path, SizeFrom(request)));
        response.set_content_provider(content->size(), "application/octet-stream",
                                      [content](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          // For 50000 bytes the first call sends 1000; the second,
                                          // at offset 1000, fails and leaves the client 49000
                                          // short.
                                          if (offset > 0)
                                              return false;  // closes the connection
                                          sink.write(content->data(), 1000);
                                          return true;
                                      });
    });
    server_->Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("file:///etc/hostname");
    });
    server_->Get("/endless", [](const httplib::Request& request, httplib::Response& response) {
        auto piece = std::make_shared<std::string>(Content(request.path, PieceSize));
        response.set_chunked_content_provider("application/octet-stream",
                                              [piece](std::size_t, httplib::DataSink& sink) {
                                                  return sink.write(piece->data(), piece->size());
                                              });
    });
    server_->Get("/trickle", [this](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream",
                                              [this](std::size_t, httplib::DataSink& sink) {
                                                  // Serves as a sleep that a release cuts short: a
                                                  // timeout sends one more byte, a release ends the
                                                  // response.
                                                  if (WaitForRelease(TrickleDelay))
                                                      return false;
                                                  return sink.write("x", 1);
                                              });
    });
    server_->Get(R"(/stall/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
        auto content = std::make_shared<std::string>(Content(request.path, StallSize));
        response.set_content_provider(
            content->size(), "application/octet-stream",
            [this, content](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                const std::size_t half = content->size() / 2;
                // The half is 32768 bytes. The next call starts there and waits; without a release
                // in time it fails and the body stays incomplete.
                if (offset < half) {
                    sink.write(content->data() + offset, half - offset);
                    return true;
                }
                if (!WaitForRelease())
                    return false;
                sink.write(content->data() + offset, length);
                return true;
            });
    });
}

}  // namespace corvane

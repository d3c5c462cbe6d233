// The navigation worker: a fetch that a server leaves hanging does not hold
// up the worker's end and hands nothing over.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Client/ClientUI/HallGui/ThrdHTTP.h"
#include "Platform/Gui/Testing/GuiHarness.h"

namespace {

// The worker fetches through Qt's network access, as in the program, which
// needs the program's Qt application: the harness makes it for the whole run.
class TQtApplication : public ::testing::Environment {
public:
    void SetUp() override { corvane::TGuiHarness harness; }
};
const auto* const kQtApplication = ::testing::AddGlobalTestEnvironment(new TQtApplication);

// A loopback listener that takes links and never answers.
class TSilentServer {
public:
    TSilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(fd_, 4), 0);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~TSilentServer() {
        for (const int link : links_)
            ::close(link);
        ::close(fd_);
    }
    std::uint16_t Port() const { return port_; }
    // Waits for a link and reads its request's head.
    std::string AcceptRequest() { return ReadHead(Accept()); }
    int Accept() {
        const int link = ::accept(fd_, nullptr, nullptr);
        links_.push_back(link);
        return link;
    }
    static std::string ReadHead(int link) {
        std::string request;
        char buffer[512];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(link, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        return request;
    }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::vector<int> links_;
};

TEST(ThrdHTTPTest, AWorkerWhoseFetchHangsEndsWithoutWaitingForItsTimeOut) {
    TSilentServer server;
    std::atomic<int> handed{0};
    {
        // A time-out far beyond any test run: only the abort can end the fetch.
        TThrdHTTP http([&](const std::string&) { ++handed; }, 24L * 3600 * 1000);
        http.Fetch("http://127.0.0.1:" + std::to_string(server.Port()) + "/hall/nav.json");
        EXPECT_NE(server.AcceptRequest().find("GET /hall/nav.json"), std::string::npos);
    }
    EXPECT_EQ(handed, 0);
}

TEST(ThrdHTTPTest, AnEndlessReplyEndsTheFetchAtTheCapAndIsNotHandedOn) {
    TSilentServer server;
    std::atomic<int> handed{0};
    TThrdHTTP http([&](const std::string&) { ++handed; });
    http.Fetch("http://127.0.0.1:" + std::to_string(server.Port()) + "/hall/nav.json");
    const int link = server.Accept();
    TSilentServer::ReadHead(link);
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n";
    ASSERT_EQ(::send(link, head.data(), head.size(), MSG_NOSIGNAL), static_cast<ssize_t>(head.size()));
    // Sends until the worker hangs up; without a cap it would read forever.
    const std::string chunk(64 * 1024, 'x');
    std::size_t sent = 0;
    for (;;) {
        const ssize_t n = ::send(link, chunk.data(), chunk.size(), MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += static_cast<std::size_t>(n);
        ASSERT_LT(sent, 64 * TThrdHTTP::MaxReplyBytes) << "the worker kept reading";
    }
    EXPECT_EQ(handed, 0);
}

// The connect time covers reaching the server only: one that has the
// request and takes longer than that to answer is still heard.
TEST(ThrdHTTPTest, AServerSlowerToAnswerThanTheConnectTimeIsStillHeard) {
    TSilentServer server;
    std::atomic<int> handed{0};
    std::string reply;
    const long connectMs = 200;
    TThrdHTTP http(
        [&](const std::string& text) {
            reply = text;
            ++handed;
        },
        TThrdHTTP::DefaultTransferTimeoutMs, connectMs);
    http.Fetch("http://127.0.0.1:" + std::to_string(server.Port()) + "/hall/nav.json");
    const int link = server.Accept();
    TSilentServer::ReadHead(link);
    // The server's own pace: a busy site, well past the connect time.
    std::this_thread::sleep_for(std::chrono::milliseconds(5 * connectMs));
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 7\r\nConnection: close\r\n\r\nanswers";
    ASSERT_EQ(::send(link, answer.data(), answer.size(), MSG_NOSIGNAL), static_cast<ssize_t>(answer.size()));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (handed == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(handed, 1);
    EXPECT_EQ(reply, "answers");
}

// Waits for the worker to hand `count` replies on, up to a deadline.
bool WaitForHanded(const std::atomic<int>& handed, int count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (handed < count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return handed >= count;
}

// What the server answers decides what is handed on: a success as it came,
// an HTTP error nothing; a redirection is not followed but handed on as the
// reply (which the list's parser then refuses). The second fetch of each
// case is answered "after", so it tells that the first one has ended.
TEST(ThrdHTTPTest, ASuccessIsHandedOnAnHttpErrorIsNotAndARedirectionIsNotFollowed) {
    const struct {
        const char* head;
        const char* body;
        std::vector<std::string> handed;
    } cases[] = {
        {"HTTP/1.1 200 OK", "response({})", {"response({})", "after"}},
        {"HTTP/1.1 404 Not Found", "missing", {"after"}},
        {"HTTP/1.1 500 Internal Server Error", "broken", {"after"}},
        {"HTTP/1.1 302 Found\r\nLocation: /elsewhere", "moved", {"moved", "after"}},
    };
    for (const auto& c : cases) {
        TSilentServer server;
        std::mutex mutex;
        std::vector<std::string> handedOn;
        std::atomic<int> handed{0};
        TThrdHTTP http([&](const std::string& reply) {
            std::lock_guard lock(mutex);
            handedOn.push_back(reply);
            ++handed;
        });
        const std::string address = "http://127.0.0.1:" + std::to_string(server.Port()) + "/hall/nav.json";
        const auto answer = [&](const std::string& head, const std::string& body) {
            const int link = server.Accept();
            const std::string request = TSilentServer::ReadHead(link);
            EXPECT_NE(request.find("GET /hall/nav.json"), std::string::npos) << c.head;
            const std::string text = head + "\r\nContent-Length: " + std::to_string(body.size()) +
                                     "\r\nConnection: close\r\n\r\n" + body;
            ::send(link, text.data(), text.size(), MSG_NOSIGNAL);
        };
        http.Fetch(address);
        answer(c.head, c.body);
        http.Fetch(address);
        answer("HTTP/1.1 200 OK", "after");
        EXPECT_TRUE(WaitForHanded(handed, static_cast<int>(c.handed.size()))) << c.head;
        std::lock_guard lock(mutex);
        EXPECT_EQ(handedOn, c.handed) << c.head;
    }
}

}  // namespace

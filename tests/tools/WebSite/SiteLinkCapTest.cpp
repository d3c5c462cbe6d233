// The demo site caps the links one client address holds at once: a link
// over the cap is refused at once while another address is still served,
// and the address is served again once its links are gone.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tools/AccountStore/AccountStore.h"
#include "tools/WebSite/DemoWebSite.h"

namespace {

using TClock = std::chrono::steady_clock;
// Only a bound on a hung server: every wait ends as soon as its answer is in.
constexpr auto kAnswerDeadline = std::chrono::seconds(10);

// One TCP link to the site from a chosen loopback address.
class TLink {
public:
    TLink(const char* from, std::uint16_t port) : sock_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in remote{};
        remote.sin_family = AF_INET;
        remote.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        connected_ = sock_ >= 0 && ::bind(sock_, reinterpret_cast<sockaddr*>(&local), sizeof(local)) == 0 &&
                     ::connect(sock_, reinterpret_cast<sockaddr*>(&remote), sizeof(remote)) == 0;
    }
    ~TLink() {
        if (sock_ >= 0)
            ::close(sock_);
    }
    TLink(const TLink&) = delete;
    TLink& operator=(const TLink&) = delete;

    bool Connected() const { return connected_; }

    // One request on the link, kept open; the answer's status (the site's
    // refusal comes unasked, before it), 0 when the link was closed first.
    int Request() {
        const std::string request = "GET /help.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        if (::send(sock_, request.data(), request.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(request.size()))
            return 0;
        return ReadAnswer();
    }

private:
    int ReadAnswer() {
        std::string answer;
        const auto deadline = TClock::now() + kAnswerDeadline;
        while (TClock::now() < deadline) {
            const std::size_t headEnd = answer.find("\r\n\r\n");
            if (headEnd != std::string::npos && answer.size() >= headEnd + 4 + BodyLength(answer))
                return std::stoi(answer.substr(answer.find(' ') + 1, 3));
            pollfd entry{sock_, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
            if (::poll(&entry, 1, static_cast<int>(left.count())) <= 0)
                return 0;
            char buffer[4096];
            const ssize_t got = ::recv(sock_, buffer, sizeof(buffer), 0);
            if (got <= 0)
                return 0;
            answer.append(buffer, static_cast<std::size_t>(got));
        }
        return 0;
    }

    static std::size_t BodyLength(const std::string& answer) {
        const std::string name = "Content-Length: ";
        const std::size_t at = answer.find(name);
        return at == std::string::npos ? 0 : std::stoul(answer.substr(at + name.size()));
    }

    int sock_;
    bool connected_ = false;
};

class SiteLinkCapTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = TAccountStore::Open(folder_ / "community.db");
        ASSERT_TRUE(store_);
        site_ = std::make_unique<TDemoWebSite>(*store_, std::vector<TSiteRoom>{});
        ASSERT_TRUE(site_->Start(0));
    }

    TTempFolder folder_;
    std::unique_ptr<TAccountStore> store_;
    std::unique_ptr<TDemoWebSite> site_;
};

TEST_F(SiteLinkCapTest, AnAddressOverTheCapIsRefusedWhileAnotherIsServed) {
    // The held links wait for their next request only a few seconds: a run in
    // which one of them was let go before the checks proves nothing, and is
    // run again.
    bool conclusive = false;
    for (int attempt = 0; attempt < 5 && !conclusive; ++attempt) {
        std::vector<std::unique_ptr<TLink>> held;
        for (std::size_t i = 0; i < TDemoWebSite::LinksPerAddress; ++i) {
            held.push_back(std::make_unique<TLink>("127.0.0.1", site_->Port()));
            ASSERT_TRUE(held.back()->Connected());
            ASSERT_EQ(held.back()->Request(), 200) << i;
        }
        TLink over("127.0.0.1", site_->Port());
        ASSERT_TRUE(over.Connected());
        const int overStatus = over.Request();
        TLink other("127.0.0.2", site_->Port());
        ASSERT_TRUE(other.Connected());
        const int otherStatus = other.Request();

        conclusive = true;
        for (auto& link : held)
            conclusive = link->Request() == 200 && conclusive;
        if (!conclusive)
            continue;
        EXPECT_EQ(overStatus, 503);
        EXPECT_EQ(otherStatus, 200);
    }
    ASSERT_TRUE(conclusive);

    // The held links are gone: the address is served again as soon as the
    // site has seen them close.
    int status = 0;
    const auto deadline = TClock::now() + kAnswerDeadline;
    while (status != 200 && TClock::now() < deadline) {
        TLink again("127.0.0.1", site_->Port());
        ASSERT_TRUE(again.Connected());
        status = again.Request();
    }
    EXPECT_EQ(status, 200);
}

}  // namespace

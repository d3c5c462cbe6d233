// The pool that writes a broadcast to many links at once: every link gets
// exactly its bytes whether the caller writes alone or with the threads, and
// a link that cannot take everything says how much it took.

#include "tools/RoomServer/SendPool.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <vector>

namespace {

// A connected pair of Unix stream sockets: the pool writes to Ours and the test reads from Theirs.
// The pair owns both descriptors, so copying is deleted; a copy would close them twice.
struct TPair {
    TPair() {
        std::array<int, 2> fds{};
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds.data()), 0);
        Ours = fds[0];
        Theirs = fds[1];
    }
    ~TPair() {
        ::close(Ours);
        ::close(Theirs);
    }
    TPair(const TPair&) = delete;
    TPair& operator=(const TPair&) = delete;

    std::vector<std::uint8_t> Read() const {
        // 64 KiB is far more than the 300 bytes a link is sent at most, so one recv can take all
        // of it. MSG_DONTWAIT makes a link that got nothing yield an empty vector instead of
        // hanging the test.
        std::vector<std::uint8_t> bytes(1 << 16);
        const ssize_t got = ::recv(Theirs, bytes.data(), bytes.size(), MSG_DONTWAIT);
        bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return bytes;
    }

    int Ours = -1;
    int Theirs = -1;
};

TEST(SendPool, EveryLinkGetsItsOwnBytesAloneOrShared) {
    // The counts lie on both sides of ShareSize, where the way of writing may change.
    for (const std::size_t links :
         {std::size_t{1}, TSendPool::ShareSize - 1, TSendPool::ShareSize, std::size_t{500}}) {
        SCOPED_TRACE(links);
        TSendPool pool(3);
        std::vector<std::unique_ptr<TPair>> pairs;
        std::vector<std::vector<std::uint8_t>> bytes;
        std::vector<TSendPool::TJob> jobs;
        for (std::size_t i = 0; i < links; ++i) {
            pairs.push_back(std::make_unique<TPair>());
            // Lengths run from 1 to 300 and the fill byte is the index modulo 256, so neighbours
            // differ in both and a mix-up shows: link 299 gets 300 bytes of 43, link 300 gets one
            // byte of 44.
            bytes.emplace_back(1 + i % 300, static_cast<std::uint8_t>(i));
        }
        for (std::size_t i = 0; i < links; ++i)
            jobs.push_back({pairs[i]->Ours, bytes[i]});
        pool.Send(jobs);
        pool.Send({});  // nothing to write: returns at once
        for (std::size_t i = 0; i < links; ++i) {
            EXPECT_EQ(jobs[i].Written, bytes[i].size()) << i;
            EXPECT_EQ(pairs[i]->Read(), bytes[i]) << i;
        }
    }
}

TEST(SendPool, ALinkThatCannotTakeEverythingSaysHowMuchItTook) {
    TSendPool pool(2);
    TPair full;
    int small = 4096;
    ::setsockopt(full.Ours, SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    const std::vector<std::uint8_t> big(1 << 20, 7);
    // All the jobs name the same socket and nobody reads its other end, so their Written counts
    // are summed and the sum must stay below a single 1 MiB buffer.
    std::vector<TSendPool::TJob> jobs(TSendPool::ShareSize, TSendPool::TJob{full.Ours, big});
    pool.Send(jobs);
    std::size_t taken = 0;
    for (const TSendPool::TJob& job : jobs)
        taken += job.Written;
    EXPECT_GT(taken, 0u);
    EXPECT_LT(taken, big.size()) << "the pool never waits for a link";
}

}  // namespace

// Pages from sites that send too much or too little: the read cap and the
// fetch's time, against a loopback server.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "Platform/Web/HtmlParser.h"
#include "Platform/Web/PageFetch.h"
#include "WebTestForm.h"

namespace corvane {
namespace {

// Far past the cap, so a fetch that did not stop at the cap would show.
constexpr std::size_t kHugePage = 64 * kMaxHtmlBytes;
// Letters of an element: a few words' worth, so that the capped page stays
// quick to lay out on a loaded machine.
constexpr int kElementLetters = 120;
// "<p>", the letters and "</p>".
constexpr std::size_t kElementBytes = 3 + kElementLetters + 4;

// Paragraphs of letters, a page's bulk (paragraphs, as pages have them: one
// paragraph of all of it is laid out far slower).
const std::string& Chunk() {
    static const std::string chunk = [] {
        std::string c;
        std::uint32_t seed = 12345;
        while (c.size() < 64 * 1024) {
            c += "<p>";
            for (int i = 0; i < kElementLetters; ++i) {
                seed = seed * 1103515245u + 12345u;
                c += static_cast<char>('a' + (seed >> 16) % 26);
            }
            c += "</p>";
        }
        return c;
    }();
    return chunk;
}

class HostileSiteTest : public TWebTestForm {
protected:
    HostileSiteTest() {
        // A page far larger than the cap, streamed until the client goes
        // away or it is all sent; then the connection closes.
        server.Get("/huge", [this](const httplib::Request&, httplib::Response& r) {
            // Of a declared length, so it goes out uncompressed as a site's
            // stored page would.
            r.set_content_provider(kHugePage, "text/html",
                                   [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                       static const std::string head = "<body><p id=first>first</p>";
                                       const std::string& chunk = offset == 0 ? head : Chunk();
                                       const std::size_t size = std::min(length, chunk.size());
                                       if (!sink.write(chunk.data(), size))
                                           return false;
                                       sent += size;
                                       progress.notify_all();
                                       return true;
                                   });
        });
        // The start of a page, then nothing until the test ends.
        server.Get("/stalled", [this](const httplib::Request&, httplib::Response& r) {
            r.set_chunked_content_provider("text/html", [this](std::size_t offset, httplib::DataSink& sink) {
                if (offset == 0) {
                    const std::string head = "<body><p id=first>partial";
                    return sink.write(head.data(), head.size());
                }
                std::unique_lock lock(mutex);
                while (!released && sink.is_writable())
                    wake.wait_for(lock, std::chrono::milliseconds(50));
                sink.done();
                return true;
            });
        });
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~HostileSiteTest() override {
        {
            std::lock_guard lock(mutex);
            released = true;
        }
        wake.notify_all();
        server.stop();
        listener.join();
    }
    std::string Url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(port) + path; }

    struct TResult {
        bool Ok = false;
        std::string Body;
    };
    std::optional<TResult> Fetch(const std::string& path, std::chrono::milliseconds time) {
        std::optional<TResult> result;
        TPageFetch fetch(
            Url(path),
            [&result](bool ok, std::string body, std::string) {
                result = TResult{ok, std::move(body)};
            },
            std::nullopt, time);
        gui.ProcessEventsUntil([&result] { return result.has_value(); }, 20000);
        return result;
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::atomic<std::size_t> sent{0};
    std::mutex mutex;
    std::condition_variable wake;
    bool released = false;
    // Told on every piece of the huge page sent.
    std::condition_variable progress;
};

TEST_F(HostileSiteTest, AHugePageIsTakenOnlyUpToTheCap) {
    std::optional<TResult> result = Fetch("/huge", kPageFetchTime);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->Ok);
    EXPECT_EQ(result->Body.size(), kMaxHtmlBytes);
    EXPECT_TRUE(result->Body.starts_with("<body><p id=first>"));
    // The rest never left the server: the connection was dropped at the cap.
    EXPECT_LT(sent.load(), kHugePage);
}

TEST_F(HostileSiteTest, WhileTheLoopIsBusyAHugePageIsReadNoFurtherThanTheCapAndTheSocketBuffers) {
    std::optional<TResult> result;
    TPageFetch fetch(Url("/huge"), [&result](bool ok, std::string body, std::string) {
        result = TResult{ok, std::move(body)};
    });
    ASSERT_TRUE(gui.ProcessEventsUntil([this] { return sent.load() > 0; }, 20000));
    // The loop is busy and hears nothing: the page must not keep flowing in.
    // Half the page is far past the cap and all the buffers between.
    constexpr std::size_t kFlowedOn = kHugePage / 2;
    {
        std::unique_lock lock(mutex);
        progress.wait_for(lock, std::chrono::seconds(3), [this] { return sent.load() >= kFlowedOn; });
    }
    EXPECT_LT(sent.load(), kFlowedOn);
    ASSERT_TRUE(gui.ProcessEventsUntil([&result] { return result.has_value(); }, 20000));
    EXPECT_TRUE(result->Ok);
    EXPECT_EQ(result->Body.size(), kMaxHtmlBytes);
}

TEST_F(HostileSiteTest, AHugePageShowsItsCappedStartInTheBrowser) {
    THtmlDocument* doc = Open(Url("/huge"));
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(doc->GetElementById("first"), nullptr);
    EXPECT_LE(static_cast<std::size_t>(doc->Body()->ChildCount()), kMaxHtmlBytes / kElementBytes + 2);
    EXPECT_EQ(completed, std::vector<std::string>{Url("/huge")});
}

TEST_F(HostileSiteTest, AStalledPageFailsWhenItsTimeIsUp) {
    std::optional<TResult> result = Fetch("/stalled", std::chrono::milliseconds(300));
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->Ok);
    EXPECT_EQ(result->Body, "");
}

}  // namespace
}  // namespace corvane

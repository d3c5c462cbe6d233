// The navigation list: the site's reply read, merged into a recording view
// (entries kept, updated in place, added and removed), the entry addresses
// with the user's credentials, and the fetch against the demo web site, again
// after each interval of the window system's clock.

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Client/ClientUI/HallGui/NavigateManager.h"
#include "Client/ClientUI/HallGui/NavigateReply.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Host/ManualHost.h"
#include "tests/support/LoadedLibraries.h"
#include "tests/support/TempFolder.h"
#include "tools/AccountStore/AccountStore.h"
#include "tools/WebSite/DemoWebSite.h"

using corvane::TGuiHarness;

namespace {

// The list box as the manager sees it.
class TRecordingView : public INavigateView {
public:
    struct TEntry {
        std::string title, caption;
        // The picture's place in the strip, counted from 0; -1 shows none.
        int cell = -1;
        friend bool operator==(const TEntry&, const TEntry&) = default;
    };

    void SetCount(const std::string& text) override { count = text; }
    // Returns the handle by which the manager must name the entry from then on. Handles only count
    // up, so one that was removed is not given out again.
    int AddEntry(const std::string& title, const std::string& caption, int cell) override {
        entries[next] = {title, caption, cell};
        order.push_back(next);
        return next++;
    }
    // The setters use at(), which throws for an unknown handle, so a manager that updates a
    // removed entry fails the test instead of quietly creating a new one.
    void SetTitle(int entry, const std::string& title) override { entries.at(entry).title = title; }
    void SetCaption(int entry, const std::string& caption) override { entries.at(entry).caption = caption; }
    void SetPicture(int entry, int cell) override { entries.at(entry).cell = cell; }
    void RemoveEntry(int entry) override {
        entries.erase(entry);
        std::erase(order, entry);
    }
    // With four pictures, image numbers 1 to 4 give cells 0 to 3, and a number such as 9 gives -1.
    int PictureCount() const override { return 4; }

    std::string count;
    std::map<int, TEntry> entries;
    std::vector<int> order;
    // Starts well away from the area ids and list positions used here, so mixing up a handle with
    // either of them shows.
    int next = 100;
};

// Writes the numbers as quoted strings. The name and the url go in unescaped, so they must not
// contain a quote or a backslash.
std::string Area(int id, const std::string& name, int img, int count,
                 const std::string& url = "http://h/a.html") {
    return R"({"itemid":")" + std::to_string(id) + R"(","name":")" + name + R"(","kindid":"1","imgid":")" +
           std::to_string(img) + R"(","count":")" + std::to_string(count) + R"(","url":")" + url + R"("})";
}

// The total is inserted as raw JSON, so the caller picks its form: 9 gives a number and "\"5\"" a
// string.
std::string Reply(const std::string& total, const std::vector<std::string>& areas) {
    std::string list;
    for (const std::string& a : areas)
        list += (list.empty() ? "" : ",") + a;
    return R"(response({"total":)" + total + R"(,"area":[)" + list + "]})";
}

TEST(NavigateReplyTest, ReadsTheTotalAndTheAreasInTheirTextFormAndSkipsWhatCannotBeShown) {
    const TNavigateReply reply = TNavigateReply::Parse(
        R"(response({"total":12,"area":[{"itemid":3,"name":"大厅","kindid":"1","imgid":2,"count":"-1","url":"u?x=1"},)"
        R"({"itemid":"3","name":"again"},{"name":"no id"},{"itemid":"4","name":")" +
        std::string(30, 'a') + std::string(20, 'b') + "字" + R"(","count":"5"}]}))");
    ASSERT_EQ(reply.Total, "12");
    // Four areas are sent and two remain: the second one with id 3 is dropped in favour of the
    // first, and the one without an id is skipped. Numbers are accepted with or without quotes.
    ASSERT_EQ(reply.Areas.size(), 2u);
    EXPECT_EQ(reply.Areas[0].Id, 3);
    EXPECT_EQ(reply.Areas[0].Name, "大厅");
    EXPECT_EQ(reply.Areas[0].ImageId, 2);
    EXPECT_EQ(reply.Areas[0].Count, -1);
    EXPECT_EQ(reply.Areas[0].Url, "u?x=1");
    // 50 bytes of name: the double-byte character that would straddle it goes.
    EXPECT_EQ(reply.Areas[1].Name, std::string(30, 'a') + std::string(20, 'b'));
    EXPECT_EQ(reply.Areas[1].Count, 5);
}

TEST(NavigateReplyTest, AReplyThatDoesNotParseGivesNothingAndOneWithoutAreasOnlyItsTotal) {
    // In turn: no text, a cut-off wrapper, an object without the wrapper, an object that is not
    // closed, and an array where the object belongs.
    for (const char* bad : {"", "response(", "{\"total\":1}", "response({\"total\":1,)", "response([1])"})
        EXPECT_FALSE(TNavigateReply::Parse(bad).Total.has_value()) << bad;
    const TNavigateReply noAreas = TNavigateReply::Parse(R"(response({"total":"7"}))");
    EXPECT_EQ(noAreas.Total, "7");
    EXPECT_TRUE(noAreas.Areas.empty());
}

TEST(NavigateReplyTest, DeepNestingIsRefusedWithoutCrashingAndModestNestingStillReads) {
    // The brackets stand between the total and the areas, so the parser has to get through them
    // before it can reach "area".
    const auto nested = [](int depth) {
        return R"(response({"total":1,"x":)" + std::string(static_cast<std::size_t>(depth), '[') +
               std::string(static_cast<std::size_t>(depth), ']') + R"(,"area":[{"itemid":1,"name":"a"}]}))";
    };
    EXPECT_FALSE(TNavigateReply::Parse(nested(100000)).Total.has_value());
    // The outer object takes one level itself, so MaxDepth brackets inside it are one too many,
    // and MaxDepth - 1 just fit.
    EXPECT_FALSE(TNavigateReply::Parse(nested(TNavigateReply::MaxDepth)).Total.has_value());
    // The object and "area" count: the value may nest up to the rest.
    const TNavigateReply modest = TNavigateReply::Parse(nested(TNavigateReply::MaxDepth - 1));
    EXPECT_EQ(modest.Total, "1");
    // Brackets inside strings are text, not nesting.
    const TNavigateReply quoted = TNavigateReply::Parse(
        R"(response({"total":"2","area":[{"itemid":5,"name":")" + std::string(200, '[') + R"(\"{"}]}))");
    ASSERT_EQ(quoted.Areas.size(), 1u);
    EXPECT_EQ(quoted.Total, "2");
}

TEST(NavigateReplyTest, AReplyLargerThanTheCapIsNotRead) {
    const std::string head = R"(response({"total":3,"area":[{"itemid":1,"name":"a"}],"pad":")";
    const std::string tail = R"("}))";
    // Head, padding and tail add up to exactly MaxBytes, which is still read; the second text is
    // one byte longer and is refused.
    const std::string fits =
        head + std::string(TNavigateReply::MaxBytes - head.size() - tail.size(), 'p') + tail;
    EXPECT_EQ(TNavigateReply::Parse(fits).Total, "3");
    const std::string over =
        head + std::string(TNavigateReply::MaxBytes + 1 - head.size() - tail.size(), 'p') + tail;
    EXPECT_FALSE(TNavigateReply::Parse(over).Total.has_value());
}

// The manual host, telling how many calls the workers have posted to it.
class TCountingHost : public corvane::IHostApplication {
public:
    std::string ProgramFolder() const override { return host.ProgramFolder(); }
    const corvane::IClock& Clock() const override { return host.Clock(); }
    corvane::TimerId StartTimer(std::uint32_t intervalMs, std::function<void()> onTick) override {
        return host.StartTimer(intervalMs, std::move(onTick));
    }
    void StopTimer(corvane::TimerId id) override { host.StopTimer(id); }
    // Counts after the call has been queued, so a test that sees the number rise can rely on the
    // call being there. Workers post from their own threads, hence the atomic counter.
    void Post(std::function<void()> call) override {
        host.Post(std::move(call));
        ++posted;
    }
    bool PostMessage(corvane::WindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
                     std::intptr_t lParam) override {
        return host.PostMessage(window, msg, wParam, lParam);
    }
    void HandleException(std::string_view what) override { host.HandleException(what); }

    corvane::TManualHost host;
    std::atomic<int> posted = 0;
};

// The demo web site over an account store of its own, serving on a port
// the system chooses.
class TNavigationSite {
public:
    // Opening the store needs the folder, which is declared first and so exists by then. If the
    // store does not open, there is no site and Start() returns false; Site() and NavAddress()
    // need a site.
    explicit TNavigationSite(std::vector<TSiteRoom> rooms)
        : store_(TAccountStore::Open(folder_ / "community.db")) {
        if (store_)
            site_ = std::make_unique<TDemoWebSite>(*store_, std::move(rooms));
    }

    bool Start() { return site_ && site_->Start(0); }
    TDemoWebSite& Site() { return *site_; }
    // The navigation list's address on it.
    std::string NavAddress() const {
        // The port is the one the system chose, so this is meaningful only after Start() has
        // succeeded.
        return "http://127.0.0.1:" + std::to_string(site_->Port()) + "/hall/nav.json";
    }

private:
    // The order of these members matters: they are destroyed from the last up, so the site goes
    // before the store it refers to, and the store before the folder that holds its file.
    TTempFolder folder_;
    std::unique_ptr<TAccountStore> store_;
    std::unique_ptr<TDemoWebSite> site_;
};

class NavigateManagerTest : public ::testing::Test {
protected:
    // Runs the loop, and the calls posted to the host, until `done`.
    bool RunUntil(const std::function<bool()>& done) {
        return gui_.ProcessEventsUntil(
            [&] {
                // Replies reach the manager as calls posted to the host, so they must run here
                // before the condition is tested; without this the view would not change.
                host_.host.RunPending();
                return done();
            },
            5000);
    }

    // The fixture's members outlive the managers, which are locals of the tests and hold on to the
    // view and the host.
    TGuiHarness gui_;
    TCountingHost host_;
    TRecordingView view_;
};

TEST_F(NavigateManagerTest, ASecondReplyKeepsTheEntriesItStillHoldsUpdatedAndRemovesTheOthers) {
    // The manager is never started, so nothing is fetched from this address; the replies are
    // handed to OnResult directly.
    TNavigateManager manager(view_, "http://127.0.0.1:1/", host_);
    manager.OnResult(Reply("9", {Area(1, "one", 1, 3), Area(2, "two", 2, 4), Area(3, "three", 9, -1)}));
    EXPECT_EQ(view_.count, "9");
    ASSERT_EQ(view_.order, (std::vector<int>{100, 101, 102}));
    EXPECT_EQ(view_.entries[100], (TRecordingView::TEntry{"one", "当前在线人数:3", 0}));
    // A picture number outside the strip shows none; a negative count no caption.
    EXPECT_EQ(view_.entries[102], (TRecordingView::TEntry{"three", "", -1}));

    // Area 2 is missing, so its entry 101 goes. Areas 1 and 3 keep the handles 100 and 102
    // although the reply names them in the other order.
    manager.OnResult(Reply("\"5\"", {Area(3, "three", 4, 2, "http://h/b.html"), Area(1, "uno", 1, -1)}));
    EXPECT_EQ(view_.count, "5");
    EXPECT_EQ(view_.order, (std::vector<int>{100, 102}));
    EXPECT_EQ(view_.entries[100], (TRecordingView::TEntry{"uno", "", 0}));
    EXPECT_EQ(view_.entries[102], (TRecordingView::TEntry{"three", "当前在线人数:2", 3}));
    // Kept entries stay where they were.
    ASSERT_EQ(manager.Shown().size(), 2u);
    EXPECT_EQ(manager.Shown()[0].Id, 1);
    EXPECT_EQ(manager.Shown()[1].Id, 3);
    // The entry is named by its view handle, not by its area id 3, and the address comes from the
    // second reply.
    EXPECT_EQ(manager.EntryAddress(102, 7, "d"), "http://h/b.html?UserID=7&UserPass=d");

    // No areas: the count changes, the list stays.
    manager.OnResult(Reply("1", {}));
    EXPECT_EQ(view_.count, "1");
    EXPECT_EQ(view_.order, (std::vector<int>{100, 102}));
    manager.OnResult("not a reply");
    EXPECT_EQ(view_.count, "1");
}

TEST(NavigateAddressTest, TheCredentialsJoinTheUrlsQueryAndAPercentStaysAsItIs) {
    // The credentials follow a "?" if the url has no query yet and an "&" if it has one. The "%20"
    // is neither decoded nor encoded a second time.
    const struct {
        const char* url;
        const char* expected;
    } cases[] = {
        {"http://h/a.html", "http://h/a.html?UserID=42&UserPass=ab12"},
        {"http://h/a.html?area=1", "http://h/a.html?area=1&UserID=42&UserPass=ab12"},
        {"http://h/a%20b.html", "http://h/a%20b.html?UserID=42&UserPass=ab12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TNavigateManager::WithCredentials(c.url, 42, "ab12"), c.expected) << c.url;
}

TEST_F(NavigateManagerTest, FetchesTheDemoSitesAreasWhenStartedAndAgainAfterEachInterval) {
    TNavigationSite served({{1001, "演示房间", 10086, false, 1}, {1003, "音乐厅", 10088, false, 2}});
    ASSERT_TRUE(served.Start());
    TDemoWebSite& site = served.Site();
    site.SetOnline(1001, 3);
    const std::string address = served.NavAddress();
    {
        TNavigateManager manager(view_, address, host_);
        manager.Start();
        ASSERT_TRUE(RunUntil([&] { return view_.entries.size() == 2; }));
        // The total is the sum over the areas: 3 and 0 now, 3 and 5 after the next fetch.
        EXPECT_EQ(view_.count, "3");
        EXPECT_EQ(view_.entries[100], (TRecordingView::TEntry{"演示大厅1", "当前在线人数:3", 0}));
        EXPECT_EQ(view_.entries[101], (TRecordingView::TEntry{"演示大厅2", "当前在线人数:0", 1}));

        // Has to be set before the clock moves on, so that the fetch which the interval sets off
        // finds the new number.
        site.SetOnline(1003, 5);
        gui_.Advance(TNavigateManager::RefreshIntervalMs);
        // Waits for the new total, because the number of entries is already 2 from the first reply
        // and would end the wait at once.
        ASSERT_TRUE(RunUntil([&] { return view_.count == "8"; }));
        EXPECT_EQ(view_.entries[101].caption, "当前在线人数:5");
        EXPECT_EQ(view_.order, (std::vector<int>{100, 101}));
    }
    site.Stop();
}

// The list comes through the hall page's own HTTP client: the hall loads no
// second one (libcurl and the TLS, LDAP and Kerberos libraries it brings).
TEST_F(NavigateManagerTest, TheListIsFetchedByThePagesHttpClientWithoutLoadingLibcurl) {
    TNavigationSite served({{1001, "演示房间", 10086, false, 1}});
    ASSERT_TRUE(served.Start());
    TDemoWebSite& site = served.Site();
    {
        TNavigateManager manager(view_, served.NavAddress(), host_);
        manager.Start();
        // The checks below need a fetch that has run to its end, so that the libraries it uses
        // have been loaded by then.
        ASSERT_TRUE(RunUntil([&] { return view_.entries.size() == 1; }));
    }
    site.Stop();
    // Without this check, the absence of libcurl would not show that the fetch went through the
    // page's client.
    EXPECT_TRUE(LibraryLoaded("libClientPageFetch"));
    EXPECT_FALSE(LibraryLoaded("libcurl"));
}

// A reply the worker has posted but the loop has not run yet finds the
// manager gone: it is dropped, the view untouched.
TEST_F(NavigateManagerTest, AReplyPostedBeforeTheManagerWasFreedIsDropped) {
    TNavigationSite served({{1001, "演示房间", 10086, false, 1}});
    ASSERT_TRUE(served.Start());
    TDemoWebSite& site = served.Site();
    {
        TNavigateManager manager(view_, served.NavAddress(), host_);
        manager.Start();
        // Does not use RunUntil, which would run the posted call and deliver the reply while the
        // manager is still alive.
        ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return host_.posted > 0; }, 5000));
    }
    // The queued call runs only now, after the manager's end, and must notice that without
    // touching the manager or the view.
    host_.host.RunPending();
    EXPECT_TRUE(view_.count.empty());
    EXPECT_TRUE(view_.entries.empty());
    site.Stop();
}

}  // namespace

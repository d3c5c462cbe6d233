/*
 * Runs the download service against a local HTTP server and a host that records posted messages,
 * then checks the messages, files and job ids. A job posts BEGIN, growing PROGRESS values and
 * FINISHED, or ERROR on failure, with its id in WParam. Data is gathered in a .tmp file in the
 * save folder, and the target changes only on success. Because workers run beside the test, the
 * tests wait for a message before they look at files, and use CancelDownload or the release of the
 * service to be sure that a worker has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Common/DownloadInterfaces.h"
#include "Corvane/Download/DownLoadService.h"
#include "RecordingHost.h"
#include "TestHttpServer.h"
#include "tests/support/TempFolder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using TMessages = TRecordingHost::TMessages;

constexpr WindowHandle Window = 0x5A17;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> TemporaryFilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".tmp")
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Keeps the order of posting, so the result can be read as the history of one job even when
// several ran at once.
TMessages ForJob(const TMessages& all, std::uint32_t id) {
    TMessages mine;
    std::copy_if(all.begin(), all.end(), std::back_inserter(mine),
                 [id](const PostedMessage& m) { return m.WParam == id; });
    return mine;
}

std::size_t Count(const TMessages& messages, std::uint32_t msg) {
    return std::count_if(messages.begin(), messages.end(),
                         [msg](const PostedMessage& m) { return m.Msg == msg; });
}

bool Has(const TMessages& all, std::uint32_t id, std::uint32_t msg) {
    return Count(ForJob(all, id), msg) > 0;
}

class DownloadServiceTest : public ::testing::Test {
protected:
    std::uint32_t Add(const std::string& fileName, const std::string& saveDir, const std::string& url) {
        auto task = MakeDownloadTask(Window, fileName, saveDir, url);
        EXPECT_TRUE(task);
        return service_->AddDownload(*task);
    }
    std::uint32_t AddInFolder(const std::string& fileName, const std::string& path) {
        return Add(fileName, folder_.Path(), server_.Url(path));
    }
    // The predicate searches the whole record it is given, so a message posted before this call
    // counts as well.
    bool WaitFor(std::uint32_t id, std::uint32_t msg) {
        return host_.WaitFor([&](const TMessages& all) { return Has(all, id, msg); });
    }
    // Returns once the job's worker has ended, whatever its state.
    void WaitUntilEnded(std::uint32_t id) { service_->CancelDownload(id); }

    TRecordingHost host_;
    TTempFolder folder_;
    TTestHttpServer server_;
    // Declared last and so destroyed first: releasing the service joins its workers, which still
    // use the host, the folder and the server above.
    TInterfacePtr<IDownLoadService> service_ =
        TInterfacePtr<IDownLoadService>::Adopt(NewDownLoadService(host_));
};

// ---- a complete download

struct FetchCase {
    const char* Name;
    std::string Path;         // what is fetched
    std::string ContentPath;  // the server path whose bytes arrive
    std::size_t Size;
    // This is 0 when the size is not known in advance: the chunked case announces 0 although 50000
    // bytes arrive.
    std::int64_t Announced;  // LParam of BEGIN
};

class DownloadFetchTest : public DownloadServiceTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(DownloadFetchTest, PostsBeginProgressFinishedInOrderAndReplacesTheTarget) {
    const FetchCase& c = GetParam();
    const fs::path target = folder_ / "update.exe";
    // An existing target makes the test cover replacement, not just creation.
    WriteFile(target, "old version");

    const std::uint32_t id = AddInFolder("update.exe", c.Path);
    ASSERT_TRUE(WaitFor(id, WM_DOWNLOAD_FINISHED));

    const TMessages messages = host_.Messages();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages.front().Msg, WM_DOWNLOAD_BEGIN);
    EXPECT_EQ(messages.front().LParam, c.Announced);
    EXPECT_EQ(messages.back().Msg, WM_DOWNLOAD_FINISHED);
    EXPECT_EQ(messages.back().LParam, 0);
    // Starting at 0 with a strict comparison also settles the empty file: a progress message of 0
    // would fail, so BEGIN is followed directly by FINISHED, and last remains 0, which equals the
    // size.
    std::intptr_t last = 0;
    for (std::size_t i = 1; i + 1 < messages.size(); ++i) {
        EXPECT_EQ(messages[i].Msg, WM_DOWNLOAD_PROGRESS) << "message " << i;
        EXPECT_GT(messages[i].LParam, last) << "progress goes forward";
        last = messages[i].LParam;
    }
    EXPECT_EQ(last, static_cast<std::intptr_t>(c.Size)) << "the last progress is the whole file";
    for (const PostedMessage& m : messages) {
        EXPECT_EQ(m.Window, Window);
        EXPECT_EQ(m.WParam, id);
    }

    // Both checks run without waiting for the worker's end, so the target must be in place and the
    // temporary file gone by the time FINISHED is posted.
    EXPECT_EQ(ReadFile(target), TTestHttpServer::Content(c.ContentPath, c.Size));
    EXPECT_TRUE(TemporaryFilesIn(folder_.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Transfers, DownloadFetchTest,
    ::testing::Values(FetchCase{"announced", "/file/300000", "/file/300000", 300000, 300000},
                      FetchCase{"redirected", "/redirect/70000", "/file/70000", 70000, 70000},
                      FetchCase{"unannounced", "/chunked/50000", "/chunked/50000", 50000, 0},
                      FetchCase{"empty", "/file/0", "/file/0", 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- failures

struct FailureCase {
    const char* Name;
    std::string Path;
    TDownloadLimits Limits;
};

// Limits a test reaches quickly: 1 MiB, and 100 bytes per second over a second.
constexpr TDownloadLimits SmallLimits{1 << 20, 100, 1};

class DownloadFailureTest : public DownloadServiceTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DownloadFailureTest, PostsErrorOnceAndLeavesTheTargetUntouched) {
    const fs::path target = folder_ / "update.exe";
    WriteFile(target, "old version");
    // Replaces the fixture's service before a job is started, so only the limits differ from the
    // other tests.
    service_ = TInterfacePtr<IDownLoadService>::Adopt(NewDownLoadService(host_, GetParam().Limits));

    const std::uint32_t id = AddInFolder("update.exe", GetParam().Path);
    ASSERT_TRUE(WaitFor(id, WM_DOWNLOAD_ERROR));
    // Seeing ERROR does not prove that the worker is done. Waiting for its end makes sure that a
    // second message or a leftover file would show up in the checks below.
    WaitUntilEnded(id);

    const TMessages messages = host_.Messages();
    EXPECT_EQ(Count(messages, WM_DOWNLOAD_ERROR), 1u);
    EXPECT_EQ(Count(messages, WM_DOWNLOAD_FINISHED), 0u);
    EXPECT_EQ(messages.back().Msg, WM_DOWNLOAD_ERROR);
    EXPECT_EQ(messages.back().WParam, id);
    EXPECT_EQ(messages.back().LParam, 0);
    EXPECT_EQ(ReadFile(target), "old version");
    // Nothing resumes from a partial file, so it is not left behind.
    EXPECT_TRUE(TemporaryFilesIn(folder_.Path()).empty());
}

// The size 1048577 is one byte more than the 1 MiB of SmallLimits (1 << 20 is 1048576), so the
// announced length alone is already too much.
INSTANTIATE_TEST_SUITE_P(Transfers, DownloadFailureTest,
                         ::testing::Values(FailureCase{"not_found", "/missing/update.exe", {}},
                                           FailureCase{"dropped_connection", "/drop/100000", {}},
                                           FailureCase{"redirect_to_file", "/to-file", {}},
                                           FailureCase{"announced_beyond_the_limit", "/file/1048577",
                                                       SmallLimits},
                                           FailureCase{"endless_body", "/endless", SmallLimits},
                                           FailureCase{"trickling_server", "/trickle", SmallLimits}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DownloadServiceTest, BodiesUpToTheLimitArrive) {
    service_ = TInterfacePtr<IDownLoadService>::Adopt(NewDownLoadService(host_, SmallLimits));
    // Exactly 1048576 bytes, the limit itself, which must still be accepted; one byte more is a
    // failure case above.
    const std::uint32_t id = AddInFolder("update.exe", "/file/1048576");
    ASSERT_TRUE(WaitFor(id, WM_DOWNLOAD_FINISHED));
    EXPECT_EQ(ReadFile(folder_ / "update.exe"), TTestHttpServer::Content("/file/1048576", 1 << 20));
}

TEST_F(DownloadServiceTest, UncreatableTemporaryFilePostsError) {
    // A folder cannot be made below a file, whoever runs the test.
    WriteFile(folder_ / "plain", "a file");
    const std::string saveDir = folder_ / "plain/sub";

    const std::uint32_t id = Add("update.exe", saveDir, server_.Url("/file/10"));
    ASSERT_TRUE(WaitFor(id, WM_DOWNLOAD_ERROR));
    WaitUntilEnded(id);

    const TMessages messages = host_.Messages();
    // ERROR is the only message: without a file to write to, the job never gets as far as BEGIN.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Msg, WM_DOWNLOAD_ERROR);
    // The job has left the list: the same address starts a new one.
    EXPECT_NE(Add("update.exe", saveDir, server_.Url("/file/10")), id);
}

TEST_F(DownloadServiceTest, TaskWithoutTerminatorPostsErrorAndStartsNothing) {
    // The task is valid at first. Filling every byte of FileName then removes its terminating
    // zero, so the field has no end and no text can be read from it.
    TDownloadTask task = *MakeDownloadTask(Window, "update.exe", folder_.Path(), server_.Url("/file/10"));
    std::fill(std::begin(task.FileName), std::end(task.FileName), 'x');

    const std::uint32_t id = service_->AddDownload(task);
    ASSERT_TRUE(WaitFor(id, WM_DOWNLOAD_ERROR));
    WaitUntilEnded(id);
    // The refusal still comes with an id and is reported by message, so a caller handles it like a
    // failed transfer.
    EXPECT_EQ(host_.Messages().size(), 1u);
    EXPECT_TRUE(fs::is_empty(folder_.Path()));
}

// ---- cancelling and ending

TEST_F(DownloadServiceTest, CancelInTheMiddlePostsNothingMoreAndReturnsAfterTheWorkerEnded) {
    const fs::path target = folder_ / "update.exe";
    WriteFile(target, "old version");
    const std::uint32_t id = AddInFolder("update.exe", "/stall/cancel");
    // Progress shows that part of the body has arrived, so the cancel meets a worker with an open
    // transfer and a temporary file on disk.
    ASSERT_TRUE(WaitFor(id, WM_DOWNLOAD_PROGRESS));
    ASSERT_EQ(TemporaryFilesIn(folder_.Path()).size(), 1u);

    service_->CancelDownload(id);

    // The worker has cleaned up and left the list before the call returned.
    EXPECT_TRUE(TemporaryFilesIn(folder_.Path()).empty());
    // Counted after the cancel returned, so messages posted before it are allowed and later ones
    // are not.
    const std::size_t posted = host_.Messages().size();
    // Another file: this job may well finish once the stall is released.
    EXPECT_NE(AddInFolder("other.exe", "/stall/cancel"), id);
    // The server has to be released before the service is reset, or the second job would be cut
    // off in its stall instead of being given the chance to finish.
    server_.ReleaseStalled();
    service_.Reset();  // joins the second job too

    // The second job posts to the same host, so its messages are filtered out first.
    const TMessages messages = ForJob(host_.Messages(), id);
    EXPECT_EQ(messages.size(), posted);
    EXPECT_EQ(Count(messages, WM_DOWNLOAD_ERROR), 0u);
    EXPECT_EQ(Count(messages, WM_DOWNLOAD_FINISHED), 0u);
    EXPECT_EQ(ReadFile(target), "old version");
}

TEST_F(DownloadServiceTest, CancellingAnUnknownIdDoesNothing) {
    const std::uint32_t id = AddInFolder("update.exe", "/file/1000");
    // Only one job exists, so this id belongs to none; the running download must go on to its
    // normal end.
    service_->CancelDownload(id + 100);
    ASSERT_TRUE(WaitFor(id, WM_DOWNLOAD_FINISHED));
    EXPECT_EQ(service_->PrepareService(), 0);
}

TEST_F(DownloadServiceTest, DestroyingTheServiceWithJobsRunningJoinsThemAndPostsNothingMore) {
    // Each job needs an address of its own, as a repeated one would only return the id of the
    // running job.
    std::vector<std::uint32_t> ids;
    for (const char* name : {"one", "two", "three"})
        ids.push_back(
            Add(std::string(name) + ".bin", folder_.Path(), server_.Url("/stall/" + std::string(name))));
    for (std::uint32_t id : ids)
        ASSERT_TRUE(WaitFor(id, WM_DOWNLOAD_PROGRESS));
    const std::size_t posted = host_.Messages().size();

    service_.Reset();

    // Checked while the server is still stalling: the release has to break off the transfers and
    // clean up by itself, not wait for the bodies to arrive.
    EXPECT_TRUE(fs::is_empty(folder_.Path())) << "no target and no temporary file";
    // Letting the server go on after the service has ended gives a late message the chance to
    // appear before the count is compared.
    server_.ReleaseStalled();
    const TMessages messages = host_.Messages();
    EXPECT_EQ(messages.size(), posted);
    EXPECT_EQ(Count(messages, WM_DOWNLOAD_ERROR) + Count(messages, WM_DOWNLOAD_FINISHED), 0u);
}

// ---- ids, names and folders

TEST_F(DownloadServiceTest, SameAddressWhileRunningGivesTheSameIdAndOtherJobsNewIncreasingOnes) {
    const std::uint32_t first = AddInFolder("a.bin", "/stall/a");
    const std::uint32_t second = AddInFolder("b.bin", "/stall/b");
    // Another file, same address: still the running job.
    EXPECT_EQ(AddInFolder("c.bin", "/stall/a"), first);
    EXPECT_EQ(AddInFolder("c.bin", "/stall/b"), second);
    const std::uint32_t third = AddInFolder("c.bin", "/stall/c");
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);

    // Cancelling by id reaches exactly that job.
    service_->CancelDownload(second);
    // The first job is still running and keeps its id, which shows that the cancel did not touch
    // it.
    EXPECT_EQ(AddInFolder("a.bin", "/stall/a"), first);
    const std::uint32_t again = AddInFolder("b.bin", "/stall/b");
    // Ids are not reused: the cancelled address starts a job numbered above the third, not under
    // its old id.
    EXPECT_GT(again, third);
    server_.ReleaseStalled();
    for (std::uint32_t id : {first, third, again})
        ASSERT_TRUE(WaitFor(id, WM_DOWNLOAD_FINISHED));
    EXPECT_FALSE(Has(host_.Messages(), second, WM_DOWNLOAD_FINISHED));
}

// Temporary names begin with the full file name, extension included. Built from the stem "a"
// alone, both jobs could end up writing to one file.
TEST_F(DownloadServiceTest, JobsForTargetsOfTheSameStemKeepSeparateTemporaryFiles) {
    const std::uint32_t exe = AddInFolder("a.exe", "/stall/exe");
    const std::uint32_t dll = AddInFolder("a.dll", "/stall/dll");
    // Both jobs must be in mid-transfer at once, or the folder would not show two temporary files.
    ASSERT_TRUE(WaitFor(exe, WM_DOWNLOAD_PROGRESS));
    ASSERT_TRUE(WaitFor(dll, WM_DOWNLOAD_PROGRESS));

    const std::vector<std::string> temporary = TemporaryFilesIn(folder_.Path());
    ASSERT_EQ(temporary.size(), 2u);
    for (const std::string& name : temporary)
        EXPECT_TRUE(name.starts_with("a.exe.") || name.starts_with("a.dll.")) << name;

    server_.ReleaseStalled();
    ASSERT_TRUE(WaitFor(exe, WM_DOWNLOAD_FINISHED));
    ASSERT_TRUE(WaitFor(dll, WM_DOWNLOAD_FINISHED));
    EXPECT_EQ(ReadFile(folder_ / "a.exe"),
              TTestHttpServer::Content("/stall/exe", TTestHttpServer::StallSize));
    EXPECT_EQ(ReadFile(folder_ / "a.dll"),
              TTestHttpServer::Content("/stall/dll", TTestHttpServer::StallSize));
    EXPECT_TRUE(TemporaryFilesIn(folder_.Path()).empty());
}

TEST_F(DownloadServiceTest, CreatesMissingSaveDirWithItsParents) {
    const fs::path saveDir = folder_ / "x/y/z";
    // The second case gives FileName as a full path that already contains the save folder; the
    // folder must not be put in front of it again.
    struct {
        std::string FileName;  // as the task gives it
        fs::path Expected;
        std::string Path;
    } cases[] = {
        {"update.exe", saveDir / "update.exe", "/file/500"},
        {(saveDir / "full.bin").string(), saveDir / "full.bin", "/file/600"},
    };
    for (const auto& c : cases) {
        const std::uint32_t id = Add(c.FileName, saveDir.string(), server_.Url(c.Path));
        ASSERT_TRUE(WaitFor(id, WM_DOWNLOAD_FINISHED)) << c.FileName;
        // Dropping the six characters of "/file/" leaves the size, so "/file/500" expects 500
        // bytes.
        EXPECT_EQ(ReadFile(c.Expected), TTestHttpServer::Content(c.Path, std::stoul(c.Path.substr(6))))
            << c.FileName;
    }
}

TEST(DownloadServiceFactoryTest, HandsOutOneReferenceToTheService) {
    TRecordingHost host;
    IDownLoadService* service = NewDownLoadService(host);
    ASSERT_NE(service, nullptr);
    // Query adds a reference of its own, which Reset gives back. The final Release then reaches 0
    // only if the factory handed out exactly one.
    auto asked = TInterfacePtr<IDownLoadService>::Query(service);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked.Get(), service);
    asked.Reset();
    EXPECT_EQ(service->Release(), 0);
}

}  // namespace
}  // namespace corvane

#pragma once
// The worker of one download job. It fetches the job's address into a
// temporary file beside the target and moves it over the target only when the
// transfer is complete, so a failed or cancelled download never loses the old
// file. It reports to the job's window by posted messages only, and tells the
// service when it has ended, whatever the outcome.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <thread>

#include "Corvane/Download/DownloadJob.h"
#include "Platform/Host/HostApplication.h"

namespace corvane {

class TDownloadTempFile;

class TDownLoadThread {
public:
    // Called on the worker thread as its last act, with the job's id.
    using TEndedCallback = std::function<void(std::uint32_t jobId)>;

    TDownLoadThread(TDownloadJob job, IHostApplication& host, TEndedCallback onEnded);
    // Cancels and waits when the worker still runs.
    ~TDownLoadThread();
    TDownLoadThread(const TDownLoadThread&) = delete;
    TDownLoadThread& operator=(const TDownLoadThread&) = delete;

    void Start();
    // Safe from any thread: the transfer stops at its next callback and the
    // job posts nothing more.
    void Cancel() { cancelled_ = true; }
    // Waits until the worker has ended. Called by the owner only.
    void Join();

    const TDownloadJob& Job() const { return job_; }

    // The file a job produces: its FileName, taken inside its SaveDir when relative.
    static std::filesystem::path TargetPath(const TDownloadJob& job);

private:
    void Execute();
    void Download();
    bool OnData(TDownloadTempFile& file, std::string_view data, std::int64_t announced);
    bool KeepGoing();
    void Begin(std::int64_t announced);
    void ReportProgress();
    void Post(std::uint32_t msg, std::intptr_t lParam);

    const TDownloadJob job_;
    IHostApplication& host_;
    TEndedCallback onEnded_;
    std::atomic<bool> cancelled_{false};
    // Used on the worker thread only.
    bool begun_ = false;
    std::int64_t received_ = 0;
    std::int64_t reported_ = 0;
    std::thread thread_;
};

}  // namespace corvane

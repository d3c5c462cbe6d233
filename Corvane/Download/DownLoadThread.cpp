/*
 * Runs one download job on its own thread: the body goes into a temporary file, which replaces the
 * target only after a complete transfer. Start launches Execute, which wraps Download and then
 * hands the job's id to onEnded_. While the transfer runs it calls back into OnData and KeepGoing,
 * which post the begin message and then progress. Cancel only sets an atomic flag, and the worker
 * tests it before it posts an outcome.
 */
#include "Corvane/Download/DownLoadThread.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "Common/DownloadInterfaces.h"
#include "Corvane/Download/DownloadTempFile.h"
#include "Corvane/Download/HttpDownload.h"
#include "Platform/Base/Paths.h"

namespace corvane {

TDownLoadThread::TDownLoadThread(TDownloadJob job, IHostApplication& host, TEndedCallback onEnded)
    : job_(std::move(job)), host_(host), onEnded_(std::move(onEnded)) {}

TDownLoadThread::~TDownLoadThread() {
    // Cancel comes first, or Join would wait for the whole transfer.
    Cancel();
    Join();
}

void TDownLoadThread::Start() {
    thread_ = std::thread([this] { Execute(); });
}

void TDownLoadThread::Join() {
    // Not joinable when never started or already joined, so a repeated Join does nothing.
    if (thread_.joinable())
        thread_.join();
}

std::filesystem::path TDownLoadThread::TargetPath(const TDownloadJob& job) {
    std::filesystem::path file(ToPlatformPath(job.FileName));
    if (file.is_absolute() || job.SaveDir.empty())
        return file;
    return std::filesystem::path(ToPlatformPath(job.SaveDir)) / file;
}

void TDownLoadThread::Execute() {
    try {
        Download();
    } catch (...) {
        // Nothing may escape a worker; the window learns of the failure.
        if (!cancelled_)
            Post(WM_DOWNLOAD_ERROR, 0);
    }
    onEnded_(job_.Id);
}

void TDownLoadThread::Download() {
    const std::filesystem::path target = TargetPath(job_);
    if (!job_.SaveDir.empty()) {
        // A folder that cannot be made shows up as a file that cannot be created.
        std::error_code ignored;
        std::filesystem::create_directories(ToPlatformPath(job_.SaveDir), ignored);
    }
    std::optional<TDownloadTempFile> file = TDownloadTempFile::CreateBeside(target, job_.Id);
    if (!file) {
        if (!cancelled_)
            Post(WM_DOWNLOAD_ERROR, 0);
        return;
    }

    THttpDownload http(job_.Url, job_.Limits);
    const THttpDownload::TResult result = http.Run({
        [&](std::string_view data, std::int64_t announced) { return OnData(*file, data, announced); },
        [this] { return KeepGoing(); },
    });
    // The file of an unfinished transfer goes with `file`.
    if (cancelled_)
        return;
    if (result != THttpDownload::TResult::Done) {
        Post(WM_DOWNLOAD_ERROR, 0);
        return;
    }
    Begin(-1);  // an empty body never announced itself
    // Posts the bytes that arrived after the last KeepGoing, so the final count precedes the
    // finished message.
    ReportProgress();
    // The last point at which a cancel still keeps the old target file.
    if (cancelled_)
        return;
    if (!file->CommitTo(target)) {
        Post(WM_DOWNLOAD_ERROR, 0);
        return;
    }
    Post(WM_DOWNLOAD_FINISHED, 0);
}

bool TDownLoadThread::OnData(TDownloadTempFile& file, std::string_view data, std::int64_t announced) {
    if (cancelled_)
        return false;
    Begin(announced);
    if (!file.Write(data))
        return false;
    received_ += static_cast<std::int64_t>(data.size());
    return true;
}

bool TDownLoadThread::KeepGoing() {
    if (cancelled_)
        return false;
    ReportProgress();
    return true;
}

void TDownLoadThread::Begin(std::int64_t announced) {
    // The exchange lets only the first call through, so the message goes out once per job.
    if (std::exchange(begun_, true))
        return;
    // An unknown length, -1, is sent as 0.
    Post(WM_DOWNLOAD_BEGIN, static_cast<std::intptr_t>(std::max<std::int64_t>(announced, 0)));
}

void TDownLoadThread::ReportProgress() {
    // With 4096 bytes received and 4096 already reported, nothing is posted.
    if (!begun_ || received_ == reported_)
        return;
    reported_ = received_;
    Post(WM_DOWNLOAD_PROGRESS, static_cast<std::intptr_t>(received_));
}

void TDownLoadThread::Post(std::uint32_t msg, std::intptr_t lParam) {
    host_.PostMessage(job_.NotifyWnd, msg, job_.Id, lParam);
}

}  // namespace corvane

#include "Corvane/Download/DownLoadService.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

#include "Corvane/Download/DownLoadThread.h"
#include "Platform/Base/CurlLibrary.h"

namespace corvane {
namespace {

std::optional<TDownloadJob> JobFromTask(const TDownloadTask& task) {
    std::optional<std::string> fileName = DownloadTaskText(task.FileName);
    std::optional<std::string> saveDir = DownloadTaskText(task.SaveDir);
    std::optional<std::string> url = DownloadTaskText(task.Url);
    if (!fileName || !saveDir || !url)
        return std::nullopt;
    TDownloadJob job;
    job.NotifyWnd = task.NotifyWnd;
    job.FileName = std::move(*fileName);
    job.SaveDir = std::move(*saveDir);
    job.Url = std::move(*url);
    return job;
}

}  // namespace

TDownLoadService::TDownLoadService(IHostApplication& host, TDownloadLimits limits)
    : host_(host), limits_(limits) {
    // Counted by libcurl: balanced by the destructor, on the same thread.
    // The library is loaded here, when a download service is first made.
    if (const TCurlLibrary* curl = TCurlLibrary::Get())
        curl->GlobalInit(CURL_GLOBAL_DEFAULT);
}

TDownLoadService::~TDownLoadService() {
    std::vector<std::shared_ptr<TDownLoadThread>> running;
    {
        std::lock_guard lock(mutex_);
        running.swap(jobs_);
    }
    for (auto& worker : running)
        worker->Cancel();
    for (auto& worker : running)
        worker->Join();
    running.clear();
    ReapEnded();
    if (const TCurlLibrary* curl = TCurlLibrary::Get())
        curl->GlobalCleanup();
}

std::uint32_t TDownLoadService::NextId() {
    if (++lastId_ == 0)
        ++lastId_;
    return lastId_;
}

std::uint32_t TDownLoadService::AddDownload(TDownloadTask task) {
    ReapEnded();
    std::optional<TDownloadJob> job = JobFromTask(task);
    std::lock_guard lock(mutex_);
    if (job) {
        for (const auto& worker : jobs_) {
            if (worker->Job().Url == job->Url)
                return worker->Job().Id;
        }
    }
    const std::uint32_t id = NextId();
    if (!job) {
        host_.PostMessage(task.NotifyWnd, WM_DOWNLOAD_ERROR, id, 0);
        return id;
    }
    job->Id = id;
    job->Limits = limits_;
    auto worker = std::make_shared<TDownLoadThread>(std::move(*job), host_,
                                                    [this](std::uint32_t ended) { OnJobEnded(ended); });
    try {
        worker->Start();
    } catch (const std::system_error&) {
        // No thread for the job: it fails like a job whose file cannot be made.
        host_.PostMessage(task.NotifyWnd, WM_DOWNLOAD_ERROR, id, 0);
        return id;
    }
    // Still under the lock, so a worker that ends at once finds its job listed.
    jobs_.push_back(std::move(worker));
    return id;
}

void TDownLoadService::CancelDownload(std::uint32_t id) {
    std::shared_ptr<TDownLoadThread> worker;
    {
        std::lock_guard lock(mutex_);
        auto it = std::find_if(jobs_.begin(), jobs_.end(),
                               [id](const auto& running) { return running->Job().Id == id; });
        if (it != jobs_.end()) {
            worker = *it;
            worker->Cancel();
        }
    }
    // Outside the lock: the worker takes it to leave the list as it ends.
    if (worker)
        worker->Join();
    ReapEnded();
}

void TDownLoadService::OnJobEnded(std::uint32_t id) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(jobs_.begin(), jobs_.end(),
                           [id](const auto& running) { return running->Job().Id == id; });
    if (it == jobs_.end())
        return;  // taken out by the service's destruction, which joins it itself
    ended_.push_back(std::move(*it));
    jobs_.erase(it);
}

void TDownLoadService::ReapEnded() {
    std::vector<std::shared_ptr<TDownLoadThread>> ended;
    {
        std::lock_guard lock(mutex_);
        ended.swap(ended_);
    }
    for (auto& worker : ended)
        worker->Join();
}

IDownLoadService* NewDownLoadService(IHostApplication& host, TDownloadLimits limits) noexcept {
    try {
        auto* service = new TDownLoadService(host, limits);
        service->AddRef();
        return service;
    } catch (...) {
        return nullptr;
    }
}

}  // namespace corvane

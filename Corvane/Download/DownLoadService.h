#pragma once
// The engine library's download service: each job runs on its own worker
// thread and reports to the window named in its task by posted messages.
// Interface methods run on the host's main thread; workers only touch the job
// list under its lock, and every worker is joined before the service goes.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "Common/DownloadInterfaces.h"
#include "Corvane/Download/DownloadLimits.h"
#include "Platform/Base/Interface.h"
#include "Platform/Host/HostApplication.h"

namespace corvane {

class TDownLoadThread;

class TDownLoadService final : public TInterfacedObject<IDownLoadService> {
public:
    // `host` carries the messages to the windows and outlives the service.
    explicit TDownLoadService(IHostApplication& host, TDownloadLimits limits = {});

    std::int32_t PrepareService() override { return 0; }
    // A task whose texts lack their terminator gets a new id and
    // WM_DOWNLOAD_ERROR at once.
    std::uint32_t AddDownload(TDownloadTask task) override;
    void CancelDownload(std::uint32_t id) override;

private:
    ~TDownLoadService() override;

    // On the worker's thread, as its last act.
    void OnJobEnded(std::uint32_t id);
    // Joins and frees the workers that have ended.
    void ReapEnded();
    std::uint32_t NextId();

    IHostApplication& host_;
    const TDownloadLimits limits_;
    std::mutex mutex_;                                     // guards jobs_, ended_ and lastId_
    std::vector<std::shared_ptr<TDownLoadThread>> jobs_;   // running, oldest first
    std::vector<std::shared_ptr<TDownLoadThread>> ended_;  // ended, not yet joined
    std::uint32_t lastId_ = 0;
};

// For the library's export "CreateDownLoadService": a new service on `host`
// holding one reference for the caller, or nullptr when it cannot be made.
IDownLoadService* NewDownLoadService(IHostApplication& host, TDownloadLimits limits = {}) noexcept;

}  // namespace corvane

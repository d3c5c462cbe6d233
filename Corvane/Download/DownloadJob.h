#pragma once
// One download as the service keeps it: fixed when the job is created.

#include <cstdint>
#include <string>

#include "Corvane/Download/DownloadLimits.h"
#include "Platform/Host/HostApplication.h"

namespace corvane {

struct TDownloadJob {
    std::uint32_t Id = 0;
    WindowHandle NotifyWnd = 0;
    std::string FileName;
    std::string SaveDir;
    std::string Url;
    TDownloadLimits Limits;
};

}  // namespace corvane

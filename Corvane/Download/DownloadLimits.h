#pragma once
// What one download may take: a body that never ends would fill the disk, and
// a server that trickles bytes would hold a worker for ever.

#include <cstdint>

namespace corvane {

struct TDownloadLimits {
    // Far above the program's own updates; a body that announces more is
    // refused at once, one that grows beyond it while arriving is cut off.
    std::int64_t MaxBytes = std::int64_t{256} << 20;
    // Slower than this many bytes per second over LowSpeedSeconds is a stall.
    long LowSpeedBytesPerSecond = 1024;
    long LowSpeedSeconds = 30;
};

}  // namespace corvane

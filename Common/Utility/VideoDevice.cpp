/*
 * Tells whether the machine has a camera by going through the device folder and asking each video
 * node, through V4L2, whether it can capture. The search ends at the first hit.
 */
#include "Common/Utility/VideoDevice.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

bool IsVideoNodeName(const std::string& name) {
    constexpr std::string_view prefix = "video";
    // Digits must follow the prefix: "video0" passes, "video" and "video0a" do not.
    return name.size() > prefix.size() && name.starts_with(prefix) &&
           std::all_of(name.begin() + prefix.size(), name.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

bool IsV4l2CaptureDevice(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    v4l2_capability caps{};
    bool ok = ::ioctl(fd, VIDIOC_QUERYCAP, &caps) == 0;
    ::close(fd);
    if (!ok)
        return false;
    // With V4L2_CAP_DEVICE_CAPS set, capabilities describes the whole device and device_caps just
    // the opened node, so a camera's metadata node is not taken for a capture node.
    std::uint32_t flags = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
    return (flags & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE)) != 0;
}

bool HasVideoDevice(const TVideoDeviceProbe& probe) {
    const auto& isCapture = probe.IsCaptureDevice ? probe.IsCaptureDevice : IsV4l2CaptureDevice;
    std::error_code ec;
    // A missing or unreadable folder sets ec, which ends the loop and gives false instead of
    // throwing.
    for (std::filesystem::directory_iterator it(probe.DeviceFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
        // The name is tested first, so unrelated devices are never opened.
        if (IsVideoNodeName(it->path().filename().string()) && isCapture(it->path().string()))
            return true;
    }
    return false;
}

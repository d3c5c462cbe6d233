#pragma once
// Whether the machine has a camera: a video capture device among the V4L2
// device nodes ("/dev/video0", ...).

#include <functional>
#include <string>

struct TVideoDeviceProbe {
    // The folder that holds the device nodes.
    std::string DeviceFolder = "/dev";
    // Whether the node at a path is a video capture device.
    std::function<bool(const std::string& path)> IsCaptureDevice;
};

// True when the node at `path` answers the V4L2 capability query as a video
// capture device (single- or multi-planar).
bool IsV4l2CaptureDevice(const std::string& path);

// True when a node named "video<number>" in the probe's folder is a capture
// device (IsV4l2CaptureDevice when the probe gives no test of its own).
bool HasVideoDevice(const TVideoDeviceProbe& probe = {});

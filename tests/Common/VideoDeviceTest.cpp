/*
 * Checks that HasVideoDevice picks the entries of a folder named "video" plus a number and asks a
 * replaceable function whether one of them is a capture device. Temporary folders take the place
 * of the device folder, so no camera is needed.
 */
#include "Common/Utility/VideoDevice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "tests/support/TempFolder.h"

TEST(VideoDevice, LooksOnlyAtVideoNodes) {
    TTempFolder dev;
    for (const char* name : {"video0", "video12", "videoX", "vbi0", "video", "null"})
        std::ofstream(dev / name) << "";

    // Answering false each time keeps the search going, so the set ends up holding every path that
    // was asked about.
    std::set<std::string> asked;
    TVideoDeviceProbe probe{dev.Path(), [&](const std::string& path) {
                                asked.insert(path);
                                return false;
                            }};
    EXPECT_FALSE(HasVideoDevice(probe));
    EXPECT_EQ(asked, (std::set<std::string>{dev / "video0", dev / "video12"}));

    probe.IsCaptureDevice = [&](const std::string& path) { return path == dev / "video12"; };
    EXPECT_TRUE(HasVideoDevice(probe));
}

TEST(VideoDevice, NoNodesNoDevice) {
    TTempFolder dev;
    auto yes = [](const std::string&) { return true; };
    EXPECT_FALSE(HasVideoDevice({dev.Path(), yes}));
    EXPECT_FALSE(HasVideoDevice({dev / "missing", yes}));
}

TEST(VideoDevice, TheRealProbeRejectsWhatIsNoCamera) {
    TTempFolder dev;
    std::ofstream(dev / "video0") << "not a device";
    EXPECT_FALSE(IsV4l2CaptureDevice(dev / "video0"));
    // A node that exists and can be opened, yet does not answer as a video device.
    EXPECT_FALSE(IsV4l2CaptureDevice("/dev/null"));
    EXPECT_FALSE(IsV4l2CaptureDevice(dev / "missing"));
    EXPECT_FALSE(HasVideoDevice({dev.Path(), nullptr}));
}

// The program's media parts load the media module when a room first asks for
// an engine or the sound devices, never before; without the module the video
// windows get no engine and the sound windows no devices, with the reason.

#include "Client/ClientUI/Audio/MediaParts.h"
#include "CorvaneTestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/Base/IniFile.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Host/ManualHost.h"
#include "Platform/Media/Devices/CameraDevices.h"
#include "Platform/Media/Devices/SyntheticSources.h"
#include "Platform/Media/Mixer/MixerDriver.h"
#include "Platform/Media/Wave/WaveBackend.h"
#include "tests/support/TempFolder.h"

using namespace corvane;

namespace {

// Checks when the media parts load their module and what they hand out with and without it. Taking
// the engine factory loads nothing; the first request for an engine or for the devices does. The
// devices can be asked either way: with the module they list the synthetic sources, without it
// their lists are empty and they carry the reason. The second test follows device choices from the
// stored settings into the opened media.
bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(MediaPartsTest, TheModuleLoadsWithTheFirstEngineOrDevicesAndItsAbsenceIsSaid) {
    TGuiHarness gui;
    TTempFolder empty;
    struct TCase {
        const char* name;
        std::string moduleFolder;
        bool devicesFirst;
        bool withModule;
    };
    // Both orders run against both folders because either request may be the one that loads. The
    // temporary folder holds no module, yet serves as the program folder in each case, so
    // ProgramFolder does not depend on where the module is looked for.
    const std::vector<TCase> cases = {
        {"the program folder's module, an engine first", CORVANE_PROGRAM_DIR, false, true},
        {"the program folder's module, the devices first", CORVANE_PROGRAM_DIR, true, true},
        {"a folder without it, an engine first", empty.Path(), false, false},
        {"a folder without it, the devices first", empty.Path(), true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TManualHost host;
        TMediaParts parts(host, c.moduleFolder, empty.Path() + "/", empty / "registry.ini");
        media::AVEngineFactory engines = parts.Engines();
        EXPECT_FALSE(parts.Loaded());

        std::unique_ptr<media::IAVEngine> engine;
        if (!c.devicesFirst)
            engine = engines(media::TAVIdentity{.UserId = 10001});
        const TAudioDevices& devices = parts.Devices();
        if (c.devicesFirst)
            engine = engines(media::TAVIdentity{.UserId = 10001});
        // True without the module as well: it tells that loading was tried, while NoModule() tells
        // whether it failed and why.
        EXPECT_TRUE(parts.Loaded());
        EXPECT_EQ(devices.ProgramFolder, empty.Path() + "/");
        // Fatal checks, because the lines below call through these pointers; without the module
        // they still point to devices, with nothing to list.
        ASSERT_NE(devices.Mixer, nullptr);
        ASSERT_NE(devices.Wave, nullptr);
        ASSERT_NE(devices.Cameras, nullptr);
        if (c.withModule) {
            EXPECT_NE(engine, nullptr);
            EXPECT_EQ(parts.NoModule(), "");
            EXPECT_TRUE(Has(devices.Wave->InputDeviceNames(), media::kSyntheticToneName));
            EXPECT_TRUE(Has(devices.Cameras->Names(), media::kSyntheticCameraName));
        } else {
            EXPECT_EQ(engine, nullptr);
            EXPECT_NE(parts.NoModule().find("libClientMedia.so"), std::string::npos) << parts.NoModule();
            EXPECT_EQ(devices.NoSoundServer,
                      "未连接到声音服务器，音量调节不可用（" + parts.NoModule() + "）");
            EXPECT_EQ(devices.Mixer->GetNumDevs(), 0u);
            EXPECT_TRUE(devices.Wave->InputDeviceNames().empty());
            EXPECT_TRUE(devices.Wave->OutputDeviceNames().empty());
            EXPECT_TRUE(devices.Cameras->Names().empty());
        }
        // Asked again, the same devices.
        EXPECT_EQ(&parts.Devices(), &devices);
        engine.reset();
    }
}

TEST(MediaPartsTest, TheMediaOpensTheStoredDevicesAndFollowsNewChoices) {
    TGuiHarness gui;
    TTempFolder folder;
    TManualHost host;
    TIniFile ini(folder / "AVSet.ini");
    // Written before the parts start the media, which reads it then: -1 switches the camera off.
    // No microphone index is stored yet, so the opened microphone's name is empty.
    ini.WriteInteger("AVSet", "VideoDrvIndex", -1);
    TMediaParts parts(host, CORVANE_PROGRAM_DIR, folder.Path() + "/", folder / "registry.ini");
    const TAudioDevices& devices = parts.Devices();
    ASSERT_EQ(parts.NoModule(), "");
    EXPECT_TRUE(parts.OpenedDevices().CameraOff) << "read when the media starts";
    EXPECT_EQ(parts.OpenedDevices().Microphone, "");

    const std::vector<std::string> inputs = devices.Wave->InputDeviceNames();
    const auto tone = std::find(inputs.begin(), inputs.end(), media::kSyntheticToneName);
    ASSERT_NE(tone, inputs.end());
    const std::vector<std::string> cameras = devices.Cameras->Names();
    const auto synthetic = std::find(cameras.begin(), cameras.end(), media::kSyntheticCameraName);
    ASSERT_NE(synthetic, cameras.end());
    // The file stores positions in the device lists, while the opened settings carry names: a tone
    // that is third in inputs is stored as 2 and comes back as kSyntheticToneName. The searches
    // are asserted first, as a missing name would give a position one past the end.
    ini.WriteInteger("AVSet", "VideoDrvIndex", static_cast<int>(synthetic - cameras.begin()));
    ini.WriteInteger("AVSet", "AudioInDrvIndex", static_cast<int>(tone - inputs.begin()));
    ini.WriteInteger("AVSet", "AudioOutDrvIndex", -1);
    // No message loop runs between this report and the reading below, so the new choices have to
    // be applied within the call. The output's -1 turns PlayAudio off.
    ReportChoicesChanged(devices);
    const media::TMediaSettings opened = parts.OpenedDevices();
    EXPECT_EQ(opened.Camera, media::kSyntheticCameraName) << "applied when changed";
    EXPECT_FALSE(opened.CameraOff);
    EXPECT_EQ(opened.Microphone, media::kSyntheticToneName);
    EXPECT_FALSE(opened.PlayAudio);
}

}  // namespace

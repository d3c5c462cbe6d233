// The program's media parts as a room opening uses them: the room's sound
// strip on the parts' devices, with device choices stored in "AVSet.ini",
// maps the media module with its mixer but not the engine's half
// (libClientMediaEngine.so, Qt Multimedia, libvpx); the first engine, which a
// video window makes for the first microphone it shows, maps it and opens
// the stored choices. A process of its own: what is mapped is the process's.

#include "Client/ClientUI/Audio/MediaParts.h"
#include "CorvaneTestPaths.h"

#include <gtest/gtest.h>

#include <set>

#include "Client/ClientUI/Audio/ControlFrame.h"
#include "Platform/Base/IniFile.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Host/ManualHost.h"
#include "tests/support/LoadedLibraries.h"
#include "tests/support/ShippedSkinModule.h"
#include "tests/support/TempFolder.h"

using namespace corvane;

namespace {

const std::set<std::string> kModule = {"libClientMedia.so"};
const std::set<std::string> kEngineHalf = {"libClientMediaEngine.so", "libQt6Multimedia.so", "libvpx.so"};

TEST(MediaPartsFirstUseTest, TheRoomsSoundStripMapsTheMixerOnlyAndTheFirstEngineTheRest) {
    TGuiHarness gui;
    test_support::TShippedSkinModule skin;
    TTempFolder folder;
    TIniFile ini(folder / "AVSet.ini");
    ini.WriteInteger("AVSet", "VideoDrvIndex", -1);
    ini.WriteInteger("AVSet", "AudioInDrvIndex", -1);
    TManualHost host;
    TMediaParts parts(host, CORVANE_PROGRAM_DIR, folder.Path() + "/", folder / "registry.ini");
    media::AVEngineFactory engines = parts.Engines();
    ASSERT_EQ(LoadedLibraries(kModule), std::set<std::string>()) << "before the room";

    TframeControl strip(nullptr, skin.Skin(), parts.Devices());
    ASSERT_EQ(parts.NoModule(), "");
    EXPECT_EQ(LoadedLibraries(kModule), kModule) << "with the room's sound strip";
    EXPECT_EQ(LoadedLibraries(kEngineHalf), std::set<std::string>()) << "with the room's sound strip";

    std::unique_ptr<media::IAVEngine> engine = engines(media::TAVIdentity{.UserId = 10001});
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(LoadedLibraries(kEngineHalf), kEngineHalf) << "with the first engine";
    const media::TMediaSettings opened = parts.OpenedDevices();
    EXPECT_TRUE(opened.CameraOff);
    EXPECT_TRUE(opened.MicrophoneOff);
    engine.reset();
}

}  // namespace

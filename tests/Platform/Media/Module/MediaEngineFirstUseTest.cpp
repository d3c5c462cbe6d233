// The media module hands out its mixer, wave devices and cameras without its
// heavy half: our engine with libvpx and Qt Multimedia map only when the hub
// is made or a device is first used. A module without its heavy half beside
// it keeps its mixer and gives no hub, devices or sounds. A process of its
// own: what is mapped is the process's.

#include "CorvaneTestPaths.h"
#include "Platform/Media/Module/MediaModuleLoader.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <filesystem>
#include <set>

#include "Platform/Host/QtHost.h"
#include "Platform/Media/Devices/SyntheticSources.h"
#include "Platform/Media/Mixer/MixerTypes.h"
#include "Platform/Media/Module/MediaModule.h"
#include "tests/support/LoadedLibraries.h"
#include "tests/support/TempFolder.h"

namespace corvane::media {
namespace {

namespace fs = std::filesystem;

// The heavy half and the libraries that come with it only, as their file names begin.
const std::set<std::string> kEngineLibraries = {"libClientMediaEngine.so", "libQt6Multimedia.so",
                                                "libvpx.so"};

class MediaEngineFirstUseTest : public ::testing::Test {
protected:
    MediaEngineFirstUseTest() : app_(argc_, argv_) {}

    int argc_ = 1;
    char name_[8] = "test";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication app_;
    TQtHost host_;
};

TEST_F(MediaEngineFirstUseTest, TheHeavyHalfMapsWithTheHubOrTheDevicesFirstUse) {
    ASSERT_EQ(LoadedLibraries(kEngineLibraries), std::set<std::string>()) << "before the module";
    std::string why;
    IMediaModule* module = TMediaModuleLoader::Load(CORVANE_PROGRAM_DIR, why);
    ASSERT_NE(module, nullptr) << why;

    // What a room opening asks for: the mixer and the devices.
    std::string noServer;
    std::unique_ptr<ISoundServerMixer> mixer = module->ConnectMixer(nullptr, noServer);
    EXPECT_TRUE(mixer != nullptr || !noServer.empty());
    std::unique_ptr<IWaveBackend> wave = module->CreateWaveBackend(host_);
    std::unique_ptr<ICameraDevices> cameras = module->CreateCameraDevices();
    ASSERT_NE(wave, nullptr);
    ASSERT_NE(cameras, nullptr);
    // Stopping a preview that never started, or asking whether one runs,
    // loads nothing either.
    EXPECT_FALSE(cameras->Previewing());
    cameras->StopPreview();
    EXPECT_EQ(LoadedLibraries(kEngineLibraries), std::set<std::string>()) << "with the mixer and the devices";

    // The hub brings the heavy half, and its engines work.
    std::unique_ptr<IMediaHub> hub =
        module->CreateHub(host_, TMediaSettings{.Source = EMediaSource::Synthetic, .PlayAudio = false});
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(LoadedLibraries(kEngineLibraries), kEngineLibraries) << "with the hub";
    std::unique_ptr<IAVEngine> engine = hub->CreateEngine({});
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->LatestPicture(), nullptr);
    EXPECT_THROW(engine->Open("not an address", 1, 0, 0), EAVEngineError);
    // The devices made before are the heavy half's now.
    const std::vector<std::string> inputs = wave->InputDeviceNames();
    ASSERT_FALSE(inputs.empty());
    EXPECT_EQ(inputs.back(), kSyntheticToneName);
    const std::vector<std::string> names = cameras->Names();
    EXPECT_NE(std::find(names.begin(), names.end(), kSyntheticCameraName), names.end());
    engine.reset();
    hub.reset();
}

TEST_F(MediaEngineFirstUseTest, WithoutTheHeavyHalfTheMixerStaysAndTheRestIsEmpty) {
    TTempFolder folder;
    fs::copy_file(CORVANE_PROGRAM_DIR "/libClientMedia.so", folder / "libClientMedia.so");
    std::string why;
    IMediaModule* module = TMediaModuleLoader::Load(folder.Path(), why);
    ASSERT_NE(module, nullptr) << why;

    std::string noServer;
    std::unique_ptr<ISoundServerMixer> mixer = module->ConnectMixer(nullptr, noServer);
    EXPECT_TRUE(mixer != nullptr || !noServer.empty());
    EXPECT_EQ(module->CreateHub(host_, {.Source = EMediaSource::Synthetic}), nullptr);
    std::unique_ptr<IWaveBackend> wave = module->CreateWaveBackend(host_);
    EXPECT_TRUE(wave->InputDeviceNames().empty());
    EXPECT_TRUE(wave->OutputDeviceNames().empty());
    WaveHandle handle = 0;
    EXPECT_EQ(wave->InOpen(WAVE_MAPPER, TdeWaveFormat{}, {}, handle), MMSYSERR_NODRIVER);
    EXPECT_EQ(wave->OutOpen(WAVE_MAPPER, TdeWaveFormat{}, {}, handle), MMSYSERR_NODRIVER);
    std::unique_ptr<ICameraDevices> cameras = module->CreateCameraDevices();
    EXPECT_TRUE(cameras->Names().empty());
    EXPECT_FALSE(cameras->StartPreview(0, {}));
    EXPECT_EQ(module->CreateSoundPlayer(), nullptr);
}

}  // namespace
}  // namespace corvane::media

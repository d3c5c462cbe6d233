// The media module of the program folder gives working parts; a folder
// without it, with a file that is no library, or with a library that is not
// the module, gives none and says why.

#include "CorvaneTestPaths.h"
#include "Platform/Media/Module/MediaModuleLoader.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Platform/Host/QtHost.h"
#include "Platform/Media/Devices/SyntheticSources.h"
#include "Platform/Media/Module/MediaModule.h"
#include "tests/support/TempFolder.h"

namespace corvane::media {
namespace {

namespace fs = std::filesystem;

const std::string kModuleFile = "libClientMedia.so";

class MediaModuleLoaderTest : public ::testing::Test {
protected:
    MediaModuleLoaderTest() : app_(argc_, argv_) {}

    int argc_ = 1;
    char name_[8] = "test";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication app_;
    TQtHost host_;
};

TEST_F(MediaModuleLoaderTest, TheProgramFoldersModuleGivesEveryPart) {
    std::string why;
    IMediaModule* module = TMediaModuleLoader::Load(CORVANE_PROGRAM_DIR, why);
    ASSERT_NE(module, nullptr) << why;
    // Kept: the same module again, with or without the trailing slash.
    EXPECT_EQ(TMediaModuleLoader::Load(CORVANE_PROGRAM_DIR "/", why), module);

    const std::vector<std::string> cameras = module->CreateCameraDevices()->Names();
    EXPECT_NE(std::find(cameras.begin(), cameras.end(), kSyntheticCameraName), cameras.end());
    const std::vector<std::string> inputs = module->CreateWaveBackend(host_)->InputDeviceNames();
    ASSERT_FALSE(inputs.empty());
    EXPECT_EQ(inputs.back(), kSyntheticToneName);
    EXPECT_EQ(module->CreateSoundPlayer()->Playing(), 0u);

    // An engine of the module's hub, whose errors reach the caller as the
    // contract's exception.
    std::unique_ptr<IMediaHub> hub =
        module->CreateHub(host_, TMediaSettings{.Source = EMediaSource::Synthetic, .PlayAudio = false});
    ASSERT_NE(hub, nullptr);
    std::unique_ptr<IAVEngine> engine = hub->CreateEngine({});
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->LatestPicture(), nullptr);
    EXPECT_THROW(engine->Open("not an address", 1, 0, 0), EAVEngineError);
    engine.reset();
    hub.reset();

    // Without a sound server the mixer is missing with a reason; with one it works.
    std::string noServer;
    if (std::unique_ptr<ISoundServerMixer> mixer = module->ConnectMixer(nullptr, noServer))
        EXPECT_GE(mixer->GetNumDevs(), 1u);
    else
        EXPECT_FALSE(noServer.empty());
}

TEST_F(MediaModuleLoaderTest, AFolderWithoutAWorkingModuleGivesNoneAndWhy) {
    struct TCase {
        const char* name;
        // What the folder holds as the module's file: nothing, bytes, or a copy of a library.
        std::string bytes;
        std::string copyOf;
        std::string whyHas;
    };
    const std::vector<TCase> cases = {
        {"no file", "", "", "cannot load"},
        {"not a library", "not a shared object", "", "cannot load"},
        {"another library", "", CORVANE_PROGRAM_DIR "/libTarnwick.so", "has no media module"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TTempFolder folder;
        if (!c.bytes.empty())
            std::ofstream(folder / kModuleFile) << c.bytes;
        if (!c.copyOf.empty())
            fs::copy_file(c.copyOf, folder / kModuleFile);
        std::string why;
        EXPECT_EQ(TMediaModuleLoader::Load(folder.Path(), why), nullptr);
        EXPECT_NE(why.find(c.whyHas), std::string::npos) << why;
        EXPECT_NE(why.find(kModuleFile), std::string::npos) << why;
    }
}

// The host's sounds come from the module; without it there are none.
TEST_F(MediaModuleLoaderTest, SoundPlayersComeFromTheModuleOfTheFolder) {
    TTempFolder empty;
    EXPECT_EQ(TMediaModuleLoader::SoundPlayers(empty.Path())(), nullptr);
    std::unique_ptr<ISoundPlayer> player = TMediaModuleLoader::SoundPlayers(CORVANE_PROGRAM_DIR)();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Playing(), 0u);
}

}  // namespace
}  // namespace corvane::media

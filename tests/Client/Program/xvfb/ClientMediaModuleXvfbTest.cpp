// The real program and its media module, in an X server with a window
// manager, against the demo community: the media libraries are not mapped
// while the program shows its login window and its hall; the first room
// window loads the module with its mixer (libpulse), which the room's sound
// strip reads; the engine's half (libvpx, Qt Multimedia) loads when the
// first microphone is taken, and the own camera shows. A program folder
// without the module still opens rooms and takes the microphone, without
// pictures or sound, and its log says why. OpenSSL stays out of the process
// all the way to the room: the login window deciphers the site addresses
// without it.

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "tests/Client/Program/xvfb/ClientXvfbFixture.h"

namespace corvane::test {
namespace {

// The microphone button of the frame below the room's three video windows,
// and the first item ("公麦") of the menu it opens (at the pointer, or above
// it at the screen's bottom), from the menu's top-left.
constexpr int kVideoH = 206, kNameBarH = 20;
constexpr TArea kFirstVideo{2, kTopH + 2, kLeftW - 4, kVideoH - kNameBarH - 4};
constexpr TPoint kMicButton{kLeftW / 3, kTopH + 3 * kVideoH + 17};
constexpr TPoint kPublicMicItem{30, 12};

// The media libraries and the module that brings them, as their file names
// begin; the mixer's, which a room opening maps, and the engine's, which
// the first microphone maps.
const char* const kMediaLibraries[] = {"libClientMedia.so", "libQt6Multimedia.so", "libpulse.so",
                                       "libvpx.so",         "libopus.so",          "libClientMediaEngine.so"};
const std::set<std::string> kMixerLibraries = {"libClientMedia.so", "libpulse.so"};
const std::set<std::string> kEngineLibraries = {"libClientMediaEngine.so", "libQt6Multimedia.so",
                                                "libvpx.so"};

// Which of them process `pid` has mapped.
std::set<std::string> MappedMediaLibraries(qint64 pid) {
    std::set<std::string> mapped;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t slash = line.rfind('/');
        const std::string file = slash == std::string::npos ? std::string() : line.substr(slash + 1);
        for (const char* library : kMediaLibraries)
            if (file.rfind(library, 0) == 0)
                mapped.insert(library);
    }
    return mapped;
}

// Whether process `pid` has mapped a file whose name begins with `library`.
bool MapsLibrary(qint64 pid, const std::string& library) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::size_t slash = line.rfind('/');
        if (slash != std::string::npos && line.compare(slash + 1, library.size(), library) == 0)
            return true;
    }
    return false;
}

// Which of `libraries` process `pid` has mapped.
std::set<std::string> Mapped(qint64 pid, const std::set<std::string>& libraries) {
    std::set<std::string> mapped;
    for (const std::string& library : MappedMediaLibraries(pid))
        if (libraries.count(library) != 0)
            mapped.insert(library);
    return mapped;
}

// Whether process `pid` runs (not ended, not waiting to be reaped).
bool Alive(qint64 pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string id, name, state;
    return static_cast<bool>(stat >> id >> name >> state) && state != "Z" && state != "X";
}

// The text of every log file of a program folder.
std::string LogText(const std::string& folder) {
    std::string text;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/Log", ec))
        text += FileText(entry.path().string());
    return text;
}

class ClientMediaModuleXvfbTest : public ClientXvfbFixture {
protected:
    // Starts the program of `folder` and logs the room owner in; true once
    // its hall shows.
    bool StartAndLogIn(const std::string& folder) {
        pid_ = StartClient(folder, Folder() / "program-out.txt").processId();
        if (!LogIn("10005", "owner123", pid_))
            return false;
        hall_ = WaitForWindow("大厅(室主)", pid_);
        return hall_.has_value();
    }
    // Clicks the hall page's first room link; true once its room shows.
    bool OpenFirstRoom() {
        if (!Activate(*hall_))
            return false;
        const TArea hall{hall_->x, hall_->y, hall_->w, hall_->h};
        std::optional<TPoint> link;
        if (!WaitUntil([&] { return (link = FirstLink(Screenshot("media-module-hall"), hall)).has_value(); }))
            return false;
        if (!ClickAt(*link))
            return false;
        room_ = WaitForWindowMatching("^[0-9]+房间\\(室主\\)$", nullptr, pid_);
        return room_.has_value();
    }
    // Chooses the public microphone from the microphone button's menu.
    bool TakePublicMicrophone() {
        const TPoint button = At(RoomClient(*room_), kMicButton);
        if (!Activate(*room_))
            return false;
        const std::vector<std::string> before = ShownWindows(pid_);
        if (!ClickAt(button))
            return false;
        const std::optional<TXWindow> menu = WaitForNewWindow(pid_, before, "media-module-mic-menu");
        return menu && ClickAt(At(menu->Origin(), kPublicMicItem));
    }

    qint64 pid_ = 0;
    std::optional<TXWindow> hall_, room_;
};

TEST_F(ClientMediaModuleXvfbTest, TheMixerLoadsWithTheFirstRoomAndTheEngineWithTheFirstMicrophone) {
    ASSERT_TRUE(StartCommunity());
    const std::string folder = ProgramFolder();
    pid_ = StartClient(folder, Folder() / "program-out.txt").processId();
    ASSERT_TRUE(WaitForWindow("用户登录", pid_)) << "no login window";
    EXPECT_EQ(MappedMediaLibraries(pid_), std::set<std::string>()) << "at the login window";
    ASSERT_TRUE(LogIn("10005", "owner123", pid_));
    hall_ = WaitForWindow("大厅(室主)", pid_);
    ASSERT_TRUE(hall_) << "the hall did not show";
    EXPECT_EQ(MappedMediaLibraries(pid_), std::set<std::string>()) << "with the hall";
    ASSERT_TRUE(OpenFirstRoom()) << "the room did not show";
    EXPECT_TRUE(WaitUntil([&] { return Mapped(pid_, kMixerLibraries) == kMixerLibraries; }))
        << "with the room: " << Mapped(pid_, kMixerLibraries).size() << " of " << kMixerLibraries.size();
    const TArea video = RoomClient(*room_).Area(kFirstVideo);
    const QImage empty = SteadyPart("media-module-room", video);
    ASSERT_FALSE(empty.isNull()) << "the room's first video window did not settle";
    EXPECT_EQ(Mapped(pid_, kEngineLibraries), std::set<std::string>())
        << "with the room, nobody on a microphone";
    EXPECT_FALSE(MapsLibrary(pid_, "libcrypto.so")) << "with the login window, the hall and the room";

    // The own microphone opens the engine: its half loads and the own camera shows.
    ASSERT_TRUE(TakePublicMicrophone()) << "the microphone menu";
    EXPECT_TRUE(WaitUntil([&] { return Mapped(pid_, kEngineLibraries) == kEngineLibraries; }))
        << "with the microphone: " << Mapped(pid_, kEngineLibraries).size() << " of "
        << kEngineLibraries.size();
    QImage live;
    EXPECT_TRUE(WaitUntil([&] {
        live = Part(Screenshot("media-module-own-microphone"), video);
        return Colours(live) > 2 * Colours(empty) &&
               DifferentPixels(live, empty) > live.width() * live.height() / 2;
    })) << "no pictures in the own video window";
    EXPECT_TRUE(Alive(pid_));
}

TEST_F(ClientMediaModuleXvfbTest, WithoutTheModuleARoomOpensAndTheLogSaysWhy) {
    ASSERT_TRUE(StartCommunity());
    const std::string folder = ProgramFolder();
    ASSERT_TRUE(std::filesystem::remove(folder + "/libClientMedia.so"));
    ASSERT_TRUE(StartAndLogIn(folder)) << "the hall did not show";
    ASSERT_TRUE(OpenFirstRoom()) << "the room did not show";
    EXPECT_TRUE(WaitUntil([&] {
        return HasLineWith(LogText(folder), "media: cannot load", "libClientMedia.so");
    })) << LogText(folder);
    // Taking the microphone finds no engine: the window says so in the log
    // and the program goes on.
    ASSERT_TRUE(TakePublicMicrophone()) << "the microphone menu";
    EXPECT_TRUE(WaitUntil([&] { return HasLineWith(LogText(folder), "AVEngine2", "no media engine"); }))
        << LogText(folder);
    Screenshot("client-room-without-media");
    EXPECT_TRUE(Alive(pid_));
    EXPECT_EQ(MappedMediaLibraries(pid_), std::set<std::string>());
}

}  // namespace
}  // namespace corvane::test

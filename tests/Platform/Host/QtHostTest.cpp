/*
 * Runs the Qt host on the test's own thread and watches what it delivers. Ticks, calls and
 * messages arrive while PumpUntil turns the event loop, so the timer and posting tests set up
 * callbacks first and then pump until a captured local shows the result. The sound tests write a
 * small WAV file and count how often the host asks its factory for a player and which paths reach
 * that player. Callbacks capture locals by reference, so those locals have to outlive the host
 * that may call them.
 */
#include "Platform/Host/QtHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "Platform/Base/ByteWriter.h"
#include "Platform/Media/Devices/QtSoundPlayer.h"

#include "tests/support/QtEventLoop.h"

using namespace corvane;
using corvane::test::PumpUntil;
using corvane::test::RunQueued;

namespace {

// A tenth of a second of a 440 Hz tone, 8 kHz 16-bit mono.
void WriteTone(const std::string& path) {
    constexpr std::uint32_t rate = 8000;
    constexpr std::uint32_t samples = rate / 10;
    ByteWriter w;
    // The RIFF size counts everything after its own field: 800 samples make 1600 data bytes, so it
    // reads 36 + 1600 = 1636.
    w.Bytes("RIFF", 4).U32(36 + samples * 2).Bytes("WAVE", 4);
    w.Bytes("fmt ", 4).U32(16).U16(1).U16(1).U32(rate).U32(rate * 2).U16(2).U16(16);
    w.Bytes("data", 4).U32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        w.I16(static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate)));
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before a test plays it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(w.Buffer().data()), static_cast<std::streamsize>(w.Size()));
}

// Counts what the host hands it.
class TCountingPlayer final : public ISoundPlayer {
public:
    explicit TCountingPlayer(std::vector<std::string>& played) : played_(played) {}
    void Play(const std::string& path) override { played_.push_back(path); }
    // Counts every sound handed over so far, as none ever finishes here; that makes PlayingSounds
    // comparable with the number of played paths.
    std::size_t Playing() const override { return played_.size(); }

private:
    // Borrowed from the test: the vector must live longer than the player, and so longer than the
    // host that owns it.
    std::vector<std::string>& played_;
};

}  // namespace

TEST(QtHostTest, TimersTickOnTheLoopUntilStopped) {
    TQtHost host;
    int ticks = 0;
    TimerId id = 0;
    // The callback reads id by reference, since the value is known only once StartTimer returns;
    // the ticks come later, from the pumped loop.
    id = host.StartTimer(5, [&] {
        if (++ticks == 3)
            host.StopTimer(id);
    });
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(PumpUntil([&] { return ticks == 3; }));
    // A timer due after several more intervals fires after any tick a running
    // timer would still give: the loop hands out timers in the order they fall due.
    bool later = false;
    const TimerId laterId = host.StartTimer(20, [&] { later = true; });
    EXPECT_TRUE(PumpUntil([&] { return later; }));
    host.StopTimer(laterId);
    EXPECT_EQ(ticks, 3);
}

TEST(QtHostTest, CallsAndMessagesPostedFromAWorkerArriveOnTheLoopThread) {
    TQtHost host;
    const auto loopThread = std::this_thread::get_id();
    std::vector<std::uintptr_t> got;
    bool onLoopThread = true;
    host.SetMessageDispatcher([&](WindowHandle window, std::uint32_t msg, std::uintptr_t w, std::intptr_t) {
        // Folded with && so that one wrong thread, window or message number keeps the flag false,
        // whatever arrives afterwards.
        onLoopThread =
            onLoopThread && std::this_thread::get_id() == loopThread && window == 42 && msg == 6579;
        got.push_back(w);
        return true;
    });
    bool posted = false;
    std::thread worker([&] {
        for (std::uintptr_t i = 0; i < 10; ++i)
            host.PostMessage(42, 6579, i, 0);
        host.Post([&] { posted = std::this_thread::get_id() == loopThread; });
    });
    // Joining before pumping means all eleven posts are queued by now, and that the worker no
    // longer touches the host while the loop runs.
    worker.join();
    EXPECT_TRUE(got.empty());  // nothing is delivered before the loop runs
    EXPECT_TRUE(PumpUntil([&] { return got.size() == 10 && posted; }));
    EXPECT_TRUE(onLoopThread);
    EXPECT_EQ(got.back(), 9u);
}

TEST(QtHostTest, ExceptionsEscapingATickGoToTheHandler) {
    TQtHost host;
    std::vector<std::string> caught;
    host.SetExceptionHandler([&](std::string_view what) { caught.emplace_back(what); });
    // The timer repeats, so it may throw again before it is stopped; only the first caught text is
    // compared.
    TimerId id = host.StartTimer(1, [] { throw std::runtime_error("boom"); });
    EXPECT_TRUE(PumpUntil([&] { return !caught.empty(); }));
    host.StopTimer(id);
    EXPECT_EQ(caught[0], "boom");
    EXPECT_FALSE(TQtHost().PostMessage(1, 2, 3, 4));  // no window layer yet
}

TEST(QtHostTest, SoundsStartWithoutBlockingAndNeedAFileAndADevice) {
    const std::string folder = ::testing::TempDir() + "corvane-qthost-sound/";
    std::filesystem::create_directories(folder);
    const std::string wav = folder + "tone.wav";
    WriteTone(wav);
    {
        // The inner scope destroys the host while the second sound may still be playing; the loop
        // is then run once more to carry out whatever is still queued without its host.
        TQtHost host;
        host.SetSoundPlayers([] { return std::make_unique<media::TQtSoundPlayer>(); });
        host.PlaySoundFile(folder + "missing.wav");
        host.PlaySoundFile(folder);  // a folder
        EXPECT_EQ(host.PlayingSounds(), 0u);
        // Starts where there is an audio device; nothing happens where there is none.
        host.PlaySoundFile(wav);
        EXPECT_LE(host.PlayingSounds(), 1u);
        EXPECT_TRUE(RunQueued());
        host.PlaySoundFile(wav);  // may still be playing when the host goes
    }
    EXPECT_TRUE(RunQueued());
    std::filesystem::remove_all(folder);
}

// The player is made by the first sound of an existing file, once, and never
// before: programs that play nothing never load what it stands on.
TEST(QtHostTest, ThePlayerIsMadeByTheFirstSoundOnly) {
    const std::string folder = ::testing::TempDir() + "corvane-qthost-player/";
    std::filesystem::create_directories(folder);
    const std::string wav = folder + "tone.wav";
    WriteTone(wav);
    struct TCase {
        const char* name;
        bool withFactory;
        bool factoryGivesPlayer;
        std::vector<std::string> files;
        // Counts calls of the factory, not players: a factory that returns null still counts once,
        // and a second sound must not ask it again.
        int madeWanted;
        std::vector<std::string> playedWanted;
    };
    const std::vector<TCase> cases = {
        {"nothing played", true, true, {}, 0, {}},
        {"only missing files and folders", true, true, {folder + "missing.wav", folder}, 0, {}},
        {"two sounds, one player", true, true, {folder + "missing.wav", wav, wav}, 1, {wav, wav}},
        {"no player to be had, asked once", true, false, {wav, wav}, 1, {}},
        {"no factory", false, false, {wav}, 0, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        int made = 0;
        // Declared before the host, so it is destroyed after the host and the player that refers
        // to it.
        std::vector<std::string> played;
        TQtHost host;
        if (c.withFactory)
            host.SetSoundPlayers([&, gives = c.factoryGivesPlayer]() -> std::unique_ptr<ISoundPlayer> {
                ++made;
                return gives ? std::make_unique<TCountingPlayer>(played) : nullptr;
            });
        for (const std::string& file : c.files)
            host.PlaySoundFile(file);
        EXPECT_EQ(made, c.madeWanted);
        EXPECT_EQ(played, c.playedWanted);
        EXPECT_EQ(host.PlayingSounds(), c.playedWanted.size());
    }
    std::filesystem::remove_all(folder);
}

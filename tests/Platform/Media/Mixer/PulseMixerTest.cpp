// The PulseAudio mixer against a server of the test's own with null devices.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "Platform/Host/ManualHost.h"
#include "Platform/Media/Mixer/AudioSet.h"
#include "Platform/Media/Mixer/MsMixer.h"
#include "Platform/Media/Mixer/MsMixerSystem.h"
#include "Platform/Media/Mixer/PulseConnection.h"
#include "Platform/Media/Mixer/PulseMixerDriver.h"
#include "tests/Platform/Media/Mixer/OpenMixerWrite.h"
#include "tests/support/PulseServer.h"

namespace corvane::media {
namespace {

// Records the calls as text in one list, so that a test can compare their order across different
// switches as well as their values. The list grows until a test clears it.
struct TSwitches : IAudioSendSwitches {
    std::vector<std::string> calls;
    void SetSendMicrophone(bool on) override {
        calls.push_back(std::string("microphone ") + (on ? "on" : "off"));
    }
    void SetSendStereoMix(bool on) override {
        calls.push_back(std::string("stereo mix ") + (on ? "on" : "off"));
    }
    void SetSideTone(bool on) override { calls.push_back(std::string("side tone ") + (on ? "on" : "off")); }
    void SetPlayVolume(std::uint32_t level) override { calls.push_back("play " + std::to_string(level)); }
    void SetSideToneVolume(std::uint32_t level) override {
        calls.push_back("side tone " + std::to_string(level));
    }
    void SetStereoMixVolume(std::uint32_t level) override {
        calls.push_back("stereo mix " + std::to_string(level));
    }
    void SetMicBoost(bool on) override { calls.push_back(std::string("boost ") + (on ? "on" : "off")); }
};

// Holds two connections to the test's server: the driver under test, and a watcher that changes
// and reads the server's state without going through that driver. Members are destroyed in reverse
// order, so both connections go before the host, whose address the driver was given, and before
// the server.
class PulseMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!server_.Started()) {
            // A skip or a failed assertion in SetUp keeps the test body from running, so the tests
            // use driver_ and watcher_ without checking them.
            GTEST_SKIP() << "no PulseAudio server for the test: " << server_.Why();
        }
        std::string error;
        driver_ = TPulseMixerDriver::Connect(&host_, error);
        ASSERT_TRUE(driver_) << error;
        watcher_ = TPulseConnection::Connect(error);
        ASSERT_TRUE(watcher_) << error;
    }

    TPulseServer server_;
    TManualHost host_;
    std::unique_ptr<TPulseMixerDriver> driver_;
    std::unique_ptr<TPulseConnection> watcher_;
};

TEST_F(PulseMixerTest, ReadsAndSetsTheSinksVolumeAndMute) {
    TAudioSet set(*driver_);
    ASSERT_TRUE(set.HasMixer());
    // The channels are set unequal on purpose: with a full and a quarter channel, the result shows
    // that the larger one is reported.
    ASSERT_TRUE(
        watcher_->SetSinkVolumes({TPulseConnection::NormalVolume(), TPulseConnection::NormalVolume() / 4}));
    EXPECT_EQ(set.GetVolume(0), 65535u) << "the larger channel";

    // Both channels end up at the same level; the earlier difference between them is not kept.
    // 32767 of 65535 is just under half, and the step between the two scales rounds, hence the
    // tolerance of 2.
    set.SetVolume(0, 32767);
    const auto sink = watcher_->DefaultSink();
    ASSERT_TRUE(sink);
    ASSERT_EQ(sink->Volumes.size(), 2u);
    for (std::uint32_t v : sink->Volumes) {
        EXPECT_NEAR(static_cast<double>(v), TPulseConnection::NormalVolume() / 2.0, 2.0);
    }
    set.SetMute(0, true);
    EXPECT_TRUE(watcher_->DefaultSink()->Muted);
    set.SetMute(0, false);
    EXPECT_FALSE(watcher_->DefaultSink()->Muted);

    const auto source = watcher_->DefaultSource();
    ASSERT_TRUE(source);
    // The source's channel count is not fixed by the test, so the list takes its size from what
    // the server reports.
    ASSERT_TRUE(watcher_->SetSourceVolumes(
        std::vector<std::uint32_t>(source->Volumes.size(), TPulseConnection::NormalVolume() / 2)));
    // The host is not pumped in this test, so the read itself has to show what the watcher has
    // just set.
    EXPECT_NEAR(static_cast<double>(set.GetVolume(1)), 32767.0, 2.0)
        << "the default source is the microphone";
    set.SetVolume(1, 65535);
    EXPECT_EQ(watcher_->DefaultSource()->Volumes[0], TPulseConnection::NormalVolume());
}

TEST_F(PulseMixerTest, ChangesOnTheServerReachAnOpenMixer) {
    tMsMixerSystem mixers(*driver_);
    ASSERT_EQ(mixers.Count(), 1);
    std::vector<std::uint32_t> changed;
    tMsMixer& mixer = *mixers.Item(0);
    mixer.SetCallback([&](std::uint32_t msg, std::uint32_t, std::uint32_t id) {
        if (msg == MM_MIXM_CONTROL_CHANGE) {
            changed.push_back(id);
        }
    });
    mixer.Open();
    ASSERT_TRUE(mixer.Active());
    ASSERT_TRUE(watcher_->SetSinkMute(true));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The server's message arrives at its own time and is delivered through the host, so the loop
    // pumps until the first change is heard. The deadline only bounds the wait when none comes.
    while (changed.empty() && std::chrono::steady_clock::now() < deadline) {
        host_.RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(changed.empty());
    TAudioSet set(*driver_);
    // Closed while the list is still alive, because the callback writes to it by reference.
    mixer.Close();
}

TEST_F(PulseMixerTest, TheModesSwitchTheEnginesSendSwitches) {
    TSwitches switches;
    driver_->SetSendSwitches(&switches);
    TAudioSet set(*driver_);
    struct Case {
        void (TAudioSet::*mode)();
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {&TAudioSet::SetMusicMode, {"microphone off", "stereo mix on", "side tone off"}},
        {&TAudioSet::SetSpeechMode, {"microphone on", "stereo mix off", "side tone on"}},
        {&TAudioSet::SetKaraokeMode, {"microphone on", "stereo mix on", "side tone on"}},
    };
    for (const Case& c : cases) {
        // Drops the calls made when the switches were bound and those of the case before. The
        // comparison is exact, so a mode must make these three calls in this order and touch no
        // level.
        switches.calls.clear();
        (set.*c.mode)();
        EXPECT_EQ(switches.calls, c.calls);
    }
    std::vector<std::string> sources;
    set.GetSourceNames(5, sources);
    EXPECT_EQ(sources, (std::vector<std::string>{"立体声混音", "Mic"}));
    EXPECT_EQ(set.GetVolume(4), 65535u) << "the stereo mix is found by its name";
}

TEST_F(PulseMixerTest, AVolumeSetThroughAMixerWhoseCallbackRereadsItReachesTheServer) {
    tMsMixerSystem mixers(*driver_);
    ASSERT_EQ(mixers.Count(), 1);
    // Here the change message may come more than once, so only the last value read is compared,
    // not the whole list.
    const std::vector<std::int32_t> seen = test::WriteThroughOpenMixer(*mixers.Item(0), 777);
    const auto sink = watcher_->DefaultSink();
    ASSERT_TRUE(sink);
    ASSERT_FALSE(sink->Volumes.empty());
    EXPECT_NEAR(static_cast<double>(sink->Volumes[0]), 777.0 * TPulseConnection::NormalVolume() / 65535.0,
                1.0);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 777) << "the callback reads what was written, not the server's old value";
    // The server's own change word, when it comes, finds nothing new.
    host_.RunPending();
    // A new system holds no values from the earlier one, so this read shows that the late message
    // did not put an old volume back into the driver.
    tMsMixerSystem again(*driver_);
    again.Item(0)->LoadLines();
    EXPECT_EQ(test::FreshVolume(*again.Item(0), MIXERLINE_COMPONENTTYPE_DST_SPEAKERS)->Value(0), 777);
}

TEST_F(PulseMixerTest, TheEnginesOwnLinesSetItsLevelsAndBoost) {
    TSwitches switches;
    driver_->SetSendSwitches(&switches);
    EXPECT_EQ(switches.calls,
              (std::vector<std::string>{"play 65535", "side tone 32767", "side tone off", "boost off",
                                        "microphone on", "stereo mix 65535", "stereo mix off"}))
        << "binding starts the engine from what the mixer shows";
    TAudioSet set(*driver_);
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string call;
    };
    // The cases share one set and run in order. The volume of 1000 from the first must outlast the
    // other writes, and the last case leaves the boost off; both are checked after the loop.
    const Case cases[] = {
        {"伴奏", [&] { set.SetVolume(3, 1000); }, "play 1000"},
        {"麦克风 (playback)", [&] { set.SetVolume(2, 2000); }, "side tone 2000"},
        {"立体声混音", [&] { set.SetVolume(4, 3000); }, "stereo mix 3000"},
        {"加强 on", [&] { set.SetMicBoost(true); }, "boost on"},
        {"加强 off", [&] { set.SetMicBoost(false); }, "boost off"},
    };
    for (const Case& c : cases) {
        switches.calls.clear();
        c.act();
        ASSERT_FALSE(switches.calls.empty()) << c.name;
        EXPECT_EQ(switches.calls.back(), c.call) << c.name << ": every channel written, the last wins";
    }
    EXPECT_EQ(set.GetVolume(3), 1000u);
    EXPECT_FALSE(set.GetMicBoost());
}

// Does without the fixture, so it runs even where no PulseAudio server can be started.
TEST(PulseMixerNoServer, ConnectingWithoutAServerGivesTheReason) {
    TTempFolder folder;
    const char* old = std::getenv("PULSE_SERVER");
    // Copied at once, because setenv may invalidate the pointer that getenv returned. After this
    // the pointer only tells whether the variable was set.
    const std::string saved = old ? old : "";
    // The folder is new and empty, so no socket exists at this path and connecting must fail.
    setenv("PULSE_SERVER", ("unix:" + (folder / "none")).c_str(), 1);
    std::string error;
    EXPECT_EQ(TPulseMixerDriver::Connect(nullptr, error), nullptr);
    EXPECT_FALSE(error.empty());
    // The environment belongs to the whole process, so it is put back for later tests. A variable
    // that was not set is removed again, not left as an empty string.
    if (old)
        setenv("PULSE_SERVER", saved.c_str(), 1);
    else
        unsetenv("PULSE_SERVER");
}

}  // namespace
}  // namespace corvane::media

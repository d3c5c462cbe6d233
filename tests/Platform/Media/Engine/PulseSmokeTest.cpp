// The real sound path once: one engine plays a tone into PulseAudio's null
// sink, another captures the sink's monitor as its microphone and sends it on
// through the relay, and a third hears it. Runs only inside
// scripts/with-null-pulseaudio, which starts a private PulseAudio with a null
// sink as the default output and its monitor as the default input.
//
// A microphone and a speaker the user did not choose are the sound server's
// defaults, also where Qt would take another device for its default (the
// first it lists).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "Platform/Host/QtHost.h"
#include "Platform/Media/Engine/AudioOutput.h"
#include "Platform/Media/Engine/DeviceSource.h"
#include "Platform/Media/Engine/MediaHub.h"
#include "tests/support/CommandOutput.h"
#include "tests/support/QtEventLoop.h"
#include "tools/MediaRelay/MediaRelay.h"

using namespace corvane;
using namespace corvane::media;

namespace {

struct TLoudness final : IAVEngineEvents {
    void OnVideoOut() override {}
    void OnVolumeOut(std::uint32_t volume) override { Loudest = std::max(Loudest, volume); }
    void OnFFTOut(const std::int16_t*, std::uint32_t) override {}
    std::uint32_t Loudest = 0;
};

// A second pair of devices made the server's defaults while it lives: each
// listed after the first pair, so that Qt, which takes the first it lists,
// would not pick them.
class TOtherDefaults {
public:
    TOtherDefaults()
        : source_(CommandOutput("pactl load-module module-remap-source master=corvane_null.monitor "
                                "source_name=corvane_other_mic")),
          sink_(CommandOutput("pactl load-module module-null-sink sink_name=corvane_other_out")) {
        CommandOutput("pactl set-default-source corvane_other_mic");
        CommandOutput("pactl set-default-sink corvane_other_out");
    }
    ~TOtherDefaults() {
        CommandOutput("pactl set-default-source corvane_mic");
        CommandOutput("pactl set-default-sink corvane_null");
        CommandOutput("pactl unload-module " + source_);
        CommandOutput("pactl unload-module " + sink_);
    }
    // The server's index of a device ("sources" or "sinks") by name.
    static std::string Index(const std::string& kind, const std::string& name) {
        return CommandOutput("pactl list short " + kind + " | awk '$2 == \"" + name + "\" {print $1}'");
    }
    // The devices the programs' streams ("source-outputs", "sink-inputs") are
    // on (not the server's own, of its remapping modules).
    static std::string StreamDevices(const std::string& kind) {
        return CommandOutput("pactl list short " + kind +
                             " | awk '$4 == \"protocol-native.c\" {print $2}' | sort -u | tr '\\n' ' '");
    }

private:
    std::string source_, sink_;
};

}  // namespace

TEST(PulseAudioSmoke, DevicesNotChosenAreTheSoundServersDefaults) {
    if (std::getenv("CORVANE_NULL_PULSEAUDIO") == nullptr)
        GTEST_SKIP() << "needs the private PulseAudio of scripts/with-null-pulseaudio";
    TQtHost host;
    TOtherDefaults defaults;
    const std::string mic = TOtherDefaults::Index("sources", "corvane_other_mic");
    const std::string out = TOtherDefaults::Index("sinks", "corvane_other_out");
    ASSERT_FALSE(mic.empty());
    ASSERT_FALSE(out.empty());
    {
        TDeviceSource source(TMediaSettings{.Source = EMediaSource::Devices, .CameraOff = true});
        EXPECT_EQ(TOtherDefaults::StreamDevices("source-outputs"), mic + " ");
    }
    {
        auto speaker = TAudioOutput::Open("", [](std::span<std::int16_t> samples) {
            std::fill(samples.begin(), samples.end(), std::int16_t{0});
        });
        ASSERT_TRUE(speaker);
        EXPECT_EQ(TOtherDefaults::StreamDevices("sink-inputs"), out + " ");
    }
}

TEST(PulseAudioSmoke, AToneOneEnginePlaysIsHeardByAnother) {
    if (std::getenv("CORVANE_NULL_PULSEAUDIO") == nullptr)
        GTEST_SKIP() << "needs the private PulseAudio of scripts/with-null-pulseaudio";
    TQtHost host;
    TMediaRelay relay{TRelayConfig{}};
    for (std::uint32_t user = 1; user <= 4; ++user)
        relay.SetMember(user, {.Session = user});
    const std::uint16_t toneMic = *relay.OpenMic(1, TMediaRights::PublicKind);
    const std::uint16_t heardMic = *relay.OpenMic(3, TMediaRights::PublicKind);

    TMediaHub speaker(host, TMediaSettings{.Source = EMediaSource::Synthetic, .PlayAudio = true});
    TMediaHub listener(host, TMediaSettings{.Source = EMediaSource::Devices, .PlayAudio = false});

    auto tone = speaker.CreateEngine({.UserId = 1, .Session = 1});
    auto player = speaker.CreateEngine({.UserId = 2, .Session = 2});
    auto microphone = listener.CreateEngine({.UserId = 3, .Session = 3});
    auto ear = listener.CreateEngine({.UserId = 4, .Session = 4});
    TLoudness heard;
    ear->SetEvents(&heard);

    tone->Open("127.0.0.1", toneMic, 100, 1);
    tone->EnableAudio(0);
    player->Open("127.0.0.1", toneMic, 100, 0);
    player->EnableAudio(1);
    microphone->Open("127.0.0.1", heardMic, 100, 1);
    microphone->EnableAudio(0);
    ear->Open("127.0.0.1", heardMic, 100, 0);
    ear->EnableAudio(1);

    EXPECT_TRUE(test::PumpUntil([&] { return heard.Loudest > 3000; }, 30000))
        << "the loudest sound heard was " << heard.Loudest;
}

// Qt Multimedia keeps its PulseAudio connection in a global that it tears
// down while the process exits, and now and then that teardown aborts inside
// libpulse or crashes (after every test passed). The process ends without
// it, once the tests' own objects are gone and their leaks checked.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(failed);
}

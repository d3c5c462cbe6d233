// Mouth-to-ear delay and gaps of our sound path beside a GStreamer pipeline
// doing the same work (capture, Opus, RTP over UDP on loopback, a jitter
// buffer, playback), in one run. Meant to run under
// scripts/with-null-pulseaudio:
//
//   scripts/with-null-pulseaudio build/bench/SoundLatencyBench [seconds]
//
// On the private server it builds the click bus of SoundBus.h: the holder's
// microphone on its left channel, the listener's speaker on its right.
//   mouth-to-ear: holder A publishes through the demo relay, viewer B plays;
//   side tone:    A alone, hearing himself ("microphone under playback");
//   gaps:         a steady tone instead of clicks, with one busy process per
//                 core, and the share of 10 ms windows that arrive silent
//                 (beside the played tone's own share: the sound server is
//                 loaded too, and what it drops is lost for every system).
// Prints median and 95th percentile delays and the silent share for ours
// and for GStreamer. Timing depends on the machine's load: on a shared
// machine read the figures side by side, not alone.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Host/QtHost.h"
#include "Platform/Media/Engine/MediaHub.h"
#include "bench/SoundBus.h"
#include "tools/MediaRelay/MediaRelay.h"

using namespace corvane;
using namespace corvane::media;
using namespace bench::sound;

namespace {

// --- load -----------------------------------------------------------------------

class TBusyLoad {
public:
    explicit TBusyLoad(int processes) {
        for (int i = 0; i < processes; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                volatile std::uint64_t x = 0;
                for (;;)
                    x = x + 1;
            }
            if (pid > 0)
                pids_.push_back(pid);
        }
    }
    ~TBusyLoad() {
        for (pid_t pid : pids_) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

private:
    std::vector<pid_t> pids_;
};

// --- the systems under test ----------------------------------------------------

enum class EPath { MouthToEar, SideTone };

// Ours: holder A captures the bus microphone and publishes through the relay;
// B plays into the bus speaker (or A hears himself there).
TStereo RunOurs(EPath path, bool tone, int seconds, int load) {
    TQtHost host;
    TMediaRelay relay{TRelayConfig{}};
    relay.SetMember(1, {.Session = 1});
    relay.SetMember(2, {.Session = 2});
    const std::uint16_t port = *relay.OpenMic(1, TMediaRights::PublicKind);
    const bool side = path == EPath::SideTone;
    TMediaHub holder(host, TMediaSettings{.Source = EMediaSource::Devices,
                                          .PlayAudio = side,
                                          .Microphone = kMicName,
                                          .Speaker = kEarName,
                                          .CameraOff = true});
    holder.SetSideTone(side);
    holder.SetSendStereoMix(false);
    std::unique_ptr<TMediaHub> viewer;
    std::unique_ptr<IAVEngine> ear;
    auto mouth = holder.CreateEngine({.UserId = 1, .Session = 1});
    mouth->Open("127.0.0.1", port, 100, 1);
    mouth->EnableAudio(0);
    if (!side) {
        viewer = std::make_unique<TMediaHub>(
            host, TMediaSettings{.Source = EMediaSource::Devices, .PlayAudio = true, .Speaker = kEarName});
        ear = viewer->CreateEngine({.UserId = 2, .Session = 2});
        ear->Open("127.0.0.1", port, 100, 0);
        ear->EnableAudio(1);
    }
    // Let the devices open and the stream settle before measuring.
    QTimer::singleShot(1500, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    std::optional<TBusyLoad> busy;
    if (load > 0)
        busy.emplace(load);
    TBusSession bus(tone);
    QTimer::singleShot(seconds * 1000, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    TStereo recorded = bus.Stop();
    busy.reset();
    ear.reset();
    mouth.reset();
    return recorded;
}

// GStreamer: the same path in gst-launch-1.0 processes.
TStereo RunGStreamer(EPath path, bool tone, int seconds, int load) {
    const std::string quiet = " -q 2>/dev/null";
    const std::string source =
        "pulsesrc device=bench_mic buffer-time=20000 latency-time=10000 ! "
        "audio/x-raw,rate=48000,channels=1,format=S16LE";
    const std::string sink = "pulsesink device=bench_ear buffer-time=40000 latency-time=10000";
    std::vector<std::string> pipelines;
    if (path == EPath::SideTone) {
        pipelines.push_back(source + " ! queue ! " + sink);
    } else {
        const std::string portText = "5006";
        pipelines.push_back(
            source + " ! opusenc frame-size=20 ! rtpopuspay ! udpsink host=127.0.0.1 port=" + portText);
        pipelines.push_back(
            "udpsrc address=127.0.0.1 port=" + portText +
            " caps=\"application/x-rtp,media=audio,encoding-name=OPUS,clock-rate=48000,payload=96\" "
            "! rtpjitterbuffer latency=40 ! rtpopusdepay ! opusdec plc=true ! " +
            sink);
    }
    std::vector<pid_t> pids;
    for (const std::string& p : pipelines) {
        const pid_t pid = fork();
        if (pid == 0) {
            execl("/bin/sh", "sh", "-c", ("exec gst-launch-1.0 " + p + quiet).c_str(), nullptr);
            _exit(127);
        }
        pids.push_back(pid);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    std::optional<TBusyLoad> busy;
    if (load > 0)
        busy.emplace(load);
    TBusSession bus(tone);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    TStereo recorded = bus.Stop();
    busy.reset();
    for (pid_t pid : pids) {
        kill(pid, SIGINT);
        waitpid(pid, nullptr, 0);
    }
    return recorded;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 10;
    if (std::getenv("CORVANE_NULL_PULSEAUDIO") == nullptr) {
        std::fprintf(stderr, "run under scripts/with-null-pulseaudio\n");
        return 77;
    }
    TBusDevices devices;
    if (!devices.Ready()) {
        std::fprintf(stderr, "could not make the bench's devices on the sound server\n");
        return 1;
    }
    const int cores = static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    std::printf("sound path, %d s per measure, clicks every %d ms; gaps with %d busy processes\n", seconds,
                kClickEveryMs, cores);
    struct TSystem {
        const char* Name;
        std::function<TStereo(EPath, bool, int, int)> Run;
    };
    const TSystem systems[] = {{"ours", RunOurs}, {"gstreamer", RunGStreamer}};
    for (const TSystem& s : systems) {
        PrintDelays(s.Name, "mouth-to-ear", ClickDelays(s.Run(EPath::MouthToEar, false, seconds, 0)));
        PrintDelays(s.Name, "side tone", ClickDelays(s.Run(EPath::SideTone, false, seconds, 0)));
        const TStereo bus = s.Run(EPath::MouthToEar, true, seconds, cores);
        std::printf("%-10s %-13s %.3f %% of the time silent under load (of the played tone %.3f %%)\n",
                    s.Name, "gaps", SilentShare(bus, 1) * 100, SilentShare(bus, 0) * 100);
        std::fflush(stdout);
    }
    std::fflush(nullptr);
    // Qt Multimedia's PulseAudio teardown at exit is unreliable (see the
    // sound tests); the figures are out.
    std::_Exit(0);
}

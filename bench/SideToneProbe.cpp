// The outside half of bench/outside/side-tone: the click bus of SoundBus.h
// on a private PulseAudio server (run under scripts/with-null-pulseaudio),
// with the bus's microphone and speaker made the server's defaults, so that
// a program started with its default devices captures the clicks and plays
// into the bus.
//
//   SideToneProbe devices [RATE]          makes the bus (at RATE, 48000 unless
//                                         given) and leaves it there
//   SideToneProbe clicks SECONDS FILE     plays clicks, records the bus, and
//                                         appends each click's delay (ms)
//                                         to FILE
//   SideToneProbe loopback SECONDS FILE   the same through the server's own
//                                         copy of the microphone to the
//                                         speaker (no program): the
//                                         measurement's floor
//   SideToneProbe report NAME FILE        the median and 95th percentile of
//                                         the delays in FILE

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/SoundBus.h"

using namespace bench::sound;

namespace {

int MakeDevices(int rate) {
    TBusDevices devices(rate);
    if (!devices.Ready()) {
        std::fprintf(stderr, "could not make the bus's devices on the sound server\n");
        return 1;
    }
    devices.Keep();
    CommandOutput("pactl set-default-source bench_mic");
    CommandOutput("pactl set-default-sink bench_ear");
    return 0;
}

// The sound server's own copy of the bus's microphone to its speaker, at
// the least delay it offers, while this lives.
class TDirectLoop {
public:
    TDirectLoop()
        : module_(CommandOutput(
              "pactl load-module module-loopback source=bench_mic sink=bench_ear latency_msec=1 "
              "2>/dev/null")) {}
    ~TDirectLoop() {
        if (Ready())
            CommandOutput("pactl unload-module " + module_);
    }
    bool Ready() const { return !module_.empty() && std::isdigit(static_cast<unsigned char>(module_[0])); }

private:
    std::string module_;
};

int Measure(int seconds, const std::string& file) {
    TBusSession bus(false);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const TStereo recorded = bus.Stop();
    if (bus.Failed()) {
        std::fprintf(stderr, "could not play into or record the bus\n");
        return 1;
    }
    const TDelays delays = ClickDelays(recorded);
    std::ofstream out(file, std::ios::app);
    for (double ms : delays.Ms)
        out << ms << '\n';
    // A bus running behind (a null sink skips what it could not play in
    // time) records less than it was given: fewer clicks, the same delays.
    std::printf("%zu of %d clicks heard in %.1f s recorded\n", delays.Ms.size(), delays.Clicks,
                static_cast<double>(recorded.size()) / 2 / kRate);
    return delays.Ms.empty() ? 1 : 0;
}

int Report(const char* name, const std::string& file) {
    TDelays delays;
    std::ifstream in(file);
    for (double ms = 0; in >> ms;)
        delays.Ms.push_back(ms);
    delays.Clicks = static_cast<int>(delays.Ms.size());
    PrintDelays(name, "side tone", delays);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "devices")
        return MakeDevices(argc > 2 ? std::atoi(argv[2]) : kRate);
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: SideToneProbe devices | clicks|loopback SECONDS FILE | report NAME FILE\n");
        return 2;
    }
    if (command == "report")
        return Report(argv[2], argv[3]);
    const int seconds = std::max(3, std::atoi(argv[2]));
    if (command == "clicks")
        return Measure(seconds, argv[3]);
    if (command == "loopback") {
        TDirectLoop loop;
        if (!loop.Ready()) {
            std::fprintf(stderr, "could not load the sound server's loopback\n");
            return 1;
        }
        // The copy settles before the clicks start.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return Measure(seconds, argv[3]);
    }
    std::fprintf(stderr, "unknown command %s\n", command.c_str());
    return 2;
}

#pragma once
// Clicks played into a stereo null sink of a private PulseAudio server, the
// "bus", and the bus's monitor recorded: the left channel is a microphone (a
// remapped source of the monitor), the right channel a speaker (a remapped
// sink into the bus). 5 ms clicks played on the left come back on the right
// through whatever joins the microphone to the speaker; one recording of the
// monitor sees both, on one clock, so the delay is the distance between them.
// Shared by the sound benchmarks that run in-process and the one that
// measures the program from outside.

#include <pthread.h>
#include <pulse/simple.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/CommandOutput.h"

namespace bench::sound {

constexpr int kRate = 48000;
constexpr int kClickMs = 5;
constexpr int kClickEveryMs = 400;
constexpr int kClickHz = 2000;
constexpr double kClickAmplitude = 20000;
constexpr double kToneAmplitude = 12000;
constexpr int kWindowMs = 10;
// A click is heard once a sample passes this (a coded click is smeared).
constexpr int kHeard = 2500;
// A 10 ms window quieter than this (about -36 dBFS RMS) counts as silent.
constexpr double kSilentRms = 500;
constexpr const char* kMicName = "BenchMic";
constexpr const char* kEarName = "BenchEar";

// --- the private server's devices ------------------------------------------------

class TBusDevices {
public:
    // `rate`: the bus's own sample rate (a device at another rate than the
    // streams' makes the server resample them).
    explicit TBusDevices(int rate = kRate) {
        Load("module-null-sink sink_name=bench_bus channels=2 channel_map=front-left,front-right rate=" +
             std::to_string(rate) + " sink_properties=device.description=BenchBus");
        Load(std::string("module-remap-source source_name=bench_mic master=bench_bus.monitor channels=1 "
                         "master_channel_map=front-left channel_map=mono remix=no "
                         "source_properties=device.description=") +
             kMicName);
        Load(std::string("module-remap-sink sink_name=bench_ear master=bench_bus channels=1 "
                         "master_channel_map=front-right channel_map=mono remix=no "
                         "sink_properties=device.description=") +
             kEarName);
    }
    ~TBusDevices() {
        if (kept_)
            return;
        for (auto it = modules_.rbegin(); it != modules_.rend(); ++it)
            CommandOutput("pactl unload-module " + *it);
    }
    bool Ready() const { return modules_.size() == 3; }
    // Leaves the devices on the server after this goes (they go with the
    // server), for programs started later to use.
    void Keep() { kept_ = true; }

private:
    void Load(const std::string& args) {
        const std::string id = CommandOutput("pactl load-module " + args + " 2>/dev/null");
        if (!id.empty() && std::isdigit(static_cast<unsigned char>(id[0])))
            modules_.push_back(id);
    }
    std::vector<std::string> modules_;
    bool kept_ = false;
};

// --- what is played into the microphone and recorded from the bus -----------------

using TStereo = std::vector<std::int16_t>;  // interleaved left, right

inline std::unique_ptr<pa_simple, void (*)(pa_simple*)> OpenStream(pa_stream_direction_t direction,
                                                                   const char* device, int channels) {
    pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, static_cast<std::uint8_t>(channels)};
    // Small pieces: the recording's clock is what matters, not its delay,
    // and the bus must deliver to the microphone as a real one does (a deep
    // playback buffer here would make the server move the bus in large
    // blocks).
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = kRate / 50 * 2 * static_cast<std::uint32_t>(channels);
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = kRate / 100 * 2 * static_cast<std::uint32_t>(channels);
    int error = 0;
    pa_simple* s =
        pa_simple_new(nullptr, "SoundBus", direction, device, "bench", &spec, nullptr, &attr, &error);
    return {s, [](pa_simple* p) {
                if (p != nullptr)
                    pa_simple_free(p);
            }};
}

// The bench's own mouth and ear are not under test: where the system
// allows, they run before every ordinary thread, so that the load does not
// cut the played signal itself (the played channel's silent share shows it).
inline void RaiseBenchThread() {
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_FIFO) + 10;
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
}

// Plays the left channel's signal into the bus and records the bus's
// monitor, each on a thread of its own, until stopped.
class TBusSession {
public:
    explicit TBusSession(bool tone) : tone_(tone) {
        player_ = std::thread([this] { Play(); });
        recorder_ = std::thread([this] { Record(); });
    }
    ~TBusSession() { Stop(); }

    TStereo Stop() {
        stop_ = true;
        if (player_.joinable())
            player_.join();
        if (recorder_.joinable())
            recorder_.join();
        std::lock_guard lock(mutex_);
        return recorded_;
    }
    bool Failed() const { return failed_; }

private:
    void Play() {
        RaiseBenchThread();
        auto stream = OpenStream(PA_STREAM_PLAYBACK, "bench_bus", 2);
        if (!stream) {
            failed_ = true;
            return;
        }
        std::vector<std::int16_t> chunk(kRate / 100 * 2);
        std::uint64_t sample = 0;
        while (!stop_) {
            for (std::size_t i = 0; i < chunk.size(); i += 2, ++sample) {
                chunk[i] = Signal(sample);
                chunk[i + 1] = 0;
            }
            int error = 0;
            if (pa_simple_write(stream.get(), chunk.data(), chunk.size() * 2, &error) < 0)
                break;
        }
    }

    std::int16_t Signal(std::uint64_t sample) const {
        const double t = static_cast<double>(sample) / kRate;
        if (tone_)
            return static_cast<std::int16_t>(kToneAmplitude * std::sin(2 * std::numbers::pi * 1000 * t));
        const std::uint64_t period = kRate / 1000 * kClickEveryMs;
        const std::uint64_t in = sample % period;
        if (sample < period || in >= static_cast<std::uint64_t>(kRate / 1000 * kClickMs))
            return 0;
        return static_cast<std::int16_t>(
            kClickAmplitude * std::sin(2 * std::numbers::pi * kClickHz * static_cast<double>(in) / kRate));
    }

    void Record() {
        RaiseBenchThread();
        auto stream = OpenStream(PA_STREAM_RECORD, "bench_bus.monitor", 2);
        if (!stream) {
            failed_ = true;
            return;
        }
        std::vector<std::int16_t> chunk(kRate / 100 * 2);
        while (!stop_) {
            int error = 0;
            if (pa_simple_read(stream.get(), chunk.data(), chunk.size() * 2, &error) < 0)
                break;
            std::lock_guard lock(mutex_);
            recorded_.insert(recorded_.end(), chunk.begin(), chunk.end());
        }
    }

    bool tone_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> failed_{false};
    std::thread player_;
    std::thread recorder_;
    std::mutex mutex_;
    TStereo recorded_;
};

// --- the analysis ---------------------------------------------------------------

struct TDelays {
    std::vector<double> Ms;
    int Clicks = 0;
};

inline TDelays ClickDelays(const TStereo& bus) {
    TDelays out;
    const std::size_t frames = bus.size() / 2;
    const std::size_t quiet = kRate / 10;
    std::size_t lastLoud = 0;
    bool first = true;
    for (std::size_t i = 0; i < frames; ++i) {
        if (std::abs(bus[2 * i]) < 8000)
            continue;
        const bool onset = first || i - lastLoud > quiet;
        lastLoud = i;
        first = false;
        if (!onset)
            continue;
        ++out.Clicks;
        const std::size_t end =
            std::min(frames, i + static_cast<std::size_t>(kRate / 1000 * (kClickEveryMs - 20)));
        for (std::size_t j = i; j < end; ++j) {
            if (std::abs(bus[2 * j + 1]) >= kHeard) {
                out.Ms.push_back(static_cast<double>(j - i) * 1000.0 / kRate);
                break;
            }
        }
    }
    return out;
}

// The share of 10 ms windows of a channel (0 the played signal, 1 what was
// heard) that are silent, from the first window that is not (the start) to
// the end.
inline double SilentShare(const TStereo& bus, int channel) {
    const std::size_t window = kRate / 1000 * kWindowMs;
    const std::size_t windows = bus.size() / 2 / window;
    std::size_t counted = 0;
    std::size_t silent = 0;
    bool started = false;
    for (std::size_t w = 0; w < windows; ++w) {
        double sum = 0;
        for (std::size_t i = w * window; i < (w + 1) * window; ++i)
            sum += static_cast<double>(bus[2 * i + channel]) * bus[2 * i + channel];
        const bool quiet = std::sqrt(sum / static_cast<double>(window)) < kSilentRms;
        started = started || !quiet;
        if (!started)
            continue;
        ++counted;
        silent += quiet ? 1 : 0;
    }
    // The last window may be cut by the stop.
    return counted > 1 ? static_cast<double>(silent) / static_cast<double>(counted - 1) : 1.0;
}

inline double Percentile(std::vector<double> v, double p) {
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(std::lround(p * static_cast<double>(v.size() - 1)));
    return v[at];
}

inline void PrintDelays(const char* system, const char* what, const TDelays& d) {
    std::printf("%-10s %-13s median %6.1f ms  p95 %6.1f ms  (%zu of %d clicks heard)\n", system, what,
                Percentile(d.Ms, 0.5), Percentile(d.Ms, 0.95), d.Ms.size(), d.Clicks);
}

}  // namespace bench::sound

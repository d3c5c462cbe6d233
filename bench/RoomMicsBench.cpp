// A room with three live public microphones and two private ones: the room
// window viewing them (the program's own window, engine library and media
// engine, on Qt's offscreen platform) beside the same five streams decoded by
// the bare media engine (TMediaHub without windows), both running at once in
// processes of their own; prints the share of a core and the memory of each
// and their ratios. The publishers are synthetic media engines publishing
// through the demo room server's relay, in the parent process.
// Two more processes measure the yardstick's other half in the same run: the
// same room window entered into the same room by another member and watching
// no microphone (its video windows get no media engine), and the program's
// parts at rest (the data module, the engine library and the media hub,
// without a window). The memory aim's figure is
//   window with five microphones / (bare engines + (empty window - at rest)),
// resident and peak alike: the bare engines plus what the empty room window
// itself adds to a program at rest.
// Usage: RoomMicsBench [seconds measured, default 20]
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Client/ClientUI/Room/RoomEngineLibrary.h"
#include "Client/ClientUI/Room/frmRoom.h"
#include "Client/ClientUI/RoomOpening/RoomOpener.h"
#include "Client/ClientUI/RoomViews/RoomPartViews.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Common/Records/RoomInfo.h"
#include "Platform/Base/Library.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Media/Engine/MediaHub.h"
#include "Platform/Media/Engine/TestPattern.h"
#include "bench/BenchProgramParts.h"
#include "bench/ChildProcess.h"
#include "bench/LoopbackRoomHall.h"
#include "tests/support/EngineHost/EngineWindow.h"
#include "tools/MediaRelay/MediaRelay.h"
#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomServer.h"
#include "tools/RoomServer/RoomMember.h"

namespace {

using namespace corvane;
using bench::ReadLine;
using bench::Spawn;
using bench::TChild;

constexpr std::int32_t kRoomId = 88;
constexpr std::int32_t kViewerId = 1001;
// The member whose room window watches no microphone.
constexpr std::int32_t kEmptyViewerId = 1002;
constexpr std::uint32_t kBareViewerId = 3001;
constexpr const char* kDigest = "0123456789abcdef0123456789abcdef";
constexpr int kWaitMs = 15000;
constexpr int kWarmUpMs = 3000;
// Holders 2001-2003 take the public microphones, 2004-2005 private ones.
constexpr std::array<std::int32_t, 5> kHolders{2001, 2002, 2003, 2004, 2005};
constexpr std::size_t kPublic = 3;

double OwnCpu() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    return 0;
}

// The picture counters the engines show now (0 where none yet).
std::vector<int> Counters(const std::vector<media::IAVEngine*>& engines) {
    std::vector<int> counters;
    for (const media::IAVEngine* engine : engines) {
        const auto picture = engine->LatestPicture();
        const auto counter = picture ? media::TTestPattern::ReadCounter(*picture) : std::nullopt;
        counters.push_back(counter ? static_cast<int>(*counter) : 0);
    }
    return counters;
}

// Measures the calling process for `seconds` of its event loop and prints
// one "result" line for the parent: share of a core, resident and peak kB,
// and how many of the engines' streams moved on meanwhile.
void Measure(TGuiHarness& gui, int seconds, const std::vector<media::IAVEngine*>& engines) {
    gui.ProcessEventsFor(kWarmUpMs);
    const std::vector<int> first = Counters(engines);
    const double before = OwnCpu();
    gui.ProcessEventsFor(seconds * 1000);
    const double cpu = OwnCpu() - before;
    const std::vector<int> last = Counters(engines);
    int live = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
        live += last[i] != first[i] ? 1 : 0;
    std::printf("result %f %ld %ld %d\n", cpu / seconds, StatusKb("VmRSS"), StatusKb("VmHWM"), live);
    std::fflush(stdout);
}

// Child: the room window entering the room, asking for the private streams;
// when not `watch`, another member's window that watches no microphone: its
// video windows are given no media engine, so nothing is received or decoded.
int RunWindow(std::uint16_t port, int seconds, bool watch) {
    TGuiHarness gui;
    {
        TBenchProgramParts parts;
        if (!parts.Ready())
            return 2;
        // The program's media hub; the engines it makes are watched (the
        // windows own them and keep them through the measurement).
        media::TMediaHub hub(parts.Host, media::TMediaSettings::FromEnvironment({}));
        std::vector<media::IAVEngine*> made;
        TLoopbackRoomHall hall(watch ? kViewerId : kEmptyViewerId, kDigest,
                               [&](const media::TAVIdentity& identity) -> std::unique_ptr<media::IAVEngine> {
                                   if (!watch)
                                       return nullptr;
                                   auto engine = hub.Factory()(identity);
                                   made.push_back(engine.get());
                                   return engine;
                               });
        TRoomOpener opener(hall);
        opener.BeforeNavigate("room:" + std::to_string(kRoomId) + ",测试房间," + std::to_string(port) + ",0");
        const std::string entered = std::to_string(kRoomId) + (watch ? "房间(小明)" : "房间(小红)");
        if (hall.room == nullptr ||
            !gui.ProcessEventsUntil([&] { return hall.room->Visible() && hall.room->Caption() == entered; },
                                    kWaitMs))
            return 3;
        if (watch) {
            for (std::size_t i = kPublic; i < kHolders.size(); ++i)
                hall.room->Engine()->RequestVideo(kHolders[i]);
            // The private streams opened (their windows' engines), and the public ones.
            if (!gui.ProcessEventsUntil([&] { return made.size() >= kHolders.size(); }, kWaitMs))
                return 4;
        }
        std::printf("watching\n");
        std::fflush(stdout);
        Measure(gui, seconds, made);
        hall.room->Free();
        gui.ProcessEventsFor(200);
    }
    return 0;
}

// Child: the program's parts at rest, as the room windows have them before
// a room opens (the data module, the engine library, the media hub).
int RunAtRest(int seconds) {
    TGuiHarness gui;
    TBenchProgramParts parts;
    if (!parts.Ready())
        return 2;
    media::TMediaHub hub(parts.Host, media::TMediaSettings::FromEnvironment({}));
    std::printf("watching\n");
    std::fflush(stdout);
    Measure(gui, seconds, {});
    return 0;
}

// Child: the bare media engine viewing the five streams (ports in argv).
int RunEngines(std::uint32_t session, const std::vector<std::uint16_t>& ports, int seconds) {
    TGuiHarness gui;
    engine_test::TTestHost host;
    media::TMediaHub hub(host, media::TMediaSettings::FromEnvironment({}));
    std::vector<std::unique_ptr<media::IAVEngine>> engines;
    for (const std::uint16_t port : ports) {
        engines.push_back(hub.CreateEngine({kBareViewerId, session, 0}));
        engines.back()->PresetA(2500);
        engines.back()->PresetB(2500);
        engines.back()->Open("127.0.0.1", port, 100, 0);
        engines.back()->EnableAudio(1);
    }
    std::vector<media::IAVEngine*> watched;
    for (const auto& engine : engines)
        watched.push_back(engine.get());
    std::printf("watching\n");
    std::fflush(stdout);
    Measure(gui, seconds, watched);
    return 0;
}

struct TFigures {
    double core = 0;
    long rssKb = 0;
    long peakKb = 0;
    int live = 0;
};

std::optional<TFigures> ReadResult(TChild& child) {
    const auto rest = ReadLine(child, "result ");
    if (!rest)
        return std::nullopt;
    std::istringstream in(*rest);
    TFigures f;
    in >> f.core >> f.rssKb >> f.peakKb >> f.live;
    return f;
}

double Ratio(long a, long b) {
    return static_cast<double>(a) / static_cast<double>(std::max(1L, b));
}

// A measured child and the thread that reads its lines aside.
class TMeasured {
public:
    explicit TMeasured(TChild child) : child_(child) {
        reader_ = std::thread([this] {
            watching = ReadLine(child_, "watching").has_value();
            figures = ReadResult(child_);
            done = true;
        });
    }
    TMeasured(const TMeasured&) = delete;
    TMeasured& operator=(const TMeasured&) = delete;
    ~TMeasured() { End(); }

    // Ends the child; its closed pipe ends the reader.
    void End() {
        if (child_.pid > 0) {
            kill(child_.pid, SIGTERM);
            waitpid(child_.pid, nullptr, 0);
            child_.pid = -1;
        }
        if (reader_.joinable())
            reader_.join();
        if (child_.out != nullptr)
            fclose(std::exchange(child_.out, nullptr));
    }

    std::atomic<bool> watching{false};
    std::atomic<bool> done{false};
    std::optional<TFigures> figures;

private:
    TChild child_;
    std::thread reader_;
};

int RunParent(const std::string& self, int seconds) {
    setenv("CORVANE_MEDIA_SOURCE", "synthetic", 1);
    setenv("CORVANE_MEDIA_PLAY", "0", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TGuiHarness gui;
    TBenchProgramParts parts;
    if (!parts.Ready()) {
        std::printf("(no engine library)\n");
        return 1;
    }
    media::TMediaRelay relay{media::TRelayConfig{}};
    TDemoRoomServer server;
    server.Listen(0);
    TRoomInfo info;
    info.RoomId = kRoomId;
    info.RoomName = "测试房间";
    info.FreePublicMic = 1;
    info.FreePrivateMic = 1;
    auto room = std::make_unique<TDemoRoom>(server, info);
    room->SetMediaRelay(&relay);
    // Above level 100 the holders' engines let him watch on their own.
    room->AddAccount({.UserId = kViewerId, .Nickname = "小明", .Level = 200});
    room->AddAccount({.UserId = kEmptyViewerId, .Nickname = "小红", .Level = 200});
    for (const std::int32_t id : kHolders)
        room->AddAccount({id, "麦" + std::to_string(id)});

    // The holders enter with bare engines and take their microphones.
    std::vector<std::unique_ptr<engine_test::TWindow>> holders;
    for (std::size_t i = 0; i < kHolders.size(); ++i) {
        holders.push_back(std::make_unique<engine_test::TWindow>(parts.CreateEngine));
        holders.back()->engine->AddServerAddress(TLoopbackRoomHall::Loopback);
        holders.back()->engine->EnterRoom(kRoomId, kHolders[i], "", kDigest, server.Port(), 0);
        if (!gui.ProcessEventsUntil([&] { return holders.back()->Has("OnRoomEntered "); }, kWaitMs)) {
            std::printf("(holder %d did not enter)\n", kHolders[i]);
            return 1;
        }
        holders.back()->engine->RequestMic(i < kPublic ? 1 : 2);
    }
    auto port = [&](std::int32_t id) {
        const TRoomMember* m = room->Member(id);
        return m != nullptr ? m->MediaPort : std::uint16_t{0};
    };
    if (!gui.ProcessEventsUntil(
            [&] {
                return std::all_of(kHolders.begin(), kHolders.end(), [&](auto id) { return port(id) != 0; });
            },
            kWaitMs)) {
        std::printf("(the microphones were not all given)\n");
        return 1;
    }
    // Their synthetic camera and tone, published through the relay.
    media::TMediaHub publishing(
        parts.Host, media::TMediaSettings{.Source = media::EMediaSource::Synthetic, .PlayAudio = false});
    std::vector<std::unique_ptr<media::IAVEngine>> publishers;
    std::vector<std::string> engineArgs{self, "--engines", "0"};
    for (const std::int32_t id : kHolders) {
        const TRoomMember* m = room->Member(id);
        publishers.push_back(
            publishing.CreateEngine({static_cast<std::uint32_t>(id), m->SessionA, m->SessionB}));
        publishers.back()->Open("127.0.0.1", m->MediaPort, 100, 1);
        engineArgs.push_back(std::to_string(m->MediaPort));
    }
    // The bare viewer is let in at the relay as a member given the private streams.
    relay.SetMember(kBareViewerId, {.Session = kBareViewerId});
    engineArgs[2] = std::to_string(kBareViewerId);
    for (std::size_t i = kPublic; i < kHolders.size(); ++i)
        relay.Grant(port(kHolders[i]), kBareViewerId);

    const std::string secondsArg = std::to_string(seconds);
    engineArgs.push_back("--seconds");
    engineArgs.push_back(secondsArg);
    TMeasured window(Spawn({self, "--window", std::to_string(server.Port()), secondsArg}));
    TMeasured empty(Spawn({self, "--empty-window", std::to_string(server.Port()), secondsArg}));
    // The window asks for the private streams and their holders' engines
    // agree; the children's lines are read aside while the parent's loop
    // serves the room and publishes. The bare engines and the program at
    // rest start once both windows are in (the first with all five), so
    // that all are measured over the same seconds.
    gui.ProcessEventsUntil([&] { return (window.watching || window.done) && (empty.watching || empty.done); },
                           kWaitMs * 3);
    std::optional<TMeasured> engines;
    std::optional<TMeasured> rest;
    if (window.watching) {
        engines.emplace(Spawn(engineArgs));
        rest.emplace(Spawn({self, "--rest", secondsArg}));
    }
    // Who the relay sends each stream to, halfway through the measurement.
    gui.ProcessEventsFor(kWarmUpMs + seconds * 500);
    std::vector<std::size_t> viewers;
    for (const std::int32_t id : kHolders)
        viewers.push_back(relay.Viewers(port(id)));
    std::vector<TMeasured*> all{&window, &empty};
    for (std::optional<TMeasured>* m : {&engines, &rest})
        if (*m)
            all.push_back(&**m);
    gui.ProcessEventsUntil(
        [&] { return std::all_of(all.begin(), all.end(), [](auto* m) { return m->done.load(); }); },
        (seconds + 60) * 1000);
    for (TMeasured* m : all)
        m->End();
    std::printf("Three public and two private microphones (320x240 at 15/s, Opus), %d s measured%s:\n",
                seconds, window.watching ? "" : " (the window did not open all five!)");
    if (!window.figures || !engines || !engines->figures) {
        std::printf("  (a viewer did not report)\n");
        return 1;
    }
    const TFigures& mics = *window.figures;
    const TFigures& bare = *engines->figures;
    auto row = [](const char* what, const TFigures& f) {
        std::printf("  %-26s %6.2f%% of a core, resident %6.1f MB, peak %6.1f MB, %d of 5 streams moving\n",
                    what, 100 * f.core, static_cast<double>(f.rssKb) / 1024,
                    static_cast<double>(f.peakKb) / 1024, f.live);
    };
    row("room window (program)", mics);
    row("bare media engine", bare);
    std::printf("  ratios (window / bare engine): CPU %.2f, resident %.2f, peak %.2f\n",
                mics.core / std::max(1e-9, bare.core), Ratio(mics.rssKb, bare.rssKb),
                Ratio(mics.peakKb, bare.peakKb));
    if (empty.figures && rest && rest->figures) {
        const TFigures& own = *empty.figures;
        const TFigures& idle = *rest->figures;
        row("empty room window", own);
        row("program at rest", idle);
        // What the empty window adds to a program at rest, on top of the bare engines.
        const long rssBase = bare.rssKb + (own.rssKb - idle.rssKb);
        const long peakBase = bare.peakKb + (own.peakKb - idle.peakKb);
        std::printf("  empty window's own cost: resident %.1f MB, peak %.1f MB\n",
                    static_cast<double>(own.rssKb - idle.rssKb) / 1024,
                    static_cast<double>(own.peakKb - idle.peakKb) / 1024);
        std::printf(
            "  memory aim (window / (bare engine + empty window - at rest)): resident %.2f, peak %.2f\n",
            Ratio(mics.rssKb, rssBase), Ratio(mics.peakKb, peakBase));
    } else {
        std::printf("  (the empty room window or the program at rest did not report)\n");
    }
    std::printf("  relay forwarded %llu packets; viewers per stream:",
                static_cast<unsigned long long>(relay.Forwarded()));
    for (const std::size_t n : viewers)
        std::printf(" %zu", n);
    std::printf("\n");
    holders.clear();
    publishers.clear();
    gui.ProcessEventsFor(100);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::vector<std::string> args(argv, argv + argc);
    if (args.size() >= 4 && (args[1] == "--window" || args[1] == "--empty-window"))
        return RunWindow(static_cast<std::uint16_t>(std::stoi(args[2])), std::stoi(args[3]),
                         args[1] == "--window");
    if (args.size() >= 3 && args[1] == "--rest")
        return RunAtRest(std::stoi(args[2]));
    if (args.size() >= 5 && args[1] == "--engines") {
        std::vector<std::uint16_t> ports;
        int seconds = 20;
        for (std::size_t i = 3; i < args.size(); ++i) {
            if (args[i] == "--seconds" && i + 1 < args.size()) {
                seconds = std::stoi(args[i + 1]);
                break;
            }
            ports.push_back(static_cast<std::uint16_t>(std::stoi(args[i])));
        }
        return RunEngines(static_cast<std::uint32_t>(std::stoul(args[2])), ports, seconds);
    }
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    return RunParent("/proc/self/exe", seconds);
}

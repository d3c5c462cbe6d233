// Chat lines arriving in an open room window: the program's room window
// (its skins, parts and engine library) receiving a talker's public lines
// through the demo room server on loopback, beside the bare engine of the
// same library (a printing sink) receiving the same lines, each in a process
// of its own, one after the other, several times; prints the CPU each takes
// per 1,000 lines (median of the runs) and the ratio window / bare engine
// with its spread. Runs on the Qt platform the environment names: under
// Xvfb (xvfb-run) the window paints on a real X server, as the user's does.
// Usage: RoomChatBench [runs, default 3] [lines per run, default 1000]
//        RoomChatBench rest [runs, default 3] [seconds, default 10]: the CPU
//        per second of each receiver at rest (in the room, no lines arriving).
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Client/ClientUI/Chat/ChatViewFrame.h"
#include "Client/ClientUI/Chat/HtmlChatView.h"
#include "Client/ClientUI/Chat/MsgArray.h"
#include "Client/ClientUI/Room/RoomEngineLibrary.h"
#include "Client/ClientUI/Room/frmRoom.h"
#include "Client/ClientUI/RoomOpening/RoomOpener.h"
#include "Client/ClientUI/RoomViews/RoomPartViews.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Common/Records/RoomInfo.h"
#include "Platform/Base/Library.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "bench/ChildProcess.h"
#include "tests/support/EngineHost/EngineWindow.h"
#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomServer.h"

namespace {

using namespace corvane;
using bench::ReadLine;
using bench::Spawn;
using bench::TChild;

constexpr std::int32_t kRoomId = 88;
constexpr std::int32_t kViewerId = 1001;
constexpr std::int32_t kBareViewerId = 3001;
constexpr std::int32_t kTalkerId = 2001;
constexpr std::uint32_t kLoopback = 0x0100007F;  // 127.0.0.1, network byte order
constexpr const char* kDigest = "0123456789abcdef0123456789abcdef";
constexpr int kWaitMs = 20000;
// The text of the last line of a run: when it has arrived, all have.
constexpr const char* kLastLine = "本轮最后一句";

double OwnCpu() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The program's parts in a process: the data module (for a window), the
// engine library and its host.
class TProgramParts {
public:
    explicit TProgramParts(bool dataModule) {
        if (dataModule) {
            module_ = std::make_unique<TgKestrine>(nullptr, [](std::string_view) {});
            gKestrine = module_.get();
            module_->DataModuleCreate(CORVANE_PROGRAM_DIR);
        }
        library_ = TLibrary::Load("Corvane.dll", CORVANE_PROGRAM_DIR);
        if (library_) {
            library_->KeepLoaded();
            setApplication_ = library_->Function<TSetApplication>("SetApplication");
            createEngine = library_->Function<TCreateClientEngine>("CreateClientEngine");
        }
        if (setApplication_)
            setApplication_(&host);
    }
    ~TProgramParts() {
        if (setApplication_)
            setApplication_(nullptr);
        if (module_) {
            module_->DataModuleDestroy();
            module_.reset();
            gKestrine = nullptr;
            FinalizeKestrine();
        }
    }
    TProgramParts(const TProgramParts&) = delete;
    TProgramParts& operator=(const TProgramParts&) = delete;
    bool Ready() const { return setApplication_ != nullptr && createEngine != nullptr; }

    engine_test::TTestHost host;
    TCreateClientEngine createEngine = nullptr;

private:
    std::unique_ptr<TgKestrine> module_;
    std::unique_ptr<TLibrary> library_;
    TSetApplication setApplication_ = nullptr;
};

// The hall's side of the opener: the viewer, the loopback room server, room
// windows with the program's parts.
class TBenchHall final : public IRoomOpenerHost {
public:
    std::vector<IRoomWindow*> RoomWindows() override {
        return room ? std::vector<IRoomWindow*>{room} : std::vector<IRoomWindow*>{};
    }
    IRoomWindow* CreateRoomWindow() override {
        TfrmRoom::TParts parts;
        parts.EngineLoader = std::make_unique<TRoomEngineLibrary>(CORVANE_PROGRAM_DIR);
        parts.MakeViews = &TRoomPartViews::Make;
        room = TfrmRoom::Create(nullptr, std::move(parts));
        return room;
    }
    std::uint16_t UserLevel() const override { return 100; }
    std::uint16_t UserRole() const override { return 1; }
    std::int32_t UserId() const override { return kViewerId; }
    std::string PasswordDigest() const override { return kDigest; }
    void WhenRoomServers(std::function<void(const std::vector<std::uint32_t>&)> use) override {
        use({kLoopback});
    }
    int AskHiddenEntry(bool&) override { return 0; }
    void ShowSplash() override {}
    void HideSplash() override {}
    void SetSplashPendingRoom(IRoomWindow&) override {}

    TfrmRoom* room = nullptr;
};

// Tells the parent the receiver is in, then measures its own CPU until
// `arrived` answers true, or for `restMs` when that is given; prints
// "result <seconds>".
int MeasureUntil(TGuiHarness& gui, const std::function<bool()>& arrived, int restMs) {
    std::printf("entered\n");
    std::fflush(stdout);
    const double before = OwnCpu();
    if (restMs > 0)  // still asking on each pass, as a run with lines does
        gui.ProcessEventsUntil(
            [&] {
                arrived();
                return false;
            },
            restMs);
    else if (!gui.ProcessEventsUntil(arrived, kWaitMs * 3))
        return 5;
    std::printf("result %f\n", OwnCpu() - before);
    std::fflush(stdout);
    return 0;
}

// Child: the program's room window.
int RunWindow(std::uint16_t port, int restMs) {
    TGuiHarness gui;
    TProgramParts parts(true);
    if (!parts.Ready())
        return 2;
    TBenchHall hall;
    TRoomOpener opener(hall);
    opener.BeforeNavigate("room:" + std::to_string(kRoomId) + ",测试房间," + std::to_string(port) + ",0");
    const std::string entered = std::to_string(kRoomId) + "房间(小明)";
    if (hall.room == nullptr ||
        !gui.ProcessEventsUntil([&] { return hall.room->Visible() && hall.room->Caption() == entered; },
                                kWaitMs))
        return 3;
    auto* views = dynamic_cast<TRoomPartViews*>(&hall.room->Views());
    if (views == nullptr)
        return 4;
    const THtmlChatView& view = *views->ChatFrame().hcvPublic;
    // Each new line looked at once, as the bare engine's lines are.
    int seenCount = -1;
    const int result = MeasureUntil(
        gui,
        [&] {
            const TMsgArray& last = view.LastLines();
            if (last.Count() == 0 || view.LineCount() == seenCount)
                return false;
            seenCount = view.LineCount();
            return last.Get(last.Count() - 1).find(kLastLine) != std::string::npos;
        },
        restMs);
    hall.room->Free();
    gui.ProcessEventsFor(100);
    return result;
}

// Child: the bare engine with its printing sink.
int RunEngine(std::uint16_t port, int restMs) {
    TGuiHarness gui;
    TProgramParts parts(false);
    if (!parts.Ready())
        return 2;
    engine_test::TWindow bare(parts.createEngine);
    bare.engine->AddServerAddress(kLoopback);
    bare.engine->EnterRoom(kRoomId, kBareViewerId, "", kDigest, port, 0);
    if (!gui.ProcessEventsUntil([&] { return bare.Has("OnRoomEntered "); }, kWaitMs))
        return 3;
    std::size_t seen = 0;
    return MeasureUntil(
        gui,
        [&] {
            for (; seen < bare.lines.size(); ++seen)
                if (bare.lines[seen].find(kLastLine) != std::string::npos)
                    return true;
            return false;
        },
        restMs);
}

// The parent: the room server, the talker, and one receiver at a time.
class TChatRuns {
public:
    // No lines: each receiver measures itself at rest for `restMs`.
    TChatRuns(std::string self, int lines, int restMs = 0)
        : self_(std::move(self)), lines_(lines), restMs_(restMs), parts_(false) {}

    bool Start() {
        if (!parts_.Ready())
            return false;
        server_.Listen(0);
        TRoomInfo info;
        info.RoomId = kRoomId;
        info.RoomName = "测试房间";
        room_ = std::make_unique<TDemoRoom>(server_, info);
        room_->AddAccount({kViewerId, "小明"});
        room_->AddAccount({kBareViewerId, "小白"});
        room_->AddAccount({kTalkerId, "话痨"});
        talker_ = std::make_unique<engine_test::TWindow>(parts_.createEngine);
        talker_->engine->AddServerAddress(kLoopback);
        talker_->engine->EnterRoom(kRoomId, kTalkerId, "", kDigest, server_.Port(), 0);
        return gui_.ProcessEventsUntil([&] { return talker_->Has("OnRoomEntered "); }, kWaitMs);
    }

    // The CPU seconds of one receiver ("--window" or "--engine") for the
    // lines, or nothing when it did not report.
    std::optional<double> Run(const std::string& kind) {
        TChild child = Spawn({self_, kind, std::to_string(server_.Port()), std::to_string(restMs_)});
        std::atomic<bool> entered{false};
        std::atomic<bool> done{false};
        std::optional<double> cpu;
        std::thread reader([&] {
            entered = ReadLine(child, "entered").has_value();
            if (const auto rest = ReadLine(child, "result "))
                cpu = std::atof(rest->c_str());
            done = true;
        });
        gui_.ProcessEventsUntil([&] { return entered || done; }, kWaitMs * 2);
        if (entered && restMs_ == 0) {
            // A line about every millisecond, each its own arrival.
            for (int i = 0; i < lines_; ++i) {
                const std::string text = i + 1 == lines_
                                             ? std::string(kLastLine)
                                             : "第 " + std::to_string(i) + " 句话, hello everyone";
                talker_->engine->SendChat(0, "", 0, 0, text.c_str());
                gui_.ProcessEventsFor(1);
            }
        }
        gui_.ProcessEventsUntil([&] { return done.load(); }, kWaitMs * 3);
        kill(child.pid, SIGTERM);
        waitpid(child.pid, nullptr, 0);
        reader.join();
        if (child.out != nullptr)
            fclose(child.out);
        // The receiver has left before the next one enters.
        gui_.ProcessEventsUntil([&] { return room_->Members().size() <= 1; }, kWaitMs);
        return cpu;
    }

private:
    std::string self_;
    int lines_;
    int restMs_;
    TGuiHarness gui_;
    TProgramParts parts_;
    TDemoRoomServer server_;
    std::unique_ptr<TDemoRoom> room_;
    std::unique_ptr<engine_test::TWindow> talker_;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void ChooseQtPlatform() {
    // The window on the X server when there is one (the harness would pick
    // the offscreen platform), the children alike.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", std::getenv("DISPLAY") ? "xcb" : "offscreen", 1);
}

int RunRest(const std::string& self, int runs, int seconds) {
    ChooseQtPlatform();
    TChatRuns bench(self, 0, seconds * 1000);
    if (!bench.Start()) {
        std::printf("(the room did not open)\n");
        return 1;
    }
    std::vector<double> window, bare;
    for (int r = 0; r < runs; ++r) {
        const auto w = bench.Run("--window");
        const auto b = bench.Run("--engine");
        if (!w || !b) {
            std::printf("(run %d: a receiver did not report)\n", r + 1);
            continue;
        }
        window.push_back(*w * 1000 / seconds);
        bare.push_back(*b * 1000 / seconds);
        std::printf("run %d at rest: room window %.2f ms, bare engine %.2f ms of CPU per second\n", r + 1,
                    window.back(), bare.back());
    }
    if (window.empty())
        return 1;
    std::printf(
        "at rest, %zu runs of %d s, Qt platform %s: CPU per second, median: room window %.2f ms, "
        "bare engine %.2f ms\n",
        window.size(), seconds, std::getenv("QT_QPA_PLATFORM"), Median(window), Median(bare));
    return 0;
}

int RunParent(const std::string& self, int runs, int lines) {
    ChooseQtPlatform();
    TChatRuns bench(self, lines);
    if (!bench.Start()) {
        std::printf("(the room did not open)\n");
        return 1;
    }
    std::vector<double> window, bare, ratios;
    for (int r = 0; r < runs; ++r) {
        const auto w = bench.Run("--window");
        const auto b = bench.Run("--engine");
        if (!w || !b) {
            std::printf("(run %d: a receiver did not report)\n", r + 1);
            continue;
        }
        const double perWindow = *w * 1000 / lines, perBare = *b * 1000 / lines;
        std::printf("run %d: room window %.3f s, bare engine %.3f s of CPU per 1,000 lines; ratio %.2f\n",
                    r + 1, perWindow, perBare, perWindow / std::max(1e-9, perBare));
        window.push_back(perWindow);
        bare.push_back(perBare);
        ratios.push_back(perWindow / std::max(1e-9, perBare));
    }
    if (ratios.empty())
        return 1;
    std::printf(
        "%d lines a run, %zu runs, Qt platform %s: CPU per 1,000 lines, median: room window %.3f s, "
        "bare engine %.3f s; ratio window / bare engine %.2f (runs %.2f to %.2f)\n",
        lines, ratios.size(), std::getenv("QT_QPA_PLATFORM"), Median(window), Median(bare), Median(ratios),
        *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::vector<std::string> args(argv, argv + argc);
    if (args.size() >= 4 && args[1] == "--window")
        return RunWindow(static_cast<std::uint16_t>(std::stoi(args[2])), std::stoi(args[3]));
    if (args.size() >= 4 && args[1] == "--engine")
        return RunEngine(static_cast<std::uint16_t>(std::stoi(args[2])), std::stoi(args[3]));
    if (args.size() >= 2 && args[1] == "rest")
        return RunRest("/proc/self/exe", argc > 2 ? std::max(1, std::atoi(argv[2])) : 3,
                       argc > 3 ? std::max(1, std::atoi(argv[3])) : 10);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int lines = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
    return RunParent("/proc/self/exe", runs, lines);
}

// Chat lines arriving in an open room window at a crowd's pace: three
// talkers in a demo room on loopback say 120 lines a second between them,
// received by the program's room window (its skins, parts, engine library
// and real clock, in an event loop that sleeps while nothing happens),
// beside the room probe (tools/RoomProbe: the same engine library and a sink
// printing every call, as a bare engine costs nothing at rest), each in a
// process of its own, one after the other, several times. The CPU of each
// receiver is read by the system (/proc, every thread) from a settled start
// to the moment the run's last line has arrived; prints the CPU per 1,000
// lines (median of the runs) and the ratio window / probe with its spread.
// Runs on the Qt platform the environment names: under Xvfb (xvfb-run) the
// window paints on a real X server, as the user's does.
// Usage: RoomChatBench [runs, default 3] [lines per run, default 1000]
//        RoomChatBench rest [runs, default 3] [seconds, default 10]: the CPU
//        per second of each receiver at rest (in the room, no lines arriving).
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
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
#include "Platform/Gui/Application.h"
#include "Platform/Gui/HostBridge.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Host/QtHost.h"
#include "bench/BenchProgramParts.h"
#include "bench/LoopbackRoomHall.h"
#include "tests/support/EngineHost/EngineWindow.h"
#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomServer.h"

namespace {

using namespace corvane;

constexpr std::int32_t kRoomId = 88;
constexpr std::int32_t kViewerId = 1001;
constexpr std::int32_t kProbeId = 3001;
constexpr std::int32_t kTalkerIds[] = {2001, 2002, 2003};
constexpr const char* kTalkerNames[] = {"话痨", "阿强", "小美"};
constexpr const char* kDigest = "0123456789abcdef0123456789abcdef";
constexpr int kWaitMs = 20000;
// The crowd's pace, all talkers together.
constexpr int kLinesPerSecond = 120;
// After entering, the receiver's own start (user list, pages, first paints)
// ends before the measured span starts.
constexpr int kSettleMs = 1500;
// The text of the last line of a run: when it has arrived, all have.
constexpr const char* kLastLine = "本轮最后一句";
constexpr const char* kArrived = "arrived";

// --- the receivers --------------------------------------------------------------

// Calls `check` after every paint of the application: the last line has
// arrived once it shows.
class TAfterPaint final : public QObject {
public:
    explicit TAfterPaint(std::function<void()> check) : check_(std::move(check)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool paint = event->type() == QEvent::Paint;
        const bool handled = QObject::eventFilter(watched, event);
        if (paint)
            check_();
        return handled;
    }

private:
    std::function<void()> check_;
};

// Child: the program's room window, on the program's application, host
// and clock. Prints "entered" once in, "arrived" once the run's last line
// shows; runs until ended.
int RunWindow(int argc, char** argv, std::uint16_t port) {
    QApplication qt(argc, argv);
    TApplication application;
    TQtHost windowHost;
    ConnectHost(windowHost);
    TBenchProgramParts parts;
    if (!parts.Ready())
        return 2;
    TLoopbackRoomHall hall(kViewerId, kDigest);
    TRoomOpener opener(hall);
    opener.BeforeNavigate("room:" + std::to_string(kRoomId) + ",测试房间," + std::to_string(port) + ",0");
    if (hall.room == nullptr)
        return 3;
    const std::string entered = std::to_string(kRoomId) + "房间(小明)";
    // Entering is not measured: a look every 50 ms until the window is in.
    QEventLoop entering;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (hall.room->Visible() && hall.room->Caption() == entered)
            entering.quit();
    });
    look.start(50);
    QTimer::singleShot(kWaitMs, &entering, [&] { entering.exit(1); });
    if (entering.exec() != 0)
        return 3;
    look.stop();
    auto* views = dynamic_cast<TRoomPartViews*>(&hall.room->Views());
    if (views == nullptr)
        return 4;
    const THtmlChatView& view = *views->ChatFrame().hcvPublic;
    int seenCount = -1;
    bool arrived = false;
    TAfterPaint afterPaint([&] {
        if (arrived || view.LineCount() == seenCount)
            return;
        seenCount = view.LineCount();
        const TMsgArray& last = view.LastLines();
        if (last.Count() > 0 && last.Get(last.Count() - 1).find(kLastLine) != std::string::npos) {
            arrived = true;
            std::printf("%s\n", kArrived);
            std::fflush(stdout);
        }
    });
    qt.installEventFilter(&afterPaint);
    std::printf("entered\n");
    std::fflush(stdout);
    return QApplication::exec();
}

// --- the parent's view of a receiver ---------------------------------------------

// What one thread has run: CPU seconds and times it was put on a CPU (its
// wake-ups).
struct TThreadRun {
    double Seconds = 0;
    double Runs = 0;
    TThreadRun& operator-=(const TThreadRun& o) {
        Seconds -= o.Seconds;
        Runs -= o.Runs;
        return *this;
    }
    TThreadRun& operator+=(const TThreadRun& o) {
        Seconds += o.Seconds;
        Runs += o.Runs;
        return *this;
    }
};

// What every live thread of `pid` has run, by thread, from /proc.
std::vector<std::pair<int, TThreadRun>> ThreadTimes(pid_t pid) {
    std::vector<std::pair<int, TThreadRun>> out;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(dir.c_str());
    if (d == nullptr)
        return out;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream in(dir + "/" + e->d_name + "/schedstat");
        double ns = 0, waitNs = 0, runs = 0;
        if (in >> ns >> waitNs >> runs)
            out.emplace_back(std::atoi(e->d_name), TThreadRun{ns / 1e9, runs});
    }
    closedir(d);
    return out;
}

// What a process ran between two readings: every thread's since the first
// (a thread begun since counts whole).
TThreadRun CpuBetween(const std::vector<std::pair<int, TThreadRun>>& before,
                      const std::vector<std::pair<int, TThreadRun>>& after) {
    TThreadRun total;
    for (const auto& [tid, run] : after) {
        TThreadRun since = run;
        for (const auto& [oldTid, oldRun] : before)
            if (oldTid == tid)
                since -= oldRun;
        total += since;
    }
    return total;
}

// A receiver in a process of its own: its standard output read line by line
// on a thread, its standard input a pipe held open (the probe leaves at the
// end of its input).
class TReceiver {
public:
    // `entered` and `arrived`: the starts of the lines that tell it.
    TReceiver(const std::vector<std::string>& args, std::string entered, std::string arrived)
        : entered_(std::move(entered)), arrived_(std::move(arrived)) {
        int out[2], in[2];
        if (pipe(out) != 0 || pipe(in) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            dup2(in[0], 0);
            close(out[0]);
            close(in[1]);
            std::vector<char*> argv;
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        close(in[0]);
        input_ = in[1];
        output_ = fdopen(out[0], "r");
        reader_ = std::thread([this] { Read(); });
    }
    ~TReceiver() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (reader_.joinable())
            reader_.join();
        if (output_ != nullptr)
            fclose(output_);
        if (input_ >= 0)
            close(input_);
    }
    TReceiver(const TReceiver&) = delete;
    TReceiver& operator=(const TReceiver&) = delete;

    bool Entered() const { return entered.load(); }
    bool Ended() const { return ended.load(); }
    pid_t Pid() const { return pid_; }
    // The thread times read the moment the arrival line came.
    std::optional<std::vector<std::pair<int, TThreadRun>>> ArrivalTimes() {
        std::lock_guard lock(mutex_);
        return arrivalTimes_;
    }

    std::atomic<bool> entered{false};
    std::atomic<bool> ended{false};

private:
    void Read() {
        char* line = nullptr;
        std::size_t capacity = 0;
        while (getline(&line, &capacity, output_) > 0) {
            const std::string text(line);
            if (text.rfind(entered_, 0) == 0)
                entered = true;
            if (entered && text.find(arrived_) != std::string::npos) {
                auto times = ThreadTimes(pid_);
                std::lock_guard lock(mutex_);
                if (!arrivalTimes_)
                    arrivalTimes_ = std::move(times);
            }
        }
        std::free(line);
        ended = true;
    }

    std::string entered_;
    std::string arrived_;
    pid_t pid_ = -1;
    int input_ = -1;
    FILE* output_ = nullptr;
    std::thread reader_;
    std::mutex mutex_;
    std::optional<std::vector<std::pair<int, TThreadRun>>> arrivalTimes_;
};

// --- the parent -----------------------------------------------------------------

enum class EReceiver { Window, Probe };

// The parent: the room server, the talkers, and one receiver at a time.
class TChatRuns {
public:
    // No lines: each receiver measured at rest for `restMs`.
    TChatRuns(std::string self, int lines, int restMs = 0)
        : self_(std::move(self)), lines_(lines), restMs_(restMs) {}

    bool Start() {
        library_ = TLibrary::Load("Corvane.dll", CORVANE_PROGRAM_DIR);
        auto setApplication = library_ ? library_->Function<TSetApplication>("SetApplication") : nullptr;
        auto create = library_ ? library_->Function<TCreateClientEngine>("CreateClientEngine") : nullptr;
        if (setApplication == nullptr || create == nullptr)
            return false;
        library_->KeepLoaded();
        setApplication(&host_);
        server_.Listen(0);
        TRoomInfo info;
        info.RoomId = kRoomId;
        info.RoomName = "测试房间";
        room_ = std::make_unique<TDemoRoom>(server_, info);
        room_->AddAccount({kViewerId, "小明"});
        room_->AddAccount({kProbeId, "小白"});
        for (std::size_t t = 0; t < std::size(kTalkerIds); ++t) {
            room_->AddAccount({kTalkerIds[t], kTalkerNames[t]});
            auto talker = std::make_unique<engine_test::TWindow>(create);
            talker->engine->AddServerAddress(TLoopbackRoomHall::Loopback);
            talker->engine->EnterRoom(kRoomId, kTalkerIds[t], "", kDigest, server_.Port(), 0);
            talkers_.push_back(std::move(talker));
        }
        return gui_.ProcessEventsUntil(
            [&] {
                return std::all_of(talkers_.begin(), talkers_.end(),
                                   [](const auto& t) { return t->Has("OnRoomEntered "); });
            },
            kWaitMs);
    }

    // The CPU seconds of one receiver for the lines (or its rest), or
    // nothing when it did not get there.
    std::optional<TThreadRun> Run(EReceiver kind) {
        const std::string port = std::to_string(server_.Port());
        std::optional<TReceiver> receiver;
        if (kind == EReceiver::Window)
            receiver.emplace(std::vector<std::string>{self_, "--window", port}, "entered", kArrived);
        else
            receiver.emplace(std::vector<std::string>{CORVANE_ROOM_PROBE, "--servers", "127.0.0.1", "--port",
                                                      port, "--room", std::to_string(kRoomId), "--user",
                                                      std::to_string(kProbeId), "--digest", kDigest},
                             "OnRoomEntered ", kLastLine);
        std::optional<TThreadRun> cpu;
        if (gui_.ProcessEventsUntil([&] { return receiver->Entered() || receiver->Ended(); }, kWaitMs * 2) &&
            receiver->Entered()) {
            gui_.ProcessEventsFor(kSettleMs);
            const auto before = ThreadTimes(receiver->Pid());
            if (restMs_ > 0) {
                gui_.ProcessEventsFor(restMs_);
                cpu = CpuBetween(before, ThreadTimes(receiver->Pid()));
            } else {
                Talk();
                if (gui_.ProcessEventsUntil([&] { return receiver->ArrivalTimes().has_value(); },
                                            kWaitMs * 3))
                    cpu = CpuBetween(before, *receiver->ArrivalTimes());
            }
        }
        receiver.reset();
        // The receiver has left before the next one enters.
        gui_.ProcessEventsUntil([&] { return room_->Members().size() <= talkers_.size(); }, kWaitMs);
        return cpu;
    }

private:
    // The talkers in turn, at the crowd's pace; the last line says the run
    // is over.
    void Talk() {
        QElapsedTimer clock;
        clock.start();
        int sent = 0;
        QTimer pace;
        pace.setTimerType(Qt::PreciseTimer);
        QObject::connect(&pace, &QTimer::timeout, [&] {
            const auto due = std::min<qint64>(lines_, clock.elapsed() * kLinesPerSecond / 1000 + 1);
            for (; sent < due; ++sent) {
                const std::string text = sent + 1 == lines_
                                             ? std::string(kLastLine)
                                             : "第 " + std::to_string(sent) + " 句话, hello everyone";
                talkers_[static_cast<std::size_t>(sent) % talkers_.size()]->engine->SendChat(0, "", 0, 0,
                                                                                             text.c_str());
            }
        });
        pace.start(1000 / kLinesPerSecond);
        gui_.ProcessEventsUntil([&] { return sent >= lines_; }, lines_ * 1000 / kLinesPerSecond + kWaitMs);
    }

    std::string self_;
    int lines_;
    int restMs_;
    TGuiHarness gui_;
    engine_test::TTestHost host_;
    std::unique_ptr<TLibrary> library_;
    TDemoRoomServer server_;
    std::unique_ptr<TDemoRoom> room_;
    std::vector<std::unique_ptr<engine_test::TWindow>> talkers_;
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
    std::vector<double> window, probe, windowWakes, probeWakes;
    for (int r = 0; r < runs; ++r) {
        const auto w = bench.Run(EReceiver::Window);
        const auto p = bench.Run(EReceiver::Probe);
        if (!w || !p) {
            std::printf("(run %d: a receiver did not report)\n", r + 1);
            continue;
        }
        window.push_back(w->Seconds * 1000 / seconds);
        probe.push_back(p->Seconds * 1000 / seconds);
        windowWakes.push_back(w->Runs / seconds);
        probeWakes.push_back(p->Runs / seconds);
        std::printf(
            "run %d at rest: room window %.2f ms, room probe %.2f ms of CPU per second; wake-ups %.1f, %.1f "
            "a second\n",
            r + 1, window.back(), probe.back(), windowWakes.back(), probeWakes.back());
    }
    if (window.empty())
        return 1;
    std::printf(
        "at rest, %zu runs of %d s, Qt platform %s: per second, median: room window %.2f ms of CPU and %.1f "
        "wake-ups, room probe %.2f ms and %.1f\n",
        window.size(), seconds, std::getenv("QT_QPA_PLATFORM"), Median(window), Median(windowWakes),
        Median(probe), Median(probeWakes));
    return 0;
}

int RunParent(const std::string& self, int runs, int lines) {
    ChooseQtPlatform();
    TChatRuns bench(self, lines);
    if (!bench.Start()) {
        std::printf("(the room did not open)\n");
        return 1;
    }
    std::vector<double> window, probe, ratios, windowWakes, probeWakes;
    for (int r = 0; r < runs; ++r) {
        const auto w = bench.Run(EReceiver::Window);
        const auto p = bench.Run(EReceiver::Probe);
        if (!w || !p) {
            std::printf("(run %d: a receiver did not report)\n", r + 1);
            continue;
        }
        const double perWindow = w->Seconds * 1000 / lines, perProbe = p->Seconds * 1000 / lines;
        windowWakes.push_back(w->Runs / lines);
        probeWakes.push_back(p->Runs / lines);
        std::printf(
            "run %d: room window %.3f s, room probe %.3f s of CPU per 1,000 lines; ratio %.2f; wake-ups a "
            "line "
            "%.2f, %.2f\n",
            r + 1, perWindow, perProbe, perWindow / std::max(1e-9, perProbe), windowWakes.back(),
            probeWakes.back());
        window.push_back(perWindow);
        probe.push_back(perProbe);
        ratios.push_back(perWindow / std::max(1e-9, perProbe));
    }
    if (ratios.empty())
        return 1;
    std::printf(
        "%d lines a run at %d a second from %zu talkers, %zu runs, Qt platform %s: CPU per 1,000 lines, "
        "median: room window %.3f s, room probe %.3f s; ratio window / probe %.2f (runs %.2f to %.2f); "
        "wake-ups a line: room window %.2f, room probe %.2f\n",
        lines, kLinesPerSecond, std::size(kTalkerIds), ratios.size(), std::getenv("QT_QPA_PLATFORM"),
        Median(window), Median(probe), Median(ratios), *std::min_element(ratios.begin(), ratios.end()),
        *std::max_element(ratios.begin(), ratios.end()), Median(windowWakes), Median(probeWakes));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::vector<std::string> args(argv, argv + argc);
    if (args.size() >= 3 && args[1] == "--window")
        return RunWindow(argc, argv, static_cast<std::uint16_t>(std::stoi(args[2])));
    // The children by the program's own path (a profiler finds their symbols there).
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    if (args.size() >= 2 && args[1] == "rest")
        return RunRest(self, argc > 2 ? std::max(1, std::atoi(argv[2])) : 3,
                       argc > 3 ? std::max(1, std::atoi(argv[3])) : 10);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int lines = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
    return RunParent(self, runs, lines);
}

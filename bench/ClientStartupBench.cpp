// Start-up of the program next to the same login window in plain Qt widgets
// (PlainQtLogin, the equal-work yardstick) and an empty Qt Widgets program
// (EmptyQtWidgets), both binaries of their own that load Qt's libraries only.
// Each run starts a process that ends once its first window has painted
// (CORVANE_STARTUP_END=shown: once it has shown, before any paint), timed
// from the start of the process to its end, with the process's peak
// memory, CPU time, page faults and the threads it runs at its end. The
// three run in turn, round after round, so that a busy machine slows them
// alike; it prints the medians with their range and the ratios of each round
// (median, min-max; the CPU time is the steadier). The program's runs are
// this binary with --client, which links no benchmark library of its own, so
// that they load what the program loads. --before names another build's
// ClientStartupBench, whose program runs as a fourth side in the same rounds
// (a change measured before and after under the same load).
//
//   ClientStartupBench [rounds] [--before <other ClientStartupBench>]
//                                  (15 rounds by default)
//   ClientStartupBench --client   (one measured run of the program)

#include <sys/resource.h>
#include <sys/wait.h>

#include <QByteArray>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Client/ClientUI/Login/frmLogin.h"
#include "Client/Program/ProgramRun.h"
#include "Platform/Web/WebBrowser.h"
#include "bench/ChildProcess.h"
#include "bench/StartupEnd.h"

namespace {

// The login window has its final look once its banner page came from the
// site (or did not): the page shown then stays. The banner control is made
// at once when an earlier run kept the page, else after the first paint.
void SettleWithTheBanner(TfrmLogin* login) {
    auto* watch = new QTimer;
    QObject::connect(watch, &QTimer::timeout, [login, watch] {
        if (!login || !login->wbLoginBar)
            return;
        watch->deleteLater();
        corvane::TWebBrowser& bar = *login->wbLoginBar;
        bar.OnNavigateComplete2 = [done = bar.OnNavigateComplete2](corvane::TObject* sender,
                                                                   const std::string& url) {
            if (done)
                done(sender, url);
            ::bench::WindowSettled();
        };
    });
    watch->start(1);
}

// The program's own run, ended as its yardsticks end (bench/StartupEnd.h):
// once its login window has painted, or once it has shown.
int RunClient(int argc, char** argv) {
    RunProgram(argc, argv, CORVANE_PROGRAM_DIR, [](TClientStartup::TParts& steps) {
        ::bench::WatchForFirstPaint();
        steps.CreateLogin = [create = steps.CreateLogin](ILoginHall& hall) {
            std::unique_ptr<corvane::TCustomForm> login = create(hall);
            if (::bench::EndsAtFinalLook())
                SettleWithTheBanner(dynamic_cast<TfrmLogin*>(login.get()));
            login->OnShow = [shown = login->OnShow](corvane::TObject* sender) {
                if (shown)
                    shown(sender);
                ::bench::WindowShown();
            };
            return login;
        };
    });
    return 1;  // the login window never showed
}

struct TRun {
    double wallMs = 0;
    double cpuMs = 0;
    double peakKb = 0;
    double faults = 0;
    double threads = 0;  // 0 when the side does not say
};

// Starts `args` and waits for it; nothing when it failed. The peak memory is
// the one the process reports of itself: the parent's rusage would count the
// pages it had before its exec.
std::optional<TRun> Measure(const std::vector<std::string>& args) {
    const auto start = std::chrono::steady_clock::now();
    ::bench::TChild child = ::bench::Spawn(args);
    if (child.pid < 0)
        return std::nullopt;
    const std::optional<std::string> peak = ::bench::ReadLine(child, "peak ");
    const std::optional<std::string> last =
        ::bench::EndsAtFinalLook() ? ::bench::ReadLine(child, "cpu ") : std::nullopt;
    int status = 0;
    rusage usage{};
    const bool ended = wait4(child.pid, &status, 0, &usage) == child.pid;
    TRun run;
    run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    if (child.out)
        std::fclose(child.out);
    if (!ended || !peak || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    run.peakKb = std::atof(peak->c_str());
    run.faults = static_cast<double>(usage.ru_minflt + usage.ru_majflt);
    if (const std::size_t at = peak->find("threads "); at != std::string::npos)
        run.threads = std::atof(peak->c_str() + at + 8);
    // At the final look: what the process had spent at its last paint.
    if (::bench::EndsAtFinalLook()) {
        double cpuMs = 0;
        long faults = 0;
        long long atNs = 0;
        if (!last || std::sscanf(last->c_str(), "%lf faults %ld at %lld", &cpuMs, &faults, &atNs) != 3 ||
            atNs == 0)
            return std::nullopt;
        run.cpuMs = cpuMs;
        run.faults = static_cast<double>(faults);
        run.wallMs =
            static_cast<double>(
                atNs -
                std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count()) /
            1e6;
    }
    return run;
}

struct TSpread {
    double median = 0;
    double min = 0;
    double max = 0;
};

TSpread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

enum TSide { kProgram, kPlainLogin, kEmpty, kBefore, kSides };
std::array<const char*, kSides> kSideNames = {"program", "plain Qt login", "empty Qt Widgets",
                                              "program before"};

using TRounds = std::vector<std::array<TRun, kSides>>;

void PrintSides(const TRounds& rounds, int sides) {
    std::printf("%-18s %24s %24s %26s %24s %8s\n", "", "wall ms", "CPU ms", "peak kB", "page faults",
                "threads");
    for (int side = 0; side < sides; ++side) {
        std::vector<double> wall, cpu, peak, faults, threads;
        for (const auto& round : rounds) {
            wall.push_back(round[side].wallMs);
            cpu.push_back(round[side].cpuMs);
            peak.push_back(round[side].peakKb);
            faults.push_back(round[side].faults);
            threads.push_back(round[side].threads);
        }
        const TSpread w = SpreadOf(wall), c = SpreadOf(cpu), p = SpreadOf(peak), f = SpreadOf(faults),
                      t = SpreadOf(threads);
        std::printf(
            "%-18s %7.1f (%6.1f-%6.1f) %7.1f (%6.1f-%6.1f) %7.0f (%7.0f-%7.0f) %6.0f (%6.0f-%6.0f) %8.0f\n",
            kSideNames[side], w.median, w.min, w.max, c.median, c.min, c.max, p.median, p.min, p.max,
            f.median, f.min, f.max, t.median);
    }
}

// One side over another, round by round.
void PrintRatios(const TRounds& rounds, TSide side, TSide yardstick) {
    std::vector<double> wall, cpu, peak;
    for (const auto& round : rounds) {
        wall.push_back(round[side].wallMs / round[yardstick].wallMs);
        cpu.push_back(round[side].cpuMs / std::max(round[yardstick].cpuMs, 0.001));
        peak.push_back(round[side].peakKb / std::max(round[yardstick].peakKb, 1.0));
    }
    const TSpread w = SpreadOf(wall), c = SpreadOf(cpu), p = SpreadOf(peak);
    std::printf("%-14s / %-16s wall %.2f (%.2f-%.2f)  CPU %.2f (%.2f-%.2f)  peak memory %.2f (%.2f-%.2f)\n",
                kSideNames[side], kSideNames[yardstick], w.median, w.min, w.max, c.median, c.min, c.max,
                p.median, p.min, p.max);
}

// The copy of the banner page that the program keeps in its folder.
constexpr const char* kBannerCopy = CORVANE_PROGRAM_DIR "/Cache/loginbar.dat";

// The demo community, whose site serves the banner page on its fixed port
// (run the benchmark in a network namespace of its own).
class TCommunity {
public:
    bool Start() {
        data_ = "/tmp/ClientStartupBench-community-" + std::to_string(getpid());
        child_ = ::bench::Spawn({CORVANE_PROGRAM_DIR "/community", "--data", data_, "--program",
                                 CORVANE_PROGRAM_DIR, "--login-port", "0", "--site-port", "18080",
                                 "--room-port", "0"});
        if (child_.pid > 0 && ::bench::ReadLine(child_, "community: accounts in"))
            return true;
        std::fprintf(stderr, "the community did not come up\n");
        return false;
    }
    ~TCommunity() {
        if (child_.pid <= 0)
            return;
        kill(child_.pid, SIGTERM);
        waitpid(child_.pid, nullptr, 0);
        if (child_.out)
            std::fclose(child_.out);
        std::error_code error;
        std::filesystem::remove_all(data_, error);
    }

private:
    ::bench::TChild child_;
    std::string data_;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (argc > 1 && std::strcmp(argv[1], "--client") == 0)
        return RunClient(argc, argv);
    int count = 15;
    std::string before;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--before") == 0 && i + 1 < argc)
            before = argv[++i];
        else
            count = std::max(1, std::atoi(argv[i]));
    }
    const bool final = ::bench::EndsAtFinalLook();
    const int sides = before.empty() && !final ? kBefore : kSides;
    std::array<std::vector<std::string>, kSides> commands = {
        std::vector<std::string>{argv[0], "--client"},
        std::vector<std::string>{CORVANE_PLAIN_LOGIN, CORVANE_PROGRAM_DIR},
        std::vector<std::string>{CORVANE_EMPTY_WIDGETS}, std::vector<std::string>{before, "--client"}};
    // To the final look the banner page comes from the demo community's site:
    // the program shows the copy its last run kept (a first run, without one,
    // is the fourth side), the plain login shows the same page.
    std::optional<TCommunity> community;
    if (final) {
        community.emplace();
        if (!community->Start())
            return 1;
        commands[kPlainLogin].push_back(kBannerCopy);
        if (before.empty()) {
            commands[kBefore] = commands[kProgram];
            kSideNames[kBefore] = "program, no copy";
        }
        if (!Measure(commands[kProgram])) {
            std::fprintf(stderr, "the program's first run failed\n");
            return 1;
        }
    }
    TRounds rounds;
    for (int round = 0; round < count; ++round) {
        std::array<TRun, kSides> runs;
        for (int side = 0; side < sides; ++side) {
            if (final && before.empty() && side == kBefore)
                std::remove(kBannerCopy);
            const std::optional<TRun> run = Measure(commands[side]);
            if (!run) {
                std::fprintf(stderr, "the %s's run failed\n", kSideNames[side]);
                return 1;
            }
            runs[side] = *run;
        }
        rounds.push_back(runs);
    }
    std::printf("start-up to the login window's %s, %d rounds: median (min-max)\n",
                final                      ? "last change (its final look)"
                : ::bench::EndsWhenShown() ? "show"
                                           : "first paint",
                count);
    PrintSides(rounds, sides);
    PrintRatios(rounds, kProgram, kPlainLogin);
    PrintRatios(rounds, kProgram, kEmpty);
    if (sides == kSides) {
        PrintRatios(rounds, kBefore, kPlainLogin);
        PrintRatios(rounds, kProgram, kBefore);
    }
    return 0;
}

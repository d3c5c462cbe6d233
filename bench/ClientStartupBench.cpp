// Start-up of the program next to an empty Qt Widgets program: each run
// starts a process that ends as soon as its first window is shown (the login
// window; the empty program's one widget), timed from the start of the
// process to its end, with the process's peak memory and CPU time. Prints
// the three ratios (the CPU time is the steadier on a busy machine).
// The empty program is a binary of its own (EmptyQtWidgets), loading Qt's
// libraries only.
//
//   ClientStartupBench [benchmark options]
//   (it starts itself with --client for the program's measured runs)

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "Client/Program/ClientStartup.h"
#include "Client/Program/ProgramParts.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/HostBridge.h"
#include "Platform/Host/QtHost.h"
#include "bench/ChildProcess.h"
#include "bench/OwnPeak.h"
#include "bench/RatioReporter.h"

namespace {

std::string gSelf;

// Ends the process the moment the event loop is back after the show, with
// its peak memory on a line of its own for the parent.
void EndWhenShown() {
    QTimer::singleShot(0, [] {
        std::printf("peak %ld\n", ::bench::OwnPeakKb());
        std::fflush(stdout);
        std::_Exit(0);
    });
}

int RunClient(int argc, char** argv) {
    QApplication qt(argc, argv);
    corvane::TApplication application;
    corvane::TQtHost host;
    corvane::ConnectHost(host);
    TProgramParts parts(CORVANE_PROGRAM_DIR "/", &host);
    TClientStartup::TParts steps = parts.Steps();
    steps.CreateLogin = [create = steps.CreateLogin](ILoginHall& hall) {
        std::unique_ptr<corvane::TCustomForm> login = create(hall);
        login->OnShow = [shown = login->OnShow](corvane::TObject* sender) {
            if (shown)
                shown(sender);
            EndWhenShown();
        };
        return login;
    };
    TClientStartup startup(application, std::move(steps));
    startup.Run();
    return 1;  // the login window never showed
}

// Starts `program` (with `mode` when not null) and waits for it; false when
// it failed. The peak memory is the one the process reports of itself: the
// parent's rusage would count the pages it had before its exec.
bool Measure(const std::string& program, const char* mode, double& seconds, double& cpuSeconds,
             long& peakKb) {
    std::vector<std::string> args{program};
    if (mode)
        args.emplace_back(mode);
    const auto start = std::chrono::steady_clock::now();
    ::bench::TChild child = ::bench::Spawn(args);
    if (child.pid < 0)
        return false;
    const std::optional<std::string> peak = ::bench::ReadLine(child, "peak ");
    int status = 0;
    rusage usage{};
    const bool ended = wait4(child.pid, &status, 0, &usage) == child.pid;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    if (child.out)
        std::fclose(child.out);
    peakKb = peak ? std::atol(peak->c_str()) : 0;
    return ended && peak && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Startup(benchmark::State& state, const std::string& program, const char* mode) {
    long peakKb = 0;
    double cpuTotal = 0;
    for (auto _ : state) {
        double seconds = 0;
        double cpuSeconds = 0;
        if (!Measure(program, mode, seconds, cpuSeconds, peakKb)) {
            state.SkipWithError("the measured process failed");
            return;
        }
        state.SetIterationTime(seconds);
        cpuTotal += cpuSeconds;
    }
    state.counters["peak_kb"] = static_cast<double>(peakKb);
    state.counters["cpu_ms"] = 1000 * cpuTotal / static_cast<double>(state.iterations());
}

void BM_ClientStartup(benchmark::State& state) {
    Startup(state, gSelf, "--client");
}
void BM_EmptyQtWidgets(benchmark::State& state) {
    Startup(state, CORVANE_EMPTY_WIDGETS, nullptr);
}
BENCHMARK(BM_ClientStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_EmptyQtWidgets)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Keeps the peak memory of each benchmark beside the reporter's times.
class TStartupReporter : public corvane::bench::TRatioReporter {
public:
    TStartupReporter() : TRatioReporter("BM_ClientStartup", "BM_EmptyQtWidgets") {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // With repetitions only the median stands for the run, as for the times.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")
                continue;
            const bool client = r.benchmark_name().rfind("BM_ClientStartup", 0) == 0;
            if (const auto cpu = r.counters.find("cpu_ms"); cpu != r.counters.end())
                (client ? clientCpuMs : emptyCpuMs) = cpu->second;
            const auto peak = r.counters.find("peak_kb");
            if (peak == r.counters.end())
                continue;
            (client ? clientKb : emptyKb) = peak->second;
        }
        TRatioReporter::ReportRuns(runs);
    }
    double clientKb = 0;
    double emptyKb = 0;
    double clientCpuMs = 0;
    double emptyCpuMs = 0;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (argc > 1 && std::strcmp(argv[1], "--client") == 0)
        return RunClient(argc, argv);
    gSelf = argv[0];
    benchmark::Initialize(&argc, argv);
    TStartupReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.Ratio() > 0)
        std::printf("start-up, program / empty Qt Widgets: %.2f\n", reporter.Ratio());
    if (reporter.clientCpuMs > 0 && reporter.emptyCpuMs > 0)
        std::printf("start-up CPU, program / empty Qt Widgets: %.2f (%.1f ms / %.1f ms)\n",
                    reporter.clientCpuMs / reporter.emptyCpuMs, reporter.clientCpuMs, reporter.emptyCpuMs);
    if (reporter.clientKb > 0 && reporter.emptyKb > 0)
        std::printf("peak memory, program / empty Qt Widgets: %.2f (%.0f kB / %.0f kB)\n",
                    reporter.clientKb / reporter.emptyKb, reporter.clientKb, reporter.emptyKb);
    benchmark::Shutdown();
    return 0;
}

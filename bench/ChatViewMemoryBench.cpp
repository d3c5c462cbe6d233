// The heap a room's public chat view holds after a room's hour of lines
// (10,000, the page rebuilt from the last five after every 150), beside a
// freshly initialised view and beside a plain QTextBrowser holding the same
// lines, in one run; prints the bytes of each and their ratios. The heap is
// glibc's count of bytes in use, taken before the view is made and after its
// lines are laid out and painted. The Qt platform is offscreen.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QTextBrowser>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Client/ClientUI/Chat/HtmlChatView.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "bench/RoomChatView.h"

namespace {

using namespace corvane;

constexpr int kLines = 10000;
constexpr int kViewW = 480, kViewH = 320;
constexpr const char* kHeap = "heap_bytes";

const std::vector<std::string>& Lines() {
    static const std::vector<std::string> lines = corvane::bench::RoomChatLines(kLines);
    return lines;
}

// Qt's font and glyph caches last for the process: they are filled once by
// both kinds of view before anything is measured.
void WarmCaches(TGuiHarness& gui) {
    auto* view = bench::ShowRoomChatView(gui, kViewW, kViewH);
    auto* form = static_cast<TForm*>(view->Owner());
    QTextBrowser browser;
    browser.resize(kViewW, kViewH);
    browser.show();
    for (std::size_t i = 0; i < 400; ++i) {
        view->AppendHtml(Lines()[i]);
        browser.append(QString::fromStdString(Lines()[i]));
    }
    gui.ProcessMessages();
    benchmark::DoNotOptimize(gui.RenderWindow(form));
    benchmark::DoNotOptimize(browser.grab());
    delete form;
    gui.ProcessMessages();
}

TGuiHarness& Gui() {
    static TGuiHarness gui;
    static const bool warm = (WarmCaches(gui), true);
    benchmark::DoNotOptimize(warm);
    return gui;
}

double HeapInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

// The heap the view holds with `lines` of the room's lines appended.
void ChatViewHeap(benchmark::State& state) {
    TGuiHarness& gui = Gui();
    const int lines = static_cast<int>(state.range(0));
    double held = 0;
    for (auto _ : state) {
        const double before = HeapInUse();
        auto* view = bench::ShowRoomChatView(gui, kViewW, kViewH);
        auto* form = static_cast<TForm*>(view->Owner());
        gui.ProcessMessages();
        for (int i = 0; i < lines; ++i)
            view->AppendHtml(Lines()[static_cast<std::size_t>(i)]);
        gui.ProcessMessages();
        benchmark::DoNotOptimize(gui.RenderWindow(form));
        held += HeapInUse() - before;
        delete form;
        gui.ProcessMessages();
    }
    state.counters[kHeap] = held / static_cast<double>(state.iterations());
}

void QtTextBrowserHeap(benchmark::State& state) {
    Gui();
    std::vector<QString> lines;
    for (const std::string& line : Lines())
        lines.push_back(QString::fromStdString(line));
    double held = 0;
    for (auto _ : state) {
        const double before = HeapInUse();
        auto browser = std::make_unique<QTextBrowser>();
        browser->resize(kViewW, kViewH);
        browser->show();
        for (const QString& line : lines)
            browser->append(line);
        QApplication::processEvents();
        benchmark::DoNotOptimize(browser->grab());
        held += HeapInUse() - before;
        browser.reset();
        QApplication::processEvents();
    }
    state.counters[kHeap] = held / static_cast<double>(state.iterations());
}

BENCHMARK(ChatViewHeap)->Unit(benchmark::kMillisecond)->Iterations(3)->ArgName("lines")->Arg(0)->Arg(kLines);
BENCHMARK(QtTextBrowserHeap)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keeps each run's heap counter by benchmark name.
class THeapReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (const auto it = r.counters.find(kHeap); it != r.counters.end())
                heap[r.benchmark_name()] = it->second.value;
        ConsoleReporter::ReportRuns(runs);
    }
    double Of(const std::string& name) const {
        const auto it = heap.find(name);
        return it != heap.end() ? it->second : 0;
    }
    std::map<std::string, double> heap;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    THeapReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double fresh = reporter.Of("ChatViewHeap/lines:0/iterations:3");
    const double full = reporter.Of("ChatViewHeap/lines:10000/iterations:3");
    const double browser = reporter.Of("QtTextBrowserHeap/iterations:3");
    if (fresh > 0 && full > 0 && browser > 0)
        std::printf(
            "heap after %d lines: chat view %.0f KiB (fresh %.0f KiB, ratio %.2f), QTextBrowser %.0f KiB; "
            "chat view / QTextBrowser: %.3f\n",
            kLines, full / 1024, fresh / 1024, full / fresh, browser / 1024, full / browser);
    benchmark::Shutdown();
    return 0;
}

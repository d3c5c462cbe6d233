// A room's worth of chat lines (10,000, the page rebuilt from the last five
// after every 150) appended to the chat view on the shipped pack's page, beside the same lines appended
// to a plain QTextBrowser that is rebuilt the same way (the same work), in
// one run; prints lines per second of each and
// their ratio. The Qt platform is QT_QPA_PLATFORM, offscreen unless set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextBrowser>
#include <cstdio>
#include <string>
#include <vector>

#include "Client/ClientUI/Chat/HtmlChatView.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/WebBrowser.h"
#include "bench/RatioReporter.h"
#include "bench/RoomChatView.h"

namespace {

using namespace corvane;

constexpr int kLines = 10000;
constexpr int kViewW = 480, kViewH = 320;

TGuiHarness& Gui() {
    static TGuiHarness gui;
    // The view's page comes from the built program's pack, as the room's does.
    AppPath = CORVANE_PROGRAM_DIR "/";
    return gui;
}

const std::vector<std::string>& Lines() {
    static const std::vector<std::string> lines = corvane::bench::RoomChatLines(kLines);
    return lines;
}

void ChatViewAppend(benchmark::State& state) {
    TGuiHarness& gui = Gui();
    auto* view = bench::ShowRoomChatView(gui, kViewW, kViewH);
    auto* form = static_cast<TForm*>(view->Owner());
    view->EnableScroll = state.range(0) != 0;
    gui.ProcessMessages();
    THtmlDocument* page = view->wb()->Document();
    for (auto _ : state) {
        // Each line shown as it comes, as the browser shows it: a burst
        // would otherwise be shown once, and lines dropped by a rebuild
        // before they showed never laid out at all.
        for (const std::string& line : Lines()) {
            view->AppendHtml(line);
            page->ShowAppended();
        }
        gui.ProcessMessages();
    }
    state.SetItemsProcessed(state.iterations() * kLines);
    delete form;
}

void QtTextBrowserAppend(benchmark::State& state) {
    Gui();
    std::vector<QString> lines;
    for (const std::string& line : Lines())
        lines.push_back(QString::fromStdString(line));
    for (auto _ : state) {
        QTextBrowser browser;
        browser.resize(kViewW, kViewH);
        browser.show();
        // Rebuilt as the view rebuilds its page: after every 150 lines, from
        // the last five.
        int sinceReset = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (sinceReset == THtmlChatView::ResetLineCount) {
                browser.clear();
                for (std::size_t k = i - THtmlChatView::KeptLineCount; k < i; ++k)
                    browser.append(lines[k]);
                sinceReset = 0;
            }
            browser.append(lines[i]);
            ++sinceReset;
        }
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

BENCHMARK(ChatViewAppend)->Unit(benchmark::kMillisecond)->Iterations(3)->ArgName("scroll")->Arg(1)->Arg(0);
BENCHMARK(QtTextBrowserAppend)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    corvane::bench::TRatioReporter reporter("ChatViewAppend", "QtTextBrowserAppend");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.first > 0 && reporter.second > 0)
        std::printf(
            "lines per second: chat view %.0f, QTextBrowser %.0f; time chat view / QTextBrowser: %.2f\n",
            kLines / (reporter.first / 1e3), kLines / (reporter.second / 1e3), reporter.Ratio());
    benchmark::Shutdown();
    return 0;
}

// A page of 2 MiB shown by the browser control next to a plain QTextBrowser
// given the same page (setHtml, as a Qt program would): the longest time the
// event loop stands still meanwhile, and the time until the page shows; both
// as ratios, medians of alternating runs (build/bench/PageLoadBench [runs]).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextBrowser>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Web/WebBrowser.h"

namespace corvane {
namespace {

// Grows the page by whole rounds until it is within 512 bytes of 2 MiB. A round adds under 300
// bytes and the closing tags 14, so the result stays just below 2 MiB. The filler letter changes
// with each round (i = 27 gives 'b').
std::string Page() {
    std::string page = "<html><body><p id=mark>large</p>";
    for (int i = 0; page.size() < 2 * 1024 * 1024 - 512; ++i) {
        const std::string n = std::to_string(i);
        page += "<table><tr><td><b>房间 " + n + "</b></td><td><a href=\"room:" + n + ",0,10086,0\">进入 " +
                n + "</a></td></tr></table><p>" + std::string(100, static_cast<char>('a' + i % 26)) +
                " words &amp; more</p>";
    }
    return page + "</body></html>";
}

struct TRun {
    double LongestStallMs = 0;
    double ShownMs = 0;
};

// Runs `start`, then the event loop until `shown`, ticking as often as the
// loop lets a timer tick; the longest gap between ticks is the stall.
TRun Measure(const std::function<void()>& start, const std::function<bool()>& shown) {
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    // `last` starts at 0, so the first gap runs from the start of the clock.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.nsecsElapsed() - last);
        last = clock.nsecsElapsed();
    });
    tick.start(0);
    clock.start();
    // Queued rather than called, so that `start` runs inside the loop and the time it blocks falls
    // between two ticks.
    QTimer::singleShot(0, start);
    // The zero-interval timer keeps waking this wait, so `shown` is asked again even when no other
    // event comes.
    while (!shown())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 done = clock.nsecsElapsed();
    tick.stop();
    // Work that blocks and finishes in the same pass leaves no tick behind it: with the last tick
    // at 2 ms and the end at 52 ms, this adds the gap of 50 ms.
    longest = std::max(longest, done - last);
    return {longest / 1e6, done / 1e6};
}

// Needs at least one value; for an even count it takes the upper of the middle two (index 2 of 4).
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
    using namespace corvane;
    // Qt reads this when the application object is constructed, so it must be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Text that is no number counts as 0 and is raised to 1, so the medians have a value.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    TGuiHarness gui;
    const std::string page = Page();
    const QString path = QDir::temp().filePath("PageLoadBench.html");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(page.data(), static_cast<qint64>(page.size()));
    }

    TForm* form = gui.App().CreateForm<TForm>();
    form->SetBounds(0, 0, 520, 420);
    auto* browser = new TWebBrowser(form);
    browser->SetParent(form);
    browser->SetAlign(alClient);
    form->Show();
    QTextBrowser plain;
    plain.resize(520, 420);
    plain.show();

    std::vector<double> oursStall, plainStall, oursShown, plainShown;
    for (int i = 0; i < runs; ++i) {
        // Empties the control and handles what that queued before the clock starts.
        browser->Navigate("about:blank");
        gui.ProcessMessages();
        // Keeps the wait from ending before the queued Navigate has run, while the browser is not
        // yet busy.
        bool navigated = false;
        const TRun ours = Measure(
            [&] {
                browser->Navigate(path.toStdString());
                navigated = true;
            },
            [&] { return navigated && !browser->Busy(); });
        plain.clear();
        gui.ProcessMessages();
        bool set = false;
        const TRun qt = Measure(
            [&] {
                QFile file(path);
                if (file.open(QIODevice::ReadOnly))
                    plain.setHtml(QString::fromUtf8(file.readAll()));
                set = true;
            },
            [&] { return set; });
        oursStall.push_back(ours.LongestStallMs);
        oursShown.push_back(ours.ShownMs);
        plainStall.push_back(qt.LongestStallMs);
        plainShown.push_back(qt.ShownMs);
        std::printf(
            "run %d: longest stall %.1f ms / %.1f ms, shown after %.1f ms / %.1f ms (ours / QTextBrowser)\n",
            i + 1, ours.LongestStallMs, qt.LongestStallMs, ours.ShownMs, qt.ShownMs);
    }
    // Divides median by median, not run by run: 5 ms against 50 ms prints 0.100, and below 1 ours
    // is the shorter.
    std::printf(
        "medians: longest stall ours / QTextBrowser %.3f; time until shown ours / QTextBrowser %.2f\n",
        Median(oursStall) / Median(plainStall), Median(oursShown) / Median(plainShown));
    QThreadPool::globalInstance()->waitForDone();
    QFile::remove(path);
    return 0;
}

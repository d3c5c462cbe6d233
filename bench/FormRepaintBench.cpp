// A 1008 x 720 form of 100 controls (ten panels, each with three labels, two
// edits, a list and three buttons) built from our window layer, beside the
// same layout of plain Qt widgets, in one run:
//   Grab*     a full repaint: the shown window and all its children painted
//             into a QImage (QWidget::grab), the same way for both sides.
//   Repaint*  QWidget::repaint of the shown top-level through the platform's
//             backing store. Qt repaints only what no opaque child covers, so
//             both sides paint little more than the gaps between the panels
//             (and ours, framed, the frame's band).
//   `paints`  the paint messages (ours) or paint events (Qt) of one paint.
//   Idle*     the shown form left alone for CORVANE_IDLE_SECONDS (default 1)
//             of the event loop: process CPU time (getrusage) and paints per
//             second. A form at rest should paint nothing.
// The Qt platform is QT_QPA_PLATFORM, offscreen unless set (xcb for a real
// X server). At the end it prints ours / Qt for the repaint() and for the
// grab (CPU time per paint; the median when repeated).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Button.h"
#include "Platform/Gui/Edit.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/ListBox.h"
#include "Platform/Gui/Panel.h"

namespace corvane {
namespace {

constexpr int kFormW = 1008;
constexpr int kFormH = 720;
constexpr int kColumns = 5;
constexpr int kRows = 2;
constexpr int kListItems = 20;

// Where a group's controls sit on its panel; the same numbers for both sides.
struct TGroupLayout {
    TRect panel;
    TRect labels[3];
    TRect edits[2];
    TRect list;
    TRect buttons[3];
};

TGroupLayout GroupAt(int column, int row) {
    const int w = kFormW / kColumns, h = kFormH / kRows;
    TGroupLayout g;
    g.panel = Bounds(column * w + 2, row * h + 2, w - 4, h - 4);
    g.labels[0] = Bounds(8, 8, 120, 16);
    g.edits[0] = Bounds(8, 26, 180, 22);
    g.labels[1] = Bounds(8, 54, 120, 16);
    g.edits[1] = Bounds(8, 72, 180, 22);
    g.labels[2] = Bounds(8, 100, 120, 16);
    g.list = Bounds(8, 118, 180, 180);
    for (int i = 0; i < 3; ++i)
        g.buttons[i] = Bounds(8 + i * 60, 310, 56, 26);
    return g;
}

const char* const kLabels[] = {"Name", "Address", "Items"};
const char* const kButtons[] = {"OK", "Cancel", "Help"};

std::string ItemText(int i) {
    return "Item number " + std::to_string(i + 1);
}

QApplication& QtApp() {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "FormRepaintBench";
    static char* argv[] = {name, nullptr};
    // Lives for the whole run: Qt's own statics must not go before it.
    static auto* app = new QApplication(argc, argv);
    return *app;
}

TApplication& OurApp() {
    QtApp();
    static auto* app = new TApplication;  // as long as the Qt application
    return *app;
}

// Runs the event loop (sleeping in it while nothing happens) for `ms`.
void RunEventLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

template <class T>
T* Add(TWinControl* parent, const TRect& r) {
    auto* control = new T(GetParentForm(parent));
    control->SetParent(parent);
    control->SetBoundsRect(r);
    return control;
}

void AddOurGroup(TForm* form, const TGroupLayout& g, int index) {
    auto* panel = Add<TPanel>(form, g.panel);
    panel->SetCaption("");
    for (int i = 0; i < 3; ++i) {
        auto* label = new TLabel(form);
        label->SetAutoSize(false);
        label->SetParent(panel);
        label->SetBoundsRect(g.labels[i]);
        label->SetCaption(kLabels[i]);
    }
    for (int i = 0; i < 2; ++i)
        Add<TEdit>(panel, g.edits[i])->SetText("Text of edit " + std::to_string(index * 2 + i));
    auto* list = Add<TListBox>(panel, g.list);
    for (int i = 0; i < kListItems; ++i)
        list->Items().Add(ItemText(i));
    for (int i = 0; i < 3; ++i)
        Add<TButton>(panel, g.buttons[i])->SetCaption(kButtons[i]);
}

// Our form with its 100 controls, shown and painted once; freed at the end.
class TOurForm {
public:
    explicit TOurForm(TFormBorderStyle border) : form_(OurApp().CreateForm<TForm>()) {
        form_->SetBorderStyle(border);
        form_->SetBounds(0, 0, kFormW, kFormH);
        form_->SetClientSize(kFormW, kFormH);
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                AddOurGroup(form_, GroupAt(column, row), row * kColumns + column);
        hook_ = OurApp().AddMessageHook([this](HWND, TMessage& m) {
            if (m.Msg == WM_PAINT || m.Msg == WM_NCPAINT)
                ++paints;
            return false;
        });
        form_->Show();
        RunEventLoopFor(200);
    }
    ~TOurForm() {
        hook_.Reset();
        form_->Free();
        QCoreApplication::sendPostedEvents();
    }
    TOurForm(const TOurForm&) = delete;
    TOurForm& operator=(const TOurForm&) = delete;

    QWidget* Window() const { return form_->Widget(); }
    long paints = 0;

private:
    TForm* form_;
    THookRegistration hook_;
};

QWidget* AddQtGroup(QWidget* top, const TGroupLayout& g, int index) {
    auto rect = [](const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); };
    auto* panel = new QFrame(top);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->setGeometry(rect(g.panel));
    for (int i = 0; i < 3; ++i)
        (new QLabel(kLabels[i], panel))->setGeometry(rect(g.labels[i]));
    for (int i = 0; i < 2; ++i) {
        auto* edit =
            new QLineEdit(QString::fromStdString("Text of edit " + std::to_string(index * 2 + i)), panel);
        edit->setGeometry(rect(g.edits[i]));
    }
    auto* list = new QListWidget(panel);
    list->setGeometry(rect(g.list));
    for (int i = 0; i < kListItems; ++i)
        list->addItem(QString::fromStdString(ItemText(i)));
    for (int i = 0; i < 3; ++i)
        (new QPushButton(kButtons[i], panel))->setGeometry(rect(g.buttons[i]));
    return panel;
}

// Counts the paint events of every widget of the application.
class TPaintCounter : public QObject {
public:
    long paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The same layout of plain Qt widgets, shown and painted once.
class TQtForm {
public:
    TQtForm() : top_((QtApp(), std::make_unique<QWidget>())) {
        top_->setGeometry(0, 0, kFormW, kFormH);
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                AddQtGroup(top_.get(), GroupAt(column, row), row * kColumns + column);
        top_->show();
        RunEventLoopFor(200);
        qApp->installEventFilter(&counter_);
    }
    ~TQtForm() { qApp->removeEventFilter(&counter_); }
    TQtForm(const TQtForm&) = delete;
    TQtForm& operator=(const TQtForm&) = delete;

    QWidget* Window() const { return top_.get(); }
    long Paints() const { return counter_.paints; }

private:
    std::unique_ptr<QWidget> top_;
    TPaintCounter counter_;
};

// How a window comes to paint once.
enum class TPaintPath { Grab, Repaint };

template <class TFormType>
void Paint(benchmark::State& state, TPaintPath path, TFormType& form, const std::function<long()>& paints) {
    const long before = paints();
    for (auto _ : state) {
        if (path == TPaintPath::Repaint) {
            form.Window()->repaint();
            continue;
        }
        QImage image = form.Window()->grab().toImage();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(paints() - before), benchmark::Counter::kAvgIterations);
}

void Idle(benchmark::State& state, const std::function<long()>& paints) {
    const char* env = std::getenv("CORVANE_IDLE_SECONDS");
    const int ms = (env ? std::max(1, std::atoi(env)) : 1) * 1000;
    double cpu = 0;
    long painted = 0;
    for (auto _ : state) {
        const long before = paints();
        const double start = ProcessCpuSeconds();
        RunEventLoopFor(ms);
        cpu += ProcessCpuSeconds() - start;
        painted += paints() - before;
    }
    const double seconds = static_cast<double>(state.iterations()) * ms / 1000.0;
    state.counters["cpu_ms_per_s"] = cpu * 1000.0 / seconds;
    state.counters["paints_per_s"] = static_cast<double>(painted) / seconds;
}

void BM_RepaintOurs(benchmark::State& state) {
    TOurForm form(bsNone);
    Paint(state, TPaintPath::Repaint, form, [&] { return form.paints; });
}

// The same client area inside the plain frame (caption and borders).
void BM_RepaintOursFramed(benchmark::State& state) {
    TOurForm form(bsSizeable);
    Paint(state, TPaintPath::Repaint, form, [&] { return form.paints; });
}

void BM_RepaintQt(benchmark::State& state) {
    TQtForm form;
    Paint(state, TPaintPath::Repaint, form, [&] { return form.Paints(); });
}

void BM_GrabOurs(benchmark::State& state) {
    TOurForm form(bsNone);
    Paint(state, TPaintPath::Grab, form, [&] { return form.paints; });
}

void BM_GrabQt(benchmark::State& state) {
    TQtForm form;
    Paint(state, TPaintPath::Grab, form, [&] { return form.Paints(); });
}

// Qt blinks the caret of the focused edit (each blink repaints the edit and
// what shows through it); blink:0 stops it, so that nothing should paint.
class TCaretBlink {
public:
    explicit TCaretBlink(bool on) : old_((QtApp(), QApplication::cursorFlashTime())) {
        QApplication::setCursorFlashTime(on ? old_ : 0);
    }
    ~TCaretBlink() { QApplication::setCursorFlashTime(old_); }
    TCaretBlink(const TCaretBlink&) = delete;
    TCaretBlink& operator=(const TCaretBlink&) = delete;

private:
    int old_;
};

void BM_IdleOurs(benchmark::State& state) {
    TCaretBlink blink(state.range(0) != 0);
    TOurForm form(bsSizeable);
    Idle(state, [&] { return form.paints; });
}

void BM_IdleQt(benchmark::State& state) {
    TCaretBlink blink(state.range(0) != 0);
    TQtForm form;
    Idle(state, [&] { return form.Paints(); });
}

// Keeps the CPU time per iteration of every benchmark (the median when runs
// are repeated), for the ratios printed at the end.
class TTimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type != Run::RT_Aggregate || r.aggregate_name == "median")
                times[r.run_name.function_name] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // ours / Qt, or 0 when either did not run.
    double Ratio(const std::string& ours, const std::string& qt) const {
        const auto a = times.find(ours), b = times.find(qt);
        return a != times.end() && b != times.end() && b->second > 0 ? a->second / b->second : 0;
    }

    std::map<std::string, double> times;
};

BENCHMARK(BM_RepaintOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintOursFramed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintQt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrabOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrabQt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleOurs)->Unit(benchmark::kMillisecond)->Iterations(1)->ArgName("blink")->Arg(0)->Arg(1);
BENCHMARK(BM_IdleQt)->Unit(benchmark::kMillisecond)->Iterations(1)->ArgName("blink")->Arg(0)->Arg(1);

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
    // Another output format (scripts/bench reads JSON) gets its own reporter
    // and no ratio line.
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--benchmark_format=", 0) == 0 &&
            std::string(argv[i]) != "--benchmark_format=console") {
            benchmark::Initialize(&argc, argv);
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
            return 0;
        }
    benchmark::Initialize(&argc, argv);
    corvane::TTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("ours / Qt: repaint() %.2f, framed repaint() %.2f, grab %.2f\n",
                reporter.Ratio("BM_RepaintOurs", "BM_RepaintQt"),
                reporter.Ratio("BM_RepaintOursFramed", "BM_RepaintQt"),
                reporter.Ratio("BM_GrabOurs", "BM_GrabQt"));
    benchmark::Shutdown();
    return 0;
}

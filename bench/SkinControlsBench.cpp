// Creating, laying out and painting a form of 100 skinned controls (20
// panels, each with 2 buttons and 2 labels) next to the same form built of
// plain Qt widgets, in one run. Prints the skinned / plain time ratio.

#include <benchmark/benchmark.h>

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <vector>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "bench/RatioReporter.h"
#include "tests/support/Skin/TestSkinBuilder.h"

namespace {

using namespace corvane;

constexpr int kPanels = 20;
constexpr int kFormW = 800, kFormH = 600;

// Where control k of panel p goes: panels in a 5 x 4 grid, two buttons and
// two labels in each.
TRect PanelBounds(int p) {
    return Bounds((p % 5) * 160, (p / 5) * 150, 150, 140);
}
TRect ChildBounds(int k) {
    return Bounds(10, 10 + k * 30, 120, 25);
}

TGuiHarness& Gui() {
    static TGuiHarness gui;
    return gui;
}

TskSkinData& Skin() {
    static TskSkinData skin;
    static bool loaded = false;
    if (!loaded) {
        test::StandardTestSkin().LoadInto(skin);
        loaded = true;
    }
    return skin;
}

// The host windows are made once: the controls are what is measured.
void SkinnedForm(benchmark::State& state) {
    TGuiHarness& gui = Gui();
    TskSkinData& skin = Skin();
    auto* form = gui.App().CreateForm<TForm>();
    form->SetBounds(0, 0, kFormW, kFormH);
    form->Show();
    std::vector<TskSkinPanel*> panels;
    for (auto _ : state) {
        for (int p = 0; p < kPanels; ++p) {
            auto* panel = new TskSkinPanel(form);
            panel->SetParent(form);
            panel->SetBoundsRect(PanelBounds(p));
            panel->SetSkinData(&skin);
            panels.push_back(panel);
            for (int k = 0; k < 4; ++k) {
                if (k < 2) {
                    auto* b = new TskSkinButton(panel);
                    b->SetParent(panel);
                    b->SetBoundsRect(ChildBounds(k));
                    b->SetCaption("Button");
                    b->SetSkinData(&skin);
                } else {
                    auto* l = new TskSkinStdLabel(panel);
                    l->SetParent(panel);
                    l->SetBoundsRect(ChildBounds(k));
                    l->SetCaption("Label");
                    l->SetSkinData(&skin);
                }
            }
        }
        QImage shot = gui.Render(form);
        benchmark::DoNotOptimize(shot.bits());
        for (TskSkinPanel* panel : panels)
            delete panel;
        panels.clear();
    }
    delete form;
}

void PlainQtForm(benchmark::State& state) {
    Gui();
    QWidget form;
    form.resize(kFormW, kFormH);
    form.show();
    std::vector<QFrame*> panels;
    for (auto _ : state) {
        for (int p = 0; p < kPanels; ++p) {
            auto* panel = new QFrame(&form);
            panel->setFrameShape(QFrame::Panel);
            const TRect r = PanelBounds(p);
            panel->setGeometry(r.Left, r.Top, r.Width(), r.Height());
            panels.push_back(panel);
            for (int k = 0; k < 4; ++k) {
                const TRect c = ChildBounds(k);
                QWidget* w = k < 2 ? static_cast<QWidget*>(new QPushButton("Button", panel))
                                   : static_cast<QWidget*>(new QLabel("Label", panel));
                w->setGeometry(c.Left, c.Top, c.Width(), c.Height());
            }
            // Shown with its children: a child added to a panel already shown
            // would stay hidden and never be painted.
            panel->show();
        }
        if (!panels.front()->findChild<QPushButton*>()->isVisible()) {
            state.SkipWithError("the plain form's controls are hidden");
            break;
        }
        QImage shot(form.size(), QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::transparent);
        form.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(shot.bits());
        for (QFrame* panel : panels)
            delete panel;
        panels.clear();
    }
}

BENCHMARK(SkinnedForm)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainQtForm)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    corvane::bench::TRatioReporter reporter("SkinnedForm", "PlainQtForm");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.Ratio() > 0)
        std::printf("skinned / plain Qt: %.2f\n", reporter.Ratio());
    benchmark::Shutdown();
    return 0;
}

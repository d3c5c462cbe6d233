// A report-view list of 2,000 rows with five columns and icons, scrolled
// page by page through its outside skinned bar and painted, next to Qt's
// QTreeWidget with the same rows scrolled and painted the same way, in one
// run. Each iteration is one page; prints the skinned / QTreeWidget ratio.

#include <benchmark/benchmark.h>

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>
#include <cstdio>
#include <string>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Controls/SkinScrollBar.h"
#include "bench/RatioReporter.h"
#include "tests/support/Skin/TestSkinBuilder.h"

namespace {

using namespace corvane;

// Fills two lists with the same cell text and times one page step plus one paint of each. Building
// the rows, columns and icons stays outside the timed loops. Both benchmarks run on the one
// harness from Gui(), and each moves its list only through the scroll bar, going back to the top
// when the next page would run past the end. main runs them through a reporter that holds both
// names and yields the ratio afterwards.
constexpr int kRows = 2000, kColumns = 5;
constexpr int kViewW = 480, kViewH = 320;

// Built on first use, so after main has set the platform variable; a namespace-level object would
// be constructed before main and miss it.
TGuiHarness& Gui() {
    static TGuiHarness gui;
    return gui;
}

std::string Cell(int row, int column) {
    // Numbers every cell differently: row 2, column 3 gives "value 13", since 2 * 5 + 3 = 13.
    return column == 0 ? "user " + std::to_string(row) : "value " + std::to_string(row * kColumns + column);
}

void SkinnedListView(benchmark::State& state) {
    TGuiHarness& gui = Gui();
    // Declared before the form and so still alive at the delete below; the list is given its
    // address.
    TskSkinData skin;
    test::StandardTestSkin().LoadInto(skin);
    auto* form = gui.App().CreateForm<TForm>();
    form->SetBounds(0, 0, kViewW + 40, kViewH + 40);
    form->Show();
    auto* images = new TImageList(form);
    images->SetSize(16, 16);
    TBitmap strip;
    // Room for four 16-pixel images side by side, matching the r % 4 image index of the rows.
    strip.SetSize(16 * 4, 16);
    images->AddMasked(strip, clNone);
    auto* lv = new TskSkinListView(form);
    lv->SetParent(form);
    lv->SetBounds(0, 0, kViewW, kViewH);
    lv->SetViewStyle(vsReport);
    lv->SetSmallImages(images);
    for (int c = 0; c < kColumns; ++c) {
        TListColumn* column = lv->Columns().Add();
        column->SetCaption("Column " + std::to_string(c));
        column->SetWidth(90);
    }
    for (int r = 0; r < kRows; ++r) {
        TListItem* item = lv->Items().Add();
        item->SetCaption(Cell(r, 0));
        item->SetImageIndex(r % 4);
        for (int c = 1; c < kColumns; ++c)
            item->SubItems().Add(Cell(r, c));
    }
    auto* bar = new TskSkinScrollBar(form);
    bar->SetParent(form);
    bar->SetKind(sbVertical);
    bar->SetBounds(kViewW, 0, 19, kViewH);
    lv->SetVScrollBar(bar);
    lv->SetItemSkinDataName("lvitem");
    lv->SetDrawSkin(true);
    lv->SetSkinData(&skin);
    lv->Items()[3]->SetSelected(true);
    // Comes after the rows, the bar and the skin are in place, because the loop steps by the bar's
    // own values.
    lv->UpdateScrollBars();
    for (auto _ : state) {
        const int next = bar->Position() + bar->LargeChange();
        // The last top position is Max - PageSize + 1. With Max 99 and a page and step of 10 that
        // is 90: from 80 the bar goes to 90, and from 90 the next step, 100, wraps to 0.
        bar->SetPosition(next > bar->Max() - bar->PageSize() + 1 ? 0 : next);
        QImage shot = gui.Render(lv);
        benchmark::DoNotOptimize(shot.bits());
    }
    delete form;
}

void QtTreeWidget(benchmark::State& state) {
    // Called only to have the harness exist before the first QWidget, which needs a running
    // application object.
    Gui();
    QTreeWidget tree;
    tree.resize(kViewW, kViewH);
    tree.setColumnCount(kColumns);
    tree.setRootIsDecorated(false);
    tree.setUniformRowHeights(true);
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkGreen);
    const QIcon icon(pixmap);
    QList<QTreeWidgetItem*> items;
    for (int r = 0; r < kRows; ++r) {
        auto* item = new QTreeWidgetItem;
        for (int c = 0; c < kColumns; ++c)
            item->setText(c, QString::fromStdString(Cell(r, c)));
        item->setIcon(0, icon);
        items.append(item);
    }
    // The tree takes ownership of the items, so nothing here deletes them.
    tree.addTopLevelItems(items);
    tree.show();
    QScrollBar* bar = tree.verticalScrollBar();
    for (auto _ : state) {
        const int next = bar->value() + bar->pageStep();
        // Qt's maximum already is the last top position, so no page size is subtracted as in the
        // skinned loop.
        bar->setValue(next > bar->maximum() ? 0 : next);
        QImage shot(tree.size(), QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::white);
        tree.render(&shot);
        benchmark::DoNotOptimize(shot.bits());
    }
}

BENCHMARK(SkinnedListView)->Unit(benchmark::kMicrosecond);
BENCHMARK(QtTreeWidget)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Must precede the first Gui() call, since Qt reads the variable when the application object
    // is created.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    // The strings repeat the names registered by BENCHMARK; rename them together.
    corvane::bench::TRatioReporter reporter("SkinnedListView", "QtTreeWidget");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Read after the run, and printed only when there is a positive ratio.
    if (reporter.Ratio() > 0)
        std::printf("skinned list view / QTreeWidget per page: %.2f\n", reporter.Ratio());
    benchmark::Shutdown();
    return 0;
}

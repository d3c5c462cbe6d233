// The page's scroll bar on a real X server: a change of its range or value
// paints what it changes, and no more.

#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include "Platform/Web/BandedScrollBar.h"
#include "XvfbFixture.h"

namespace corvane {
namespace {

using BandedScrollBarXvfbTest = XvfbTest;

// The region of each paint of a widget.
class TPaintWatch : public QObject {
public:
    explicit TPaintWatch(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted |= static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
    QRegion painted;
    int paints = 0;
};

struct TBarChange {
    int FromMaximum, FromValue, ToMaximum, ToValue;
    bool Narrow;  // whether less than the whole bar is painted again
    const char* What;
};

// A change of range or value paints again every pixel it changes, and under
// Fusion nothing else where the bar scrolls before and after (a real X
// server: the offscreen platform paints a window whole every time).
TEST_F(BandedScrollBarXvfbTest, AChangeRepaintsEveryPixelItChanges) {
    const TBarChange changes[] = {
        {1200, 1200, 1300, 1300, true, "a chat grows at its end"},
        {1200, 1200, 1200, 600, true, "leaves the end"},
        {1200, 600, 1200, 1200, true, "reaches the end"},
        {1200, 0, 1200, 10, true, "leaves the start"},
        {1200, 600, 5000, 600, true, "the page grows, the view stays"},
        {1200, 600, 300, 300, true, "the page shrinks"},
        {300, 300, 450, 450, true, "a short chat grows: the handle shrinks a lot"},
        {6000, 6000, 6150, 6150, true, "a long chat grows: the handle barely moves"},
        {1200, 590, 1200, 600, true, "moves a few pixels"},
        {1200, 0, 1200, 1200, true, "jumps from the start to the end"},
        {0, 0, 500, 500, false, "starts to scroll"},
        {500, 500, 0, 0, false, "stops scrolling"},
    };
    for (const auto& c : changes)
        for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
            const bool vertical = orientation == Qt::Vertical;
            // In a window, as a view's bar is.
            QWidget window;
            window.resize(vertical ? QSize(40, 400) : QSize(400, 40));
            // Away from the pointer (the middle of the screen): a bar the
            // pointer enters paints itself whole for its hover look.
            window.move(0, 0);
            TBandedScrollBar& bar = *new TBandedScrollBar(orientation, &window);
            bar.setPageStep(396);
            bar.setRange(0, c.FromMaximum);
            bar.setValue(c.FromValue);
            bar.resize(vertical ? QSize(14, 396) : QSize(396, 14));
            TPaintWatch watch(bar);
            window.show();
            ASSERT_TRUE(WaitFor([&] { return watch.paints > 0; }));
            const QImage before = bar.grab().toImage();
            watch.painted = QRegion();
            watch.paints = 0;
            bar.setRange(0, c.ToMaximum);
            bar.setValue(c.ToValue);
            ASSERT_TRUE(WaitFor([&] { return watch.paints > 0; })) << c.What << (vertical ? "" : " (across)");
            // Grabbing paints the whole bar: the region is read first.
            const QRegion painted = watch.painted;
            const QImage after = bar.grab().toImage();
            long unpainted = 0;
            for (int y = 0; y < after.height(); ++y)
                for (int x = 0; x < after.width(); ++x)
                    unpainted += after.pixel(x, y) != before.pixel(x, y) && !painted.contains(QPoint(x, y));
            EXPECT_EQ(unpainted, 0) << c.What << (vertical ? "" : " (across)");
            if (bar.testAttribute(Qt::WA_OpaquePaintEvent)) {
                EXPECT_EQ(painted != QRegion(bar.rect()), c.Narrow)
                    << c.What << (vertical ? "" : " (across)");
            }
        }
}

}  // namespace
}  // namespace corvane

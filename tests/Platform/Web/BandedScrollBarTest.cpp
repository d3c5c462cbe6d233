// The page's scroll bar paints in bands: every pixel as Qt's own scroll bar
// paints it, in every state a page's bar takes.

#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>

#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Web/BandedScrollBar.h"

namespace corvane {
namespace {

QImage Painted(QScrollBar& bar, int width, int height, int maximum, int value, int page, bool enabled) {
    bar.setRange(0, maximum);
    bar.setPageStep(page);
    bar.setValue(value);
    bar.setEnabled(enabled);
    bar.resize(width, height);
    return bar.grab().toImage();
}

struct TBarState {
    int Width, Height, Maximum, Value, Page;
    bool Enabled;
};

const TBarState kStates[] = {
    {14, 396, 1200, 1200, 396, true},                          // a chat at its end
    {14, 396, 1200, 0, 396, true},                             // at its start
    {14, 396, 1200, 611, 396, true},                           // in the middle
    {14, 396, 0, 0, 396, true},                                // nothing to scroll
    {14, TBandedScrollBar::BandRows - 1, 500, 250, 63, true},  // below one band
    {14, TBandedScrollBar::BandRows, 500, 250, 64, true},      // exactly one band
    {14, TBandedScrollBar::BandRows + 1, 500, 250, 65, true},  // one row into a second band
    {17, 1000, 100000, 99000, 1000, true},
    {14, 300, 800, 400, 300, false},
};

TEST(BandedScrollBarTest, PaintsEveryPixelAsQtsScrollBar) {
    TGuiHarness gui;
    for (const auto& c : kStates) {
        QScrollBar plain(Qt::Vertical);
        TBandedScrollBar banded(Qt::Vertical);
        const QImage expected = Painted(plain, c.Width, c.Height, c.Maximum, c.Value, c.Page, c.Enabled);
        const QImage actual = Painted(banded, c.Width, c.Height, c.Maximum, c.Value, c.Page, c.Enabled);
        ASSERT_EQ(expected.size(), actual.size());
        EXPECT_EQ(TGuiHarness::Compare(expected, actual, 0).differingPixels, 0)
            << c.Height << " rows, value " << c.Value << " of " << c.Maximum;
    }
}

// Opaque under the platform's style, the bar must cover each of its pixels:
// nothing beneath it is painted any more.
TEST(BandedScrollBarTest, AnOpaqueBarCoversEachOfItsPixels) {
    TGuiHarness gui;
    for (const auto& c : kStates) {
        TBandedScrollBar bar(Qt::Vertical);
        bar.ensurePolished();
        if (!bar.testAttribute(Qt::WA_OpaquePaintEvent))
            continue;
        bar.setRange(0, c.Maximum);
        bar.setPageStep(c.Page);
        bar.setValue(c.Value);
        bar.setEnabled(c.Enabled);
        bar.resize(c.Width, c.Height);
        QImage own(bar.size(), QImage::Format_ARGB32_Premultiplied);
        own.fill(Qt::transparent);
        bar.render(&own, QPoint(), QRegion(), QWidget::RenderFlags());
        long uncovered = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x)
                uncovered += qAlpha(own.pixel(x, y)) != 255;
        EXPECT_EQ(uncovered, 0) << c.Height << " rows, value " << c.Value << " of " << c.Maximum;
    }
    TBandedScrollBar polished(Qt::Vertical);
    polished.ensurePolished();
    EXPECT_TRUE(polished.testAttribute(Qt::WA_OpaquePaintEvent)) << "the platform's style is Fusion";
}

}  // namespace
}  // namespace corvane

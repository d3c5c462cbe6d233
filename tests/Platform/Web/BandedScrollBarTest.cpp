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

TEST(BandedScrollBarTest, PaintsEveryPixelAsQtsScrollBar) {
    TGuiHarness gui;
    struct {
        int Width, Height, Maximum, Value, Page;
        bool Enabled;
    } cases[] = {
        {14, 396, 1200, 1200, 396, true},  // a chat at its end
        {14, 396, 1200, 0, 396, true},     // at its start
        {14, 396, 1200, 611, 396, true},   // in the middle
        {14, 396, 0, 0, 396, true},        // nothing to scroll
        {14, 63, 500, 250, 63, true},      // below one band
        {14, 64, 500, 250, 64, true},      // exactly one band
        {14, 65, 500, 250, 65, true},      // one row into a second band
        {17, 1000, 100000, 99000, 1000, true},
        {14, 300, 800, 400, 300, false},
    };
    for (const auto& c : cases) {
        QScrollBar plain(Qt::Vertical);
        TBandedScrollBar banded(Qt::Vertical);
        const QImage expected = Painted(plain, c.Width, c.Height, c.Maximum, c.Value, c.Page, c.Enabled);
        const QImage actual = Painted(banded, c.Width, c.Height, c.Maximum, c.Value, c.Page, c.Enabled);
        ASSERT_EQ(expected.size(), actual.size());
        EXPECT_EQ(TGuiHarness::Compare(expected, actual, 0).differingPixels, 0)
            << c.Height << " rows, value " << c.Value << " of " << c.Maximum;
    }
}

}  // namespace
}  // namespace corvane

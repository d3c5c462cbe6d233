#pragma once
// A scroll bar that looks and acts exactly as Qt's, but paints in bands a
// few dozen rows high. Qt's raster engine hands a fill taller than about a
// hundred rows to its worker threads; a chat view's scroll bar changes with
// every burst of lines, and waking the workers for a bar a few pixels wide
// costs far more than the fill itself.

#include <QScrollBar>

namespace corvane {

class TBandedScrollBar : public QScrollBar {
public:
    // Rows per band: below the height at which the raster engine splits a
    // fill between threads.
    static constexpr int BandRows = 64;

    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace corvane

#pragma once
// A scroll bar that looks and acts exactly as Qt's, but paints in bands a
// few dozen rows high. Qt's raster engine hands a fill taller than about a
// hundred rows to its worker threads; a chat view's scroll bar changes with
// every burst of lines, and waking the workers for a bar a few pixels wide
// costs far more than the fill itself. Under a style whose bar covers every
// one of its pixels (Fusion, the platform's), the bar is opaque: what lies
// beneath it is not painted first.

#include <QScrollBar>

namespace corvane {

class TBandedScrollBar : public QScrollBar {
public:
    // Rows per band: below the height (96 rows) from which the raster
    // engine splits a fill between threads.
    static constexpr int BandRows = 90;

    explicit TBandedScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FollowStyle();
};

}  // namespace corvane

#pragma once
// A scroll bar that looks and acts exactly as Qt's, but paints in bands a
// few dozen rows high. Qt's raster engine hands a fill taller than about a
// hundred rows to its worker threads; a chat view's scroll bar changes with
// every burst of lines, and waking the workers for a bar a few pixels wide
// costs far more than the fill itself. Under a style whose bar covers every
// one of its pixels (Fusion, the platform's), the bar is opaque: what lies
// beneath it is not painted first. There, too, a change of range or value
// repaints only what it changes: where the handle was and is, and the
// arrows when the bar reaches or leaves an end; of a vertical handle, only
// its ends and the rows it covers or uncovers. A chat view's bar changes
// with every burst of lines while the rest of it stays as it was.

#include <QScrollBar>
#include <QStyle>

namespace corvane {

class TBandedScrollBar : public QScrollBar {
public:
    // Rows per band: below the height (96 rows) from which the raster
    // engine splits a fill between threads.
    static constexpr int BandRows = 90;
    // Rows past each end of its handle that a style paints with it.
    static constexpr int HandleShadeRows = 4;

    explicit TBandedScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    void FollowStyle();
    // What of the bar a change of range or value may alter.
    struct TShown {
        QRect Handle;
        bool AtStart = false;
        bool AtEnd = false;
        bool Scrolls = false;
    };
    TShown Shown() const;
    // What a handle moved from `was` to `now` (each with its shade) changes.
    // Fusion draws every row of a vertical handle between its ends alike:
    // there only its ends and the rows it covers or uncovers.
    QRegion HandleChange(const QRect& was, const QRect& now) const;
    QRect PartRect(QStyle::SubControl part) const;

    bool narrowUpdates_ = false;
    TShown shown_;
};

}  // namespace corvane

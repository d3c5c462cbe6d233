#include "Platform/Web/BandedScrollBar.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace corvane {

namespace {

// The engine a paint of `widget` draws through, while no painter is active
// on it; null otherwise (a paint into another painter, as `render` does).
QPaintEngine* IdleEngineOf(QWidget* widget) {
    QPainter probe(widget);
    QPaintEngine* engine = probe.paintEngine();
    probe.end();
    return engine != nullptr && !engine->isActive() ? engine : nullptr;
}

// How many rows `region` covers: a fill clipped to it hands the raster
// engine one span per covered row, however far apart the rows lie. A
// region's rectangles come in bands of equal top and height.
int RowsOf(const QRegion& region) {
    int rows = 0;
    int bandTop = 0;
    bool first = true;
    for (const QRect& r : region) {
        if (first || r.top() != bandTop)
            rows += r.height();
        bandTop = r.top();
        first = false;
    }
    return rows;
}

}  // namespace

TBandedScrollBar::TBandedScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    FollowStyle();
}

bool TBandedScrollBar::event(QEvent* event) {
    const bool result = QScrollBar::event(event);
    // The style's polish, which comes first, clears the attribute.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        FollowStyle();
    return result;
}

void TBandedScrollBar::FollowStyle() {
    // Fusion's groove looks the same all along the bar: only the handle and
    // the arrows show where the page is.
    narrowUpdates_ = style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
    setAttribute(Qt::WA_OpaquePaintEvent, narrowUpdates_);
}

QRect TBandedScrollBar::PartRect(QStyle::SubControl part) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
}

TBandedScrollBar::TShown TBandedScrollBar::Shown() const {
    // The style draws the handle's outline and shade a little past its
    // rectangle, along the bar.
    const int m = HandleShadeRows;
    const QRect handle = PartRect(QStyle::SC_ScrollBarSlider);
    return {orientation() == Qt::Vertical ? handle.adjusted(0, -m, 0, m) : handle.adjusted(-m, 0, m, 0),
            value() == minimum(), value() == maximum(), maximum() > minimum()};
}

QRegion TBandedScrollBar::HandleChange(const QRect& was, const QRect& now) const {
    // Across a horizontal bar the handle's shade shifts as it moves.
    if (orientation() != Qt::Vertical)
        return QRegion(was) | now;
    const QRect across = was | now;
    const auto rows = [&](int from, int to) {
        return to <= from ? QRegion() : QRegion(across.left(), from, across.width(), to - from);
    };
    // The rows one handle covers and the other does not ...
    QRegion changed = rows(was.top(), was.bottom() + 1).xored(rows(now.top(), now.bottom() + 1));
    // ... and each end of each, its shade inside and out.
    const int ends = 2 * HandleShadeRows;
    for (const QRect& handle : {was, now})
        changed |=
            rows(handle.top(), handle.top() + ends) | rows(handle.bottom() + 1 - ends, handle.bottom() + 1);
    return changed;
}

void TBandedScrollBar::sliderChange(SliderChange change) {
    const TShown was = shown_;
    shown_ = Shown();
    if (!narrowUpdates_ || (change != SliderRangeChange && change != SliderValueChange) || !was.Scrolls ||
        !shown_.Scrolls || isSliderDown()) {
        QScrollBar::sliderChange(change);
        return;
    }
    QRegion changed = HandleChange(was.Handle, shown_.Handle);
    if (was.AtStart != shown_.AtStart)
        changed |= PartRect(QStyle::SC_ScrollBarSubLine);
    if (was.AtEnd != shown_.AtEnd)
        changed |= PartRect(QStyle::SC_ScrollBarAddLine);
    update(changed);
}

void TBandedScrollBar::paintEvent(QPaintEvent* event) {
    shown_ = Shown();
    // Every painter made during the paint clips to the engine's system clip
    // (device coordinates): Qt's own paint, run once per band with that clip
    // narrowed to the band, draws exactly the same pixels. A few strips far
    // apart (a handle's ends) are painted at once.
    QPaintEngine* engine = RowsOf(event->region()) > BandRows ? IdleEngineOf(this) : nullptr;
    const QRegion whole = engine != nullptr ? engine->systemClip() : QRegion();
    const QRect bounds = whole.boundingRect();
    if (whole.isEmpty() || RowsOf(whole) <= BandRows) {
        QScrollBar::paintEvent(event);
        return;
    }
    for (int top = bounds.top(); top <= bounds.bottom(); top += BandRows) {
        const QRegion band = whole & QRect(bounds.left(), top, bounds.width(), BandRows);
        if (band.isEmpty())
            continue;
        engine->setSystemClip(band);
        QScrollBar::paintEvent(event);
    }
    engine->setSystemClip(whole);
}

}  // namespace corvane

#include "Platform/Web/BandedScrollBar.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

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
    setAttribute(Qt::WA_OpaquePaintEvent,
                 style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0);
}

void TBandedScrollBar::paintEvent(QPaintEvent* event) {
    // Every painter made during the paint clips to the engine's system clip
    // (device coordinates): Qt's own paint, run once per band with that clip
    // narrowed to the band, draws exactly the same pixels.
    QPaintEngine* engine = event->region().boundingRect().height() > BandRows ? IdleEngineOf(this) : nullptr;
    const QRegion whole = engine != nullptr ? engine->systemClip() : QRegion();
    const QRect bounds = whole.boundingRect();
    if (whole.isEmpty() || bounds.height() <= BandRows) {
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

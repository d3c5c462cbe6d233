#pragma once
// The ink of drawn text: where and in which colour a control's text shows,
// and the same text drawn the plain way for comparison.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstdlib>

#include "Platform/Gui/GraphicsObjects.h"
#include "Platform/Gui/QtBridge.h"

namespace corvane::test {

// The ink of a rectangle of an image: the box of pixels that differ clearly
// from the background, and the one that differs most.
struct TInk {
    QRect box;
    QColor strongest;
};

inline int Distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

inline TInk InkOf(const QImage& image, const QRect& area, QColor background) {
    TInk ink;
    int best = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int d = Distance(c, background);
            if (d < 90)
                continue;
            ink.box |= QRect(x, y, 1, 1);
            if (d > best)
                best = d, ink.strongest = c;
        }
    return ink;
}

// `text` drawn the plain way in `font`.
inline TInk ReferenceInk(const TFont& font, const char* text) {
    QImage image(400, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(ToQFont(font));
        p.setPen(Qt::black);
        p.drawText(QPoint(20, 80), QString::fromLatin1(text));
    }
    return InkOf(image, image.rect(), Qt::white);
}

}  // namespace corvane::test

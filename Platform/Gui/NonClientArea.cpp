#include "Platform/Gui/NonClientArea.h"

#include <QPainter>
#include <QWidget>

#include "Platform/Gui/DeviceContext.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/WinControl.h"
#include "Platform/Gui/WindowSystem.h"

namespace corvane {

void TNonClientArea::EnsureSize() {
    QSize size(std::max(control_.Width(), 1), std::max(control_.Height(), 1));
    if (image_.size() == size)
        return;
    valid_ = false;
    image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    image_.fill(ToQColor(control_.Color()));
}

QRegion TNonClientArea::Band() const {
    return QRegion(0, 0, control_.Width(), control_.Height())
        .subtracted(ToQRect(control_.ClientRectInWindow()));
}

HDC TNonClientArea::CreateWindowDC() {
    EnsureSize();
    // The wrapper must be the only reference to its data, or the painter
    // would detach it and draw into a copy.
    return new TDeviceContext(
        QImage(image_.bits(), image_.width(), image_.height(), image_.bytesPerLine(), image_.format()));
}

void TNonClientArea::ReleaseWindowDC(HDC dc) {
    delete dc;
    if (!painting_)
        control_.Widget()->update(Band());
}

void TNonClientArea::Invalidate() {
    valid_ = false;
    control_.Widget()->update(Band());
}

void TNonClientArea::Paint(QWidget* frame, const QRegion& region) {
    const QRegion band = Band().intersected(region);
    if (band.isEmpty())
        return;
    EnsureSize();
    if (!valid_) {
        // Set first: a handler that invalidates the band again is heard.
        valid_ = true;
        painting_ = true;
        TMessage nc{WM_NCPAINT, 1, 0, 0};
        TWindowSystem::Instance().Deliver(&control_, nc);
        painting_ = false;
    }
    // Rectangle by rectangle of the band, each its own clip: the paint's
    // clip is the window less every opaque control on it, and under that
    // region Qt blends a picture span by span, handing long span lists to
    // its worker threads (whose wake-ups cost far more than a band's few
    // pixels); inside a plain clip rectangle the picture is one copy.
    QPainter painter(frame);
    for (const QRect& r : band) {
        painter.setClipRect(r);
        painter.drawImage(r.topLeft(), image_, r);
    }
}

}  // namespace corvane

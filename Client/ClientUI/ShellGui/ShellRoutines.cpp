/*
 * Opens addresses and measures how far the current override cursor reaches below its hot spot,
 * reducing pixmap and two-colour cursors alike to one scan for visible pixels.
 */
#include "Client/ClientUI/ShellGui/ShellRoutines.h"

#include <QBitmap>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include "Platform/Gui/ShellOpen.h"

void OpenUrl(const std::string& address) {
    corvane::ShellOpen(address);
}

// Scans upwards from the bottom for the first row with a pixel that is not fully transparent. With
// that row at 18 and the hot spot at 4, the result is 18 + 1 - 4 = 15. An empty or wholly
// transparent picture gives `fallback`.
int VisibleCursorHeight(const QImage& picture, int hotSpotY, int fallback) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 0)
                return y + 1 - hotSpotY;
        }
    }
    return fallback;
}

namespace {

// A two-colour cursor is visible where its mask is set.
QImage MonochromeVisibility(const QBitmap& bitmap, const QBitmap& mask) {
    QImage plane = (mask.isNull() ? bitmap : mask).toImage().convertToFormat(QImage::Format_Mono);
    QImage visible(plane.size(), QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so each one is written, clear ones included.
    for (int y = 0; y < plane.height(); ++y)
        for (int x = 0; x < plane.width(); ++x)
            visible.setPixel(x, y, plane.pixelIndex(x, y) == 1 ? 0xFF000000u : 0u);
    return visible;
}

}  // namespace

int GetCursorHeight() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (!cursor)
        return kDefaultCursorHeight;
    const int hotY = cursor->hotSpot().y();
    if (!cursor->pixmap().isNull())
        return VisibleCursorHeight(cursor->pixmap().toImage(), hotY, kDefaultCursorHeight);
    if (!cursor->bitmap().isNull())
        return VisibleCursorHeight(MonochromeVisibility(cursor->bitmap(), cursor->mask()), hotY,
                                   kDefaultCursorHeight);
    // Standard shapes carry neither pixmap nor bitmap and end here.
    return kDefaultCursorHeight;
}

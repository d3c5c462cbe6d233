#pragma once
// Conversions between the window layer's values and Qt's. Only the window
// layer and its test support include this; code above it stays free of Qt.

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/GraphicsObjects.h"
#include "Platform/Gui/Types.h"

namespace corvane {

inline QColor ToQColor(TColor color) {
    std::uint32_t rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}
inline TColor FromQColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}
inline QRect ToQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}
inline TRect FromQRect(const QRect& r) {
    return Bounds(r.x(), r.y(), r.width(), r.height());
}
inline QPoint ToQPoint(TPoint p) {
    return QPoint(p.X, p.Y);
}
inline TPoint FromQPoint(const QPoint& p) {
    return {p.x(), p.y()};
}

QFont ToQFont(const TFont& font);
// Makes Qt draw the system's face names wherever text names them (rich text,
// style sheets) with the faces ToQFont gives the controls.
void SubstituteSystemFaces();

// The message of a Qt mouse press, release, double click or move: the client
// messages (WM_LBUTTONDOWN...), or with `nonClient` their WM_NC twins.
UINT MouseMessage(QEvent::Type type, Qt::MouseButton button, bool nonClient);
// The MK_* key flags of mouse messages.
WPARAM MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);

// How the bytes of a 32-bit image are read when drawn: the alpha byte ignored
// (the platform's plain bitmaps), straight alpha, or premultiplied alpha.
enum class TPixelAlpha { Ignore, Straight, Premultiplied };

// A QImage over the image's own bytes (no copy): BGR888 for 24 bits, one of
// the 32-bit BGRA formats for 32 bits. Valid while the image keeps its size.
QImage WrapPixels(TPixelImage& image, TPixelAlpha alpha = TPixelAlpha::Ignore);
// Read-only wrapper (Qt copies on the first write, never into our bytes).
QImage WrapPixels(const TPixelImage& image, TPixelAlpha alpha = TPixelAlpha::Ignore);

// A window icon of the pixels (32-bit, straight alpha); none for an empty image.
QIcon QtIconOf(const TPixelImage& icon);

// A copy of a Qt image in the system's format (32-bit when the image has
// alpha or `bits` is 32, else 24-bit).
TPixelImage PixelsFromQImage(const QImage& image, int bits);

// The image format named by the bytes' own signature ("png", "bmp", "gif",
// "jpeg"), or empty when they show none. Told to a reader, it spares loading
// every image plug-in to guess.
QByteArray ImageFormatOf(const std::vector<std::uint8_t>& bytes);

}  // namespace corvane

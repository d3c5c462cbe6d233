#pragma once
// What a canvas draws through: a painter on a window being painted or on a
// bitmap's pixels. A device context of a bitmap also gives its pixels to
// copies (BitBlt) from it. Only the window layer makes these.

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <memory>
#include <optional>

#include "Platform/Gui/Types.h"

namespace corvane {

class TDeviceContext {
public:
    // Borrows a painter that is already active (a paint event, a render).
    explicit TDeviceContext(QPainter* painter) : painter_(painter) {}
    // Paints on `image`, a wrapper over pixels that outlive this context; pass
    // it as a temporary (a second reference would make the painter draw into
    // a copy).
    explicit TDeviceContext(QImage image);
    ~TDeviceContext();
    TDeviceContext(const TDeviceContext&) = delete;
    TDeviceContext& operator=(const TDeviceContext&) = delete;

    QPainter* Painter() const { return painter_; }
    // What a window's paint covers (its update region, in the painter's
    // coordinates); null when the whole surface is painted.
    const QRegion* PaintRegion() const { return paintRegion_ ? &*paintRegion_ : nullptr; }
    void SetPaintRegion(const QRegion& region) { paintRegion_ = region; }
    // The pixels behind a memory context; null for a window.
    const QImage* Image() const { return image_ ? &*image_ : nullptr; }

private:
    std::unique_ptr<QImage> imageHolder_;
    std::unique_ptr<QPainter> ownedPainter_;
    QPainter* painter_ = nullptr;
    const QImage* image_ = nullptr;
    std::optional<QRegion> paintRegion_;
};

// Raster operations of the copy functions.
enum : std::uint32_t {
    SRCCOPY = 0x00CC0020,
    SRCPAINT = 0x00EE0086,
    SRCAND = 0x008800C6,
    SRCINVERT = 0x00660046,
    BLACKNESS = 0x00000042,
    WHITENESS = 0x00FF0062
};

// Copies between device contexts; the source must be a memory context (a
// bitmap's). False when either context is missing.
bool BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy,
            std::uint32_t rop = SRCCOPY);
bool StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, int sw, int sh,
                std::uint32_t rop = SRCCOPY);
// Source-over blend of a premultiplied 32-bit source scaled by `constAlpha`.
bool AlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, int sw, int sh,
                std::uint8_t constAlpha);

}  // namespace corvane

/*
 * Holds an image's pixels and lets a canvas draw into the same bytes. The canvas is made on first
 * use and reaches the pixels through a context that wraps them. Whatever replaces the pixels or
 * changes how their alpha is read must therefore release that context first and attach a new one
 * afterwards; SetImage does this for resizing, converting, assigning and loading. Drawing picks a
 * colour-keyed copy or a blend that follows the alpha format.
 */
#include "Platform/Gui/Bitmap.h"

#include <QBuffer>
#include <QImageReader>
#include <cstring>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/DeviceContext.h"
#include "Platform/Gui/QtBridge.h"

namespace corvane {

TBitmap::TBitmap() : pixels_(0, 0, 32) {}

TBitmap::TBitmap(int width, int height, TPixelFormat format)
    : pixels_(width, height, format == pf24bit ? 24 : 32) {}

// Members are destroyed in reverse order, so context_ would go before canvas_; clearing the handle
// first keeps the canvas from pointing at a dead context.
TBitmap::~TBitmap() {
    ReleaseCanvasContext();
}

void TBitmap::ReleaseCanvasContext() {
    if (canvas_)
        canvas_->SetHandle(nullptr);
    context_.reset();
}

// Does nothing without a canvas, with a context already in place or with no pixels, so it can be
// called after every change.
void TBitmap::AttachCanvasContext() {
    if (!canvas_ || context_ || pixels_.Empty())
        return;
    TPixelAlpha alpha = alphaFormat_ == afIgnored   ? TPixelAlpha::Ignore
                        : alphaFormat_ == afDefined ? TPixelAlpha::Straight
                                                    : TPixelAlpha::Premultiplied;
    context_ = std::make_unique<TDeviceContext>(WrapPixels(pixels_, alpha));
    canvas_->SetHandle(context_.get());
}

TCanvas& TBitmap::Canvas() {
    if (!canvas_)
        canvas_ = std::make_unique<TCanvas>();
    AttachCanvasContext();
    return *canvas_;
}

// The old context wraps the old bytes, so it must go before they are replaced.
void TBitmap::SetImage(TPixelImage image) {
    ReleaseCanvasContext();
    pixels_ = std::move(image);
    AttachCanvasContext();
    Changed();
}

void TBitmap::Assign(const TBitmap& other) {
    if (&other == this)
        return;
    alphaFormat_ = other.alphaFormat_;
    transparentMode_ = other.transparentMode_;
    transparentColor_ = other.transparentColor_;
    SetTransparent(other.Transparent());
    // Comes last because it rebuilds the context, which reads the alpha format set above.
    SetImage(other.pixels_);
}

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width() && height == Height())
        return;
    TPixelImage resized(width, height, pixels_.BitsPerPixel());
    int rows = std::min(height, Height());
    // Just the part of a row common to both sizes is copied: going from 10 to 6 pixels wide at 24
    // bits copies 18 bytes.
    std::size_t bytes = static_cast<std::size_t>(std::min(width, Width())) *
                        static_cast<std::size_t>(pixels_.BytesPerPixel());
    for (int y = 0; y < rows; ++y)
        std::memcpy(resized.ScanLine(y), pixels_.ScanLine(y), bytes);
    SetImage(std::move(resized));
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
    int bits = format == pf24bit ? 24 : 32;
    if (bits == pixels_.BitsPerPixel())
        return;
    TPixelImage converted(Width(), Height(), bits);
    for (int y = 0; y < Height(); ++y) {
        const std::uint8_t* src = pixels_.ScanLine(y);
        std::uint8_t* dst = converted.ScanLine(y);
        for (int x = 0; x < Width(); ++x) {
            const std::uint8_t* s = src + x * pixels_.BytesPerPixel();
            std::uint8_t* d = dst + x * converted.BytesPerPixel();
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            // A 24-bit source has no alpha to carry over. The 0 is not read under afIgnored, but
            // afDefined takes it as fully transparent.
            if (bits == 32)
                d[3] = 0;
        }
    }
    SetImage(std::move(converted));
}

void TBitmap::SetAlphaFormat(TAlphaFormat format) {
    if (format == alphaFormat_)
        return;
    // The alpha format is fixed in the context when the pixels are wrapped, so a new format needs
    // a new context.
    ReleaseCanvasContext();
    alphaFormat_ = format;
    AttachCanvasContext();
    Changed();
}

TColor TBitmap::TransparentColor() const {
    if (transparentMode_ == tmFixed && transparentColor_ != clDefault)
        return transparentColor_;
    if (pixels_.Empty())
        return clDefault;
    // The mask drops the top byte, leaving a plain colour.
    return static_cast<TColor>(pixels_.Pixel(0, Height() - 1) & 0xFFFFFF);
}

void TBitmap::SetTransparentColor(TColor color) {
    transparentColor_ = color;
    transparentMode_ = color == clDefault ? tmAuto : tmFixed;
    Changed();
}

void TBitmap::Draw(TCanvas& canvas, const TRect& r) const {
    if (pixels_.Empty())
        return;
    TRect all = Bounds(0, 0, Width(), Height());
    if (Transparent()) {
        if (r.Width() == Width() && r.Height() == Height()) {
            canvas.DrawPixelsTransparent(r.Left, r.Top, pixels_, all, TransparentColor());
            return;
        }
        // The keyed copy cannot scale, so another size goes through a scratch bitmap first. The
        // key still comes from this bitmap, not from the scaled corner.
        TBitmap scaled(r.Width(), r.Height(), pf32bit);
        scaled.Canvas().DrawPixels(Bounds(0, 0, r.Width(), r.Height()), pixels_, all);
        scaled.ReleaseCanvasContext();
        canvas.DrawPixelsTransparent(r.Left, r.Top, scaled.pixels_, Bounds(0, 0, r.Width(), r.Height()),
                                     TransparentColor());
        return;
    }
    // 24-bit pixels have no alpha byte and are drawn opaque whatever the alpha format says.
    TCanvas::TPixelBlend blend = pixels_.BitsPerPixel() != 32 || alphaFormat_ == afIgnored
                                     ? TCanvas::TPixelBlend::Opaque
                                 : alphaFormat_ == afDefined ? TCanvas::TPixelBlend::Alpha
                                                             : TCanvas::TPixelBlend::PremultipliedAlpha;
    canvas.DrawPixels(r, pixels_, all, blend);
}

bool TBitmap::LoadFromBytes(const std::vector<std::uint8_t>& bytes) {
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    const QByteArray format = ImageFormatOf(bytes);
    QImageReader reader(&buffer, format);
    // A signature settles the format: no plug-in is loaded to guess it.
    reader.setAutoDetectImageFormat(format.isEmpty());
    QImage image = reader.read();
    // Bytes that cannot be decoded leave the bitmap as it was.
    if (image.isNull())
        return false;
    bool alpha = image.hasAlphaChannel();
    SetImage(PixelsFromQImage(image, alpha ? 32 : 24));
    SetAlphaFormat(alpha ? afDefined : afIgnored);
    return true;
}

bool TBitmap::SaveToFile(const std::string& path) const {
    if (pixels_.Empty())
        return false;
    QImage copy =
        WrapPixels(pixels_, alphaFormat_ == afIgnored ? TPixelAlpha::Ignore : TPixelAlpha::Straight).copy();
    // Given no format, Qt picks one from the file name's suffix.
    return copy.save(QString::fromStdString(path));
}

}  // namespace corvane

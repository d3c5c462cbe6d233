/*
 * Translates mouse input, fonts, pixels and icons between the platform's form and Qt's, and
 * recognises image formats by their first bytes. Pixels go to Qt as wrappers over the image's own
 * memory and come back as copies. WrapPixels therefore depends on the image staying alive, while
 * PixelsFromQImage and QtIconOf give results that stand alone.
 */
#include "Platform/Gui/QtBridge.h"

#include <QIcon>
#include <QPixmap>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "Platform/Gui/Messages.h"

namespace corvane {

UINT MouseMessage(QEvent::Type type, Qt::MouseButton button, bool nonClient) {
    // Any button other than right or middle counts as left. For a move the choice has no effect,
    // since the default case below ignores it.
    UINT down = button == Qt::RightButton    ? (nonClient ? WM_NCRBUTTONDOWN : WM_RBUTTONDOWN)
                : button == Qt::MiddleButton ? (nonClient ? WM_NCMBUTTONDOWN : WM_MBUTTONDOWN)
                                             : (nonClient ? WM_NCLBUTTONDOWN : WM_LBUTTONDOWN);
    // Each button's up and double-click messages follow its down message.
    switch (type) {
        case QEvent::MouseButtonPress:
            return down;
        case QEvent::MouseButtonRelease:
            // For the left button in the client area this is 0x0201 down, 0x0202 up and 0x0203
            // double click.
            return down + 1;
        case QEvent::MouseButtonDblClick:
            return down + 2;
        default:
            return nonClient ? WM_NCMOUSEMOVE : WM_MOUSEMOVE;
    }
}

QFont ToQFont(const TFont& font) {
    QFont f(QString::fromStdString(FontFamilyFor(font.Name())));
    // The size is set in pixels, so Qt does not scale it by the screen's resolution as it would a
    // point size.
    f.setPixelSize(font.PixelSize());
    f.setBold(font.Style() & fsBold);
    f.setItalic(font.Style() & fsItalic);
    f.setUnderline(font.Style() & fsUnderline);
    f.setStrikeOut(font.Style() & fsStrikeOut);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void SubstituteSystemFaces() {
    // The family comes from the same lookup that ToQFont uses, so both ways of naming a face
    // agree.
    for (const std::string& name : MappedFaceNames())
        QFont::insertSubstitution(QString::fromStdString(name), QString::fromStdString(FontFamilyFor(name)));
}

namespace {

QImage::Format FormatFor(int bits, TPixelAlpha alpha) {
    // Every depth other than 32 is read as 24-bit BGR, and `alpha` then has no effect.
    if (bits != 32)
        return QImage::Format_BGR888;
    switch (alpha) {
        case TPixelAlpha::Ignore:
            return QImage::Format_RGB32;
        case TPixelAlpha::Straight:
            return QImage::Format_ARGB32;
        case TPixelAlpha::Premultiplied:
            return QImage::Format_ARGB32_Premultiplied;
    }
    // Reached only for a value outside the three enumerators.
    return QImage::Format_RGB32;
}

}  // namespace

QImage WrapPixels(TPixelImage& image, TPixelAlpha alpha) {
    if (image.Empty())
        return {};
    // The stride is passed explicitly because Qt would otherwise assume its own 32-bit row
    // alignment.
    return QImage(image.Data(), image.Width(), image.Height(), static_cast<qsizetype>(image.Stride()),
                  FormatFor(image.BitsPerPixel(), alpha));
}

QImage WrapPixels(const TPixelImage& image, TPixelAlpha alpha) {
    if (image.Empty())
        return {};
    return QImage(image.Data(), image.Width(), image.Height(), static_cast<qsizetype>(image.Stride()),
                  FormatFor(image.BitsPerPixel(), alpha));
}

namespace {

// Copies rows of `rowBytes` bytes; a 24-bit picture's row padding is cleared
// (nothing else writes it).
void CopyRows(const QImage& from, TPixelImage& to, std::size_t rowBytes) {
    // The two images may have different strides, so only the pixel bytes are copied. Five 24-bit
    // pixels take 15 bytes; with a stride of 16, one byte is cleared.
    const std::size_t padding = to.Stride() - rowBytes;
    for (int y = 0; y < to.Height(); ++y) {
        std::memcpy(to.ScanLine(y), from.constScanLine(y), rowBytes);
        std::memset(to.ScanLine(y) + rowBytes, 0, padding);
    }
}

// 0xffRRGGBB words to BGR bytes, row padding cleared.
void CopyRgbRows(const QImage& from, TPixelImage& to) {
    const int width = to.Width();
    const std::size_t rowBytes = std::size_t{3} * static_cast<std::size_t>(width);
    for (int y = 0; y < to.Height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        std::uint8_t* out = to.ScanLine(y);
        for (int x = 0; x < width; ++x, out += 3) {
            out[0] = static_cast<std::uint8_t>(qBlue(in[x]));
            out[1] = static_cast<std::uint8_t>(qGreen(in[x]));
            out[2] = static_cast<std::uint8_t>(qRed(in[x]));
        }
        // After the inner loop `out` stands just past the last pixel, where the padding begins.
        std::memset(out, 0, to.Stride() - rowBytes);
    }
}

}  // namespace

TPixelImage PixelsFromQImage(const QImage& source, int bits) {
    if (source.isNull())
        return {};
    // Alpha overrides the requested depth, since 24 bits have no room for it.
    if (source.hasAlphaChannel())
        bits = 32;
    // Every byte is written below: no clearing first.
    TPixelImage out = TPixelImage::ForOverwrite(source.width(), source.height(), bits);
    const std::size_t rowBytes =
        static_cast<std::size_t>(out.Width()) * static_cast<std::size_t>(out.BytesPerPixel());
    // Bytes that are ours already are copied as they are: our own format, or
    // for 32 bits also RGB32, whose 0xffRRGGBB words (Qt keeps the alpha
    // byte at 0xff) are opaque straight-alpha BGRA. Only others are converted.
    const QImage::Format own = bits == 32 ? QImage::Format_ARGB32 : QImage::Format_BGR888;
    const bool rgb32 = source.format() == QImage::Format_RGB32;
    // For an RGB32 source, 32 bits are copied whole and 24 bits go through CopyRgbRows, which
    // drops the fourth byte. Any other foreign format, such as an 8-bit grey image, is converted
    // by Qt into a temporary first.
    if (source.format() == own || (rgb32 && bits == 32))
        CopyRows(source, out, rowBytes);
    else if (rgb32)
        CopyRgbRows(source, out);
    else
        CopyRows(source.convertToFormat(own), out, rowBytes);
    return out;
}

// The flags combine by OR: the left button (0x0001) held with Shift (0x0004) gives 0x0005.
WPARAM MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    WPARAM keys = 0;
    if (buttons & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        keys |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (mods & Qt::ControlModifier)
        keys |= MK_CONTROL;
    return keys;
}

QIcon QtIconOf(const TPixelImage& icon) {
    if (icon.Empty())
        return {};
    // The wrapper only borrows the icon's memory; copy() gives the QIcon pixels of its own, so it
    // can outlive `icon`.
    return QIcon(QPixmap::fromImage(WrapPixels(icon, TPixelAlpha::Straight).copy()));
}

QByteArray ImageFormatOf(const std::vector<std::uint8_t>& bytes) {
    struct TSignature {
        std::string_view start;
        const char* format;
    };
    // No signature is the beginning of another, so the order of the entries does not affect the
    // result.
    static constexpr TSignature kSignatures[] = {{"\x89PNG\r\n\x1a\n", "png"},
                                                 {"GIF87a", "gif"},
                                                 {"GIF89a", "gif"},
                                                 {"BM", "bmp"},
                                                 {"\xff\xd8\xff", "jpeg"}};
    // Eight bytes are enough for the longest signature, PNG's. Shorter input gives a shorter view,
    // and starts_with is false for a signature longer than the view, so empty input matches
    // nothing.
    const std::string_view head(reinterpret_cast<const char*>(bytes.data()),
                                std::min<std::size_t>(bytes.size(), 8));
    for (const TSignature& s : kSignatures)
        if (head.starts_with(s.start))
            return s.format;
    return {};
}

}  // namespace corvane

/*
 * Converts the frame pictures that are not empty, then the numbered ones, to enlarged images and
 * draws them in rows on one sheet of fixed width. Places are worked out before the sheet exists,
 * since its height follows from the last row. places[i] belongs to parts[i].
 */
#include "tests/assets/SkinContactSheet.h"

#include <QImage>
#include <QPainter>
#include <vector>

#include "Skin/Engine/Data/SkinData.h"

namespace corvane {
namespace {

constexpr int kZoom = 2;
constexpr int kGap = 12;
constexpr int kSheetWidth = 1400;

QImage ToQImage(const TPixelImage& picture) {
    QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Red is the low byte here, so 0x00FF8000 becomes red 0, green 128, blue 255.
            std::uint32_t c = picture.Pixel(x, y);  // 0x00BBGGRR
            image.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        }
    }
    return image.scaled(image.width() * kZoom, image.height() * kZoom);
}

void PaintChecks(QImage& sheet) {
    // This painter ends on return; the caller then opens its own, and Qt allows one active painter
    // per image.
    QPainter p(&sheet);
    for (int y = 0; y < sheet.height(); y += 8) {
        for (int x = 0; x < sheet.width(); x += 8)
            p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(200, 200, 200) : QColor(170, 170, 170));
    }
}

}  // namespace

bool WriteSkinContactSheet(const TskSkinData& skin, const std::string& path) {
    std::vector<QImage> parts;
    for (const TPixelImage* frame : {&skin.Picture(), &skin.InActivePicture(), &skin.Mask()}) {
        if (!frame->Empty())
            parts.push_back(ToQImage(*frame));
    }
    for (std::size_t i = 0; i < skin.ActivePictureCount(); ++i)
        parts.push_back(ToQImage(*skin.ActivePicture(static_cast<std::int32_t>(i))));

    // Shelf packing: left to right, a new row when the next picture does not fit.
    std::vector<QPoint> places;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const QImage& part : parts) {
        // At x = 1000 a part 400 wide needs 1412 and wraps. A part too wide for any row stays at
        // the left edge and is cut, without leaving an empty row before it.
        if (x > kGap && x + part.width() + kGap > kSheetWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += part.width() + kGap;
        rowHeight = std::max(rowHeight, part.height());
    }
    // With no parts the height is still 12 + 0 + 12 = 24.
    QImage sheet(kSheetWidth, y + rowHeight + kGap, QImage::Format_RGB32);
    PaintChecks(sheet);
    QPainter p(&sheet);
    for (std::size_t i = 0; i < parts.size(); ++i)
        p.drawImage(places[i], parts[i]);
    p.end();
    return sheet.save(QString::fromStdString(path), "PNG");
}

}  // namespace corvane

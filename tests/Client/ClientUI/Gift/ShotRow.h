#pragma once
// The gift contact sheets' layout: the windows' shots in one row, each under
// its title, on a grey ground.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace gift_test {

using TShot = std::pair<std::string, QImage>;

inline QImage ShotRow(const std::vector<TShot>& shots) {
    constexpr int kGap = 16;
    constexpr int kTitle = 20;
    int width = kGap;
    int height = 0;
    for (const auto& [title, image] : shots) {
        width += image.width() + kGap;
        height = std::max(height, image.height());
    }
    QImage sheet(width, height + kTitle + 2 * kGap, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter painter(&sheet);
    painter.setFont(QFont("WenQuanYi Micro Hei", 10));
    int x = kGap;
    for (const auto& [title, image] : shots) {
        painter.drawText(x, kGap, QString::fromStdString(title));
        painter.drawImage(x, kGap + kTitle, image);
        x += image.width() + kGap;
    }
    return sheet;
}

}  // namespace gift_test

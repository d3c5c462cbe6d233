#include "Client/ClientUI/ShellGui/ShellRoutines.h"

#include <gtest/gtest.h>

#include <QBitmap>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "Platform/Gui/Testing/GuiHarness.h"

using namespace corvane;

namespace {

// A 32 x 32 cursor picture whose rows first..last are visible (one pixel each).
QImage Picture(int first, int last) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = first; y <= last; ++y)
        image.setPixel(y % 32, y, 0xFF000000u);
    return image;
}

// Restores the cursor whatever the test does.
struct OverrideCursor {
    explicit OverrideCursor(const QCursor& cursor) { QGuiApplication::setOverrideCursor(cursor); }
    ~OverrideCursor() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace

TEST(ShellRoutines, VisibleCursorHeightReachesTheLowestVisibleRow) {
    struct Case {
        int first, last, hotY, expected;
    } cases[] = {
        {0, 18, 0, 19},   // an arrow: its tip is the hot spot
        {0, 18, 5, 14},   // the hot spot lower down
        {8, 23, 15, 9},   // a cross centred on its hot spot
        {0, 31, 0, 32},   // the whole picture
        {0, 0, 0, 1},     // a single row
        {-1, -1, 0, 77},  // nothing visible: the fallback
    };
    for (const Case& c : cases) {
        const QImage image = c.first < 0 ? Picture(1, 0) : Picture(c.first, c.last);
        EXPECT_EQ(VisibleCursorHeight(image, c.hotY, 77), c.expected) << c.first << ".." << c.last;
    }
    // A pixel only faintly visible counts.
    QImage faint = Picture(1, 0);
    faint.setPixel(3, 20, 0x01FFFFFFu);
    EXPECT_EQ(VisibleCursorHeight(faint, 2, 77), 19);
}

TEST(ShellRoutines, GetCursorHeightMeasuresTheCurrentCursor) {
    TGuiHarness gui;
    EXPECT_EQ(GetCursorHeight(), kDefaultCursorHeight);
    {
        OverrideCursor colour(QCursor(QPixmap::fromImage(Picture(2, 20)), 4, 6));
        EXPECT_EQ(GetCursorHeight(), 21 - 6);
    }
    {
        // A two-colour cursor: visible where its mask is set, whatever its bits.
        QBitmap bits(32, 32);
        bits.clear();
        QBitmap mask(32, 32);
        mask.clear();
        QPainter painter(&mask);
        painter.fillRect(0, 0, 10, 12, Qt::color1);
        painter.end();
        OverrideCursor mono(QCursor(bits, mask, 0, 2));
        EXPECT_EQ(GetCursorHeight(), 12 - 2);
    }
    {
        OverrideCursor standard{QCursor(Qt::IBeamCursor)};
        EXPECT_EQ(GetCursorHeight(), kDefaultCursorHeight);
    }
}

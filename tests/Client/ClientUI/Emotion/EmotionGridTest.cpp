/*
 * Checks the emotion picker's geometry through static functions alone, with no window made.
 * Indexes run on across pages of 15 columns by 6 rows, 90 cells each, so a page adds 90 to an
 * index and a cell's rectangle depends on the index within its page.
 */
#include "Client/ClientUI/Emotion/EmotionGrid.h"

#include <gtest/gtest.h>

#include "Client/ClientUI/Emotion/frmEmotion.h"

using corvane::TPoint;
using corvane::TRect;
using Side = TEmotionGrid::TPreviewSide;

// Cells are 30 pixels apart: (35, 35) on page 1 is row 1, column 1, so 90 + 15 + 1 = 106. Negative
// coordinates need their own check, because integer division would round -1 / 30 to cell 0.
TEST(EmotionGrid, IndexAtAPoint) {
    struct Case {
        int x, y, page, index;
    } cases[] = {
        {0, 0, 0, 0},     {29, 29, 0, 0},    {30, 0, 0, 1},    {449, 0, 0, 14},
        {0, 30, 0, 15},   {449, 179, 0, 89}, {35, 35, 1, 106}, {450, 10, 0, -1},
        {10, 180, 0, -1}, {-1, 5, 0, -1},    {5, -1, 0, -1},   {449, 179, 2, 269},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TEmotionGrid::IndexAt(c.x, c.y, c.page), c.index)
            << c.x << "," << c.y << " page " << c.page;
}

TEST(EmotionGrid, PagesAndCells) {
    struct Case {
        int count, pages;
    } pages[] = {{0, 0}, {1, 1}, {90, 1}, {91, 2}, {180, 2}, {181, 3}};
    for (const Case& c : pages)
        EXPECT_EQ(TEmotionGrid::PageCount(c.count), c.pages) << c.count;
    // A rectangle is 31 pixels wide at a spacing of 30, so neighbours share a border line.
    EXPECT_EQ(TEmotionGrid::CellRect(0), (TRect{0, 0, 31, 31}));
    EXPECT_EQ(TEmotionGrid::CellRect(16), (TRect{30, 30, 61, 61}));
    // The same place on the next page.
    EXPECT_EQ(TEmotionGrid::CellRect(106), TEmotionGrid::CellRect(16));
    EXPECT_EQ(TEmotionGrid::CellRect(89), (TRect{420, 150, 451, 181}));
}

// Only the column counts: 90 + 12 is column 12 again. Columns 4 to 10 leave the preview where it
// is.
TEST(EmotionGrid, PreviewMovesAwayFromTheHoveredColumn) {
    struct Case {
        int index;
        Side side;
    } cases[] = {
        {2, Side::TopRight}, {3, Side::TopRight},      {4, Side::Keep},
        {7, Side::Keep},     {10, Side::Keep},         {11, Side::TopLeft},
        {12, Side::TopLeft}, {15 + 2, Side::TopRight}, {90 + 12, Side::TopLeft},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TEmotionGrid::PreviewSide(c.index), c.side) << c.index;
}

TEST(EmotionPicker, PopupStaysOnTheScreen) {
    const corvane::TSize picker{460, 244};
    const corvane::TSize screen{1024, 768};
    struct Case {
        TPoint at, origin;
    } cases[] = {
        {{100, 100}, {100, 100}},  {{564, 524}, {564, 524}},  // exactly fits
        {{924, 100}, {464, 100}},  // 100 pixels from the right edge: to the left of the point
        {{100, 700}, {100, 456}},  // past the bottom: above the point
        {{1000, 760}, {540, 516}},
    };
    // Each axis is decided separately: at (1000, 760) both overflow, giving 1000 - 460 = 540 and
    // 760 - 244 = 516.
    for (const Case& c : cases)
        EXPECT_EQ(TfrmEmotion::PopupOrigin(c.at, picker, screen), c.origin) << c.at.X << "," << c.at.Y;
}

/*
 * Checks the small vector pictures of a skinned window pixel by pixel. A table pairs a drawing
 * call with the picture expected from it, written as rows of '#' and '.' plus the position of its
 * top-left corner. One loop draws a case in red on a white bitmap, reduces the result to the
 * bounding box of its red pixels and compares that with the table entry. The bitmap is made anew
 * for each case, so no case sees what another one drew.
 */
#include "Skin/Engine/Window/VectorGlyphs.h"

#include <gtest/gtest.h>

#include <functional>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Testing/GuiHarness.h"

namespace corvane {
namespace {

// The red pixels of a bitmap: where the bounding box starts and its rows,
// '#' red and '.' anything else.
struct TShape {
    // In bitmap coordinates. When there is no red at all this is (width, height) with no rows,
    // which matches no case in the table.
    TPoint origin;
    std::vector<std::string> rows;
    // Position and rows both count, so a glyph of the right shape drawn one pixel off still fails.
    bool operator==(const TShape&) const = default;
};

TShape RedShape(const TBitmap& b) {
    // The mask drops the top byte, leaving the three colour channels. The match is exact: a
    // blended shade of red counts as '.', so smoothed edges would show up as a changed shape.
    auto red = [&](int x, int y) {
        return (b.Image().Pixel(x, y) & 0xFFFFFF) == static_cast<std::uint32_t>(clRed);
    };
    // The box starts inside out, so the first red pixel sets all four sides. Without one, right
    // and bottom stay -1 and the row loop below does not run.
    int left = b.Width(), top = b.Height(), right = -1, bottom = -1;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (red(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    TShape shape{Point(left, top), {}};
    // Right and bottom are the last red pixels themselves, hence <=. The dropdown spans columns 4
    // to 8, which gives rows of five characters.
    for (int y = top; y <= bottom; ++y) {
        std::string row;
        for (int x = left; x <= right; ++x)
            row += red(x, y) ? '#' : '.';
        shape.rows.push_back(row);
    }
    return shape;
}

struct TGlyphCase {
    // Printed when the comparison fails, since all cases share one EXPECT_EQ.
    const char* what;
    // The glyph functions take different arguments (a rectangle, a point, a direction, two
    // colours), so a callable that needs just the canvas lets them share one table.
    std::function<void(TCanvas&)> draw;
    TPoint origin;
    std::vector<std::string> rows;
};

TEST(VectorGlyphs, ShapesAsTheirLinesAndRectanglesDrawThem) {
    TGuiHarness gui;
    // clang-format off
    const TGlyphCase cases[] = {
        // Centred in (0, 0, 13, 12): rows of 5, 3 and 1 pixels pointing down.
        {"dropdown",
         [](TCanvas& c) { DrawDropDownArrow(c, Rect(0, 0, 13, 12), clRed); },
         {4, 6},
         {
          "#####",
          ".###.",
          "..#.."}},
        {"bigleft",
         [](TCanvas& c) { DrawBigArrowImage(c, Rect(0, 0, 13, 12), clRed, akArrowLeft); },
         {4, 1},
         {
          ".....#",
          "....##",
          "...###",
          "..####",
          ".#####",
          "######",
          ".#####",
          "..####",
          "...###",
          "....##",
          ".....#"}},
        {"bigright",
         [](TCanvas& c) { DrawBigArrowImage(c, Rect(0, 0, 13, 12), clRed, akArrowRight); },
         {3, 1},
         {
          "#.....",
          "##....",
          "###...",
          "####..",
          "#####.",
          "######",
          "#####.",
          "####..",
          "###...",
          "##....",
          "#....."}},
        {"bigup",
         [](TCanvas& c) { DrawBigArrowImage(c, Rect(0, 0, 13, 12), clRed, akArrowUp); },
         {1, 4},
         {
          ".....#.....",
          "....###....",
          "...#####...",
          "..#######..",
          ".#########.",
          "###########"}},
        {"bigdown",
         [](TCanvas& c) { DrawBigArrowImage(c, Rect(0, 0, 13, 12), clRed, akArrowDown); },
         {1, 3},
         {
          "###########",
          ".#########.",
          "..#######..",
          "...#####...",
          "....###....",
          ".....#....."}},
        {"left",
         [](TCanvas& c) { DrawArrowImage(c, Rect(0, 0, 13, 12), clRed, akArrowLeft); },
         {4, 3},
         {
          "...#",
          "..##",
          ".###",
          "####",
          ".###",
          "..##",
          "...#"}},
        {"right",
         [](TCanvas& c) { DrawArrowImage(c, Rect(0, 0, 13, 12), clRed, akArrowRight); },
         {5, 3},
         {
          "#...",
          "##..",
          "###.",
          "####",
          "###.",
          "##..",
          "#..."}},
        {"up",
         [](TCanvas& c) { DrawArrowImage(c, Rect(0, 0, 13, 12), clRed, akArrowUp); },
         {3, 4},
         {
          "...#...",
          "..###..",
          ".#####.",
          "#######"}},
        {"down",
         [](TCanvas& c) { DrawArrowImage(c, Rect(0, 0, 13, 12), clRed, akArrowDown); },
         {3, 5},
         {
          "#######",
          ".#####.",
          "..###..",
          "...#..."}},
        {"radio",
         [](TCanvas& c) { DrawRadioImage(c, 1, 1, clRed); },
         {1, 1},
         {
          ".####.",
          "######",
          "######",
          "######",
          "######",
          ".####."}},
        {"check",
         [](TCanvas& c) { DrawCheckImage(c, 1, 1, clRed); },
         {1, 2},
         {
          "......#",
          ".....##",
          "#...###",
          "##.###.",
          "#####..",
          ".###...",
          "..#...."}},
        // The bottom colour covers the bottom-left corner.
        {"frame3d",
         [](TCanvas& c) { DrawFrame3D(c, Rect(1, 1, 7, 5), clRed, clBlue); },
         {1, 1},
         {
          "#####",
          "#....",
          "#...."}},
        {"close",
         [](TCanvas& c) { DrawCloseImage(c, 1, 1, clRed); },
         {2, 2},
         {
          "##.....##",
          ".##...##.",
          "..##.##..",
          "...###...",
          "...###...",
          "..##.##..",
          ".##...##.",
          "##.....##"}},
        {"closeinrect",
         [](TCanvas& c) { DrawCloseImageInRect(c, Rect(0, 0, 13, 12), clRed); },
         {2, 2},
         {
          "##.....##",
          ".##...##.",
          "..##.##..",
          "...###...",
          "...###...",
          "..##.##..",
          ".##...##.",
          "##.....##"}},
        {"sysmenu",
         [](TCanvas& c) { DrawSysMenuImage(c, 1, 1, clRed); },
         {2, 4},
         {
          "########",
          "#......#",
          "########"}},
        {"minimize", [](TCanvas& c) { DrawMinimizeImage(c, 1, 1, clRed); }, {2, 9}, {
          "########",
          "########"}},
        {"maximize",
         [](TCanvas& c) { DrawMaximizeImage(c, 1, 1, clRed); },
         {1, 1},
         {
          "###########",
          "###########",
          "#.........#",
          "#.........#",
          "#.........#",
          "#.........#",
          "#.........#",
          "#.........#",
          "#.........#",
          "###########"}},
        {"restore",
         [](TCanvas& c) { DrawRestoreImage(c, 1, 1, clRed); },
         {1, 1},
         {
          "..########",
          "..########",
          "..#......#",
          "..#......#",
          "#######..#",
          "##########",
          "#.....#...",
          "#.....#...",
          "#.....#...",
          "#######..."}},
        // Its first line has no length.
        {"unroll",
         [](TCanvas& c) { DrawUnrollImage(c, 1, 1, clRed); },
         {2, 3},
         {
          "########",
          ".######.",
          "..####..",
          "...##..."}},
        // Its last line has no length.
        {"rollup",
         [](TCanvas& c) { DrawRollUpImage(c, 1, 1, clRed); },
         {2, 4},
         {
          "...##...",
          "..####..",
          ".######.",
          "########"}},
        {"tray",
         [](TCanvas& c) { DrawTrayImage(c, 1, 1, clRed); },
         {3, 3},
         {
          "#####",
          "#####",
          "#####",
          "#####",
          "#####"}},
        // 6 x 4 after pulling in, both even: the first dot is off.
        {"focus",
         [](TCanvas& c) {
             // The focus rectangle takes no colour argument. Its dots come out in the font's
             // colour, so red has to be set there for RedShape to see them.
             c.Font().SetColor(clRed);
             // The rectangle is 7 x 5 pixels, 6 x 4 once pulled in. The dots lie where column plus
             // row, counted from the corner, is odd. The corner is therefore blank, yet the box
             // still starts at (1, 1) because the top row and the left column both hold dots.
             DrawSkinFocusRect(c, Rect(1, 1, 8, 6));
         },
         {1, 1},
         {
          ".#.#.#.",
          "#.....#",
          ".......",
          "#.....#",
          ".#.#.#."}},
        // 5 x 4: the first dot is on.
        {"focusodd",
         [](TCanvas& c) {
             c.Font().SetColor(clRed);
             // One column narrower than the case above, which flips the pattern: dots now lie
             // where column plus row is even, so the corner itself is red.
             DrawSkinFocusRect(c, Rect(1, 1, 7, 6));
         },
         {1, 1},
         {
          "#.#.#.",
          ".....#",
          "#.....",
          ".....#",
          "#.#.#."}},
    };
    // clang-format on
    for (const TGlyphCase& c : cases) {
        // The same 13 x 12 size as the rectangle that the centred glyphs are given, so their
        // expected origins can be read as margins within the whole bitmap.
        TBitmap b(13, 12, pf24bit);
        // White gives every pixel a known colour other than red before the glyph is drawn. The
        // blue side of the 3D frame likewise reads as '.'.
        b.Canvas().Brush().SetColor(clWhite);
        b.Canvas().FillRect(Rect(0, 0, 13, 12));
        c.draw(b.Canvas());
        // A failed EXPECT does not stop the loop, so one run reports all the glyphs that differ.
        EXPECT_EQ(RedShape(b), (TShape{c.origin, c.rows})) << c.what;
    }
}

}  // namespace
}  // namespace corvane

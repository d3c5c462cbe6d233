#pragma once
// The layout of one menu level, as pure functions: its height and whether it
// scrolls, its frame stretched to its size, the rows of its items, the
// scroll strips, and where it stands beside its anchor on the work area.
//
// A scrolling level keeps a strip at the top and at the bottom of its items
// area for the scroll markers; its items run between them from TopIndex on.

#include <vector>

#include "Platform/Base/Geometry.h"
#include "Skin/Engine/Graphics/SkinImage.h"

namespace corvane {

class TskDataSkinPopupWindow;

// The height of a scroll strip.
constexpr int kMenuScrollStrip = 10;

struct TskMenuLevelHeight {
    int Height = 0;
    bool ScrollMode = false;
    // Scrolling because there are more items than the level may show at once.
    bool ScrollByItemLimit = false;
};

// `itemLimit` (0: none) items of `rowHeight` at most, else every item; then
// no taller than a work area of `workAreaHeight` (0: unknown).
TskMenuLevelHeight MenuLevelHeight(const std::vector<int>& itemHeights, int itemLimit, int rowHeight,
                                   int frameHeight, int workAreaHeight);

// The window picture's corners and items area moved out to a level of
// width x height, for a picture of pictureWidth x pictureHeight; NewClRect is
// the level's items area.
skin::TSkinGeometry MenuLevelFrame(const TskDataSkinPopupWindow& d, int pictureWidth, int pictureHeight,
                                   int width, int height);

struct TskMenuRow {
    TRect Rect;
    // Given a rectangle (the rows before TopIndex and after the first that
    // overflows keep theirs).
    bool Placed = false;
    // Wholly inside the items area: shown.
    bool InArea = false;
};

// The items stacked from `topIndex` down the items area (between the strips
// while scrolling).
std::vector<TskMenuRow> MenuLevelRows(const std::vector<int>& itemHeights, const TRect& itemsArea,
                                      bool scrollMode, int topIndex);

// The first item of the last page: the lowest TopIndex that shows the last item.
int MenuLevelLastPageStart(const std::vector<int>& itemHeights, const TRect& itemsArea);

TRect MenuTopStrip(const TRect& itemsArea);
TRect MenuBottomStrip(const TRect& itemsArea);

struct TskMenuPlacement {
    // The item or button the level opens from, in screen coordinates.
    TRect Anchor;
    int Width = 0;
    int Height = 0;
    // The top of the items area, so that a sub-menu's first item lines up with its anchor.
    int ItemsTop = 0;
    TRect WorkArea;
    bool SubMenu = false;
    bool PopupUp = false;
    // Scrolling because the work area is too low: the level fills its height.
    bool FullHeight = false;
};

// The level's top-left corner: a sub-menu beside its anchor, a first level
// below (or with PopupUp above) it, flipped or pushed to stay on the work area.
TPoint MenuLevelPosition(const TskMenuPlacement& in);

}  // namespace corvane

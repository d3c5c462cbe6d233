/*
 * Turns item heights, a skin picture's measures and an anchor into the size, frame, rows and
 * corner of a menu level. Nothing is kept between calls, so the caller carries results along: the
 * height and scroll flag come first, the frame is stretched to that height, and rows and strips
 * are cut from the items area. The row stacking and the last-page count must take the same strip
 * height off that area, or the last page would stop short of the last item.
 */
#include "Skin/Menus/MenuLevelLayout.h"

#include <algorithm>

#include "Skin/Engine/Data/SkinFormParts.h"

namespace corvane {

TskMenuLevelHeight MenuLevelHeight(const std::vector<int>& itemHeights, int itemLimit, int rowHeight,
                                   int frameHeight, int workAreaHeight) {
    TskMenuLevelHeight out;
    const int count = static_cast<int>(itemHeights.size());
    // With 20 items, a limit of 8, rows of 20 and a frame of 6 the height is 160 + 6 + 20 = 186;
    // the last 20 are the two strips.
    if (itemLimit > 0 && itemLimit < count) {
        out.Height = itemLimit * rowHeight + frameHeight + 2 * kMenuScrollStrip;
        out.ScrollMode = out.ScrollByItemLimit = true;
    } else {
        for (int h : itemHeights)
            out.Height += h;
        out.Height += frameHeight;
    }
    // This cap comes after the item limit and leaves ScrollByItemLimit as it was, so the two
    // reasons for scrolling stay apart. A level exactly as high as the work area does not scroll.
    if (workAreaHeight > 0 && workAreaHeight < out.Height) {
        out.Height = workAreaHeight;
        out.ScrollMode = true;
    }
    return out;
}

skin::TSkinGeometry MenuLevelFrame(const TskDataSkinPopupWindow& d, int pw, int ph, int width, int height) {
    // The first five values are the picture's own points, the next five the same points in the
    // level. Right-hand points keep their distance from the right edge: X 90 in a picture 100 wide
    // becomes 150 in a level 160 wide.
    return {d.LeftTopPoint,
            d.RightTopPoint,
            d.LeftBottomPoint,
            d.RightBottomPoint,
            d.ItemsRect,
            d.LeftTopPoint,
            Point(width + d.RightTopPoint.X - pw, d.RightTopPoint.Y),
            Point(d.LeftBottomPoint.X, height + d.LeftBottomPoint.Y - ph),
            Point(width + d.RightBottomPoint.X - pw, height + d.RightBottomPoint.Y - ph),
            Rect(d.ItemsRect.Left, d.ItemsRect.Top, width + d.ItemsRect.Right - pw,
                 height + d.ItemsRect.Bottom - ph)};
}

std::vector<TskMenuRow> MenuLevelRows(const std::vector<int>& itemHeights, const TRect& area, bool scrollMode,
                                      int topIndex) {
    std::vector<TskMenuRow> rows(itemHeights.size());
    int y = scrollMode ? area.Top + kMenuScrollStrip : area.Top;
    const int limit = scrollMode ? area.Bottom - kMenuScrollStrip : area.Bottom;
    bool full = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<int>(i) < topIndex || full)
            continue;
        const int h = itemHeights[i];
        rows[i].Rect = Rect(area.Left, y, area.Right, y + h);
        rows[i].Placed = true;
        y += h;
        // A row ending exactly on the limit still counts. In a scrolling area from 0 to 100, rows
        // of 20 fill 10 to 90; the fifth gets 90 to 110, is placed but not in the area, and ends
        // the stacking.
        if (y > limit) {
            full = true;
            continue;
        }
        rows[i].InArea = true;
    }
    return rows;
}

int MenuLevelLastPageStart(const std::vector<int>& itemHeights, const TRect& area) {
    // Counts back from the last item through the space between the strips: an area 100 high leaves
    // 80, so of ten items of 20 four fit and the result is 6.
    int space = area.Bottom - kMenuScrollStrip - (area.Top + kMenuScrollStrip);
    int counted = 0;
    for (auto it = itemHeights.rbegin(); it != itemHeights.rend(); ++it) {
        space -= *it;
        if (space < 0)
            break;
        ++counted;
    }
    return static_cast<int>(itemHeights.size()) - counted;
}

TRect MenuTopStrip(const TRect& area) {
    return Rect(area.Left, area.Top, area.Right, area.Top + kMenuScrollStrip);
}

TRect MenuBottomStrip(const TRect& area) {
    return Rect(area.Left, area.Bottom - kMenuScrollStrip, area.Right, area.Bottom);
}

TPoint MenuLevelPosition(const TskMenuPlacement& in) {
    const TRect& r = in.Anchor;
    const TRect& wa = in.WorkArea;
    const int w = in.Width;
    const int h = in.Height;
    const int t = in.ItemsTop;
    const int mid = wa.Top + wa.Height() / 2;
    bool flipped = false;
    int y = 0;
    if (in.FullHeight) {
        y = wa.Top;
    } else if (in.SubMenu) {
        // The level starts ItemsTop above the anchor's top, so its bottom lies at r.Top - t + h.
        if (r.Top + h - t <= wa.Bottom)
            y = r.Top - t;
        else if (r.Top < mid)
            y = wa.Bottom - h;
        else
            y = std::max(r.Bottom - h + t, wa.Top);
    } else if (in.PopupUp) {
        if (r.Top - h >= wa.Top) {
            y = r.Top - h;
        } else if (r.Top < mid) {
            // Pushed up from the bottom edge, the level may cover its anchor; flipped then sends
            // it to the anchor's side below.
            flipped = r.Bottom + h > wa.Bottom;
            y = flipped ? wa.Bottom - h : r.Bottom;
        } else {
            y = wa.Top;
            flipped = true;
        }
    } else if (r.Bottom + h <= wa.Bottom) {
        y = r.Bottom;
    } else if (r.Top < mid) {
        y = wa.Bottom - h;
        flipped = true;
    } else if (r.Top - h < wa.Top) {
        y = wa.Top;
        flipped = true;
    } else {
        y = r.Top - h;
    }
    int x = 0;
    // Beside the anchor one pixel is left free, on the right if the level fits there. For an
    // anchor from 100 to 150, a width of 80 and a work area ending at 220, 231 is too far, so x is
    // 100 - 80 - 1 = 19.
    if (in.SubMenu || in.FullHeight || flipped)
        x = (r.Right + w + 1 <= wa.Right) ? r.Right + 1 : r.Left - w - 1;
    else if (r.Left + w > wa.Right)
        x = wa.Right - w;
    else if (r.Left < wa.Left)
        x = wa.Left;
    else
        x = r.Left;
    return Point(x, y);
}

}  // namespace corvane

#pragma once
// The tab layout of a page control, as pure functions: where the native tab
// row puts its tabs and its page area, and the skinned control's corrections
// of both. Everything counts the visible tabs only (a page whose tab is
// hidden has no tab here).
//
// The native row (h = tab height, rows x h for several rows, w = tab length):
//
//   tpTop     items from (2, 2), rows stacked downward; page area
//             (4, h + 6, CW - 4, CH - 4)
//   tpBottom  items from (2, CH - 2 - h), rows stacked upward; page area
//             (4, 4, CW - 4, CH - h - 4)
//   tpLeft    items from (2, 2) running down, each h wide; page area
//             (h + 4, 4, CW - 4, CH - 4)
//   tpRight   items from (CW - 2 - h, 2) running down; page area
//             (4, 4, CW - h - 4, CH - 4)
//
// A single row that does not fit keeps its length and is scrolled: the tabs
// before the first shown one lie left of (or above) the control. Several
// rows wrap at the control's length and each row is stretched to fill it,
// its tabs sharing the room left over (the last one takes what the even
// share leaves), unless RaggedRight; a single row is never stretched. The
// row of the selected tab is the one next to the page area: the rows are
// rotated, or with ScrollOpposite the rows that lay between it and the page
// go to the opposite side of the page, the rows keeping their round order
// (seen from the page: the selected row and those beyond it on the tabs'
// side, the first rows on the other side, the first row at its edge).

#include <vector>

#include "Platform/Base/Geometry.h"

namespace corvane {

enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };

struct TskTabRowInput {
    TTabPosition Position = tpTop;
    bool MultiLine = false;
    int ClientWidth = 0;
    int ClientHeight = 0;
    // The tab height (across the row).
    int ItemHeight = 20;
    // Fixed tab length; 0 sizes each tab by its content.
    int FixedWidth = 0;
    // Per visible tab: its content length (text plus image) when not fixed.
    std::vector<int> ContentWidths;
    // Single row: the first tab shown.
    int FirstShown = 0;
    // Several rows: the selected visible tab (-1: none).
    int Selected = -1;
    // Several rows: leave each row at its tabs' own lengths.
    bool RaggedRight = false;
    // Several rows: the rows before the selected one go to the other side.
    bool ScrollOpposite = false;
};

struct TskTabRow {
    std::vector<TRect> Items;
    // Per item: on the side opposite the tab position.
    std::vector<bool> Opposite;
    TRect Display;
    int Rows = 0;
    // How far the rows on the opposite side reach in from the control's edge.
    int OppositeDepth = 0;
};

// The side facing `position` across the page.
TTabPosition OppositeSide(TTabPosition position);

// What the tab length is made of when it follows the content.
constexpr int kTabPaddingX = 6;

TskTabRow NativeTabRow(const TskTabRowInput& in);

// The element's border widths: left, top, right and bottom of its client
// part (L, T, RB, BB); unskinned without a tab element.
struct TskTabBorders {
    bool Skinned = false;
    int L = 0;
    int T = 0;
    int RB = 0;
    int BB = 0;
};

// The page area as the skinned control answers it.
// `oppositeDepth`: the native row's OppositeDepth, kept clear on the far side.
TRect AdjustDisplayRect(TTabPosition position, const TRect& native, int clientWidth, int clientHeight,
                        const TskTabBorders& borders, int oppositeDepth = 0);
// A tab's rectangle as the skinned control answers it (tabs style only;
// button styles keep the native one). `shift` moves a shifted top row.
TRect AdjustItemRect(TTabPosition position, bool multiLine, TTabStyle style, TRect native, int shift);
// The item rectangle the control paints and hit-tests: the adjusted one, and
// in a single row tab 0 starts one pixel further right.
TRect PaintedItemRect(int visibleIndex, bool multiLine, const TRect& adjusted);
// Every item of `row` as the control paints and hit-tests it; an item on the
// opposite side is adjusted for that side.
std::vector<TRect> PaintedItemRects(const TskTabRow& row, TTabPosition position, bool multiLine,
                                    TTabStyle style, int shift);

// How far a shifted or centred top row moves right.
int TabsShift(int tabsOffset, bool inCenter, int tabWidth, int width, int visibleCount);

// The frame around the page area.
TRect FrameRect(const TRect& display, const TskTabBorders& borders);
// The strip of a width x height control the tabs stand in: from the
// control's edge on the tabs' side to the frame.
TRect TabRowArea(TTabPosition position, const TRect& frame, int width, int height);

// The tabs not (wholly) shown in a single row: right edge past width - 3 or
// left of the control.
int HiddenTabCount(const std::vector<TRect>& items, int width);
// The tabs scrolled out to the left.
int ScrolledOutCount(const std::vector<TRect>& items);

// The active tab grown toward the page by `growth` (active minus normal tab
// height): bottom for top tabs, top for bottom tabs, right for left, left
// for right.
TRect GrowTowardPage(TTabPosition position, TRect item, int growth);
// Where the active tab is drawn: a taller tab of the tabs style standing at
// the bottom or the right is drawn `growth` further out, so that it still
// meets the page.
TRect ActiveTabDrawnAt(TTabPosition position, TTabStyle style, TRect item, int growth);

}  // namespace corvane

/*
 * Computes tab and page rectangles from plain numbers, without touching a control. NativeTabRow
 * turns contents into lengths, places them in one row or wraps them into several, then maps each
 * place along and across the row to a rectangle for the tab side. The Adjust and Painted functions
 * shift those native rectangles to what the skinned control shows, and the rest derive the frame,
 * the tab strip, scroll counts and the active tab's growth. No state is kept between calls.
 */
#include "Skin/Tabs/TabLayout.h"

#include <algorithm>
#include <numeric>

namespace corvane {
namespace {

bool Horizontal(TTabPosition p) {
    return p == tpTop || p == tpBottom;
}

// A positive FixedWidth replaces the content length altogether; otherwise padding is added at both
// ends, so content 40 gives 52.
std::vector<int> TabLengths(const TskTabRowInput& in) {
    std::vector<int> lengths;
    lengths.reserve(in.ContentWidths.size());
    for (int content : in.ContentWidths)
        lengths.push_back(in.FixedWidth > 0 ? in.FixedWidth : content + 2 * kTabPaddingX);
    return lengths;
}

struct TPlaced {
    int along = 0;
    int row = 0;
};

// Single row: the tabs before FirstShown lie before the start.
std::vector<TPlaced> PlaceSingleRow(const std::vector<int>& lengths, int firstShown) {
    std::vector<TPlaced> placed(lengths.size());
    const int skip = std::clamp(firstShown, 0, static_cast<int>(lengths.size()));
    // The skipped tabs' lengths are taken off the start so that the first shown tab lands at 2.
    // Lengths 50, 60 and 70 with one skipped start at -48, 2 and 62.
    int p = 2 - std::accumulate(lengths.begin(), lengths.begin() + skip, 0);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        placed[i].along = p;
        p += lengths[i];
    }
    return placed;
}

// Several rows wrapped at `room`: each tab's place along its row and its
// row in wrapping order; returns the row count.
int WrapRows(std::vector<int>& lengths, int room, bool ragged, std::vector<TPlaced>& placed) {
    placed.assign(lengths.size(), {});
    int row = 0;
    int p = 2;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        // The test on p > 2 keeps a tab longer than the room on a row of its own instead of
        // leaving an empty row before it. With room 100, lengths 60 and 50 wrap, since 62 + 50
        // exceeds 102.
        if (p > 2 && p + lengths[i] > 2 + room) {
            ++row;
            p = 2;
        }
        placed[i] = {p, row};
        p += lengths[i];
    }
    const int rows = lengths.empty() ? 0 : row + 1;
    if (ragged || rows < 2)
        return rows;
    // Each row stretched to the room: an even share of what is left to every
    // tab, the rest to the row's last tab.
    for (int r = 0; r < rows; ++r) {
        std::vector<std::size_t> members;
        int used = 0;
        for (std::size_t i = 0; i < placed.size(); ++i)
            if (placed[i].row == r) {
                members.push_back(i);
                used += lengths[i];
            }
        const int spare = std::max(0, room - used);
        // Each row has at least one member, because the row number rises only when a tab is about
        // to be placed in it, so the division holds. Spare 10 over three tabs gives a share of 3,
        // and the last tab gets 4.
        const int share = spare / static_cast<int>(members.size());
        int along = 2;
        for (std::size_t k = 0; k < members.size(); ++k) {
            const std::size_t i = members[k];
            // The lengths are changed in place, because the caller builds the item rectangles from
            // them after wrapping.
            lengths[i] += share + (k + 1 == members.size() ? spare - share * int(members.size()) : 0);
            placed[i].along = along;
            along += lengths[i];
        }
    }
    return rows;
}

// The selected tab's row last (next to the page), the others keeping their turn.
void RotateRows(int rows, int selected, std::vector<TPlaced>& placed) {
    // Without a valid selection the rows stay in wrapping order, the last one next to the page.
    if (selected < 0 || selected >= static_cast<int>(placed.size()))
        return;
    const int selectedRow = placed[std::size_t(selected)].row;
    // Adding `rows` keeps the dividend from going negative. With three rows and row 0 selected,
    // rows 0, 1 and 2 become 2, 0 and 1.
    for (TPlaced& t : placed)
        t.row = (t.row - selectedRow - 1 + rows) % rows;
}

// Row 0 is the farthest from the page.
TRect ItemAt(TTabPosition pos, const TskTabRowInput& in, int along, int length, int row) {
    const int h = in.ItemHeight;
    switch (pos) {
        case tpTop:
            return TRect(along, 2 + row * h, along + length, 2 + (row + 1) * h);
        case tpBottom:
            return TRect(along, in.ClientHeight - 2 - (row + 1) * h, along + length,
                         in.ClientHeight - 2 - row * h);
        case tpLeft:
            return TRect(2 + row * h, along, 2 + (row + 1) * h, along + length);
        case tpRight:
            return TRect(in.ClientWidth - 2 - (row + 1) * h, along, in.ClientWidth - 2 - row * h,
                         along + length);
    }
    return {};
}

// `rows` on the tabs' side, `opposite` rows on the other side.
TRect NativeDisplay(const TskTabRowInput& in, int rows, int opposite) {
    // One row's depth is reserved even when there are no tabs, so the page area does not jump when
    // the first tab appears.
    const int across = std::max(rows, 1) * in.ItemHeight;
    const int far = opposite * in.ItemHeight;
    const int cw = in.ClientWidth;
    const int ch = in.ClientHeight;
    switch (in.Position) {
        case tpTop:
            return TRect(4, across + 6, cw - 4, ch - 4 - far);
        case tpBottom:
            return TRect(4, 4 + far, cw - 4, ch - across - 4);
        case tpLeft:
            return TRect(across + 4, 4, cw - 4 - far, ch - 4);
        case tpRight:
            return TRect(4 + far, 4, cw - across - 4, ch - 4);
    }
    return {};
}

// Several rows with the rows before the selected one on the opposite side.
void PlaceScrolledOpposite(const TskTabRowInput& in, const std::vector<int>& lengths,
                           const std::vector<TPlaced>& placed, int rows, TskTabRow& out) {
    // Selected must be a valid index here; NativeTabRow checks it before the call.
    const int selectedRow = placed[std::size_t(in.Selected)].row;
    // The selected row and those after it stay on the tabs' side. With three rows and row 1
    // selected, two stay: row 1 gets index 1, next to the page, and row 2 index 0, at the edge.
    // Row 0 goes to the opposite side with index 0.
    const int nearSide = rows - selectedRow;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const int r = placed[i].row;
        const bool opposite = r < selectedRow;
        // Row index 0 lies at the control's edge on either side.
        const int index = opposite ? r : nearSide - 1 - (r - selectedRow);
        out.Items.push_back(ItemAt(opposite ? OppositeSide(in.Position) : in.Position, in, placed[i].along,
                                   lengths[i], index));
        out.Opposite.push_back(opposite);
    }
    out.OppositeDepth = selectedRow * in.ItemHeight;
    out.Display = NativeDisplay(in, nearSide, selectedRow);
}

}  // namespace

TTabPosition OppositeSide(TTabPosition position) {
    switch (position) {
        case tpTop:
            return tpBottom;
        case tpBottom:
            return tpTop;
        case tpLeft:
            return tpRight;
        case tpRight:
            return tpLeft;
    }
    return position;
}

TskTabRow NativeTabRow(const TskTabRowInput& in) {
    TskTabRow out;
    std::vector<int> lengths = TabLengths(in);
    std::vector<TPlaced> placed;
    if (in.MultiLine) {
        // The room leaves a margin of 2 at both ends of the row, matching the start at 2 in
        // WrapRows.
        const int room = (Horizontal(in.Position) ? in.ClientWidth : in.ClientHeight) - 4;
        out.Rows = WrapRows(lengths, room, in.RaggedRight, placed);
        if (in.ScrollOpposite && in.Selected >= 0 && in.Selected < static_cast<int>(placed.size())) {
            PlaceScrolledOpposite(in, lengths, placed, out.Rows, out);
            return out;
        }
        RotateRows(out.Rows, in.Selected, placed);
    } else {
        placed = PlaceSingleRow(lengths, in.FirstShown);
        out.Rows = lengths.empty() ? 0 : 1;
    }
    for (std::size_t i = 0; i < lengths.size(); ++i)
        out.Items.push_back(ItemAt(in.Position, in, placed[i].along, lengths[i], placed[i].row));
    out.Opposite.assign(lengths.size(), false);
    // Unless ScrollOpposite has returned above, all rows stand on the tabs' side, so nothing is
    // kept clear opposite.
    out.Display = NativeDisplay(in, out.Rows, 0);
    return out;
}

TRect AdjustDisplayRect(TTabPosition position, const TRect& native, int cw, int ch, const TskTabBorders& b,
                        int far) {
    const TRect& n = native;
    // The far side's rows, where a rule takes the control's edge rather than
    // the native rectangle's, are kept clear.
    if (b.Skinned) {
        // The offsets cancel the margins in NativeDisplay, leaving the border width between tab
        // row and page. For one top row of height 20, native Top is 26; with T 3 the page starts
        // at 23, and FrameRect takes the 3 off again to put the frame at 20.
        switch (position) {
            case tpTop:
                return TRect(b.L, n.Top + b.T - 6, cw - b.RB, ch - b.BB - far);
            case tpBottom:
                return TRect(b.L, n.Top + b.T - 4, cw - b.RB, n.Bottom + 4 - b.BB);
            case tpLeft:
                return TRect(n.Left + b.L - 4, n.Top + b.T - 4, cw - b.RB - far, ch - b.BB);
            case tpRight:
                return TRect(b.L + far, n.Top + b.T - 4, n.Right + 4 - b.RB, ch - b.BB);
        }
    }
    // Without a skin element the border widths are ignored and fixed corrections apply: the same
    // top row gives a page area starting at 21.
    switch (position) {
        case tpTop:
            return TRect(1, n.Top - 5, cw - 1, ch - 1 - far);
        case tpBottom:
            return TRect(1, 1 + far, cw - 1, n.Bottom + 3);
        case tpLeft:
            return TRect(n.Left - 3, n.Top - 5, cw - 1 - far, ch - 1);
        case tpRight:
            return TRect(n.Left - 3, n.Top - 5, n.Right + 3, ch - 1);
    }
    return n;
}

TRect AdjustItemRect(TTabPosition position, bool multiLine, TTabStyle style, TRect r, int shift) {
    if (style != tsTabs)
        return r;
    switch (position) {
        // The native margin of 2 is removed so that tabs meet the control's edge. `shift` acts on
        // the top side alone: a single row's first tab goes from 2 to 0, then to `shift`.
        case tpTop:
            if (!multiLine)
                r.Offset(-2, 0);
            r.Offset(shift, -2);
            break;
        case tpBottom:
            if (!multiLine)
                r.Offset(-2, 0);
            r.Offset(0, 2);
            break;
        case tpLeft:
            r.Offset(-2, 0);
            break;
        case tpRight:
            r.Offset(2, 0);
            break;
    }
    return r;
}

TRect PaintedItemRect(int visibleIndex, bool multiLine, const TRect& adjusted) {
    TRect r = adjusted;
    if (visibleIndex == 0 && !multiLine)
        r.Left += 1;
    return r;
}

std::vector<TRect> PaintedItemRects(const TskTabRow& row, TTabPosition position, bool multiLine,
                                    TTabStyle style, int shift) {
    std::vector<TRect> items;
    items.reserve(row.Items.size());
    // The Opposite flag picks the side per item, so row.Opposite must be as long as row.Items, as
    // NativeTabRow leaves it.
    for (std::size_t i = 0; i < row.Items.size(); ++i)
        items.push_back(PaintedItemRect(int(i), multiLine,
                                        AdjustItemRect(row.Opposite[i] ? OppositeSide(position) : position,
                                                       multiLine, style, row.Items[i], shift)));
    return items;
}

// A positive offset wins over centring, and centring needs a fixed tab width. Width 400 with three
// tabs of 80 gives 200 - 120 = 80; tabs wider than the control give 0 rather than a negative
// shift.
int TabsShift(int tabsOffset, bool inCenter, int tabWidth, int width, int visibleCount) {
    if (tabsOffset > 0)
        return tabsOffset;
    if (!inCenter || tabWidth == 0)
        return 0;
    return std::max(0, width / 2 - tabWidth * visibleCount / 2);
}

// Adds the borders back on every side, undoing what the skinned branch of AdjustDisplayRect took
// off.
TRect FrameRect(const TRect& d, const TskTabBorders& b) {
    return TRect(d.Left - b.L, d.Top - b.T, d.Right + b.RB, d.Bottom + b.BB);
}

TRect TabRowArea(TTabPosition position, const TRect& frame, int width, int height) {
    switch (position) {
        case tpTop:
            return TRect(0, 0, width, frame.Top);
        case tpBottom:
            return TRect(0, frame.Bottom, width, height);
        case tpLeft:
            return TRect(0, 0, frame.Left, height);
        case tpRight:
            return TRect(frame.Right, 0, width, height);
    }
    return {};
}

// Counts tabs lost at either end. In a width of 200 a right edge at 197 still counts as shown, one
// at 198 does not.
int HiddenTabCount(const std::vector<TRect>& items, int width) {
    return static_cast<int>(std::count_if(
        items.begin(), items.end(), [&](const TRect& r) { return r.Right > width - 3 || r.Right <= 0; }));
}

// Uses the same left-hand test as HiddenTabCount, so the difference of the two counts is the
// number of tabs cut off at the right.
int ScrolledOutCount(const std::vector<TRect>& items) {
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [](const TRect& r) { return r.Right <= 0; }));
}

TRect GrowTowardPage(TTabPosition position, TRect r, int growth) {
    switch (position) {
        case tpTop:
            r.Bottom += growth;
            break;
        case tpBottom:
            r.Top -= growth;
            break;
        case tpLeft:
            r.Right += growth;
            break;
        case tpRight:
            r.Left -= growth;
            break;
    }
    return r;
}

// A taller picture drawn from the item's top-left corner extends down or right, which is toward
// the page for top and left tabs. Bottom and right tabs are therefore moved back by the growth: a
// bottom tab at 80 with growth 4 is drawn from 76.
TRect ActiveTabDrawnAt(TTabPosition position, TTabStyle style, TRect item, int growth) {
    if (style != tsTabs || growth == 0)
        return item;
    if (position == tpBottom)
        item.Offset(0, -growth);
    else if (position == tpRight)
        item.Offset(-growth, 0);
    return item;
}

}  // namespace corvane

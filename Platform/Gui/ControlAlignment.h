#pragma once
// Alignment of a parent's children as a pure function: the parent's client
// rectangle and each child's bounds and alignment in, the aligned bounds out.
// Top, bottom, left, right and client children take their places in that
// order, each group sorted by position; the child that just changed (if any)
// goes first among equals, as the platform does.

#include <vector>

#include "Platform/Gui/Types.h"

namespace corvane {

struct TAlignItem {
    TRect Bounds;
    TAlign Align = alNone;
    bool Visible = true;
};

// New bounds for every item (those with alNone, alCustom or hidden keep
// theirs); `rect` shrinks by what the aligned ones took. `changed` is the
// index of the child to place first among equals, or -1.
std::vector<TRect> AlignItems(const std::vector<TAlignItem>& items, TRect& rect, int changed = -1);

}  // namespace corvane

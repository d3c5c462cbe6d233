/*
 * Lays out children by cutting strips from one shared rectangle. AlignItems starts from the
 * present bounds, then for each alignment in turn has Ordered sort the visible items and Place cut
 * a strip for each. Every cut shrinks what later items get, so top and bottom strips span the full
 * width and left and right ones fit between them.
 */
#include "Platform/Gui/ControlAlignment.h"

#include <cstddef>

namespace corvane {

namespace {

// Whether a goes before b among items of the same alignment.
bool InsertBefore(const TRect& a, const TRect& b, TAlign align) {
    switch (align) {
        case alTop:
            return a.Top < b.Top;
        case alBottom:
            // With >= an item whose edge is equal goes ahead of those already listed; the strict
            // tests for top and left put it behind them.
            return a.Bottom >= b.Bottom;
        case alLeft:
            return a.Left < b.Left;
        case alRight:
            return a.Right >= b.Right;
        default:
            return false;
    }
}

// The items of one alignment in placing order.
std::vector<std::size_t> Ordered(const std::vector<TAlignItem>& items, TAlign align, int changed) {
    std::vector<std::size_t> list;
    auto eligible = [&](std::size_t i) { return items[i].Align == align && items[i].Visible; };
    // Seeds the list with the changed item if its index is valid. For alTop with tops 0, 30, 30
    // and changed = 2, the order becomes 0, 2, 1.
    if (changed >= 0 && static_cast<std::size_t>(changed) < items.size() &&
        eligible(static_cast<std::size_t>(changed)))
        list.push_back(static_cast<std::size_t>(changed));
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (static_cast<int>(i) == changed || !eligible(i))
            continue;
        std::size_t j = 0;
        while (j < list.size() && !InsertBefore(items[i].Bounds, items[list[j]].Bounds, align))
            ++j;
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(j), i);
    }
    return list;
}

TRect Place(const TRect& bounds, TAlign align, TRect& rect) {
    int w = bounds.Width(), h = bounds.Height();
    switch (align) {
        case alTop:
            rect.Top += h;
            return Bounds(rect.Left, rect.Top - h, rect.Width(), h);
        case alBottom:
            rect.Bottom -= h;
            return Bounds(rect.Left, rect.Bottom, rect.Width(), h);
        case alLeft:
            rect.Left += w;
            return Bounds(rect.Left - w, rect.Top, w, rect.Height());
        case alRight:
            rect.Right -= w;
            return Bounds(rect.Right, rect.Top, w, rect.Height());
        default:
            // Takes all that is left without shrinking rect, so several client items get the same
            // bounds.
            return rect;
    }
}

}  // namespace

std::vector<TRect> AlignItems(const std::vector<TAlignItem>& items, TRect& rect, int changed) {
    std::vector<TRect> out;
    out.reserve(items.size());
    for (const auto& item : items)
        out.push_back(item.Bounds);
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient})
        for (std::size_t i : Ordered(items, align, changed))
            out[i] = Place(items[i].Bounds, align, rect);
    return out;
}

}  // namespace corvane

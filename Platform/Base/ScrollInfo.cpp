/*
 * Turns scroll requests into target positions and keeps one bar's range, page and position
 * consistent. ScrollCodePosition yields an unclamped target. Apply stores the masked fields, then
 * limits the page before the position, whose upper end depends on the page; Fill and CanScroll
 * read the result.
 */
#include "Platform/Base/ScrollInfo.h"

#include <algorithm>

namespace corvane {

std::optional<int> ScrollCodePosition(int code, int thumb, const TScrollSteps& steps) {
    switch (code) {
        case SB_LINEUP:
            return steps.Pos - steps.Line;
        case SB_LINEDOWN:
            return steps.Pos + steps.Line;
        case SB_PAGEUP:
            return steps.Pos - steps.Page;
        case SB_PAGEDOWN:
            return steps.Pos + steps.Page;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            return thumb;
        case SB_TOP:
            return steps.First;
        case SB_BOTTOM:
            return steps.Last;
        default:
            return std::nullopt;
    }
}

int TScrollBarState::ClampPos(int pos) const {
    // Range 0..99 with page 10 gives 99 - 9 = 90, the last position that still fills a page.
    // 64-bit arithmetic keeps extreme ranges from overflowing.
    long long last = static_cast<long long>(max_) - (page_ > 0 ? static_cast<long long>(page_) - 1 : 0);
    last = std::max<long long>(last, min_);
    return static_cast<int>(std::clamp<long long>(pos, min_, last));
}

int TScrollBarState::Apply(const TScrollInfo& info) {
    if (info.fMask & SIF_RANGE) {
        min_ = info.nMin;
        // An inverted range collapses to the single value nMin.
        max_ = std::max(info.nMin, info.nMax);
    }
    if (info.fMask & SIF_PAGE)
        page_ = info.nPage;
    // The page never exceeds the range's size, whichever was set last.
    long long span = static_cast<long long>(max_) - min_ + 1;
    if (static_cast<long long>(page_) > span)
        page_ = static_cast<std::uint32_t>(span);
    if (info.fMask & SIF_POS)
        pos_ = info.nPos;
    // Runs whatever the mask, since a new range or page alone can push the old position out.
    pos_ = ClampPos(pos_);
    trackPos_ = pos_;
    return pos_;
}

void TScrollBarState::Fill(TScrollInfo& info) const {
    if (info.fMask & SIF_RANGE) {
        info.nMin = min_;
        info.nMax = max_;
    }
    if (info.fMask & SIF_PAGE)
        info.nPage = page_;
    if (info.fMask & SIF_POS)
        info.nPos = pos_;
    if (info.fMask & SIF_TRACKPOS)
        info.nTrackPos = trackPos_;
}

bool TScrollBarState::CanScroll() const {
    long long span = static_cast<long long>(max_) - min_ + 1;
    return max_ > min_ && static_cast<long long>(page_) < span;
}

}  // namespace corvane

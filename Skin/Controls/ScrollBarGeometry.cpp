/*
 * Lays out a scroll bar and converts between scroll positions and thumb offsets.
 * CalcScrollBarLayout places the buttons and track first, from the skin element or from plain
 * sizes, then derives the thumb's length, travel and rectangle from that track.
 * ScrollPositionFromOffset goes the other way, using the travel limits stored in the layout, so
 * layout and range must belong together.
 */
#include "Skin/Controls/ScrollBarGeometry.h"

#include <algorithm>

#include "Skin/Controls/ValueRange.h"

namespace corvane {
namespace {

constexpr int kPlainButton = 17;
constexpr int kPlainThumb = 16;

double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

void PlainParts(const TskScrollBarShape& s, TskScrollBarLayout& l) {
    const int w = s.Width, h = s.Height;
    if (s.Vertical) {
        l.Parts[sbpDecrease] = skin::Rect(1, 1, w - 1, kPlainButton);
        l.Parts[sbpIncrease] = skin::Rect(1, h - kPlainButton, w - 1, h - 1);
        l.TrackRect = skin::Rect(1, kPlainButton, w - 1, h - kPlainButton);
        return;
    }
    // A horizontal bar leaves BothMarkerWidth free at its right end. With a width of 200 and a
    // marker of 17, `right` is 183, the increase button spans 166..182 and the track ends at 166.
    const int right = w - s.BothMarkerWidth;
    l.Parts[sbpDecrease] = skin::Rect(1, 1, kPlainButton, h - 1);
    l.Parts[sbpIncrease] = skin::Rect(right - kPlainButton, 1, right - 1, h - 1);
    l.TrackRect = skin::Rect(kPlainButton, 1, right - kPlainButton, h - 1);
}

// The element's track and buttons; what lies beyond the element's split
// point moves with the control's far edge.
void SkinnedParts(const TskScrollBarShape& s, const TskScrollBarElement& e, TskScrollBarLayout& l) {
    l.TrackRect = e.TrackArea;
    l.Parts[sbpIncrease] = e.UpButtonRect;
    l.Parts[sbpDecrease] = e.DownButtonRect;
    if (s.Vertical) {
        // How much longer the control is than the element, negative when shorter. An element of
        // 100 in a control of 200 gives 100: the track's bottom and any button starting below
        // LeftBottomPoint.Y move down by 100, while the others stay.
        const int dY = s.Height - skin::RectHeight(e.SkinRect);
        l.TrackRect.Bottom += dY;
        for (int part : {sbpIncrease, sbpDecrease})
            if (e.LeftBottomPoint.Y < l.Parts[part].Top)
                l.Parts[part] = skin::OffsetRect(l.Parts[part], 0, dY);
        return;
    }
    const int dX = s.Width - skin::RectWidth(e.SkinRect);
    l.TrackRect.Right += dX;
    for (int part : {sbpIncrease, sbpDecrease})
        if (e.RightTopPoint.X < l.Parts[part].Left)
            l.Parts[part] = skin::OffsetRect(l.Parts[part], dX, 0);
}

int MinThumbLength(const TskScrollBarShape& s) {
    if (!s.Element)
        return kPlainThumb;
    const TskScrollBarElement& e = *s.Element;
    // Zero means the element sets no minimum, so the thumb picture's own length is taken.
    if (e.ThumbMinSize != 0)
        return e.ThumbMinSize;
    return s.Vertical ? skin::RectHeight(e.ThumbRect) : skin::RectWidth(e.ThumbRect);
}

int ThumbLength(const TskScrollBarShape& s, const TskScrollRange& r, int trackLength) {
    int length = MinThumbLength(s);
    if (r.PageSize > 0) {
        // The thumb takes the page's share of the range: a track of 200, range 0..99 and page 25
        // give 200 * 25 / 100 = 50. The divisor is 0 when Max is Min - 1, hence the check before
        // dividing.
        const int divisor = r.Max - r.Min + 1;
        const int byPage = divisor == 0 ? 0 : RoundHalfEven(double(trackLength) * r.PageSize / divisor);
        length = std::max(byPage, length);
    } else if (s.Element && s.Element->ThumbMinPageSize != 0) {
        // Without a page this replaces the minimum length altogether, even if it is smaller.
        length = s.Element->ThumbMinPageSize;
    }
    // A thumb longer than its track would leave no room to move in.
    return std::clamp(length, 0, std::max(trackLength, 0));
}

double ThumbFraction(const TskScrollBarShape& s, const TskScrollRange& r) {
    if (r.PageSize > 0) {
        // The last reachable position puts a whole page at the end: range 0..99 with page 25 gives
        // 75, so position 75 yields a fraction of 1.
        const int divisor = r.Max - r.PageSize - r.Min + 1;
        // The page covers the whole range. For Min up to Max the thumb then fills its track, so
        // this choice moves it by one pixel at most.
        if (divisor <= 0)
            return s.Vertical ? 0.0 : 1.0;
        return Clamp01(double(r.Position - r.Min) / divisor);
    }
    return RangeFraction(r.Min, r.Max, r.Position);
}

}  // namespace

TskScrollBarLayout CalcScrollBarLayout(const TskScrollBarShape& shape, const TskScrollRange& range) {
    TskScrollBarLayout l;
    if (shape.Element)
        SkinnedParts(shape, *shape.Element, l);
    else
        PlainParts(shape, l);
    const skin::TRect& t = l.TrackRect;
    const int start = shape.Vertical ? t.Top : t.Left;
    const int end = shape.Vertical ? t.Bottom : t.Right;
    l.ThumbLength = ThumbLength(shape, range, end - start);
    const int half = l.ThumbLength / 2;
    // ThumbMin and ThumbMax are the limits of the thumb's centre. A track of 17..217 with a thumb
    // of 50 gives 42 and 192, so the thumb can travel 150.
    l.ThumbMin = start + half;
    l.ThumbMax = end - half;
    // A bar too short for its buttons keeps the thumb at the track's start.
    l.ThumbOffset = RoundHalfEven(std::max(l.ThumbMax - l.ThumbMin, 0) * ThumbFraction(shape, range));
    const int from = start + l.ThumbOffset;
    // Twice `half`, not ThumbLength, so that the thumb at full offset ends exactly on the track's
    // end; an odd length of 51 is drawn as 50.
    const int to = from + 2 * half;
    if (shape.Vertical) {
        int left = t.Left, right = t.Right;
        if (shape.Element) {
            const int cross = skin::RectWidth(shape.Element->ThumbRect);
            // A skinned thumb keeps its picture's width, centred across the track; a plain one
            // fills the track's width.
            left = t.Left + (skin::RectWidth(t) - cross) / 2;
            right = left + cross;
        }
        l.Parts[sbpThumb] = skin::Rect(left, from, right, to);
    } else {
        int top = t.Top, bottom = t.Bottom;
        if (shape.Element) {
            const int cross = skin::RectHeight(shape.Element->ThumbRect);
            top = t.Top + (skin::RectHeight(t) - cross) / 2;
            bottom = top + cross;
        }
        l.Parts[sbpThumb] = skin::Rect(from, top, to, bottom);
    }
    return l;
}

int ScrollPositionLimit(const TskScrollRange& range) {
    const int limit = range.PageSize > 0 ? range.Max - range.PageSize + 1 : range.Max;
    // Never below Min, even when the page exceeds the range; std::clamp in ClampScrollPosition
    // needs its limits in order.
    return std::max(limit, range.Min);
}

int ClampScrollPosition(const TskScrollRange& range, int value) {
    return std::clamp(value, range.Min, ScrollPositionLimit(range));
}

int ScrollPositionFromOffset(const TskScrollBarLayout& layout, const TskScrollRange& range, int offset) {
    // With no room to move, an offset says nothing about the position, so the current one is kept.
    const int span = layout.ThumbMax - layout.ThumbMin;
    if (span <= 0)
        return range.Position;
    const double g = Clamp01(double(offset) / span);
    // The same step count as in ThumbFraction, reversed. With 75 steps from Min 0, an offset of 75
    // in a span of 150 gives 37.5, which rounds to the even 38.
    const int steps = range.PageSize > 0 ? range.Max - range.Min - range.PageSize + 1 : range.Max - range.Min;
    return ClampScrollPosition(range, range.Min + RoundHalfEven(steps * g));
}

TskScrollBarPart ScrollBarPartAt(const TskScrollBarLayout& layout, skin::TPoint p) {
    // The thumb is tested first, so it wins where it overlaps a button on a very short bar.
    for (TskScrollBarPart part : {sbpThumb, sbpIncrease, sbpDecrease})
        if (skin::PtInRect(layout.Parts[part], p))
            return part;
    return sbpNone;
}

}  // namespace corvane

#pragma once
// The scroll information a window keeps for its own horizontal and vertical
// scroll bars (and a scroll-bar control for itself), in the platform's terms:
// a range, a page and a position. Qt-free: the skin library's scroll bars and
// the list and edit surfaces share it.

#include <cstdint>
#include <optional>

namespace corvane {

// Which bar: the window's horizontal or vertical one, a scroll-bar control
// itself, or both of the window's.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;

// Fields of TScrollInfo that a call reads or fills.
constexpr std::uint32_t SIF_RANGE = 0x1;
constexpr std::uint32_t SIF_PAGE = 0x2;
constexpr std::uint32_t SIF_POS = 0x4;
constexpr std::uint32_t SIF_DISABLENOSCROLL = 0x8;
constexpr std::uint32_t SIF_TRACKPOS = 0x10;
constexpr std::uint32_t SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

// Request codes of WM_HSCROLL / WM_VSCROLL (low word of WParam; the high word
// carries the position for the two thumb codes).
constexpr int SB_LINEUP = 0;
constexpr int SB_LINELEFT = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_LINERIGHT = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGELEFT = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_PAGERIGHT = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_LEFT = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_RIGHT = 7;
constexpr int SB_ENDSCROLL = 8;

struct TScrollInfo {
    std::uint32_t fMask = 0;
    int nMin = 0;
    int nMax = 0;
    std::uint32_t nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};

// What one scroll request moves through: the position now, a line's and a
// page's step, and the two ends.
struct TScrollSteps {
    int Pos = 0;
    int Line = 1;
    int Page = 1;
    int First = 0;
    int Last = 0;
};
// Where a WM_HSCROLL / WM_VSCROLL request code moves the position (`thumb`
// for the two thumb codes); nothing for a code that moves nothing
// (SB_ENDSCROLL, unknown codes). The owner clamps it to its own range.
std::optional<int> ScrollCodePosition(int code, int thumb, const TScrollSteps& steps);

// One bar's state as the window keeps it. Apply follows the platform's
// rules: the page is clamped to the range's size, the position to
// [nMin, nMax - nPage + 1] (to nMax when there is no page).
class TScrollBarState {
public:
    // Takes the fields named by info.fMask; returns the new position.
    int Apply(const TScrollInfo& info);
    // Fills the fields named by info.fMask.
    void Fill(TScrollInfo& info) const;
    // The user drags the thumb: the track position, apart from the position.
    void SetTrackPos(int pos) { trackPos_ = pos; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // True when the page shows less than the whole range.
    bool CanScroll() const;

private:
    int ClampPos(int pos) const;

    int min_ = 0;
    int max_ = 0;
    std::uint32_t page_ = 0;
    int pos_ = 0;
    int trackPos_ = 0;
    bool visible_ = false;
};

}  // namespace corvane

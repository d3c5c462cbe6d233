#pragma once
// The codes of a window's move and size loop in the platform's terms: which
// edge WM_SIZING is dragging (its WParam), and how a sizing hit-test code
// names that edge. Qt-free: the skinned frame answers WM_SIZING with them.

namespace corvane {

constexpr int WMSZ_LEFT = 1;
constexpr int WMSZ_RIGHT = 2;
constexpr int WMSZ_TOP = 3;
constexpr int WMSZ_TOPLEFT = 4;
constexpr int WMSZ_TOPRIGHT = 5;
constexpr int WMSZ_BOTTOM = 6;
constexpr int WMSZ_BOTTOMLEFT = 7;
constexpr int WMSZ_BOTTOMRIGHT = 8;

// The sizing hit-test codes run from HTLEFT (10) to HTBOTTOMRIGHT (17) in the
// order of the WMSZ_ edges, which is also the low nibble of SC_SIZE.
constexpr int kFirstSizingHitCode = 10;
constexpr int kLastSizingHitCode = 17;

constexpr bool IsSizingHitCode(int hit) {
    return hit >= kFirstSizingHitCode && hit <= kLastSizingHitCode;
}
// WMSZ_LEFT ... WMSZ_BOTTOMRIGHT for a sizing hit-test code, 0 for any other.
constexpr int SizingEdgeOfHitCode(int hit) {
    return IsSizingHitCode(hit) ? hit - kFirstSizingHitCode + WMSZ_LEFT : 0;
}
constexpr int HitCodeOfSizingEdge(int edge) {
    return edge >= WMSZ_LEFT && edge <= WMSZ_BOTTOMRIGHT ? edge - WMSZ_LEFT + kFirstSizingHitCode : 0;
}

// Which sides of the window a sizing edge moves.
constexpr bool SizingMovesLeft(int edge) {
    return edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
}
constexpr bool SizingMovesRight(int edge) {
    return edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT;
}
constexpr bool SizingMovesTop(int edge) {
    return edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
}
constexpr bool SizingMovesBottom(int edge) {
    return edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT;
}

// WM_SYSCOMMAND's low nibble: SC_MOVE | HTCAPTION (0xF012) drags by the
// caption; SC_SIZE with 9, past the last edge (0xF009), is the same drag as
// older programs send it.
constexpr unsigned kSysCommandDragMoveNibble = 9;

}  // namespace corvane

/*
 * Checks how a scroll bar's state limits the range, page and position it is given, and which
 * position a scroll request code leads to. Values go in through Apply, which returns the position
 * that results, and are read back through Fill, where the mask in the structure selects the fields
 * to be written.
 */
#include "Platform/Base/ScrollInfo.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct TClampCase {
    int min, max;
    std::uint32_t page;
    int pos;
    int expectPos;
    std::uint32_t expectPage;
};

class ScrollInfoClamp : public ::testing::TestWithParam<TClampCase> {};

TEST_P(ScrollInfoClamp, PageAndPositionFollowThePlatformRules) {
    const TClampCase& c = GetParam();
    TScrollBarState bar;
    TScrollInfo in{SIF_ALL, c.min, c.max, c.page, c.pos, 0};
    EXPECT_EQ(bar.Apply(in), c.expectPos);
    TScrollInfo out{SIF_ALL};
    bar.Fill(out);
    EXPECT_EQ(out.nPos, c.expectPos);
    EXPECT_EQ(out.nPage, c.expectPage);
    EXPECT_EQ(out.nTrackPos, c.expectPos);
}

// With a page the highest position is max - page + 1, so 0 to 99 with page 10 stops at 90. A page
// is cut to the length of the range: 50 over 0 to 9 becomes 10, which leaves only position 0.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollInfoClamp,
                         ::testing::Values(TClampCase{0, 99, 10, 50, 50, 10},  // inside
                                           TClampCase{0, 99, 10, 95, 90, 10},  // last page
                                           TClampCase{0, 99, 10, -5, 0, 10},   // before the range
                                           TClampCase{0, 99, 0, 120, 99, 0},   // no page: up to max
                                           TClampCase{0, 9, 50, 3, 0, 10},     // page over the range
                                           TClampCase{5, 5, 0, 9, 5, 0}));     // empty range

TEST(ScrollInfo, OnlyTheMaskedFieldsChange) {
    TScrollBarState bar;
    bar.Apply({SIF_ALL, 0, 100, 20, 30, 0});
    // The zeros for range and page are not in the mask and must be ignored; 40 is below the limit
    // 100 - 20 + 1 = 81.
    EXPECT_EQ(bar.Apply({SIF_POS, 0, 0, 0, 40, 0}), 40);
    TScrollInfo out{SIF_RANGE | SIF_PAGE};
    bar.Fill(out);
    EXPECT_EQ(out.nMax, 100);
    EXPECT_EQ(out.nPage, 20u);
    EXPECT_EQ(out.nPos, 0);  // not asked for
    EXPECT_TRUE(bar.CanScroll());
    // The range 0 to 100 holds 101 positions, so a page of 101 shows it whole.
    bar.Apply({SIF_PAGE, 0, 0, 101, 0, 0});
    EXPECT_FALSE(bar.CanScroll());
}

}  // namespace
TEST(ScrollInfo, EachRequestCodeMovesByItsStepOrToItsEnd) {
    const TScrollSteps steps{.Pos = 40, .Line = 3, .Page = 20, .First = -5, .Last = 90};
    struct TCase {
        int code;
        std::optional<int> pos;
    };
    const TCase cases[] = {
        {SB_LINEUP, 37},    {SB_LINEDOWN, 43},     {SB_PAGEUP, 20},
        {SB_PAGEDOWN, 60},  {SB_THUMBPOSITION, 7}, {SB_THUMBTRACK, 7},
        {SB_TOP, -5},       {SB_BOTTOM, 90},       {SB_ENDSCROLL, std::nullopt},
        {99, std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ScrollCodePosition(c.code, 7, steps), c.pos) << c.code;
}

}  // namespace corvane

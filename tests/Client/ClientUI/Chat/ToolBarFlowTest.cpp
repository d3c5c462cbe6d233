// The chat tool bar's rows: every control whole inside the bar at every
// width the room window allows, none over another, in their order.

#include "Client/ClientUI/Chat/ToolBarFlow.h"

#include <gtest/gtest.h>

using corvane::TRect;

namespace {

// The chat tool bar's controls: "对", the target box, "悄悄话", ten tool
// buttons, "滚屏" and "自动回复".
std::vector<TToolBarItem> ChatToolBar() {
    // Each item is a width, a height and the gap that follows it. Widths and gaps add up to 546
    // pixels, so with the 4-pixel margin on both sides one row needs a bar of at least 554.
    std::vector<TToolBarItem> items{{14, 14, 2}, {100, 21, 4}, {62, 20, 4}};
    for (int i = 0; i < 10; ++i)
        items.push_back({22, 22, i == 9 ? 4 : 2});
    items.push_back({50, 20, 4});
    items.push_back({64, 21, 0});
    return items;
}

TEST(ToolBarFlowTest, EveryControlWholeInsideTheBarWithoutOverlapAtEveryWidth) {
    struct Case {
        const char* name;
        int width;
        int rows;
    };
    // At 508 the margins leave 500 pixels: the controls before the last take 482 with their gaps,
    // and its 64 no longer fit. At 160 they leave 152, and the rows hold two, four, six and three
    // controls.
    const Case cases[] = {
        {"the smallest room window's chat column", 300, 2},
        {"the default room window's chat column", 508, 2},
        {"wide enough for one row", 560, 1},
        {"a maximised window", 1200, 1},
        {"narrower than any room window", 160, 4},
    };
    const std::vector<TToolBarItem> items = ChatToolBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TToolBarFlow flow = FlowToolBar(c.width, items, 27, 4);
        // Stops here on a wrong count, since the loop below indexes Bounds by item.
        ASSERT_EQ(flow.Bounds.size(), items.size());
        EXPECT_EQ(flow.Rows, c.rows);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const TRect& r = flow.Bounds[i];
            EXPECT_EQ(r.Width(), items[i].Width);
            EXPECT_GE(r.Left, 4);
            EXPECT_LE(r.Right, c.width - 4) << "control " << i;
            EXPECT_GE(r.Top, 0);
            EXPECT_LE(r.Bottom, flow.Rows * 27);
            for (std::size_t j = 0; j < i; ++j) {
                const TRect& o = flow.Bounds[j];
                // Right and Bottom are exclusive, so controls that merely touch count as apart.
                const bool apart =
                    r.Left >= o.Right || o.Left >= r.Right || r.Top >= o.Bottom || o.Top >= r.Bottom;
                EXPECT_TRUE(apart) << "controls " << j << " and " << i << " overlap";
                // In reading order: a later control is further right or lower.
                EXPECT_TRUE(r.Top > o.Top + 1 || r.Left > o.Left) << j << " before " << i;
            }
        }
    }
}

TEST(ToolBarFlowTest, ControlsAreCentredInTheirRowAndKeepTheirGaps) {
    // Rows are 27 high, and half the spare height, rounded down, goes above a control: (27 - 14) /
    // 2 = 6 for the first.
    const TToolBarFlow flow = FlowToolBar(100, {{14, 14, 2}, {22, 22, 6}, {40, 20, 0}, {30, 21, 0}}, 27, 4);
    EXPECT_EQ(flow.Bounds[0], (TRect{4, 6, 18, 20}));
    EXPECT_EQ(flow.Bounds[1], (TRect{20, 2, 42, 24}));
    EXPECT_EQ(flow.Bounds[2], (TRect{48, 3, 88, 23}));
    // The third control ends at 88 with no gap, so this one would reach 118, past the limit of 96.
    EXPECT_EQ(flow.Bounds[3], (TRect{4, 27 + 3, 34, 27 + 24})) << "past the right margin: next row";
    EXPECT_EQ(flow.Rows, 2);
}

TEST(ToolBarFlowTest, AControlWiderThanTheBarStandsAloneInItsRow) {
    // The wide control runs past the limit of 46 but still takes the first row, with no empty row
    // before it. The next would start at 84, so it wraps.
    const TToolBarFlow flow = FlowToolBar(50, {{80, 20, 0}, {10, 20, 0}}, 27, 4);
    EXPECT_EQ(flow.Bounds[0].Left, 4);
    EXPECT_EQ(flow.Bounds[1].Top, 27 + 3);
    EXPECT_EQ(flow.Rows, 2);
}

}  // namespace

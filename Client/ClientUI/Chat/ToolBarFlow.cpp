/*
 * Places tool bar items left to right, wraps them into rows and reports how many rows the bar
 * needs.
 */
#include "Client/ClientUI/Chat/ToolBarFlow.h"

TToolBarFlow FlowToolBar(int width, const std::vector<TToolBarItem>& items, int rowHeight, int margin) {
    TToolBarFlow flow;
    int left = margin;
    int row = 0;
    bool rowEmpty = true;
    for (const TToolBarItem& item : items) {
        // With width 100 and margin 4, a 30 wide item at left 70 would end at 100, past 96, so it
        // wraps.
        if (!rowEmpty && left + item.Width > width - margin) {
            ++row;
            left = margin;
        }
        const int top = row * rowHeight + (rowHeight - item.Height) / 2;
        flow.Bounds.push_back(corvane::TRect{left, top, left + item.Width, top + item.Height});
        left += item.Width + item.Gap;
        rowEmpty = false;
    }
    flow.Rows = row + 1;
    return flow;
}

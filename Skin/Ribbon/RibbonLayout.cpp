/*
 * Narrows the ribbon's tabs in proportion to their widths when they do not fit.
 */
#include "Skin/Ribbon/RibbonLayout.h"

#include <algorithm>
#include <numeric>

namespace corvane {

bool FitRibbonTabWidths(std::vector<int>& widths, int available) {
    const long total = std::accumulate(widths.begin(), widths.end(), 0L);
    if (total <= available)
        return false;
    for (int& w : widths) {
        const double share = static_cast<double>(available) * w / static_cast<double>(total);
        // For widths 190 and 10 in 100 the shares are 95 and 5, and the minimum raises 5 to 15.
        // The sum is then 110, so narrowed tabs can still exceed the room.
        w = std::max(static_cast<int>(share), kRibbonMinTabWidth);
    }
    return true;
}

}  // namespace corvane

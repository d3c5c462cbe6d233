/*
 * Fills an area from its top-left corner with one picture part, stretched or repeated according to
 * the stretch type.
 */
#include "Skin/Tabs/TabBackground.h"

namespace corvane {

void LayBackground(TCanvas& c, const TPixelImage& picture, const TRect& part, int width, int height,
                   bool stretch, int stretchType) {
    const int pw = part.Width();
    const int ph = part.Height();
    // The size check also keeps the loops below finite, as they advance by pw and ph.
    if (pw <= 0 || ph <= 0 || width <= 0 || height <= 0)
        return;
    if (stretch && stretchType == 0) {
        c.DrawPixels(TRect(0, 0, width, height), picture, part);
        return;
    }
    // The last copy may pass the edge: width 100 with pw 30 draws columns up to 120.
    if (stretch && stretchType == 1) {
        for (int x = 0; x < width; x += pw)
            c.DrawPixels(Bounds(x, 0, pw, height), picture, part);
        return;
    }
    if (stretch && stretchType == 2) {
        for (int y = 0; y < height; y += ph)
            c.DrawPixels(Bounds(0, y, width, ph), picture, part);
        return;
    }
    // Any other stretch type is tiled too.
    for (int y = 0; y < height; y += ph)
        for (int x = 0; x < width; x += pw)
            c.DrawPixels(Bounds(x, y, pw, ph), picture, part);
}

}  // namespace corvane

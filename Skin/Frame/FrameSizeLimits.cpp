/*
 * Picks the smallest width and height from the values passed in, by a chain of cases where the
 * first that fits decides.
 */
#include "Skin/Frame/FrameSizeLimits.h"

#include <algorithm>

namespace corvane {

int FrameMinWidth(const TskSizeLimitInput& in) {
    if (!in.SkinUsed || !in.FormInfo)
        return in.MinWidth > 0 ? in.MinWidth : 120;
    const int formMin = in.FormInfo->FormMinWidth;
    // A narrow picture must not hide a larger minimum of the skin's.
    if (in.PictureWidth < in.MinWidth)
        return std::max(in.MinWidth, formMin);
    if (formMin > 0)
        return std::max(formMin, in.MinWidth);
    return in.PictureWidth;
}

int FrameMinHeight(const TskSizeLimitInput& in) {
    if (!in.SkinUsed || !in.FormInfo) {
        // With the default caption of 19 this is 25: a MinHeight of 40 then gives 40, or 25 when
        // rolled up.
        const int plain = in.CaptionHeight + 6;
        return plain >= in.MinHeight || in.RolledUp ? plain : in.MinHeight;
    }
    // The picture's rows outside the client area: a height of 200 with a client part of 160 leaves
    // 40.
    const int captionPart = in.PictureHeight - in.FormInfo->ClientRect.Height();
    if (in.FullLayeredBorder)
        return captionPart >= in.MinHeight || in.RolledUp ? 10 : in.MinHeight;
    const int formMin = in.FormInfo->FormMinHeight;
    if (formMin != 0)
        return formMin < in.MinHeight && !in.RolledUp ? in.MinHeight : formMin;
    return captionPart >= in.MinHeight || in.RolledUp ? captionPart : in.MinHeight;
}

}  // namespace corvane

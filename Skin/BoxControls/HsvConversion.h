#pragma once
// Hue, saturation and value in the colour dialog's edit scales: H 0..359
// (360 wraps to 0), S and V 0..100.

#include "Skin/BoxControls/PSPColor.h"

namespace corvane {

struct THsv {
    int h = 0, s = 0, v = 0;
    friend bool operator==(const THsv&, const THsv&) = default;
};

THsv RGBToHSV(TRgbBytes rgb);
TRgbBytes HSVToRGB(THsv hsv);

}  // namespace corvane

#pragma once
// The gauge's progress rectangle and its percentage, as pure functions.

#include <string>

#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane {

// The part of `area` that shows `value` of min..max: from the left, or
// (vertical) from the bottom upwards.
skin::TRect GaugeProgressRect(const skin::TRect& area, bool vertical, int min, int max, int value);

// The share of min..max that `value` has reached, in whole percent.
int GaugePercent(int min, int max, int value);

// The caption: the progress text when shown, followed by the percent and "%" when shown.
std::string GaugeText(const std::string& progressText, bool showProgressText, bool showPercent, int percent);

}  // namespace corvane

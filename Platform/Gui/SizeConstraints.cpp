/*
 * Clamps a size to optional limits and reports changed limits.
 */
#include "Platform/Gui/SizeConstraints.h"

#include <algorithm>

namespace corvane {

namespace {

int Within(int value, int least, int most) {
    if (most > 0)
        value = std::min(value, most);
    // Applied last: 50 with most 80 and least 100 gives 100.
    if (least > 0)
        value = std::max(value, least);
    return value;
}

}  // namespace

void TSizeConstraints::Apply(int& width, int& height) const {
    width = Within(width, minWidth_, maxWidth_);
    height = Within(height, minHeight_, maxHeight_);
}

void TSizeConstraints::Set(int& field, int value) {
    // Clamped before comparing, so -5 on a 0 field reports nothing.
    value = std::max(value, 0);
    if (value == field)
        return;
    field = value;
    if (OnChange)
        OnChange();
}

}  // namespace corvane

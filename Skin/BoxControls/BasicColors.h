#pragma once
// The colour dialog's 48 basic colours, row-major, 12 to a row.

#include <array>

#include "Platform/Base/Colors.h"

namespace corvane {

extern const std::array<TColor, 48> BasicColors;

}  // namespace corvane

#pragma once
// A region the skin library built (a mask's shape, a skinned window's outline)
// as the window layer's region, ready for SetWindowRgn.

#include "Platform/Gui/Region.h"
#include "Skin/Engine/Graphics/SkRegion.h"

namespace corvane {

// Null for an empty region (the system's "no region"); the caller owns the
// result until a window takes it.
HRGN CreateWindowRegion(const skin::TskRegion& region);

}  // namespace corvane

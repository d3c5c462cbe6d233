#pragma once
// Painting into a control's canvas what lies behind it, so that the control
// can look transparent: its parent's background and the windowless siblings
// below it in z-order.

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Control.h"

namespace corvane {

void DrawParentImage(TControl* control, TCanvas& canvas);
// The same with the origin moved further by (Offset.Left, Offset.Top) (the
// tabs of the page control).
void DrawParentImageOffset(TControl* control, const TRect& offset, TCanvas& canvas);

}  // namespace corvane

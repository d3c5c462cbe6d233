/*
 * Adds the opaque flag to the style the base classes have set.
 */
#include "Skin/Controls/GraphicSkinControl.h"

namespace corvane {

TskGraphicSkinControl::TskGraphicSkinControl(TComponent* owner) : TskSkinBound<TGraphicControl>(owner) {
    SetControlStyle(ControlStyle() | csOpaque);
}

}  // namespace corvane

/*
 * Declares a control that keeps just a shape and a style; each setter asks for a repaint, and
 * Paint works the picture out anew from those two and the current size.
 */
#pragma once
// A windowless bevelled box or line.

#include "Platform/Gui/CustomControl.h"

namespace corvane {

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 50, 50); }
    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape s) {
        shape_ = s;
        Invalidate();
    }
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle s) {
        style_ = s;
        Invalidate();
    }

protected:
    void Paint() override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

}  // namespace corvane

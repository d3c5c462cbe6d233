/*
 * Declares a panel whose look is held in two bevel styles, two widths and a caption alignment.
 * Each setter stores its value and asks for a repaint, which the protected overrides then serve.
 */
#pragma once
// A container drawn with the platform's bevels and a centred caption.

#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/Form.h"

namespace corvane {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* owner);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut v);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut v);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int v);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);

protected:
    void Paint() override;
    void AdjustClientRect(TRect& rect) const override;

private:
    // With these defaults the panel has one raised bevel, and children are inset by 1 pixel.
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    // The setter keeps this at 1 or more and the border width at 0 or more.
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TAlignment alignment_ = taCenter;
};

}  // namespace corvane

#pragma once
// The windowed skinned control: the skin binding of every skinned control,
// and what a window adds to it: it always paints its whole area (no erasing),
// can paint itself into a parent's device context and hears of its parent's
// background changing.

#include "Skin/Controls/SkinBound.h"

namespace corvane {

class TskSkinControl : public TskSkinBound<TCustomControl> {
public:
    explicit TskSkinControl(TComponent* owner);

    bool InPaintMessage() const { return inPaintMessage_; }

protected:
    void Dispatch(TMessage& message) override;
    void WMEraseBkgnd(TMessage& m) override;
    void WMPaint(TMessage& m) override;

    virtual void ParentBackgroundChanged() {}
    // Paints the control's whole image into a foreign device context (a
    // parent asking for it with WM_ERASEBKGND).
    void PaintToDC(HDC dc);

private:
    bool inPaintMessage_ = false;
};

}  // namespace corvane

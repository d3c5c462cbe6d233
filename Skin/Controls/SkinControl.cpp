/*
 * Answers the erase message without erasing, marks the time spent in the inherited paint handler
 * with a flag, and turns the parent's background message into a virtual call before normal
 * dispatch can see it.
 */
#include "Skin/Controls/SkinControl.h"

namespace corvane {

TskSkinControl::TskSkinControl(TComponent* owner) : TskSkinBound<TCustomControl>(owner) {}

void TskSkinControl::PaintToDC(HDC dc) {
    PaintWindow(dc);
}

void TskSkinControl::Dispatch(TMessage& m) {
    if (m.Msg == WM_PARENT_BG_CHANGED) {
        ParentBackgroundChanged();
        return;
    }
    TskSkinBound<TCustomControl>::Dispatch(m);
}

void TskSkinControl::WMEraseBkgnd(TMessage& m) {
    // The control always paints its whole area.
    m.Result = 1;
}

void TskSkinControl::WMPaint(TMessage& m) {
    inPaintMessage_ = true;
    TskSkinBound<TCustomControl>::WMPaint(m);
    inPaintMessage_ = false;
}

}  // namespace corvane

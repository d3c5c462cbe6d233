/*
 * Dragging resizes the neighbour that shares the splitter's alignment. A left press picks that
 * neighbour and records its size and the pointer position, each move computes a new size from
 * those two records, and a release reports the result and drops the neighbour, so moves without a
 * press change nothing.
 */
#include "Platform/Gui/Splitter.h"

#include "Platform/Gui/WinControl.h"

namespace corvane {

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
    SetCursor(crHSplit);
}

TControl* TSplitter::FindResizeControl() const {
    if (!Parent())
        return nullptr;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        TControl* c = Parent()->Controls(i);
        if (c == this || !c->Visible() || c->Align() != Align())
            continue;
        bool touches = false;
        switch (Align()) {
            // The neighbour lies on the outer side: with alLeft, a control at Left 0 and Width 100
            // touches a splitter at Left 100.
            case alLeft:
                touches = c->Left() + c->Width() == Left();
                break;
            case alRight:
                touches = c->Left() == Left() + Width();
                break;
            case alTop:
                touches = c->Top() + c->Height() == Top();
                break;
            case alBottom:
                touches = c->Top() == Top() + Height();
                break;
            default:
                break;
        }
        if (touches)
            return c;
    }
    return nullptr;
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseDown(button, shift, x, y);
    if (button != mbLeft)
        return;
    target_ = FindResizeControl();
    // Kept in screen coordinates, because the splitter's own origin can shift while its neighbour
    // is resized.
    downAt_ = ClientToScreen({x, y});
    if (target_)
        startSize_ = (Align() == alLeft || Align() == alRight) ? target_->Width() : target_->Height();
}

void TSplitter::MouseMove(TShiftState shift, int x, int y) {
    TGraphicControl::MouseMove(shift, x, y);
    if (!target_ || !(shift & ssLeft))
        return;
    TPoint now = ClientToScreen({x, y});
    int delta = (Align() == alLeft || Align() == alRight) ? now.X - downAt_.X : now.Y - downAt_.Y;
    // These neighbours grow against the axis: with alRight, a drag 10 pixels to the left gives
    // -10, negated to 10 more pixels of width.
    if (Align() == alRight || Align() == alBottom)
        delta = -delta;
    // Measured from the size at the press, so clamping does not build up: from 100, a drag of -90
    // gives 30 at the default minimum, and dragging back restores 100.
    int size = std::max(minSize_, startSize_ + delta);
    if (Align() == alLeft || Align() == alRight)
        target_->SetWidth(size);
    else
        target_->SetHeight(size);
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseUp(button, shift, x, y);
    // Runs while the target is still set, and also after a press without any movement.
    if (target_ && OnMoved)
        OnMoved(this);
    target_ = nullptr;
}

void TSplitter::Paint() {
    Canvas().Brush().SetColor(Color());
    Canvas().FillRect(ClientRect());
}

}  // namespace corvane

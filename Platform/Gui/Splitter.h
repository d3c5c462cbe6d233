#pragma once
// A windowless bar that resizes the control aligned next to it (on the same
// side) while dragged.

#include "Platform/Gui/CustomControl.h"

namespace corvane {

class TSplitter : public TGraphicControl {
public:
    explicit TSplitter(TComponent* owner);
    int MinSize() const { return minSize_; }
    void SetMinSize(int v) { minSize_ = std::max(v, 1); }
    TNotifyEvent OnMoved;
    // The control the splitter resizes, null when none touches it.
    TControl* FindResizeControl() const;

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void Paint() override;

private:
    int minSize_ = 30;
    TControl* target_ = nullptr;
    TPoint downAt_;
    int startSize_ = 0;
};

}  // namespace corvane

#pragma once
// A windowed control that paints itself: Paint draws on Canvas, which is
// bound to the device context of the paint message being handled.

#include <memory>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/WinControl.h"

namespace corvane {

class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* owner);
    TCanvas& Canvas() { return *canvas_; }

protected:
    virtual void Paint() {}
    void PaintWindow(HDC dc) override;

private:
    std::unique_ptr<TCanvas> canvas_;
};

// A windowless control: no window of its own; its parent paints it (WM_PAINT
// with the parent's device context, origin moved to the control) and feeds it
// mouse messages in its own coordinates.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner);
    TCanvas& Canvas() { return *canvas_; }

protected:
    virtual void Paint() {}
    void Dispatch(TMessage& message) override;
    virtual void WMPaint(TMessage& m);

private:
    std::unique_ptr<TCanvas> canvas_;
};

}  // namespace corvane

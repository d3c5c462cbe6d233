#pragma once
// One strip window of a layered form border: a layer window like a glow's
// that never takes the activation, but one that takes the mouse when the
// skin lets the border be hit: the strips size the form, and with the full
// frame the top strip carries the caption objects and moves the form.
//
// A drag runs on the event loop: a press arms it, every move of the held
// button resizes or moves the form by the cursor's travel since the last
// move, the release ends it.

#include "Skin/Engine/Window/SkLayerWindow.h"

namespace corvane {

class TskFormLayerBorder;

class TskFormLayerWindow : public TskLayerWindow {
public:
    enum TSide { sdLeft, sdTop, sdRight, sdBottom };

    TskFormLayerWindow(TskFormLayerBorder& border, TSide side);

    const TSide Side;
    bool Sizing() const { return sizing_; }
    int HitCode() const { return hitCode_; }

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    bool HitTestEnabled() const;
    void MouseActivate();
    void DoubleClick(int x, int y);
    void DragStep(int dx, int dy);
    void MoveStep(int dx, int dy);

    TskFormLayerBorder& border_;
    bool sizing_ = false;
    TPoint lastPoint_, currentPoint_;
    int hitCode_ = 0;
};

}  // namespace corvane

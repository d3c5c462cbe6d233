/*
 * Gives windowed and windowless controls a canvas to paint on. Either kind binds its canvas to the
 * incoming device context for a single Paint call, with the control's current font and colour, and
 * a guard object unbinds it afterwards, even if Paint throws.
 */
#include "Platform/Gui/CustomControl.h"

namespace corvane {

namespace {

// Binds a canvas to a device context for one paint and restores its tools'
// independence afterwards.
class TCanvasBinding {
public:
    TCanvasBinding(TCanvas& canvas, HDC dc, const TFont& font, TColor color) : canvas_(canvas) {
        canvas_.SetHandle(dc);
        canvas_.Font().Assign(font);
        canvas_.Brush().SetColor(color);
    }
    ~TCanvasBinding() { canvas_.SetHandle(nullptr); }

private:
    TCanvas& canvas_;
};

}  // namespace

TCustomControl::TCustomControl(TComponent* owner)
    : TWinControl(owner), canvas_(std::make_unique<TCanvas>()) {}

void TCustomControl::PaintWindow(HDC dc) {
    TCanvasBinding binding(*canvas_, dc, Font(), Color());
    Paint();
}

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner), canvas_(std::make_unique<TCanvas>()) {}

void TGraphicControl::Dispatch(TMessage& m) {
    if (m.Msg == WM_PAINT)
        WMPaint(m);
    else
        TControl::Dispatch(m);
}

void TGraphicControl::WMPaint(TMessage& m) {
    // Without a device context there is nothing to draw on, so the message becomes a repaint
    // request.
    if (!m.WParam) {
        Repaint();
        return;
    }
    TCanvasBinding binding(*canvas_, reinterpret_cast<HDC>(m.WParam), Font(), Color());
    Paint();
}

}  // namespace corvane

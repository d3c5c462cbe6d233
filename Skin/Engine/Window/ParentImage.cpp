#include "Skin/Engine/Window/ParentImage.h"

#include "Platform/Gui/Form.h"
#include "Platform/Gui/WinControl.h"
#include "Platform/Gui/Windows.h"

namespace corvane {

namespace {

// csPaintCopy while a control paints into someone else's canvas; cleared
// however the painting ends.
class TPaintCopy {
public:
    explicit TPaintCopy(TControl* control) : control_(control) {
        control_->SetControlState(control_->ControlState() | csPaintCopy);
    }
    ~TPaintCopy() { control_->SetControlState(control_->ControlState() & ~csPaintCopy); }
    TPaintCopy(const TPaintCopy&) = delete;
    TPaintCopy& operator=(const TPaintCopy&) = delete;

private:
    TControl* control_;
};

// The device context's state saved for a scope.
class TSavedDC {
public:
    explicit TSavedDC(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    ~TSavedDC() { RestoreDC(dc_, saved_); }
    TSavedDC(const TSavedDC&) = delete;
    TSavedDC& operator=(const TSavedDC&) = delete;

private:
    HDC dc_;
    int saved_;
};

bool Overlap(const TRect& a, const TRect& b) {
    TRect common;
    return IntersectRect(common, a, b);
}

void PaintBackground(TWinControl* parent, HDC dc, TPoint origin) {
    TSavedDC saved(dc);
    OffsetViewportOrg(dc, origin.X, origin.Y);
    IntersectClipRect(dc, Rect(0, 0, parent->ClientWidth(), parent->ClientHeight()));
    // An MDI parent's background belongs to its client window; the window
    // layer has none, so every form erases its own background.
    parent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    if (!dynamic_cast<TCustomForm*>(parent))
        parent->PaintWindow(dc);
}

void PaintSiblingsBelow(TControl* control, HDC dc, TPoint origin) {
    TWinControl* parent = control->Parent();
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* sibling = parent->Controls(i);
        if (sibling == control)
            break;
        if (sibling->IsWindowed() || !sibling->Visible() ||
            !Overlap(sibling->BoundsRect(), control->BoundsRect()))
            continue;
        TPaintCopy copying(sibling);
        TSavedDC saved(dc);
        OffsetViewportOrg(dc, origin.X + sibling->Left(), origin.Y + sibling->Top());
        IntersectClipRect(dc, Rect(0, 0, sibling->Width(), sibling->Height()));
        sibling->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    }
}

}  // namespace

void DrawParentImage(TControl* control, TCanvas& canvas) {
    DrawParentImageOffset(control, TRect{}, canvas);
}

void DrawParentImageOffset(TControl* control, const TRect& offset, TCanvas& canvas) {
    HDC dc = canvas.Handle();
    if (!control || !control->Parent() || !dc)
        return;
    TWinControl* parent = control->Parent();
    TPaintCopy copying(parent);
    // The parent's client origin as seen from the control's canvas.
    const TPoint origin = Point(-control->Left() - offset.Left, -control->Top() - offset.Top);
    PaintBackground(parent, dc, origin);
    PaintSiblingsBelow(control, dc, origin);
}

}  // namespace corvane

/*
 * Lays out, clips and paints a windowed control from a skin element. A size change first
 * recalculates elementLayout_, then applies the bounds, and last cuts the window region from the
 * mask. Painting fetches the element again and then either leaves the face to the framed base
 * class or, for a nine-part element with direct painting on, draws the pieces one by one onto the
 * canvas. Region and direct painting both call CalcSkinSize before they read elementLayout_, so
 * neither relies on a layout left from another size.
 */
#include "Skin/Controls/SkinCustomControl.h"

#include "Skin/Controls/ClientPartBands.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"

#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Graphics/MaskRegion.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/WindowRegion.h"

namespace corvane {

TskSkinCustomControl::TskSkinCustomControl(TComponent* owner) : TskSkinFramed<TskSkinControl>(owner) {}

void TskSkinCustomControl::FetchSkinParams() {
    TskSkinFramed<TskSkinControl>::FetchSkinParams();
    // Without a skin the mask pointer keeps its former value, so code that uses it must test
    // Skinned() first, as UpdateSkinRegion does.
    if (!Skinned())
        return;
    const auto* element = dynamic_cast<const TskDataSkinCustomControl*>(Element());
    // An element of another type gives a null mask, which makes UpdateSkinRegion take away a
    // region set earlier.
    skinMaskPicture_ = element ? SkinData()->ActivePicture(element->MaskPictureIndex) : nullptr;
}

bool TskSkinCustomControl::ComposesWholeFace() const {
    // False only for a nine-part element with direct painting on, the same pair of conditions that
    // leads Paint to PaintDirect.
    return elementKind_ != ekNinePart || !DirectClientPaint();
}

void TskSkinCustomControl::ChangeBounds(int left, int top, int width, int height) {
    // Alignment sizes a control without SetBounds: the element's layout (and
    // with it the client rectangle the children are aligned in) must follow
    // before the size change realigns them.
    const bool sized = Skinned() && (width != Width() || height != Height());
    if (sized) {
        // CalcSkinSize takes its arguments by reference, so it works on copies here: only the
        // layout is kept, and the base class still gets the size the caller asked for.
        int w = width, h = height;
        CalcSkinSize(w, h);
        if (elementKind_ == ekPlain)
            elementLayout_.NewClientRect = geometry_.SkinClientRect;
    }
    TskSkinFramed<TskSkinControl>::ChangeBounds(left, top, width, height);
    // Must follow the base call, because UpdateSkinRegion reads the new size from Width() and
    // Height().
    if (sized)
        UpdateSkinRegion();
}

void TskSkinCustomControl::SetBounds(int left, int top, int width, int height) {
    TskSkinFramed<TskSkinControl>::SetBounds(left, top, width, height);
    // A stretched background looks different at each size, so the children have to hear of it even
    // when they did not move.
    if (Skinned() && geometry_.StretchEffect)
        BroadcastBackgroundChanged();
}

void TskSkinCustomControl::UpdateSkinRegion() {
    if (!Parent())
        return;
    if (!Skinned() || !skinMaskPicture_) {
        // hasRegion_ records that a region was set here, so a control without a mask does not
        // reset its window region at every size change.
        if (hasRegion_) {
            SetWindowRegion(nullptr);
            hasRegion_ = false;
        }
        return;
    }
    if (elementKind_ == ekEmpty)
        return;
    int w = Width();
    int h = Height();
    CalcSkinSize(w, h);
    skin::TSkinGeometry g = SkinGeometryAt(geometry_, elementLayout_);
    const int ew = skin::RectWidth(geometry_.SkinRect);
    const int eh = skin::RectHeight(geometry_.SkinRect);
    skin::TskRegion region;
    switch (elementKind_) {
        case ekNinePart:
            region = skin::CreateSkinRegion(g, *skinMaskPicture_, Width(), Height());
            break;
        case ekHorzThreePart:
            // A horizontal element has no separate bottom corners, so they fall together with the
            // top ones. The right point keeps its distance from the right edge: with an element
            // 100 wide, its point at X 80 and a control 250 wide, it moves to 250 + 80 - 100 =
            // 230, leaving the 20 pixels of the right end unstretched.
            g.LBPt = g.LTPt;
            g.RBPt = g.RTPt;
            g.NewRTPt = skin::Point(Width() + geometry_.RightTopPoint.X - ew, geometry_.RightTopPoint.Y);
            g.NewRBPt = g.NewRTPt;
            g.NewLTPt = g.LTPt;
            g.NewLBPt = g.LTPt;
            region = skin::CreateSkinRegion(g, *skinMaskPicture_, Width(), Height());
            break;
        case ekVertThreePart:
            // The same for height: the right points fall together with the left ones and the lower
            // point keeps its distance from the bottom. An element 60 high with the point at Y 50
            // gives 190 in a control 200 high.
            g.RTPt = g.LTPt;
            g.RBPt = g.LBPt;
            g.NewLBPt = skin::Point(geometry_.LeftBottomPoint.X, Height() + geometry_.LeftBottomPoint.Y - eh);
            g.NewRBPt = g.NewLBPt;
            g.NewLTPt = g.LTPt;
            g.NewRTPt = g.LTPt;
            region = skin::CreateSkinRegion(g, *skinMaskPicture_, Width(), Height());
            break;
        default:
            // Other kinds take the region at the mask's own size; the control's width and height
            // play no part.
            region = skin::CreateRegionFromMask(*skinMaskPicture_);
            break;
    }
    SetWindowRegion(CreateWindowRegion(region));
    hasRegion_ = true;
}

void TskSkinCustomControl::Paint() {
    if (Width() < 1 || Height() < 1)
        return;
    // Comes before the tests below, which depend on the element's current kind and on whether
    // there is a skin at all.
    FetchSkinParams();
    if (!Skinned() || !DirectClientPaint() || elementKind_ != ekNinePart) {
        TskSkinFramed<TskSkinControl>::Paint();
        return;
    }
    PaintDirect();
}

void TskSkinCustomControl::PaintDirect() {
    int w = Width();
    int h = Height();
    // Called for its effect on elementLayout_; the adjusted w and h are not used afterwards.
    CalcSkinSize(w, h);
    if (!skinPicture_)
        return;
    const skin::TSkinGeometry g = SkinGeometryAt(geometry_, elementLayout_);
    const skin::TSkinStretch s = SkinStretchOf(geometry_, false);
    TPixelImage left, top, right, bottom;
    skin::CreateSkinBorderImages(g, left, top, right, bottom, *skinPicture_, geometry_.SkinRect, Width(),
                                 Height(), s);
    left = ScreenImage(std::move(left));
    right = ScreenImage(std::move(right));
    bottom = ScreenImage(std::move(bottom));
    TBitmap topBitmap;
    // Only the top piece becomes a bitmap, because DrawSkinImage works on one. It runs before the
    // piece is drawn to the canvas, so that what it adds shows in the window.
    topBitmap.SetImage(ScreenImage(std::move(top)));
    DrawSkinImage(topBitmap);
    TCanvas& c = Canvas();
    // The client part goes first, so the frame pieces drawn later cover it wherever they overlap.
    // A null or empty client rectangle leaves it out.
    if (paintClientPart_ && !skin::IsNullRect(elementLayout_.NewClientRect)) {
        const skin::TRect nc = elementLayout_.NewClientRect;
        const int cw = skin::RectWidth(nc), ch = skin::RectHeight(nc);
        if (cw > 0 && ch > 0)
            DrawClientPartBands(c, Bounds(nc.Left, nc.Top, cw, ch), composedFace_, geometry_, *skinPicture_,
                                -1);
    }
    // The side pieces start right below the top piece, so its height is their Y offset.
    const int topH = topBitmap.Height();
    c.Draw(0, 0, topBitmap);
    if (!left.Empty())
        c.DrawPixels(Bounds(0, topH, left.Width(), left.Height()), left,
                     Rect(0, 0, left.Width(), left.Height()));
    if (!right.Empty())
        c.DrawPixels(Bounds(Width() - right.Width(), topH, right.Width(), right.Height()), right,
                     Rect(0, 0, right.Width(), right.Height()));
    if (!bottom.Empty())
        c.DrawPixels(Bounds(0, Height() - bottom.Height(), bottom.Width(), bottom.Height()), bottom,
                     Rect(0, 0, bottom.Width(), bottom.Height()));
}

void TskSkinCustomControl::BroadcastBackgroundChanged() {
    // SendMessage returns only after the child has handled the message, so the children react
    // strictly in order. A skinned windowed child receives it in TskSkinControl::Dispatch, which
    // calls its ParentBackgroundChanged.
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* child = Controls(i);
        if (auto* windowed = dynamic_cast<TWinControl*>(child))
            SendMessage(windowed->Handle(), WM_PARENT_BG_CHANGED, 0, 0);
        else
            child->Perform(WM_PARENT_BG_CHANGED, 0, 0);
    }
}

}  // namespace corvane

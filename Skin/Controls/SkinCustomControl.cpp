#include "Skin/Controls/SkinCustomControl.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"

#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Graphics/MaskRegion.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/WindowRegion.h"

namespace corvane {

TskSkinCustomControl::TskSkinCustomControl(TComponent* owner)
    : TskSkinControl(owner), defaultFont_(std::make_unique<TFont>()) {
    SetDefaultElementFont(*defaultFont_);
    defaultFont_->OnChange = [this](TObject*) {
        DefaultFontChanged();
        if (!Skinned())
            Repaint();
    };
}

void TskSkinCustomControl::SetDefaultWidth(int value) {
    defaultWidth_ = value;
    if (!Skinned() && value > 0)
        SetWidth(value);
}

void TskSkinCustomControl::SetDefaultHeight(int value) {
    defaultHeight_ = value;
    if (!Skinned() && value > 0)
        SetHeight(value);
}

void TskSkinCustomControl::SetDefaultFont(const TFont& value) {
    defaultFont_->Assign(value);
    DefaultFontChanged();
}

void TskSkinCustomControl::FetchSkinParams() {
    TskSkinControl::FetchSkinParams();
    if (!Skinned())
        return;
    const TskDataSkinCustomControl* element =
        ReadFramedElement(Element(), *SkinData(), geometry_, skinPicture_, elementKind_);
    skinMaskPicture_ = element ? SkinData()->ActivePicture(element->MaskPictureIndex) : nullptr;
}

void TskSkinCustomControl::CalcSkinSize(int& width, int& height) {
    if (!Skinned())
        return;
    CalcElementSize(geometry_, elementKind_, width, height, elementLayout_);
}

void TskSkinCustomControl::ChangeBounds(int left, int top, int width, int height) {
    // Alignment sizes a control without SetBounds: the element's layout (and
    // with it the client rectangle the children are aligned in) must follow
    // before the size change realigns them.
    const bool sized = Skinned() && (width != Width() || height != Height());
    if (sized) {
        int w = width, h = height;
        CalcSkinSize(w, h);
        if (elementKind_ == ekPlain)
            elementLayout_.NewClientRect = geometry_.SkinClientRect;
    }
    TskSkinControl::ChangeBounds(left, top, width, height);
    if (sized)
        UpdateSkinRegion();
}

void TskSkinCustomControl::SetBounds(int left, int top, int width, int height) {
    FetchSkinParams();
    const bool changed = Skinned() && (width != Width() || height != Height());
    if (changed) {
        CalcSkinSize(width, height);
        if (elementKind_ == ekPlain)
            elementLayout_.NewClientRect = geometry_.SkinClientRect;
    }
    TskSkinControl::SetBounds(left, top, width, height);
    if (changed) {
        UpdateSkinRegion();
        Repaint();
    }
    if (Skinned() && geometry_.StretchEffect)
        BroadcastBackgroundChanged();
}

void TskSkinCustomControl::BeforeChangeSkinData() {
    composedFace_.Clear();
    TskSkinControl::BeforeChangeSkinData();
}

void TskSkinCustomControl::ChangeSkinData() {
    composedFace_.Clear();
    FetchSkinParams();
    if (!Skinned()) {
        if (defaultWidth_ > 0)
            SetWidth(defaultWidth_);
        if (defaultHeight_ > 0)
            SetHeight(defaultHeight_);
        UpdateSkinRegion();
        Repaint();
        return;
    }
    int w = Width();
    int h = Height();
    CalcSkinSize(w, h);
    if (w != Width() || h != Height()) {
        SetBounds(Left(), Top(), w, h);
        return;
    }
    UpdateSkinRegion();
    Repaint();
}

void TskSkinCustomControl::UpdateSkinRegion() {
    if (!Parent())
        return;
    if (!Skinned() || !skinMaskPicture_) {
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
    skin::TSkinGeometry g{geometry_.LeftTopPoint,
                          geometry_.RightTopPoint,
                          geometry_.LeftBottomPoint,
                          geometry_.RightBottomPoint,
                          geometry_.SkinClientRect,
                          elementLayout_.NewLeftTopPoint,
                          elementLayout_.NewRightTopPoint,
                          elementLayout_.NewLeftBottomPoint,
                          elementLayout_.NewRightBottomPoint,
                          elementLayout_.NewClientRect};
    const int ew = skin::RectWidth(geometry_.SkinRect);
    const int eh = skin::RectHeight(geometry_.SkinRect);
    skin::TskRegion region;
    switch (elementKind_) {
        case ekNinePart:
            region = skin::CreateSkinRegion(g, *skinMaskPicture_, Width(), Height());
            break;
        case ekHorzThreePart:
            g.LBPt = g.LTPt;
            g.RBPt = g.RTPt;
            g.NewRTPt = skin::Point(Width() + geometry_.RightTopPoint.X - ew, geometry_.RightTopPoint.Y);
            g.NewRBPt = g.NewRTPt;
            g.NewLTPt = g.LTPt;
            g.NewLBPt = g.LTPt;
            region = skin::CreateSkinRegion(g, *skinMaskPicture_, Width(), Height());
            break;
        case ekVertThreePart:
            g.RTPt = g.LTPt;
            g.RBPt = g.LBPt;
            g.NewLBPt = skin::Point(geometry_.LeftBottomPoint.X, Height() + geometry_.LeftBottomPoint.Y - eh);
            g.NewRBPt = g.NewLBPt;
            g.NewLTPt = g.LTPt;
            g.NewRTPt = g.LTPt;
            region = skin::CreateSkinRegion(g, *skinMaskPicture_, Width(), Height());
            break;
        default:
            region = skin::CreateRegionFromMask(*skinMaskPicture_);
            break;
    }
    SetWindowRegion(CreateWindowRegion(region));
    hasRegion_ = true;
}

void TskSkinCustomControl::CreateSkinControlImage(TBitmap& bitmap, const TPixelImage* picture,
                                                  const skin::TRect& r) {
    if (!picture || elementKind_ == ekEmpty)
        return;
    if (elementKind_ == ekNinePart && DirectClientPaint())
        return;
    int w = Width();
    int h = Height();
    CalcSkinSize(w, h);
    const TPixelImage& image =
        composedFace_.Get({picture, r, Width(), Height(), elementKind_}, [&](TPixelImage& out) {
            ComposeElementImage(geometry_, elementKind_, elementLayout_, out, *picture, r, Width(), Height());
        });
    bitmap.SetImage(ScreenImage(image));
}

skin::TRect TskSkinCustomControl::TranslateSkinRect(const skin::TRect& r) const {
    return corvane::TranslateSkinRect(geometry_, elementKind_, r, Width(), Height());
}

void TskSkinCustomControl::DrawDefaultImage(TBitmap& bitmap) {
    TCanvas& c = bitmap.Canvas();
    c.Brush().SetColor(clBtnFace);
    c.FillRect(Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

void TskSkinCustomControl::DrawSkinImage(TBitmap& bitmap) {
    CreateSkinControlImage(bitmap, skinPicture_, geometry_.SkinRect);
}

void TskSkinCustomControl::Paint() {
    if (Width() < 1 || Height() < 1)
        return;
    FetchSkinParams();
    if (!Skinned() || !DirectClientPaint() || elementKind_ != ekNinePart) {
        TskSkinControl::Paint();
        return;
    }
    PaintDirect();
}

void TskSkinCustomControl::PaintDirect() {
    int w = Width();
    int h = Height();
    CalcSkinSize(w, h);
    if (!skinPicture_)
        return;
    const skin::TSkinGeometry g{geometry_.LeftTopPoint,
                                geometry_.RightTopPoint,
                                geometry_.LeftBottomPoint,
                                geometry_.RightBottomPoint,
                                geometry_.SkinClientRect,
                                elementLayout_.NewLeftTopPoint,
                                elementLayout_.NewRightTopPoint,
                                elementLayout_.NewLeftBottomPoint,
                                elementLayout_.NewRightBottomPoint,
                                elementLayout_.NewClientRect};
    const skin::TSkinStretch s{false,
                               geometry_.LeftStretch,
                               geometry_.TopStretch,
                               geometry_.RightStretch,
                               geometry_.BottomStretch,
                               geometry_.StretchEffect,
                               geometry_.StretchType};
    TPixelImage left, top, right, bottom;
    skin::CreateSkinBorderImages(g, left, top, right, bottom, *skinPicture_, geometry_.SkinRect, Width(),
                                 Height(), s);
    left = ScreenImage(std::move(left));
    right = ScreenImage(std::move(right));
    bottom = ScreenImage(std::move(bottom));
    TBitmap topBitmap;
    topBitmap.SetImage(ScreenImage(std::move(top)));
    DrawSkinImage(topBitmap);
    TCanvas& c = Canvas();
    if (paintClientPart_ && !skin::IsNullRect(elementLayout_.NewClientRect)) {
        const skin::TRect nc = elementLayout_.NewClientRect;
        const int cw = skin::RectWidth(nc), ch = skin::RectHeight(nc);
        if (cw > 0 && ch > 0) {
            const TPixelImage& client = composedFace_.Get(
                {skinPicture_, geometry_.SkinClientRect, cw, ch, -1}, [&](TPixelImage& out) {
                    out = TPixelImage(cw, ch, 32);
                    FillClientPart(geometry_, out, *skinPicture_, skin::Rect(0, 0, cw, ch));
                });
            c.DrawPixels(Bounds(nc.Left, nc.Top, cw, ch), client, Rect(0, 0, cw, ch));
        }
    }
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
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* child = Controls(i);
        if (auto* windowed = dynamic_cast<TWinControl*>(child))
            SendMessage(windowed->Handle(), WM_PARENT_BG_CHANGED, 0, 0);
        else
            child->Perform(WM_PARENT_BG_CHANGED, 0, 0);
    }
}

}  // namespace corvane

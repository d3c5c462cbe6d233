/*
 * Paints a splitter from a skin element and takes its thickness from it. FetchSkinParams copies
 * the element's geometry, picture and gripper into fields, which ChangeSkinData uses for sizing
 * and Paint for drawing. Without a usable element the platform splitter's own painting takes over,
 * and a transparent splitter draws nothing.
 */
#include "Skin/Controls/SkinSplitter.h"

#include "Platform/Gui/Bitmap.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Graphics/SkinImage.h"

namespace corvane {

TskSkinSplitter::TskSkinSplitter(TComponent* owner) : TSplitter(owner) {
    SetControlStyle(ControlStyle() | csOpaque);
}

void TskSkinSplitter::SetTransparent(bool value) {
    if (value == transparent_)
        return;
    transparent_ = value;
    SetControlStyle(value ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
    Repaint();
}

void TskSkinSplitter::SetSkinData(TskSkinData* value) {
    skinData_ = value;
    ChangeSkinData();
}

void TskSkinSplitter::FetchSkinParams() {
    elementIndex_ = (!skinData_ || skinData_->Empty()) ? -1 : skinData_->IndexOfControl(skinDataName_);
    // Cleared before the early returns, so a missing element or one of another kind leaves no
    // picture and Paint falls back to the platform look.
    picture_ = nullptr;
    if (elementIndex_ < 0)
        return;
    const auto* e = dynamic_cast<const TskDataSkinSplitterControl*>(
        skinData_->CtrlList()[std::size_t(elementIndex_)].get());
    if (!e)
        return;
    geometry_ = ReadElementGeometry(*e);
    picture_ = skinData_->ActivePicture(e->PictureIndex);
    gripperRect_ = ToSkRect(e->GripperRect);
    gripperTransparent_ = e->GripperTransparent;
    gripperTransparentColor_ = SkinColorToColor(e->GripperTransparentColor);
}

void TskSkinSplitter::ChangeSkinData() {
    FetchSkinParams();
    const bool plain = elementIndex_ == -1 || transparent_;
    // Alignment picks the side that counts as thickness: with an element rectangle of 200 by 6, a
    // top-aligned splitter becomes 6 high. The unskinned and transparent cases use defaultSize_
    // instead.
    if (Align() == alTop || Align() == alBottom)
        SetHeight(plain ? defaultSize_ : skin::RectHeight(geometry_.SkinRect));
    else
        SetWidth(plain ? defaultSize_ : skin::RectWidth(geometry_.SkinRect));
    Repaint();
}

void TskSkinSplitter::Paint() {
    if (transparent_ || Width() < 1 || Height() < 1)
        return;
    // Read again for each paint, because SetSkinDataName only stores the name. The thickness
    // follows only through ChangeSkinData.
    FetchSkinParams();
    if (elementIndex_ == -1 || Align() == alNone || Align() == alClient || !picture_) {
        TSplitter::Paint();
        return;
    }
    TPixelImage image;
    const skin::TRect& sr = geometry_.SkinRect;
    // The first two arguments are the sizes of the fixed ends. The far one is what remains after
    // the corner point: a rectangle 100 wide with RightTopPoint.X at 90 has a right end of 10.
    if (Align() == alTop || Align() == alBottom)
        skin::CreateHSkinImage(geometry_.LeftTopPoint.X, skin::RectWidth(sr) - geometry_.RightTopPoint.X,
                               image, *picture_, sr, Width(), skin::RectHeight(sr), geometry_.StretchEffect);
    else
        skin::CreateVSkinImage(geometry_.LeftTopPoint.Y, skin::RectHeight(sr) - geometry_.LeftBottomPoint.Y,
                               image, *picture_, sr, skin::RectWidth(sr), Height(), geometry_.StretchEffect);
    TBitmap bitmap;
    bitmap.SetImage(ScreenImage(std::move(image)));
    if (!skin::IsNullRect(gripperRect_)) {
        // The gripper is centred both ways: 30 wide on a 200 wide strip, it starts at x = 85.
        const int x = (bitmap.Width() - skin::RectWidth(gripperRect_)) / 2;
        const int y = (bitmap.Height() - skin::RectHeight(gripperRect_)) / 2;
        if (gripperTransparent_)
            DrawPicturePartKeyed(bitmap.Canvas(), x, y, *picture_, gripperRect_, gripperTransparentColor_);
        else
            DrawPicturePart(bitmap.Canvas(), x, y, *picture_, gripperRect_);
    }
    Canvas().Draw(0, 0, bitmap);
}

}  // namespace corvane

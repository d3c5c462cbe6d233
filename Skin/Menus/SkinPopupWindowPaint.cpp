// A menu level's painting: its frame from the POPUPWINDOW description or in
// the plain look, its items, the scroll strips, and the items' animation.

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/VectorGlyphs.h"
#include "Skin/Menus/MenuLevelLayout.h"
#include "Skin/Menus/PopupFrame.h"
#include "Skin/Menus/SkinMenuItem.h"
#include "Skin/Menus/SkinPopupWindow.h"

namespace corvane {

// Draws a menu level into an off-screen bitmap and copies it to the window in one step. Paint lays
// down the frame, then the shown items, then the scroll strips, so each layer covers the one
// before. Skinned levels take their pictures and colours from the skin data, others use system
// colours. The animation timer moves the items forward and asks for a new paint until none of them
// changes.
void TskSkinPopupWindow::RedrawItem(TskSkinMenuItem&) {
    Invalidate();
}

void TskSkinPopupWindow::StartAnimation(std::uint32_t interval) {
    animationTimer_->SetInterval(interval);
    animationTimer_->SetEnabled(true);
}

void TskSkinPopupWindow::AnimationTick() {
    bool changed = false;
    // Every item is stepped on each tick, morphing taking precedence over frame animation. The
    // first tick that changes nothing stops the timer, and StartAnimation must be called to run it
    // again.
    for (auto& item : items_) {
        if (item->MorphNeeded()) {
            item->MorphStep();
            changed = true;
        } else if (item->AnimationStep()) {
            changed = true;
        }
    }
    if (!changed)
        animationTimer_->SetEnabled(false);
    else
        Invalidate();
}

void TskSkinPopupWindow::PaintFrame(TCanvas& canvas) const {
    if (Skinned()) {
        DrawPopupFrame(canvas, *windowPicture_, frame_, PopupStretch(*popupWindowSkin_, scrollMode_), Width(),
                       Height());
        return;
    }
    // The image column at the left: without an image list it is 19 + 2 = 21 pixels wide.
    const int column = (images_ ? imageColumnWidth_ : 19) + 2;
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(Rect(0, 0, column, Height()));
    canvas.Brush().SetColor(clWindow);
    canvas.FillRect(Rect(column, 0, Width(), Height()));
    canvas.Brush().SetColor(clBtnShadow);
    canvas.FrameRect(Rect(0, 0, Width(), Height()));
    // Inside the shadow border a second frame in the window colour covers the column's outer edge.
    canvas.Brush().SetColor(clWindow);
    canvas.FrameRect(Rect(1, 1, Width() - 1, Height() - 1));
}

void TskSkinPopupWindow::PaintItemBackground(TCanvas& canvas, const TRect& r) const {
    if (!Skinned() || r.Width() <= 0 || r.Height() <= 0)
        return;
    const TskDataSkinMenuItem& d = *menuItemSkin_;
    // A transparent item shows the frame behind it, so the same rectangle is copied back from the
    // picture Paint saved.
    if (d.InActiveTransparent && background_) {
        canvas.DrawPixels(r, *background_, r);
        return;
    }
    const TPixelImage* picture = SkinPicture(skinData_, d.ActivePictureIndex);
    if (!picture)
        return;
    // The item's picture is built at the size of the rectangle, its left and right offsets passed
    // along, and then drawn unscaled.
    TPixelImage image;
    skin::CreateHSkinImage(d.ItemLeftOffset, d.ItemRightOffset, image, *picture, d.SkinRect, r.Width(),
                           r.Height(), d.InActiveStretchEffect);
    canvas.DrawPixels(r, ScreenImage(std::move(image)), Rect(0, 0, r.Width(), r.Height()));
}

void TskSkinPopupWindow::PaintScrollStrips(TCanvas& canvas) const {
    TRect top = TopStrip();
    TRect bottom = BottomStrip();
    TColor normal = clBtnShadow;
    TColor active = clBtnText;
    if (Skinned()) {
        PaintItemBackground(canvas, top);
        PaintItemBackground(canvas, bottom);
        normal = SkinColorToColor(popupWindowSkin_->ScrollMarkerColor);
        active = SkinColorToColor(popupWindowSkin_->ScrollMarkerActiveColor);
    } else {
        // The plain look uses fixed bands inside the border: at a height of 200 the arrows lie in
        // rows 3 to 13 and 190 to 197.
        top = Rect(3, 3, Width() - 3, 13);
        bottom = Rect(3, Height() - 10, Width() - 3, Height() - 3);
    }
    // The arrow of the direction now scrolling gets the active colour.
    DrawArrowImage(canvas, top, scrollState_ == 1 ? active : normal, akArrowUp);
    DrawArrowImage(canvas, bottom, scrollState_ == 2 ? active : normal, akArrowDown);
}

void TskSkinPopupWindow::Paint() {
    TBitmap work(Width(), Height(), pf32bit);
    TCanvas& canvas = work.Canvas();
    PaintFrame(canvas);
    // Saved after the frame and before the first item, so the copy holds the bare frame. Taken
    // later, it would carry item drawings into transparent backgrounds.
    if (Skinned() && menuItemSkin_->InActiveTransparent)
        background_ = std::make_unique<TPixelImage>(work.Image());
    canvas.Font().Assign(Canvas().Font());
    // Follows the bottom of the last item drawn. It starts below the top strip, so it is also
    // right when no item is shown.
    int lastBottom = itemsArea_.Top + (scrollMode_ ? kMenuScrollStrip : 0);
    for (int i = topIndex_; i < topIndex_ + visibleCount_ && i < ItemCount(); ++i) {
        Items(i)->Draw(canvas);
        lastBottom = Items(i)->ItemRect.Bottom;
    }
    if (scrollMode_) {
        PaintScrollStrips(canvas);
        // Fills what is left between the last item and the bottom strip, as the shown items need
        // not fill the area exactly. Without a skin this draws nothing and the frame's own fill
        // remains.
        PaintItemBackground(canvas, Rect(itemsArea_.Left, lastBottom, itemsArea_.Right,
                                         itemsArea_.Bottom - kMenuScrollStrip));
    }
    Canvas().Draw(0, 0, work);
}

}  // namespace corvane

/*
 * Turns a skinned panel into a bottom bar with an optional sizing grip. The grip exists only while
 * both sizeGrip_ and sizeGripActive_ are set, and GripRect gives its place to both the drawing and
 * the hit test. AdjustClientRect keeps aligned children clear of it, so changing either flag
 * realigns as well as repaints.
 */
#include "Skin/Controls/SkinStatusBar.h"

#include "Platform/Gui/WinControl.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinStdControls.h"

namespace corvane {

TskSkinStatusBar::TskSkinStatusBar(TComponent* owner) : TskSkinPanel(owner) {
    SetSkinDataName("statusbar");
    SetAlign(alBottom);
    SetHeight(21);
    SetBorderStyle(TskSkinBorderStyle::bvNone);
    SetDirectClientPaint(false);
}

void TskSkinStatusBar::SetSkinData(TskSkinData* value) {
    TskSkinPanel::SetSkinData(value);
    // Only direct children that are TskSkinControl get the skin, and only those present at the
    // time of the call.
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* child = dynamic_cast<TskSkinControl*>(Controls(i)))
            child->SetSkinData(value);
}

void TskSkinStatusBar::SetSizeGrip(bool value) {
    sizeGrip_ = value;
    Repaint();
    Realign();
}

void TskSkinStatusBar::SetSizeGripActive(bool value) {
    sizeGripActive_ = value;
    Repaint();
    Realign();
}

void TskSkinStatusBar::FetchSkinParams() {
    TskSkinPanel::FetchSkinParams();
    // Reset first, so that a skin without a matching element leaves no gripper from before and the
    // drawn lines are used instead.
    gripperRect_ = {};
    if (const auto* e = dynamic_cast<const TskDataSkinPanelControl*>(Element())) {
        gripperRect_ = ToSkRect(e->GripperRect);
        gripperTransparent_ = e->GripperTransparent;
        gripperTransparentColor_ = SkinColorToColor(e->GripperTransparentColor);
    }
}

TRect TskSkinStatusBar::PanelOnlyClientRect() const {
    TRect r = Rect(0, 0, Width(), Height());
    // The qualified call skips this class's own AdjustClientRect. Otherwise the room reserved for
    // the grip would be taken off the rectangle the grip is placed in.
    TskSkinPanel::AdjustClientRect(r);
    return r;
}

TRect TskSkinStatusBar::GripRect() const {
    const TRect client = PanelOnlyClientRect();
    if (Skinned() && !skin::IsNullRect(gripperRect_)) {
        const int w = skin::RectWidth(gripperRect_), h = skin::RectHeight(gripperRect_);
        return Rect(client.Right - w, client.Bottom - h, client.Right, client.Bottom);
    }
    // With no gripper picture the grip is a square as high as the client area, moved 2 right and 2
    // up. A client of 200 by 21 gives left 181, top 0, right 202 and bottom 19.
    const int side = client.Height();
    return Rect(client.Right - side + 2, client.Top, client.Right + 2, client.Bottom - 2);
}

void TskSkinStatusBar::AdjustClientRect(TRect& rect) const {
    TskSkinPanel::AdjustClientRect(rect);
    if (!sizeGrip_ || !sizeGripActive_)
        return;
    rect.Right -=
        (Skinned() && !skin::IsNullRect(gripperRect_)) ? skin::RectWidth(gripperRect_) : rect.Height();
}

void TskSkinStatusBar::Dispatch(TMessage& m) {
    if (m.Msg == WM_NCHITTEST && sizeGrip_ && sizeGripActive_) {
        // Screen coordinates are signed and can be negative on a monitor left of or above the
        // primary one, so each half is cast: 0xFFF6 means -10. HTBOTTOMRIGHT reports the point as
        // a bottom-right sizing corner.
        const TPoint p = ScreenToClient({static_cast<std::int16_t>(m.LParam & 0xFFFF),
                                         static_cast<std::int16_t>((m.LParam >> 16) & 0xFFFF)});
        m.Result = GripRect().Contains(p) ? HTBOTTOMRIGHT : HTCLIENT;
        return;
    }
    TskSkinPanel::Dispatch(m);
}

void TskSkinStatusBar::DrawGrip(TCanvas& c) {
    if (!sizeGrip_ || !sizeGripActive_)
        return;
    const TRect g = GripRect();
    const TPixelImage* picture = Skinned() ? skinPicture_ : nullptr;
    if (picture && !skin::IsNullRect(gripperRect_)) {
        if (gripperTransparent_)
            DrawPicturePartKeyed(c, g.Left, g.Top, *picture, gripperRect_, gripperTransparentColor_);
        else
            DrawPicturePart(c, g.Left, g.Top, *picture, gripperRect_);
        return;
    }
    const TskButtonColors colors = ButtonColors(Skinned() ? SkinData() : nullptr);
    // Draws diagonal pairs of a shadow and a highlight line, 3 pixels apart, until the right edge
    // is reached. A grip 21 wide gets six pairs, from b = 3 to b = 18.
    for (int b = 3; g.Right >= g.Left + b + 2; b += 3) {
        c.Pen().SetColor(colors.Shadow);
        c.MoveTo(g.Left + b, g.Bottom);
        c.LineTo(g.Right, g.Top + b);
        c.Pen().SetColor(colors.Highlight);
        c.MoveTo(g.Left + b + 1, g.Bottom);
        c.LineTo(g.Right, g.Top + b + 1);
    }
}

// The grip goes on after the panel's image so that it is not painted over; DrawSkinImage keeps the
// same order.
void TskSkinStatusBar::DrawDefaultImage(TBitmap& bitmap) {
    TskSkinPanel::DrawDefaultImage(bitmap);
    DrawGrip(bitmap.Canvas());
}

void TskSkinStatusBar::DrawSkinImage(TBitmap& bitmap) {
    TskSkinPanel::DrawSkinImage(bitmap);
    DrawGrip(bitmap.Canvas());
}

}  // namespace corvane

/*
 * Computes the hit codes and draws the pixels of a plain window frame from a look and two
 * constants, without keeping state. Insets gives the band widths, while HitTest and Paint share
 * CaptionRect so that the caption answers where it is drawn. HitTest goes from the client area to
 * the sizing band, then the caption, and what is left is border.
 */
#include "Platform/Gui/PlainFramePainter.h"

#include "Platform/Gui/Canvas.h"

namespace corvane {

namespace {

// 3 + 4 = 7 pixels, the reach of a corner along each edge.
constexpr int kCornerGrip = TPlainFramePainter::kBorder + 4;

bool IsSizeable(TFormBorderStyle style) {
    return style == bsSizeable || style == bsSizeToolWin;
}

TRect CaptionRect(const TPlainFrameLook& look) {
    constexpr int b = TPlainFramePainter::kBorder;
    return Rect(b, b, look.Width - b, b + TPlainFramePainter::kCaptionHeight);
}

}  // namespace

// The TRect carries four widths, not a position: 3 left, 23 top, 3 right and 3 bottom.
TRect TPlainFramePainter::Insets(TFormBorderStyle style) {
    if (style == bsNone)
        return {};
    return {kBorder, kBorder + kCaptionHeight, kBorder, kBorder};
}

int TPlainFramePainter::SizingHitTest(const TPlainFrameLook& look, TPoint p) {
    const int w = look.Width, h = look.Height;
    // Corners are tested before edges because a corner point also lies on an edge. In a window 200
    // wide, (5, 1) is in the top band and within 7 of the left, so it is HTTOPLEFT; (5, 5) is in
    // no band and gives HTNOWHERE.
    bool left = p.X < kBorder, right = p.X >= w - kBorder;
    bool top = p.Y < kBorder, bottom = p.Y >= h - kBorder;
    bool nearLeft = p.X < kCornerGrip, nearRight = p.X >= w - kCornerGrip;
    bool nearTop = p.Y < kCornerGrip, nearBottom = p.Y >= h - kCornerGrip;
    if ((top && nearLeft) || (left && nearTop))
        return HTTOPLEFT;
    if ((top && nearRight) || (right && nearTop))
        return HTTOPRIGHT;
    if ((bottom && nearLeft) || (left && nearBottom))
        return HTBOTTOMLEFT;
    if ((bottom && nearRight) || (right && nearBottom))
        return HTBOTTOMRIGHT;
    if (left)
        return HTLEFT;
    if (right)
        return HTRIGHT;
    if (top)
        return HTTOP;
    if (bottom)
        return HTBOTTOM;
    return HTNOWHERE;
}

int TPlainFramePainter::HitTest(const TPlainFrameLook& look, TPoint p) {
    if (!Bounds(0, 0, look.Width, look.Height).Contains(p))
        return HTNOWHERE;
    if (look.ClientRect.Contains(p) || look.BorderStyle == bsNone)
        return HTCLIENT;
    // HTNOWHERE here means only that the point is off the sizing band, so the caption test still
    // follows.
    if (IsSizeable(look.BorderStyle))
        if (int hit = SizingHitTest(look, p); hit != HTNOWHERE)
            return hit;
    TRect caption = CaptionRect(look);
    // Only the row is compared, so on a frame that cannot be sized the side bands next to the
    // caption count as caption too.
    if (p.Y >= caption.Top && p.Y < caption.Bottom) {
        // At width 200 the close square starts at x = 200 - 3 - 20 = 177.
        if ((look.BorderIcons & biSystemMenu) && p.X >= look.Width - kBorder - kCaptionHeight)
            return HTCLOSE;
        return HTCAPTION;
    }
    return HTBORDER;
}

void TPlainFramePainter::Paint(TCanvas& canvas, const TPlainFrameLook& look, const TFont& font) {
    if (look.BorderStyle == bsNone)
        return;
    TRect all = Bounds(0, 0, look.Width, look.Height);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(all);
    canvas.Brush().SetColor(clWindowFrame);
    // Drawn after the fill, which would otherwise cover the outline.
    canvas.FrameRect(all);
    TRect caption = CaptionRect(look);
    canvas.Brush().SetColor(look.Active ? clActiveCaption : clInactiveCaption);
    canvas.FillRect(caption);
    canvas.Font().Assign(font);
    canvas.Font().SetColor(clCaptionText);
    canvas.Brush().SetStyle(bsClear);
    TRect text = caption;
    text.Left += 4;
    // The close square is kept free of text even when no glyph is drawn.
    text.Right -= kCaptionHeight;
    canvas.DrawText(look.Caption, text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    if (look.BorderIcons & biSystemMenu) {
        // The close glyph: two diagonals in the caption's last square.
        int x = caption.Right - kCaptionHeight + 6, y = caption.Top + 6;
        // The glyph is 8 pixels wide and starts 6 in, which leaves 6 on the far side of the
        // 20-pixel square.
        for (int i = 0; i < 8; ++i) {
            canvas.SetPixel(x + i, y + i, clCaptionText);
            canvas.SetPixel(x + 7 - i, y + i, clCaptionText);
        }
    }
}

}  // namespace corvane

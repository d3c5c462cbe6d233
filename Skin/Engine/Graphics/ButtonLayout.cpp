/*
 * Places a glyph and a text of given sizes in a rectangle, either centred together as one group or
 * set in from one edge by a margin. LayoutImageAndText passes its sizes through CalcButtonLayout
 * and turns the positions into a glyph point and a text box. CaptionMeasureBox works apart from
 * them and gives the space beside the glyph.
 */
#include "Skin/Engine/Graphics/ButtonLayout.h"

namespace corvane::skin {

void CalcButtonLayout(int layout, const TRect& rect, int gw, int gh, int tw, int th, int spacing, int margin,
                      TButtonPositions& pos) {
    const int cx = rect.Left + RectWidth(rect) / 2;
    const int cy = rect.Top + RectHeight(rect) / 2;
    // A zero glyph width drops the gap in all layouts, so a text alone is not pushed off centre.
    const int s = gw == 0 ? 0 : spacing;
    if (margin == -1) {
        // Half the group's size, truncated. With cx 50, tw 40, gw 16 and s 4, hw is 30: the glyph
        // starts at 20 and the text at 40. With tw 41 the text starts at 39, so an odd sum narrows
        // the gap by one pixel.
        const int hw = (tw + gw + s) / 2;
        const int hh = (th + gh + s) / 2;
        switch (layout) {
            case blGlyphLeft:
                pos = {cx + hw - tw, cy - th / 2, cx - hw, cy - gh / 2};
                break;
            case blGlyphRight:
                pos = {cx - hw, cy - th / 2, cx + hw - gw, cy - gh / 2};
                break;
            case blGlyphTop:
                pos = {cx - tw / 2, cy + hh - th, cx - gw / 2, cy - hh};
                break;
            case blGlyphBottom:
                pos = {cx - tw / 2, cy - hh, cx - gw / 2, cy + hh - gh};
                break;
            default:
                break;
        }
        return;
    }
    switch (layout) {
        case blGlyphLeft:
            pos.GlyphX = rect.Left + margin;
            pos.GlyphY = cy - gh / 2;
            pos.TextX = pos.GlyphX + gw + s;
            pos.TextY = cy - th / 2;
            break;
        case blGlyphRight:
            pos.GlyphX = rect.Right - gw - margin;
            pos.GlyphY = cy - gh / 2;
            pos.TextX = pos.GlyphX - s - tw;
            pos.TextY = cy - th / 2;
            break;
        case blGlyphTop:
            pos.GlyphX = cx - gw / 2;
            pos.GlyphY = rect.Top + margin;
            pos.TextX = cx - tw / 2;
            pos.TextY = pos.GlyphY + gh + s;
            break;
        case blGlyphBottom:
            pos.GlyphX = cx - gw / 2;
            pos.GlyphY = rect.Bottom - gh - margin;
            pos.TextX = cx - tw / 2;
            pos.TextY = pos.GlyphY - s - th;
            break;
        default:
            break;
    }
}

TRect CaptionMeasureBox(int layout, const TRect& rect, int gw, int gh) {
    // Moved to the origin, so only the size counts; spacing and margin are not taken off.
    TRect box = Rect(0, 0, RectWidth(rect), RectHeight(rect));
    if (layout == blGlyphLeft || layout == blGlyphRight)
        box.Right -= gw;
    else if (layout == blGlyphTop || layout == blGlyphBottom)
        box.Bottom -= gh;
    return box;
}

TImageAndTextLayout LayoutImageAndText(int layout, const TRect& rect, int margin, int spacing, int gw, int gh,
                                       int tw, int th, bool down, bool oddFontHeight) {
    TButtonPositions pos;
    CalcButtonLayout(layout, rect, gw, gh, tw, th, spacing, margin, pos);
    const int shift = down ? 1 : 0;
    TImageAndTextLayout out;
    out.Glyph = Point(pos.GlyphX + shift, pos.GlyphY + shift);
    const int x = pos.TextX + shift;
    const int y = pos.TextY + shift;
    // The box is two pixels wider than the text; an odd font height raises the top by one while
    // the bottom stays.
    out.TextBox = Rect(x, y - (oddFontHeight ? 1 : 0), x + tw + 2, y + th);
    return out;
}

}  // namespace corvane::skin

/*
 * Computes the rectangles and the height of an edit from plain numbers, without touching a
 * control. Each function has a plain branch with fixed margins, or a skinned one that stretches
 * the element's rectangles by the difference between the wanted size and SkinRect; EditSideImages
 * serves both looks.
 */
#include "Skin/BoxControls/EditLayout.h"

#include <algorithm>

namespace corvane {

TRect EditClientArea(TRect r, const TskEditMetrics& m, bool buttonMode, int buttonWidth) {
    if (!m.Skinned) {
        r.Left += 2;
        r.Top += 2;
        r.Bottom -= 2;
        r.Right -= buttonMode ? buttonWidth + 2 : 2;
        return r;
    }
    const TRect& c = m.ClientRect;
    r.Left += c.Left;
    r.Top += c.Top;
    // The right border is what the element has beyond its client part: with a SkinRect 100 wide
    // and ClientRect.Right at 95, 5 pixels are kept.
    r.Right -= m.SkinRect.Width() - c.Right;
    r.Bottom -= m.SkinRect.Height() - c.Bottom;
    return r;
}

TskEditRects EditRects(int width, int height, const TskEditMetrics& m, bool buttonMode, bool useSkinFont) {
    TskEditRects out;
    if (!m.Skinned) {
        out.Button = buttonMode ? Rect(width - height, 0, width, height) : Rect(0, 0, 0, 0);
        out.Text = Rect(2, 2, (buttonMode ? out.Button.Left : width) - 2, height - 2);
        return out;
    }
    const int dx = width - m.SkinRect.Width();
    out.Text = m.ClientRect;
    out.Text.Right += dx;
    out.Button = m.ButtonRect;
    // With an element 100 wide and a RightOffset of 20, a button starting at 80 or beyond moves by
    // `dx`; one further left stays put.
    if (out.Button.Left >= m.SkinRect.Width() - m.RightOffset)
        out.Button.Offset(dx, 0);
    if (!useSkinFont) {
        const int dy = height - m.SkinRect.Height();
        out.Text.Bottom += dy;
        out.Button.Bottom += dy;
    }
    return out;
}

TskEditSideImages EditSideImages(const TRect& client, int w, bool left, bool right) {
    TskEditSideImages out;
    out.Left = out.Right = Rect(0, 0, 0, 0);
    TRect r = client;
    // `r` shrinks as each image is placed, and what remains becomes the text part.
    if (left) {
        out.Left = Rect(r.Left, r.Top, r.Left + w, r.Bottom);
        r.Left += w + 2;
    }
    if (right) {
        out.Right = Rect(r.Right - w, r.Top, r.Right, r.Bottom);
        r.Right -= w + 2;
    }
    out.Text = r;
    return out;
}

int EditHeight(int textHeight, int imageHeight, const TskEditMetrics& m) {
    // Text 16 high without an image gives 18 + 4 = 22; with an image 24 high the result is 24.
    if (!m.Skinned)
        return std::max(textHeight + 2, imageHeight) + (imageHeight > textHeight + 2 ? 0 : 4);
    return std::max(textHeight, imageHeight) + m.SkinRect.Height() - m.ClientRect.Height();
}

}  // namespace corvane

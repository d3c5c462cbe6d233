/*
 * Paints small push buttons in two ways, both choosing the look from the active and pressed flags.
 * The plain one fills and frames with fixed colours; the skinned one finds an element, composes
 * its picture at the button's size and adds an arrow. The skinned one returns false before it
 * touches the canvas, so a caller can still paint the plain look instead.
 */
#include "Skin/BoxControls/BoxButtonPainting.h"

#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {

void DrawPlainBoxButton(TCanvas& canvas, const TRect& r, bool active, bool pressed) {
    TColor outline = active ? clNavy : clBtnShadow;
    // Pressed counts only together with active: pressed alone gives the resting clBtnFace.
    TColor fill = active && pressed ? RGB(133, 147, 181) : active ? RGB(182, 189, 210) : clBtnFace;
    canvas.Brush().SetColor(fill);
    canvas.FillRect(r);
    canvas.Brush().SetColor(outline);
    canvas.FrameRect(r);
}

bool DrawBoxButtonElement(TCanvas& canvas, const TskSkinData* skin, const std::string& name, const TRect& r,
                          bool active, bool pressed, int arrowKind) {
    const auto* e =
        dynamic_cast<const TskDataSkinButtonControl*>(SkinElementAt(skin, FindSkinElement(skin, name)));
    const TPixelImage* picture = e ? skin->ActivePicture(e->PictureIndex) : nullptr;
    const int w = r.Right - r.Left, h = r.Bottom - r.Top;
    if (!picture || w <= 0 || h <= 0)
        return false;
    skin::TRect part = ToSkRect(e->SkinRect);
    // An empty rectangle falls back one state, down to active to normal, so an element with only
    // SkinRect looks the same in all three.
    skin::TRect activeRect =
        skin::IsNullRect(ToSkRect(e->ActiveSkinRect)) ? part : ToSkRect(e->ActiveSkinRect);
    skin::TRect downRect =
        skin::IsNullRect(ToSkRect(e->DownSkinRect)) ? activeRect : ToSkRect(e->DownSkinRect);
    TColor color = SkinColorToColor(e->FontColor);
    if (active && pressed) {
        part = downRect;
        // The colours have no such fallback: each state takes its own as stored.
        color = SkinColorToColor(e->DownFontColor);
    } else if (active) {
        part = activeRect;
        color = SkinColorToColor(e->ActiveFontColor);
    }
    const TskElementGeometry g = ReadElementGeometry(*e);
    // Always as nine parts: the corners keep their size whatever the button's.
    TskElementLayout layout;
    // Copies, so that w and h still hold the size of r when the image is composed.
    int aw = w, ah = h;
    CalcElementSize(g, ekNinePart, aw, ah, layout);
    TPixelImage image;
    ComposeElementImage(g, ekNinePart, layout, image, *picture, part, w, h);
    if (image.Empty())
        return false;
    image = ScreenImage(std::move(image));
    canvas.DrawPixels(Bounds(r.Left, r.Top, image.Width(), image.Height()), image,
                      Rect(0, 0, image.Width(), image.Height()));
    if (arrowKind != 0)
        DrawArrowImage(canvas, r, color, arrowKind);
    return true;
}

}  // namespace corvane

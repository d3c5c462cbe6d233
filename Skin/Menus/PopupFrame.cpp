/*
 * Composes skin pictures at a requested size in memory and then copies them to a canvas. The
 * pop-up frame is stretched in both directions by its geometry, the label header just in width,
 * with its text laid over the picture. Both leave the corner and border measures to the skin's
 * description.
 */
#include "Skin/Menus/PopupFrame.h"

#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Data/SkinStdControls.h"

namespace corvane {

void DrawPopupFrame(TCanvas& canvas, const TPixelImage& picture, const skin::TSkinGeometry& g,
                    const skin::TSkinStretch& s, int width, int height) {
    TPixelImage image;
    skin::CreatePopupSkinImage(g, image, picture, Rect(0, 0, picture.Width(), picture.Height()), width,
                               height, s);
    canvas.DrawPixels(Rect(0, 0, width, height), ScreenImage(std::move(image)), Rect(0, 0, width, height));
}

bool DrawLabelHeader(TCanvas& canvas, const TskSkinData* skin, int elementIndex, const TRect& row,
                     const std::string& text, bool oddCorrection) {
    if (!skin || elementIndex < 0)
        return false;
    // An element of another sort gives null here, which leaves the picture null too and ends the
    // call before anything is drawn.
    auto* label = dynamic_cast<const TskDataSkinLabelControl*>(
        skin->CtrlList()[static_cast<std::size_t>(elementIndex)].get());
    const TPixelImage* picture = label ? SkinPicture(skin, label->PictureIndex) : nullptr;
    if (!picture)
        return false;
    const TRect& sr = label->SkinRect;
    const int width = row.Width();
    TPixelImage image;
    skin::CreateHSkinImage(label->LeftTopPoint.X, sr.Width() - label->RightTopPoint.X, image, *picture, sr,
                           width, sr.Height(), label->StretchEffect);
    const int top = row.Top + (row.Height() - sr.Height()) / 2;
    canvas.DrawPixels(Rect(row.Left, top, row.Left + width, top + sr.Height()), ScreenImage(std::move(image)),
                      Rect(0, 0, width, sr.Height()));
    ApplyElementFont(canvas.Font(), label->FontName, label->FontHeight, label->FontStyle,
                     SkinColorToColor(label->FontColor), nullptr, canvas.Font());
    // A clear brush keeps the text from painting a box over the picture; it is set back to solid
    // afterwards.
    canvas.Brush().SetStyle(bsClear);
    // The remainder of a negative odd height is -1, which also counts: a font height of -13 moves
    // the text's top up one pixel.
    const int odd = (oddCorrection && canvas.Font().Height() % 2) ? 1 : 0;
    // The right edge keeps its distance from the picture's end: a client right of 90 in an element
    // 100 wide lands at 150 in a row of 160.
    TRect r = Rect(row.Left + label->ClientRect.Left, top + label->ClientRect.Top - odd,
                   row.Left + width + label->ClientRect.Right - sr.Width(), top + sr.Height());
    canvas.DrawText(text, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    canvas.Brush().SetStyle(bsSolid);
    return true;
}

const TPixelImage* SkinPicture(const TskSkinData* skin, int index) {
    return skin ? skin->ActivePicture(index) : nullptr;
}

}  // namespace corvane

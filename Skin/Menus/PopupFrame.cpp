#include "Skin/Menus/PopupFrame.h"

#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane {

void DrawPopupFrame(TCanvas& canvas, const TPixelImage& picture, const skin::TSkinGeometry& g,
                    const skin::TSkinStretch& s, int width, int height) {
    TPixelImage image;
    skin::CreatePopupSkinImage(g, image, picture, Rect(0, 0, picture.Width(), picture.Height()), width,
                               height, s);
    canvas.DrawPixels(Rect(0, 0, width, height), ScreenImage(std::move(image)), Rect(0, 0, width, height));
}

const TPixelImage* SkinPicture(const TskSkinData* skin, int index) {
    return skin ? skin->ActivePicture(index) : nullptr;
}

}  // namespace corvane
